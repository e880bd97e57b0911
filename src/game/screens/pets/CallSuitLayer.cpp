/*
 * Shows the rare treasures of a chapter and lets the player exchange items and pet suits for one
 * of them. changeTap sets the chapter, updateLeftSuitListSW rebuilds the list on the left, and
 * chooseSuit fills the right side with the figure and the requirements. They share currentTapIndex
 * and currentSuitIndex, from which chosen() finds the treasure anew each time. The call button
 * sends the exchange; its answer arrives through petChanged in exchangeItemResult, which on
 * success rebuilds the list. Positions of treasures and requirements count from 1.
 */
#include "game/screens/pets/CallSuitLayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/pets/PetLayer.h"
#include "game/screens/pets/PetSuitLayer.h"
#include "game/screens/pets/PetSuitTips.h"
#include "game/state/ItemStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_pet_suit.h"
#include "game/tables/xml_rareTreasure.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size BACKGROUND{399.5, 276};
constexpr Point MIDDLE{SCREEN_CENTER.x + 38, SCREEN_CENTER.y};
constexpr Size LIST{176, 234};
constexpr double ROW_PITCH = 28;
constexpr Size GRID{162, 96};
constexpr Size NEED_CELL{42, 42};
// Three columns take 2 * 51 + 42 = 144 of the grid's width of 162, and two rows take 46 + 42 = 88
// of its height of 96. A larger cell or pitch must still fit in there.
constexpr double NEED_COLUMN_PITCH = 51;
constexpr double NEED_ROW_PITCH = 46;
// Three columns by two rows. requirementPlace has the 3 written into it, so another number here
// needs a change there too.
constexpr int NEEDS_PER_PAGE = 6;
constexpr double PAGE_GAP = 2;
constexpr double FRAME_SECONDS = 0.1;

constexpr Color NAME_GREEN{20, 41, 31};
constexpr Color HAD_GREEN{38, 172, 4};
constexpr Color LACKING_RED{206, 0, 0};
constexpr Color TIP_RED{255, 0, 0};
constexpr Color TIP_GREEN{0, 255, 0};
constexpr Color DARKENED{54, 54, 54};

const ListedScreen<CallSuitLayer> listed;

const RareTreasureChapter* chapterOf(int id) {
    return g_rareTreasureConfig->chapter.find(id);
}

// Gives null when the item is unknown or its suit is not among the reward suits. Callers then show
// no figure and no suit tip.
const PetSuitConfig* suitOf(const RareTreasure& treasure) {
    const ItemConfig* item = g_items.find(treasure.itemId);
    return item ? g_rewardSuit.find(item->petSuitId.value_or(0)) : nullptr;
}

// A treasure counts as had when its suit is owned, or when the item itself still lies in the bag.
// A suit id of 0 means that the item has no suit, so only the bag decides.
bool isHad(const RareTreasure& treasure) {
    const ItemConfig* item = g_items.find(treasure.itemId);
    const int suit = item ? item->petSuitId.value_or(0) : 0;
    return (suit != 0 && findIsHaveSuit(suit)) || getCurrentItemCount(treasure.itemId) > 0;
}

// An item must be held in the full count, while for a suit it is enough to own it: its count is
// not looked at.
bool isPresent(const RareTreasureNeed& need) {
    if (need.type == RareTreasureNeedType::Item) return getCurrentItemCount(need.itemId) >= need.count;
    return findIsHaveSuit(need.petSuitId);
}

std::string itemName(int modelId) {
    const ItemConfig* item = g_items.find(modelId);
    return item ? item->itemName : std::string();
}

TipLayer::Line labelled(std::string_view key, TextRun value) {
    return {{joinWords({commonText(key), ": "}), Color::WHITE}, std::move(value)};
}

