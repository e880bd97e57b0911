/*
 * Lists the bag's cells for one tab at a time and keeps one of them selected. `showTab` resets the
 * selection and calls `reload`, which refills `cells`; the pager then draws every place through
 * `fillCell`, so an index means the same cell in the pager, in `cells` and in `selected_index`. A
 * tap comes in through `selectAt`, which moves the mark without drawing the page again. The sell
 * and claim buttons hand the selected cell to the bag actions, and the panel changes only when it
 * is told to reload.
 */
#include "game/screens/bag/BagPanel.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/bag/BagActions.h"
#include "game/state/BagCells.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemCell.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Style.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

// Sixteen cells to a page: four columns of 43 take 172 of the 175 units of width, four rows of 45
// take 180 of the 190.
constexpr PagerLayout GRID{.page = {175, 190}, .columns = 4, .rows = 4, .pitch = {43, 45}, .swipe = 80};
constexpr double STATUS_Y = 41;
constexpr double BUTTONS_Y = 19;
constexpr Size BUTTON{60, 24};

constexpr std::pair<BagTab, const char*> TABS[] = {{BagTab::Equipment, "item.text.equip"},
                                                   {BagTab::Props, "item.text.prop"},
                                                   {BagTab::Stuff, "item.text.stuff"},
                                                   {BagTab::Temporary, "item.temp.package"}};

// A cell that holds part of a stack shows its own pieces. One that is not part of a stack shows a
// plain count, or, for an item with a `compositeID`, the pieces against the stack limit: 7 pieces
// with a limit of 20 read "7/20". Items with a limit of 1 show no number, except a part of a stack
// on the Stuff tab.
void addCount(ItemCell& icon, const BagCell& cell, const ItemConfig& model, BagTab tab) {
    if (cell.isPartOfStack) {
        if (tab == BagTab::Stuff || model.stackLimit != 1) icon.addCount(std::to_string(cell.pieces));
        return;
    }
    if (model.stackLimit == 1) return;
    if (model.compositeID == 0) return icon.addCount(std::to_string(cell.pieces));
    icon.addCount(fmt::format("{}/{}", cell.pieces, model.stackLimit));
    icon.addMark("Equipment/1100023.png", Anchor::TopRight);
}

std::string expiryText(int secondsLeft) {
    return joinWords({commonText("item.draw.time"), ":", dateFormate(secondsLeft)});
}

}  // namespace

// Builds the parts but lists nothing: `cells` stays empty until the owner calls `showTab`, which
// also decides whether the claim button is seen.
BagPanel::BagPanel() : Node(SIZE) {
    addBacking(*this, "UI/ui_13_17.png");
    addTabs();
    scrollView = add<ItemPager>(GRID).at((SIZE.width - GRID.page.width) / 2, 45);
    countLabel = add<Label>("", 9, TEXT_PLAIN).anchored(Anchor::Left).at(12, STATUS_Y).fitted(40);
    pageLabel = add<Label>("", 9, TEXT_HEADING).anchored(Anchor::Right).at(SIZE.width - 12, STATUS_Y).fitted(28);
    // A selected row's time shows at once, not at the timer's next second: until then the line would show nothing,
    // or the time of the row selected before.
    expiryLine = add<CountdownLabel>(Countdown{}, 9, Color::GREEN)
                     .at(SIZE.width / 2 + 6, STATUS_Y)
                     .worded(expiryText)
                     .heldAtLastSecond()
                     .keepingStep()
                     .whenOver([this] { expiryLine->setVisible(false); });
    expiryLine->fitted(100);
    expiryLine->setVisible(false);
    addButtons();

    // The page text is set nowhere else in this class, so it depends on this signal.
    scrollView->pageShown.connect(*this, [this] { pageLabel->setText(scrollView->pageText()); });
}

void BagPanel::addTabs() {
    constexpr Size TAB{47, 21};
    // Four tabs of 47 with 4 units free at each end fill the width of 196: their middles lie at
    // 27.5, 74.5, 121.5 and 168.5.
    double x = 4 + TAB.width / 2;
    for (const auto& [tab, textKey] : TABS) {
        tabs[tab] = add<TabButton>(
                        commonText(textKey), [this, chosen = tab] { showTab(chosen); }, TAB)
                        .at(x, SIZE.height - 15);
        x += TAB.width;
    }
}

void BagPanel::addButtons() {
    // Both actions look up the selection when the button is tapped, so they follow later taps and
    // reloads, and do nothing on an empty tab.
    const auto sell = [this] {
        if (const auto cell = selection()) sellItem(*this, *cell);
    };
    const auto claim = [this] {
        if (const auto cell = selection()) drawItem(cell->itemId, Asker(*this));
    };
    buttons.emplace_back(add<TextButton>(
                             commonText("item.add.capacity"), [this] { addCapacity(*this); }, BUTTON)
                             .at(35, BUTTONS_Y));
    claimButton = add<TextButton>(commonText("item.text.draw"), claim, BUTTON).at(98, BUTTONS_Y);
    // The claim button is kept in the list too, so that `areasBeside` can count it while it is
    // visible.
    buttons.push_back(claimButton);
    buttons.emplace_back(add<TextButton>(commonText("item.text.sell"), sell, BUTTON).at(161, BUTTONS_Y));
}

