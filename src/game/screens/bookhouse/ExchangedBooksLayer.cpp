/*
 * Trades gathered resources for skill books in a popup. The constructor builds the resource strip,
 * then the paged grid of cells. A place, counted from 1 in exchange order, is the key shared by
 * the cells, book ids, prices and price labels, and m_iSelBook holds the chosen one. Tapping a
 * cell moves the selection mark and opens the book's details; the exchange button sends a request
 * for the chosen book once isExchange finds it learnable. Two store signals bring changes back:
 * one flies the exchanged book off, the other refreshes amounts and colours.
 */
#include "game/screens/bookhouse/ExchangedBooksLayer.h"

#include <cmath>

#include <fmt/format.h>

#include "game/formulas/bookHouse.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/BookHouseStore.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollHints.h"
#include "platform/engine/Action.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size PANEL{330, 300};
constexpr Point PANEL_AT{240, 160};
constexpr Size STRIP{316, 27};
constexpr Size RES_ICON{30, 27};
constexpr double RES_PITCH = 47;
constexpr Size CELL{147, 69};
constexpr double CELL_GAP = 3;
constexpr int COLUMNS = 2, ROWS = 3, PER_PAGE = COLUMNS * ROWS;
constexpr Size GRID{COLUMNS * CELL.width + CELL_GAP, ROWS* CELL.height + (ROWS - 1) * CELL_GAP};
// One page is two columns plus the gap after it, 2 * 150 = 300, so stops at multiples of this
// pitch also fall on page starts.
constexpr double COLUMN_PITCH = CELL.width + CELL_GAP;
constexpr Color PALE_YELLOW{255, 245, 180};
constexpr double FLY_SECONDS = 0.5;

/// The book grid: a drag comes to rest on the column nearest to where the finger let go, however fast it went.
class BookGrid : public ScrollView {
public:
    using ScrollView::ScrollView;

protected:
    void onTouchEnded(const Touch& touch) override {
        // Read before the base handler runs, so that the test below does not depend on what the
        // handler does to the drag state.
        const bool dragged = isDragging();
        ScrollView::onTouchEnded(touch);
        if (!dragged) return;
        const double x = offset().x;
        // Adding half a pitch before rounding down picks the nearest column: an offset of 70 goes
        // back to 0, one of 80 goes on to 150.
        setOffset({std::floor((x + COLUMN_PITCH / 2) / COLUMN_PITCH) * COLUMN_PITCH, offset().y}, SNAP_SECONDS);
    }

private:
    static constexpr double SNAP_SECONDS = 0.25;
};

// Compares the unrounded stock. As a price is a whole number, this agrees with the rounded-down
// figure on the strip: 9.7 shows as 9 and leaves a price of 10 red.
Color needColor(int kind, int amount) {
    return g_pBookshouseInfo.resource(kind) >= amount ? Color::GREEN : Color::RED;
}

int shownAmount(int kind) {
    return static_cast<int>(std::floor(g_pBookshouseInfo.resource(kind)));
}

}  // namespace

void ExchangedBooksLayer::show() {
    openScreen<ExchangedBooksLayer>();
}

ExchangedBooksLayer::ExchangedBooksLayer() : ModalScreen(Z_POPUP) {
    dimBackground();
    add<DynamicScale9Sprite>("UI/ui_13_248.png", PANEL).at(PANEL_AT);
    buildResources();
    buildBooks();
    add<CloseButton>([this] { close(); }, CloseButton::PANEL)
        .at(PANEL_AT.x + PANEL.width / 2 - 12, PANEL_AT.y + PANEL.height / 2 - 12);
    exchange = add<TextButton>(buttonPair("UI/ui_7_9"), commonText("bookshouse.label.exchange"), [this] {
                   exchangeCallback();
               }).at(PANEL_AT.x, PANEL_AT.y - PANEL.height / 2 + 22);
    // A book asked for from a window closed since flies off none opened after it.
    bookHouseBookExchanged.connect(*this, [this](const BookExchangeAsked& exchanged) {
        if (exchanged.asker.stillOn(*this)) showExchangeBookResult(exchanged.book);
    });
    // A change in stock can make any price affordable or not, so the colours of all cells are
    // renewed along with the strip, not just those of the chosen book.
    bookHouseChanged.connect(*this, [this] {
        updateResLabel();
        updateAllLabelColor();
    });
}