// Says how far a requirement is met. For a need of 5 items, holding none gives the lacking text,
// holding 2 gives "2/5" in red, and holding 5 or more gives the green text. A suit has no state in
// between.
TextRun heldOf(const RareTreasureNeed& need) {
    if (need.type != RareTreasureNeedType::Item) {
        return findIsHaveSuit(need.petSuitId) ? TextRun{commonText("RARE_TREASURE_5"), TIP_GREEN}
                                              : TextRun{commonText("RARE_TREASURE_6"), TIP_RED};
    }
    const int held = getCurrentItemCount(need.itemId);
    if (held <= 0) return {commonText("RARE_TREASURE_6"), TIP_RED};
    if (held < need.count) return {fmt::format("{}/{}", held, need.count), TIP_RED};
    return {commonText("RARE_TREASURE_5"), TIP_GREEN};
}

}  // namespace

// Fills each page from left to right, the upper row first. Position 1 lies at x = 81 - 51 = 30 and
// y = 48 + 23 = 71; position 5 is slot 4, in the middle of the lower row, at (81, 25).
Point requirementPlace(int position) {
    const int slot = (position - 1) % NEEDS_PER_PAGE, page = (position - 1) / NEEDS_PER_PAGE;
    return {page * GRID.width + GRID.width / 2 + (slot % 3 - 1) * NEED_COLUMN_PITCH,
            GRID.height / 2 + (slot < 3 ? 0.5 : -0.5) * NEED_ROW_PITCH};
}

// Opens this screen in place of the pet screens. Either of them may be absent.
void CallSuitLayer::show() {
    // The pet screens go without their own closing, so the pet screen's leaving is not told.
    if (auto* suits = findOpen<PetSuitLayer>()) suits->removeFromParent();
    if (auto* pets = findOpen<PetLayer>()) pets->removeFromParent();
    openScreen<CallSuitLayer>();
}

CallSuitLayer::CallSuitLayer() {
    setTag(CALLSUIT_LAYER_TAG);
    dimBackground();
    add<DynamicSprite>("UI/pet_call_panel.png").sized(BACKGROUND).at(MIDDLE);
    const Point corner{MIDDLE.x - BACKGROUND.width / 2, MIDDLE.y - BACKGROUND.height / 2};
    // The one chapter has a tab of fixed pictures.
    auto& tab = add<PictureButton>(ButtonArt{"UI/552_tab_1.png", "UI/552_tab_2.png"}, Size{28, 70}, [this] {
                    changeTap(RARE_TREASURE_CHAPTER);
                }).at(corner.x - 14, corner.y + BACKGROUND.height - 50);
    tab.setSelected(true);

    // The treasures, on the left.
    const double listMiddle = corner.x + 8 + LIST.width / 2;
    leftTitleBG = add<DynamicSprite>().sized(LIST.width, 24).at(listMiddle, corner.y + BACKGROUND.height - 20);
    auto& list = add<ScrollView>(LIST).at(corner.x + 8, corner.y + 6);
    leftSW = list;
    // The rows hang on a node of their own, so a rebuild can remove them all at once and leave the
    // scroll view as it is. The requirement cells get such a node too.
    suitListNode = list.content().add();
    add<DynamicSprite>("UI/pet_call_arrow_up.png").sized(16, 8).at(listMiddle, corner.y + 6 + LIST.height + 2);
    add<DynamicSprite>("UI/pet_call_arrow_down.png").sized(16, 8).at(listMiddle, corner.y + 4);

    // The chosen treasure, on the right.
    const double right = corner.x + 8 + LIST.width + 8 + 100;
    add<DynamicSprite>("UI/pet_call_titlebar.png").sized(184, 24).at(right, corner.y + BACKGROUND.height - 20);
    rightTitle = add<Label>("", 11, Color::BLACK).at(right, corner.y + BACKGROUND.height - 20).fitted(170);
    add<DynamicSprite>("UI/pet_call_stage.png").sized(184, 88).at(right, corner.y + 196);
    suitNode = add<DynamicActionSprite>().at(right, corner.y + 190);
    suitNode->setScale(0.5);
    // Lies over the stage together with the figure. chooseSuit shows either this flag or the call
    // button, never both.
    isGetSuitFlag = add<DynamicSprite>("UI/pet_call_had.png").sized(44, 22).at(right + 64, corner.y + 226);
    suitNodeItem = add<Button>(Size{145, 85}, [this] { showSuitInfo(); }).at(right, corner.y + 196);
    callSuitItem =
        add<TextButton>(commonText("common.callboss.call"), [this] { callSuitCallback(); }).at(right, corner.y + 138);
    add<DynamicSprite>("UI/pet_call_needs.png").sized(184, 118).at(right, corner.y + 62);
    add<Label>(commonText("RARE_TREASURE_8"), 10, Color::BLACK).at(right, corner.y + 111).fitted(170);
    auto& grid = add<ScrollView>(GRID, Scrolling::Horizontal).at(right - GRID.width / 2, corner.y + 6);
    grid.enablePaging(GRID.width + PAGE_GAP);
    rightSW = grid;
    suitCompoListNode = grid.content().add();

    // The panel reaches almost to the window's right edge: the button keeps within the window.
    constexpr double CLOSE_HALF = 14;
    const Point closeAt{std::min(corner.x + BACKGROUND.width - 6, SCREEN.width - CLOSE_HALF - 2),
                        corner.y + BACKGROUND.height - 6};
    add<CloseButton>([this] { close(); }).at(closeAt);
    // Other kinds of pet changes come through the same signal and do not concern this screen.
    petChanged.connect(*this, [this](const PetChange& change) {
        if (change.kind == PetChange::Kind::Exchanged) exchangeItemResult(change);
    });
    // Must come last: it fills the list and the right side at once, and for that needs the title,
    // the scroll views, the figure, the flag and the call button made above.
    changeTap(RARE_TREASURE_CHAPTER);
}

