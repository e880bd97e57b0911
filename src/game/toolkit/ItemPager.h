#pragma once

#include <functional>
#include <map>
#include <optional>

#include "platform/base/Signal.h"
#include "platform/engine/Node.h"

namespace ink {

struct PagerLayout {
    Size page;
    int columns{}, rows{};
    /// From cell to cell. The grid lies in the middle of its page.
    Size pitch;
    /// A swipe this long turns the page; a shorter one snaps back.
    double swipe{};
    /// Off: it stays wherever a swipe leaves it, also between two pages.
    bool snaps = true;
    /// Off: a swipe that ends puts the page in place at once.
    bool glides = true;
    /// Between one page and the next, where a swipe shows both.
    double gap = 0;
    /// The window that shows the pages, where it is wider or narrower than a page: a wider one shows the edge of the
    /// next page. Empty: a page.
    Size view{};
};

/// Cells in pages that lie side by side, each filled row by row. It is anchored at its bottom left, and is as large as
/// its view. A page is built when it first comes into view, so a long list opens as fast as a short one. Buttons in
/// the cells get taps.
///
///     pager = add<ItemPager>(PagerLayout{{92, 185}, 2, 4, {44, 45}, 46}).at(60, 40);
///     pager->setCells(count, [this](Node& cell, int index) { cell.add<ItemCell>(items[index]); });
class ItemPager : public Node {
public:
    /// Adds to an empty node whose origin is the middle of the cell. Cells and pages count from 0.
    using FillCell = std::function<void(Node& cell, int index)>;

    explicit ItemPager(const PagerLayout& layout);

    /// Replaces all cells. The page stays, or falls back to the last one.
    void setCells(int count, FillCell fill);

    int page() const { return current; }
    /// An empty list has one page too.
    int pageCount() const;
    int pageOf(int index) const { return index / cellsPerPage(); }
    /// "2/5"
    std::string pageText() const;
    void showPage(int page, double seconds = 0);

    /// Null while its page is not built.
    Node* findCell(int index) const;
    std::optional<int> cellAt(Point onScreen) const;

    /// Off while an item is dragged out of it.
    void setSwipeable(bool swipeable) { swipes = swipeable; }

    /// The page, or the number of pages, may have changed.
    Signal<> pageShown;

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Point location, Point notches) override;

private:
    int cellsPerPage() const { return grid.columns * grid.rows; }
    /// From the start of a page to the start of the next.
    double stride() const { return grid.page.width + grid.gap; }
    Point restingPlace() const { return {drift - current * stride(), 0}; }
    void buildPage(int page);
    void slideTo(double x);
    void stayWhereLeft();
    void dropDistantPages();

    PagerLayout grid;
    Handle<Node> strip;
    /// The built pages, by page, and their cells, by index.
    std::map<int, Handle<Node>> sheets;
    std::map<int, Handle<Node>> cells;
    FillCell fillCell;
    int cellCount = 0;
    int current = 0;
    /// How far it rests from its page; 0 if it snaps.
    double drift = 0;
    bool swipes = true;
    bool swiping = false;
};

}  // namespace ink