void BagPanel::showTab(BagTab chosen) {
    current = chosen;
    // The selection must be reset before `reload`, which marks the selected cell and sets the
    // expiry line from it.
    selected_index = 0;
    for (const auto& [tab, button] : tabs) button->setSelected(tab == chosen);
    claimButton->setVisible(chosen == BagTab::Temporary);
    // `reload` keeps the page, so the pager is emptied first to begin the new tab at its start.
    scrollView->setCells(0, {});
    reload();
}

void BagPanel::reload() {
    // The new list has to be in place before the pager is filled, since `fillCell` looks its cells
    // up there. The selected index is not adjusted: with index 9 selected and 8 cells left,
    // nothing is selected until the next tap.
    cells = listBagCells(current);
    scrollView->setCells(static_cast<int>(cells.size()), [this](Node& place, int index) { fillCell(place, index); });
    countLabel->setText(fmt::format("{}/{}", usedBagCells(), g_leadHero.bag_count));
    refreshItemExpireState();
}

void BagPanel::fillCell(Node& place, int index) const {
    const BagCell& cell = cells.at(index);
    const ItemInstance* item = findOwnedItem(cell.itemId);
    // A place whose item is no longer owned stays without an icon, and `markCell` and `cellAreaAt`
    // pass over it.
    if (!item) return;
    ItemCell& icon = place.add<ItemCell>(*item);
    icon.setSelected(index == selected_index);
    if (current != BagTab::Equipment) addCount(icon, cell, g_items.at(item->model_id), current);
    if (current == BagTab::Temporary) icon.addMark("UI/ui_4_241.png", Anchor::TopLeft);
}

void BagPanel::markCell(int index, bool selected) const {
    const Node* place = scrollView->findCell(index);
    if (auto* icon = place ? place->findChild<ItemCell>() : nullptr) icon->setSelected(selected);
}

// Gives a copy, so a caller may hold on to it, as behind a question to the player, while a reload
// replaces `cells`.
std::optional<BagCell> BagPanel::selection() const {
    return selected_index < std::ssize(cells) ? std::optional(cells[selected_index]) : std::nullopt;
}

std::optional<BagCell> BagPanel::selectAt(Point onScreen) {
    const std::optional<int> index = scrollView->cellAt(onScreen);
    if (!index) return std::nullopt;
    // The old cell is cleared before the new one is marked, so a second tap on the same cell
    // leaves it marked. From 2 to 5, the exchange returns 2 to be cleared and stores 5.
    markCell(std::exchange(selected_index, *index), false);
    markCell(selected_index, true);
    refreshItemExpireState();
    return selection();
}

std::optional<Point> BagPanel::reveal(std::int64_t itemId) {
    const auto found = std::ranges::find(cells, itemId, &BagCell::itemId);
    if (found == cells.end()) return std::nullopt;
    const auto index = static_cast<int>(found - cells.begin());
    // The page is turned first, because the next line needs the cell's place to exist. The
    // selection stays where it was.
    scrollView->showPage(scrollView->pageOf(index));
    return scrollView->findCell(index)->toScreen({});
}

std::optional<Rect> BagPanel::cellAreaAt(Point onScreen) const {
    const std::optional<int> index = scrollView->cellAt(onScreen);
    const Node* place = index ? scrollView->findCell(*index) : nullptr;
    // An empty place at the end of a page has no icon and counts as no cell.
    if (!place || !place->findChild<ItemCell>()) return std::nullopt;
    return Rect{place->toScreen({}) - ItemCell::SIZE.center(), ItemCell::SIZE};
}

std::vector<Rect> BagPanel::areasBeside(Rect cell) const {
    std::vector<Rect> areas;
    const int perPage = GRID.columns * GRID.rows;
    // Pages count from 0: on page 1 with 20 cells the loop runs from 16 to 19.
    const int first = scrollView->page() * perPage;
    for (int index = first; index < std::min(first + perPage, static_cast<int>(cells.size())); ++index) {
        const Node* place = scrollView->findCell(index);
        if (!place) continue;
        const Rect area{place->toScreen({}) - ItemCell::SIZE.center(), ItemCell::SIZE};
        // The cell itself overlaps its own box, which keeps it out of the list.
        if (!area.intersects(cell)) areas.push_back(area);
    }
    for (const auto& [tab, button] : tabs) areas.push_back(button->screenBounds());
    for (const Handle<Button>& button : buttons) {
        if (button->isVisible()) areas.push_back(button->screenBounds());
    }
    for (const Label* label : {&*countLabel, &*pageLabel}) areas.push_back(label->screenBounds());
    return areas;
}

// Only a selected cell of the temporary tab has a time to show. Any other case restarts the line
// with an empty countdown, so no earlier item's time stays behind.
void BagPanel::refreshItemExpireState() {
    const std::optional<BagCell> cell = current == BagTab::Temporary ? selection() : std::nullopt;
    const ItemInstance* item = cell ? findOwnedItem(cell->itemId) : nullptr;
    const Countdown expiry = item ? Countdown{item->expire_time, item->timeStamp} : Countdown{};
    expiryLine->restart(expiry);
    expiryLine->setVisible(expiry.isRunning());
}

}  // namespace ink