Button* CallSuitLayer::treasureRow(int position) const {
    return widgetOf(rows, position);
}

Button* CallSuitLayer::groupToggle(int rareLevel) const {
    return widgetOf(toggles, rareLevel);
}

Button* CallSuitLayer::requirementCell(int position) const {
    return widgetOf(cells, position);
}

// The visible mark is the only record of the chosen requirement. Rebuilding the cells therefore
// drops the choice.
bool CallSuitLayer::isChosenRequirement(int position) const {
    const Node* mark = widgetOf(cellMarks, position);
    return mark && mark->isVisible();
}

// Looked up from the two indices on each call, so no pointer is kept between calls. Gives null
// when the chapter or the position does not exist.
const RareTreasure* CallSuitLayer::chosen() const {
    const RareTreasureChapter* chapter = chapterOf(currentTapIndex);
    return chapter ? chapter->item.find(currentSuitIndex) : nullptr;
}

void CallSuitLayer::changeTap(int chapterId) {
    // The set names the closed groups, so emptying it opens them all.
    suitListExpandStatus.clear();
    currentTapIndex = chapterId;
    currentSuitIndex = 1;
    leftTitleBG->show(fmt::format("UI/552_{}.png", chapterId));
    updateLeftSuitListSW();
}

// Rebuilds the whole left list from the chapter, the closed groups and what the player owns. First
// the lines are gathered, then the height is known and each line gets its place.
void CallSuitLayer::updateLeftSuitListSW() {
    suitListNode->removeAllChildren();
    // These maps refer to widgets that the line above has removed, so they are emptied before
    // anything can look a row up.
    rows.clear();
    toggles.clear();
    rowMarks.clear();
    const RareTreasureChapter* chapter = chapterOf(currentTapIndex);
    if (!chapter) return;

    // Each group is a heading and, while it is open, a row per treasure; they are laid from the top once counted.
    std::vector<std::pair<int, int>> lines;  // rare level, and 0 for the heading or the treasure's position
    for (const int level : {1, 2}) {
        lines.emplace_back(level, 0);
        // A level found in the set is closed: its heading stays, its treasures are left out.
        if (suitListExpandStatus.contains(level)) continue;
        for (int position = 1; position <= chapter->item.size(); ++position) {
            if (chapter->item.at(position).rareLevel == level) lines.emplace_back(level, position);
        }
    }
    // The content is at least as high as the view, so a short list still begins at the top. 5
    // lines need 140 and get 234, with the first line at 220; 10 lines get 280, with the first at
    // 266 and the last at 14.
    const double height = std::max(LIST.height, ROW_PITCH * static_cast<double>(lines.size()));
    leftSW->setContentSize({LIST.width, height});
    suitListNode->setSize({LIST.width, height});
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const auto [level, position] = lines[line];
        // Heights count from below, so the first line gets the largest y. The half pitch puts the
        // middle of the line there.
        const Point at{LIST.width / 2, height - ROW_PITCH * (static_cast<double>(line) + 0.5)};
        if (position == 0) {
            suitListNode->add<DynamicSprite>("UI/pet_call_heading.png").sized(LIST.width - 4, ROW_PITCH - 2).at(at);
            suitListNode->add<Label>(commonText(level == 1 ? "RARE_TREASURE_1" : "RARE_TREASURE_2"), 10)
                .at(at)
                .fitted(LIST.width - 40);
            const bool open = !suitListExpandStatus.contains(level);
            const std::string toggle = open ? "UI/pet_call_open.png" : "UI/pet_call_closed.png";
            toggles[level] = suitListNode
                                 ->add<PictureButton>(ButtonArt{toggle, toggle}, Size{22, 22},
                                                      [this, level] { expandCallback(level); })
                                 .at(LIST.width - 16, at.y);
            // A heading has no row in rows and no mark, so it cannot be chosen as a treasure.
            continue;
        }
        const RareTreasure& treasure = chapter->item.at(position);
        auto& row =
            suitListNode->add<Button>(Size{LIST.width - 8, ROW_PITCH - 2}, [this, position] { chooseSuit(position); })
                .at(at);
        row.add<DynamicSprite>("UI/pet_call_row.png").sized(row.size()).at(row.size().center());
        auto& mark = row.add<DynamicSprite>("UI/pet_call_row_chosen.png").sized(row.size()).at(row.size().center());
        // Every mark starts hidden. chooseSuit, called at the end for the current position, shows
        // the right one.
        mark.setVisible(false);
        rowMarks[position] = mark;
        const bool had = isHad(treasure);
        const TextRun status{joinWords({"(", commonText(had ? "RARE_TREASURE_5" : "RARE_TREASURE_6"), ")"}),
                             had ? HAD_GREEN : LACKING_RED};
        row.add<Label>(std::vector<TextRun>{{itemName(treasure.itemId), NAME_GREEN}, status}, 10)
            .at(row.size().center())
            .fitted(row.width() - 8);
        // The key is the position in the chapter, not the line in the list, so it stays the same
        // when a group is closed or opened.
        rows[position] = row;
    }
    // A long list shows its last rows first.
    leftSW->scrollToEnd();
    // When the chosen treasure's group is closed, it has no row. Then chooseSuit is not called,
    // and the right side keeps what it showed.
    if (rows.contains(currentSuitIndex)) chooseSuit(currentSuitIndex);
}