void ExchangedBooksLayer::buildResources() {
    const int kinds = static_cast<int>(g_books->reses.size());
    // The icons and the gaps between them, and room for the last amount, which stands right of its icon.
    const double width = std::max(STRIP.width, 30.0 * kinds + 17.0 * (kinds - 1) + 4 + (RES_PITCH - RES_ICON.width));
    auto& strip = add<ScrollView>(STRIP, Scrolling::Horizontal)
                      .anchored(Anchor::Center)
                      .at(PANEL_AT.x, PANEL_AT.y + PANEL.height / 2 - 30);
    // Six kinds need 286 and keep the strip's own 316; seven need 333, which is wider than the
    // strip and gives it something to scroll.
    strip.setContentSize({width, STRIP.height});
    addSideScrollHints(strip);
    for (int kind = 1; kind <= kinds; ++kind) {
        const double x = 2 + RES_ICON.width / 2 + (kind - 1) * RES_PITCH;
        strip.content().add<DynamicSprite>(fmt::format("UI/158_{}.png", kind), RES_ICON).at(x, STRIP.height / 2);
        m_kResLabel[kind] = strip.content()
                                .add<Label>(std::to_string(shownAmount(kind)), 9, PALE_YELLOW)
                                .anchored(Anchor::Left)
                                .at(x + RES_ICON.width / 2, STRIP.height / 2)
                                .fitted(RES_PITCH - RES_ICON.width);
    }
}

void ExchangedBooksLayer::buildBooks() {
    const std::vector<int> order = booksInExchangeOrder();
    const int count = static_cast<int>(order.size());
    // Rounds up, so 7 books take 2 pages. An empty list still gets one page, which keeps the
    // content width below from going negative.
    const int pages = std::max(1, (count + PER_PAGE - 1) / PER_PAGE);
    m_pBooksScrollView =
        add<BookGrid>(GRID, Scrolling::Horizontal).anchored(Anchor::Center).at(PANEL_AT.x, PANEL_AT.y - 4);
    m_pBooksScrollView->setContentSize({pages * (2 * CELL.width + CELL_GAP) + (pages - 1) * CELL_GAP, GRID.height});
    // The wheel turns a column at a time.
    m_pBooksScrollView->enablePaging(COLUMN_PITCH);
    for (int i = 0; i < count; ++i) {
        const int place = i + 1;
        // The column needs no page term because a page holds whole rows. Index 7 gives page 1, row
        // 0, column 1, centred at x = 300 + 150 + 73.5 = 523.5.
        const int page = i / PER_PAGE, row = (i % PER_PAGE) / COLUMNS, column = i % COLUMNS;
        const Point at{page * (GRID.width + CELL_GAP) + column * COLUMN_PITCH + CELL.width / 2,
                       GRID.height - row * (CELL.height + CELL_GAP) - CELL.height / 2};
        books[place] = order[i];
        cells[place] = createBookBtnSprite(place, order[i]);
        cells[place]->at(at);
    }
    // Made after the cells because updateSelSprite looks up the chosen cell's position; place 1 is
    // chosen at the start.
    m_pSelSprite = m_pBooksScrollView->content().add<DynamicSprite>("UI/ui_4_111.png").z(2);
    updateSelSprite();
}

