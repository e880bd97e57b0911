#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/state/BagLists.h"
#include "platform/engine/Node.h"

namespace ink {

class Button;
class CountdownLabel;
class ItemPager;
class Label;

/// The right of the hero and bag screen: four tabs of paged cells, one cell selected, and the buttons about the bag.
class BagPanel : public Node {
public:
    static constexpr Size SIZE{196, 261};

    BagPanel();

    /// Starts on its first page with the first cell selected.
    void showTab(BagTab chosen);
    BagTab tab() const { return current; }
    /// Lists the tab anew. The page and the selected place stay.
    void reload();

    ItemPager& pager() const { return *scrollView; }
    /// Selects the cell under the point, if there is one.
    std::optional<BagCell> selectAt(Point onScreen);
    /// Turns to the item's first cell and gives its middle on the screen. Nothing when this tab does not list it.
    std::optional<Point> reveal(std::int64_t itemId);
    /// The box on the screen of the cell under the point, on the page shown.
    std::optional<Rect> cellAreaAt(Point onScreen) const;
    /// What a bubble at that cell should leave clear: the other items of the page, the tabs, the counts and buttons.
    std::vector<Rect> areasBeside(Rect cell) const;

private:
    void addTabs();
    void addButtons();
    void fillCell(Node& place, int index) const;
    void markCell(int index, bool selected) const;
    std::optional<BagCell> selection() const;
    void refreshItemExpireState();

    BagTab current = BagTab::Equipment;
    std::vector<BagCell> cells;
    int selected_index = 0;
    std::map<BagTab, Handle<Button>> tabs;
    Handle<ItemPager> scrollView;
    Handle<Label> countLabel, pageLabel;
    Handle<CountdownLabel> expiryLine;
    Handle<Button> claimButton;
    std::vector<Handle<Button>> buttons;
};

}  // namespace ink