void CallSuitLayer::expandCallback(int rareLevel) {
    // erase returns 0 when the level was not in the set. So a closed group is opened by the
    // erasing itself, and an open one is added as closed.
    if (!suitListExpandStatus.erase(rareLevel)) suitListExpandStatus.insert(rareLevel);
    updateLeftSuitListSW();
}

// Makes the position the current one and brings the right side in line with it: title, figure,
// call button or flag, and requirements. It is called for a tap on a row and again after each
// rebuild of the list.
void CallSuitLayer::chooseSuit(int position) {
    currentSuitIndex = position;
    for (const auto& [each, mark] : rowMarks) mark->setVisible(each == position);
    const RareTreasure* treasure = chosen();
    if (!treasure) return;
    rightTitle->setText(itemName(treasure->itemId));
    const PetSuitConfig* suit = suitOf(*treasure);
    // Stopped in any case, so the former treasure's figure does not play on when the new one has
    // no suit.
    suitNode->stop();
    if (suit) suitNode->play("Pet/" + suit->ui_model, {.delay = FRAME_SECONDS});
    const bool had = isHad(*treasure);
    // A treasure that is had already cannot be called again. Whether the visible button can be
    // pressed is settled by addRequirements.
    callSuitItem->setVisible(!had);
    isGetSuitFlag->setVisible(had);
    addRequirements(*treasure);
}