// Builds one cell and, as it goes, fills the label and price lists of its place. A book missing
// from the item table still gets a cell, without icon or sub-skill mark.
Handle<Button> ExchangedBooksLayer::createBookBtnSprite(int place, int bookId) {
    const BookExchange& book = g_books->books.at(bookId);
    auto& cell = m_pBooksScrollView->content().add<Button>(CELL, [this, place] { booksCallback(place); });
    cell.add<DynamicScale9Sprite>("UI/ui_13_249.png", CELL).at(CELL.center());
    cell.add<DynamicSprite>(fmt::format("UI/ui_4_108_{}.png", book.quality)).sized(40, 40).at(26, CELL.height / 2);
    const ItemConfig* item = g_items.find(bookId);
    // The mark of a book that teaches a sub-skill stands at the top right: a long name ends before it.
    const bool teachesSubskill = item && isHaveSubskill(item->skillID);
    cell.add<Label>(book.name, 11, Color::YELLOW)
        .anchored(Anchor::Left)
        .at(50, CELL.height - 14)
        .fitted(teachesSubskill ? CELL.width - 72 : 92);
    if (item) cell.add<DynamicSprite>(item->iconPath()).sized(32, 32).at(26, CELL.height / 2);
    if (teachesSubskill) cell.add<DynamicSprite>("UI/ui_4_112.png").sized(16, 16).at(CELL.width - 10, CELL.height - 10);
    int line = 0;
    for (const auto& [kind, amount] : book.needs) {
        const int column = line % 2, row = line / 2;
        const double x = 50 + column * 46.0, y = CELL.height - 34 - row * 18.0;
        // Kinds count from 1 up to the table's size. One outside that range is not looked up, and
        // its own number picks the icon instead.
        const BookResourceKind* res =
            kind >= 1 && kind <= static_cast<int>(g_books->reses.size()) ? &g_books->reses.at(kind) : nullptr;
        cell.add<DynamicSprite>(fmt::format("UI/ui_4_109_{}.png", res ? res->icon : kind))
            .sized(14, 14)
            .anchored(Anchor::Left)
            .at(x, y);
        m_kLabel[place].emplace_back(cell.add<Label>(std::to_string(amount), 9, needColor(kind, amount))
                                         .anchored(Anchor::Left)
                                         .at(x + 16, y)
                                         .fitted(28));
        // Must stay in step with the label added just above: updateAllLabelColor pairs the two
        // lists by index.
        needs[place].emplace_back(kind, amount);
        ++line;
    }
    return cell;
}

void ExchangedBooksLayer::booksCallback(int place) {
    // A release that ends a drag over a cell must not count as choosing that book.
    if (m_pBooksScrollView->isDragging()) return;
    m_iSelBook = place;
    updateSelSprite();
    const int bookId = books.at(place);
    ItemsInformationLayer::show(bookId, g_books->books.at(bookId).quality);
}

void ExchangedBooksLayer::exchangeCallback() {
    // With no books listed, place 1 has no entry, and the button does nothing.
    const auto found = books.find(m_iSelBook);
    if (found == books.end()) return;
    switch (isExchange(found->second)) {
        case BookLearning::LevelTooLow: return showTip("BOOK_46");
        case BookLearning::WrongSect: return showTip("BOOK_45");
        case BookLearning::Learnable: break;
    }
    // The asker goes along so that the result can be matched to this window. If the request cannot
    // begin, no packet is sent.
    if (!bookHouseRequests.exchange.begin({found->second, Asker(*this)})) return;
    sendAndWait<Packet_s2c_BooksHouse_ExchangeBook>(Packet_c2s_BooksHouse_ExchangeBook{found->second});
}

void ExchangedBooksLayer::showExchangeBookResult(int bookId) {
    // A book missing from the table still flies, in the frame of quality 1.
    const BookExchange* book = g_books->books.find(bookId);
    auto& flying = add<DynamicSprite>("UI/ui_4_20.png").sized(40, 40).at(PANEL_AT).z(3);
    flying.add<DynamicSprite>(fmt::format("UI/ui_4_108_{}.png", book ? book->quality : 1)).sized(40, 40).at(20, 20);
    flying.run(sequence(moveTo(FLY_SECONDS, {SCREEN.width, 0}), removeSelf()));
}

void ExchangedBooksLayer::updateSelSprite() {
    const auto cell = cells.find(m_iSelBook);
    if (cell == cells.end()) return m_pSelSprite->setVisible(false);
    const Point centre = cell->second->position();
    // Steps back half a cell from the centre to the cell's bottom left corner: for the first cell,
    // from (73.5, 178.5) to (0, 144).
    m_pSelSprite->at(centre.x - CELL.width / 2, centre.y - CELL.height / 2);
}

void ExchangedBooksLayer::updateResLabel() {
    for (const auto& [kind, label] : m_kResLabel) label->setText(std::to_string(shownAmount(kind)));
}

void ExchangedBooksLayer::updateAllLabelColor() {
    for (const auto& [place, lines] : m_kLabel) {
        // Present for each place met here, since both maps gain their entries in the same loop; a
        // book without a price is in neither.
        const auto& owed = needs.at(place);
        for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->setColor(needColor(owed[i].first, owed[i].second));
    }
}

// Being const, this has internal linkage, so other screens' source files can use the same name.
const ListedScreen<ExchangedBooksLayer> listed{[] { ExchangedBooksLayer::show(); }};

}  // namespace ink