// Rebuilds the requirement cells of the chosen treasure and finds out on the way whether all of
// them are met, which decides if the call button can be pressed.
void CallSuitLayer::addRequirements(const RareTreasure& treasure) {
    suitCompoListNode->removeAllChildren();
    cells.clear();
    cellMarks.clear();
    const int count = treasure.exchangeItem.size();
    // Rounds up to whole pages and keeps at least one: no requirements give 1 page, 6 give 1 and 7
    // give 2.
    const int pages = std::max(1, (count + NEEDS_PER_PAGE - 1) / NEEDS_PER_PAGE);
    const Size content{GRID.width * pages + PAGE_GAP * (pages - 1), GRID.height};
    rightSW->setContentSize(content);
    suitCompoListNode->setSize(content);
    bool allPresent = true;
    for (int position = 1; position <= count; ++position) {
        const RareTreasureNeed& need = treasure.exchangeItem.at(position);
        auto& cell = suitCompoListNode->add<Button>(NEED_CELL, [this, position] { showItemInfo(position); })
                         .at(requirementPlace(position));
        const bool item = need.type == RareTreasureNeedType::Item;
        cell.add<DynamicSprite>(item ? "UI/pet_need_item.png" : "UI/pet_need_suit.png")
            .sized(NEED_CELL)
            .at(NEED_CELL.center());
        const ItemConfig* model = item ? g_items.find(need.itemId) : nullptr;
        // An item takes its picture's name from the item table, and the name stays empty if the
        // table lacks it. A suit uses the number in iconId.
        const std::string icon = item ? (model ? model->itemIcon : std::string()) : std::to_string(need.iconId);
        auto& picture = cell.add<DynamicSprite>("Equipment/" + icon + ".png").sized(34, 34).at(NEED_CELL.center());
        const bool present = isPresent(need);
        if (!present) picture.setColor(DARKENED);
        // One unmet requirement is enough to turn this false for good. The loop still goes on,
        // because the remaining cells have to be drawn.
        allPresent = allPresent && present;
        // A single piece is shown without a number.
        if (need.count > 1)
            cell.add<Label>(std::to_string(need.count), 9, Color::YELLOW).anchored(Anchor::BottomRight).at(40, 2);
        // Raised above the other children of the cell, so that the picture and the number do not
        // cover the mark.
        auto& mark = cell.add<DynamicSprite>("UI/pet_chosen.png").sized(NEED_CELL).at(NEED_CELL.center()).z(1);
        mark.setVisible(false);
        cellMarks[position] = mark;
        cells[position] = cell;
    }
    // The view may still stand on a later page of the treasure shown before.
    rightSW->scrollToStart();
    // With no requirements at all, allPresent keeps its first value and the button can be pressed.
    callSuitItem->setEnabled(allPresent);
}

// Does nothing while no treasure is chosen or the chosen one has no reward suit, although the
// stage can be tapped then too.
void CallSuitLayer::showSuitInfo() {
    const RareTreasure* treasure = chosen();
    const PetSuitConfig* suit = treasure ? suitOf(*treasure) : nullptr;
    if (!suit) return;
    // On the figure that it tells of: there is no room above it, and below it would hide the call button.
    TipLayer& tip = TipLayer::showTipHVEX(callSuitInfoLines(*suit));
    const Point middle = suitNodeItem->screenBounds().center();
    // The position is the tip's lower left corner, so half its size is taken off to centre it on
    // the figure. keepOnScreen comes after this, since it has to correct the final place.
    tip.setPosition({middle.x - tip.width() / 2, middle.y - tip.height() / 2});
    tip.keepOnScreen();
}

void CallSuitLayer::showItemInfo(int position) {
    // The cell tapped is the chosen one, also where it has nothing to tell.
    for (const auto& [each, mark] : cellMarks) mark->setVisible(each == position);
    const RareTreasure* treasure = chosen();
    // For a treasure that is had already the mark still moves to the cell, but no tip opens.
    if (!treasure || isHad(*treasure)) return;
    const RareTreasureNeed* need = treasure->exchangeItem.find(position);
    if (!need) return;
    const bool item = need->type == RareTreasureNeedType::Item;
    // Stays empty when no table knows the item or the suit. The tip is shown all the same, with
    // its other lines.
    std::string name;
    if (item) {
        name = itemName(need->itemId);
    } else {
        // A reward suit first, then a bought one, should the two tables ever share an id.
        const PetSuitConfig* suit = g_rewardSuit.find(need->petSuitId);
        if (!suit) suit = g_buySuit.find(need->petSuitId);
        if (suit) name = suit->name;
    }
    // From top to bottom: the name, how much is held, the kind, a yes for items or a no for suits,
    // and where to get it.
    const std::vector<TipLayer::Line> lines{
        {{name, Color::WHITE}},
        labelled("RARE_TREASURE_9", heldOf(*need)),
        // The kind follows its caption directly, with no colon between them.
        {{joinWords({commonText("battle.label.type"), commonText(item ? "item.text.prop" : "RARE_TREASURE_11")}),
          Color::WHITE}},
        labelled("RARE_TREASURE_12", {commonText(item ? "common.text.yes" : "common.text.no"), Color::WHITE}),
        labelled("RARE_TREASURE_10", {need->sourceTips, Color::WHITE}),
    };
    TipLayer& tip = TipLayer::showTipHVEX(lines);
    tip.setPosition({SCREEN_CENTER.x - tip.width() / 2, SCREEN_CENTER.y - tip.height() / 2});
}

// Does not check the requirements again: it relies on addRequirements having disabled the button
// when one is unmet. The wait begins only if the request was made, and the result is handled in
// exchangeItemResult.
void CallSuitLayer::callSuitCallback() {
    const RareTreasure* treasure = chosen();
    if (treasure && exchangeRareTreasure(treasure->itemId, Asker(*this))) waitFor<Packet_s2c_exchange_item>();
}

void CallSuitLayer::exchangeItemResult(const PetChange& change) {
    // An exchange asked from a screen closed since, or answered once the player gave up waiting, is told nowhere:
    // this one only redraws the treasures left.
    const bool told = change.asker.stillOn(*this);
    // A refusal changes nothing on the screen. Its number completes the key of the text, so result
    // 3 leads to the text for RESULT_8312_ with 3.
    if (change.result != static_cast<int>(ExchangeItemResult::Ok)) {
        if (told) showTip(refusalKey("RESULT_8312_", change.result));
        return;
    }
    // An item that the tables do not know is neither told nor redrawn.
    const ItemConfig* item = g_items.find(change.id);
    if (!item) return;
    if (told) showTip("RARE_TREASURE_13", item->itemName);
    // The whole list is rebuilt, since the exchange can change both which treasures are had and
    // which requirements are met. If the current treasure has a row, it is chosen again, which
    // also renews the right side.
    updateLeftSuitListSW();
}

}  // namespace ink
