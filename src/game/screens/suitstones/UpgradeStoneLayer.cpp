/*
 * Lists the player's stones, inlaid and loose, and lets one be raised, advanced, resolved or
 * degraded. A touch read by the drag reader leads to loadStoneDetail, which records the choice and
 * fills the slots, the details and the cost; the buttons and drop zones then act on that stone. A
 * change of the stones comes back through afterChange, which clears the tab, reads the list anew
 * and decides whether the choice is restored. The list, the chosen cell and the chosen stone
 * belong together, so the index has to be renewed whenever the list is.
 */
#include "game/screens/suitstones/UpgradeStoneLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/suitStones.h"
#include "game/protocol/protocol_s2c_suitstone.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/suitstones/StoneDetailInfoLayer.h"
#include "game/screens/suitstones/StoneDragReader.h"
#include "game/screens/suitstones/SuitStoneCells.h"
#include "game/screens/suitstones/SuitStoneEffectLayer.h"
#include "game/state/CrystalStore.h"
#include "game/state/ItemStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/Store.h"
#include "game/state/SuitStoneStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/Style.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Point LIST_ORIGIN{8, 86};
constexpr double MIDDLE_X = 256;
// The slots stand 42 to either side of the panel's middle, at x = 214 and 298, which leaves room
// for the arrow between them.
constexpr Point FIRST_SLOT{MIDDLE_X - 42, 196};
constexpr Point NEXT_SLOT{MIDDLE_X + 42, 196};
constexpr Point LEVEL_UP_AT = NEXT_SLOT;
/// On the first slot's upper left corner, within the middle panel: the list's last column ends at its edge.
constexpr Point ADVANCE_AT = FIRST_SLOT + Point{-19, 28};
constexpr Point BOB{0, 6};
/// Just outside the stone's picture: the list's stones stand 2 units apart, so the frame of the chosen one reaches to
/// its neighbours' edges and no neighbour covers it.
constexpr Size SELECTION_FRAME{44, 44};
/// The crystal kinds at the top, with their pictures.
constexpr std::pair<int, const char*> SHOWN_CRYSTALS[] = {{0, "suitStone/xuanjing2.png"},
                                                          {1, "suitStone/xuanjing0.png"}};

const PageOf<UpgradeStoneLayer> page{Page::UpgradeStone};
const ListedPage<UpgradeStoneLayer> listed{Page::UpgradeStone};

/// The list's page, which the next opening of the tab shows again.
auto& shownListPage = runStore<int>(0);

/// Heroes by id, then the bag.
int wearerOrder(int heroId) {
    // Hero id 0 stands for the bag; the largest int sorts it behind the heroes.
    return heroId == 0 ? std::numeric_limits<int>::max() : heroId;
}

}  // namespace

// Inlaid stones come first, in the order of their equipment, then the loose ones. Cells of the
// list are indexes into this result, so its order is the order on screen.
std::vector<OwnedStone> ownedStones() {
    std::vector<OwnedStone> inlaid;
    std::vector<const ItemInstance*> items;
    for (const ItemInstance& item : allEquipments) {
        if (item.stone_id != NO_STONE) items.push_back(&item);
    }
    // Ascending by wearer and equipment type, then descending by use level and quality through the
    // minus signs: for one hero and type, a piece of level 60 gives -60 and stands before one of
    // level 40. A piece without a model counts as type 0 and level 0.
    const auto order = [](const ItemInstance* item) {
        const ItemConfig* model = g_items.find(item->model_id);
        return std::tuple(wearerOrder(item->hero_id), model ? model->equipType.value_or(0) : 0,
                          -(model ? model->useLevel : 0), -item->qnt_type);
    };
    // Stable, so pieces with equal keys keep the order of the store and do not change places
    // between reloads.
    std::ranges::stable_sort(items, {}, order);
    inlaid.reserve(items.size() + g_stones.stones.size());
    for (const ItemInstance* item : items)
        inlaid.push_back({SuitStoneId::unpacked(item->stone_id), item->hero_id, item->id});

    g_stones.sortHighestFirst();
    // One entry per stone of a stack, without wearer or equipment; two entries from the same stack
    // compare equal, which afterChange has to allow for.
    for (const StoneStack& stack : g_stones.stones)
        inlaid.insert(inlaid.end(), stack.count, OwnedStone{stack.stone_id});
    return inlaid;
}

bool canAdvanceNow(SuitStoneId stone) {
    const SuitStoneAdvance* row = g_suitStone->advances.find(stone.model);
    // Holding exactly the needed count is enough; a model without a row cannot be advanced.
    return row && getCurrentItemCount(row->itemid) >= row->need_count;
}

UpgradeStoneLayer::UpgradeStoneLayer() {
    // Read before the pager is built and its handler connected, since that handler writes the page
    // shown into the same variable.
    const int pageBefore = shownListPage;
    buildTop();
    buildMiddle();
    add<DynamicScale9Sprite>("UI/ui_13_72.png", StoneDetailInfoLayer::SIZE).anchored(Anchor::BottomLeft).at(334, 5);
    detailPanel = add().sized(StoneDetailInfoLayer::SIZE).at(334, 5);
    reader = add<StoneDragReader>(*this);
    loadSuitStoneList();
    pager->showPage(pageBefore);
    suitStonesChanged.connect(*this, [this](const SuitStoneChange& change) { afterChange(change); });
}

void UpgradeStoneLayer::buildTop() {
    add<DynamicSprite>("UI/ui_13_70.png").sized(178, 266).at(93, 138);
    Label& caption = add<Label>(commonText("recurite.current.have"), 9, TEXT_DESCRIPTION)
                         .anchored(Anchor::Left)
                         .at(10, 264)
                         .fitted(60);
    // Starts behind the caption, whose width depends on its text; each crystal then takes 58 units
    // for picture and count.
    double x = 14 + caption.width();
    for (const auto& [kind, picture] : SHOWN_CRYSTALS) {
        add<DynamicSprite>(picture).sized(14, 14).at(x + 7, 264);
        crystalCounts.emplace_back(add<Label>(std::to_string(heldCrystals(kind)), 9, Color::YELLOW)
                                       .anchored(Anchor::Left)
                                       .at(x + 16, 264)
                                       .fitted(36));
        x += 58;
    }

    // Pages lie 171.5 apart, but only the list's own area takes touches and shows them.
    pager = add<ItemPager>(PagerLayout{.page = {171.5, LIST_AREA.height},
                                       .columns = 4,
                                       .rows = 4,
                                       .pitch = {42, 42},
                                       .swipe = 87,
                                       .view = LIST_AREA})
                .at(LIST_ORIGIN);
    pageLabel = add<Label>("", 9, TEXT_PLAIN).at(93, 85);
    // Keeps the page number and the page remembered for the next opening in step with the pager.
    pager->pageShown.connect(*this, [this] {
        pageLabel->setText(pager->pageText());
        shownListPage = pager->page();
    });
    // Draws the zones at x = 7 and directly beside it, at y = 3. resolveZone and degradeZone
    // repeat these numbers for the drop test, so both must move together.
    const auto addZone = [this](double x, const char* textKey) {
        add<DynamicSprite>("UI/ui_13_71.png").sized(DROP_ZONE).anchored(Anchor::BottomLeft).at(x, 3);
        add<Label>(commonText(textKey), 9, TEXT_DESCRIPTION).at(x + DROP_ZONE.width / 2, 41).boxed({76, 60});
    };
    addZone(7, "text.suit.sepDes");
    addZone(7 + DROP_ZONE.width, "text.suit.degradeDes");
}

void UpgradeStoneLayer::buildMiddle() {
    add<DynamicSprite>("UI/ui_13_70.png").sized(148, 266).at(MIDDLE_X, 138);
    add<TextButton>(
        buttonTrio("UI/ui_7_14"), commonText("castellan.label.lookup"), [] { SuitStoneEffectLayer::show(); },
        Size{70, 24})
        .at(MIDDLE_X, 248);
    for (const Point at : {FIRST_SLOT, NEXT_SLOT}) add<DynamicSprite>("UI/ui_4_50.png").sized(48, 48).at(at);
    // From the stone to its next level.
    add<DynamicSprite>("UI/suitstone_arrow.png").sized(26, 26).at(MIDDLE_X, FIRST_SLOT.y);
    firstSlot = add().at(FIRST_SLOT);
    nextSlot = add().at(NEXT_SLOT);
    // The choice is read at the press, so the button needs no rebuilding when another stone is
    // chosen.
    const auto advance = [this] {
        if (selected) upgradeTospecialStone(*selected);
    };
    advanceButton = add<PictureButton>(ButtonArt{"UI/ui_7_124_1.png"}, Size{26, 26}, advance).at(ADVANCE_AT);
    advanceButton->setVisible(false);
    costLine = add().at(MIDDLE_X, 140);
    upgradeButton = add<TextButton>(
                        buttonTrio("UI/ui_7_19"), commonText("suitStone.label.upgrade"),
                        [this] {
                            if (selected) upgradeStone(*selected);
                        },
                        Size{82, 26})
                        .at(MIDDLE_X, 108);
    // Stays off until showCost finds that crystals and money suffice.
    upgradeButton->setEnabled(false);
    add<Label>(commonText("text.suit.des1"), 8, TEXT_DESCRIPTION).at(MIDDLE_X, 66).boxed({136, 28});
    add<Label>(commonText("text.suit.des2"), 8, TEXT_DESCRIPTION).at(MIDDLE_X, 36).boxed({136, 28});
}

Rect UpgradeStoneLayer::resolveZone() const {
    // Converted on each call, because touches are compared in screen coordinates and the tab's
    // place there may differ.
    const Point origin = toScreen({7, 3});
    return {origin, DROP_ZONE};
}

Rect UpgradeStoneLayer::degradeZone() const {
    const Point origin = toScreen({7 + DROP_ZONE.width, 3});
    return {origin, DROP_ZONE};
}

void UpgradeStoneLayer::loadSuitStoneList() {
    // Replaced before setCells, whose builder reads the entries by index through this member.
    listed = ownedStones();
    // The count labels were added in the order of SHOWN_CRYSTALS, so one index serves both.
    for (std::size_t kind = 0; kind < crystalCounts.size(); ++kind)
        crystalCounts[kind]->setText(std::to_string(heldCrystals(SHOWN_CRYSTALS[kind].first)));
    pager->setSwipeable(!listed.empty());
    pager->setCells(static_cast<int>(listed.size()), [this](Node& cell, int index) {
        const OwnedStone& entry = listed[index];
        // The frame depends on selectedCell at the time a cell is built, so a new choice shows
        // only after the list is loaded again.
        if (selectedCell == index) cell.add<DynamicSprite>("UI/ui_4_19.png").sized(SELECTION_FRAME);
        auto& picture = cell.add<SuitStonePicture>(entry.stone);
        picture.addWearer(entry.hero, entry.item);
        if (canAdvanceNow(entry.stone)) {
            // The mark rises 6 units in half a second and sinks back in another, without end.
            picture.add<DynamicSprite>("UI/ui_7_124_1.png")
                .sized(14, 14)
                .anchored(Anchor::TopLeft)
                .at(0, SuitStonePicture::SIZE.height)
                .run(repeatForever(sequence(moveBy(0.5, BOB), moveBy(0.5, -BOB))));
        }
    });
}

// Forgets the choice and empties what depends on it. It does not redraw the list, so the old frame
// goes when the caller loads the list afterwards.
void UpgradeStoneLayer::clearSelection() {
    selected.reset();
    selectedCell.reset();
    firstSlot->removeAllChildren();
    nextSlot->removeAllChildren();
    costLine->removeAllChildren();
    detailPanel->removeAllChildren();
    upgradeButton->setEnabled(false);
    advanceButton->setVisible(false);
}

void UpgradeStoneLayer::loadStoneDetail(int index) {
    // An index outside the list changes nothing, not even the present choice.
    if (index < 0 || index >= std::ssize(listed)) return;
    // A copy, since loadSuitStoneList below replaces the list and a reference into it would
    // dangle.
    const OwnedStone entry = listed[index];
    clearSelection();
    selected = entry;
    selectedCell = index;
    // After selectedCell is set, so that the builder puts the frame on the new cell.
    loadSuitStoneList();
    advanceButton->setVisible(canAdvanceNow(entry.stone));
    StoneDetailInfoLayer::loadStoneDetailInfo_upgrade(entry.stone, entry.item, entry.hero, *detailPanel);
    firstSlot->add<SuitStonePicture>(entry.stone);
    // A stone at its top level has no next one: no cost is shown and the upgrade button stays off
    // from clearSelection, though the advance button may show.
    if (entry.stone.isTopLevel()) {
        nextSlot->add<Label>(commonText("text.suit.starFull"), 9, Color::YELLOW).boxed({44, 40});
        return;
    }
    nextSlot->add<SuitStonePicture>(entry.stone.nextLevel());
    showCost(entry.stone);
}

void UpgradeStoneLayer::showCost(SuitStoneId stone) {
    const std::optional<StoneUpgradeCost> cost = upgradeCost(stone);
    // With no cost known for the stone the line stays empty and the button stays off.
    if (!cost) return;
    // Holding exactly the cost is not short. The two shortages are kept apart so that each colours
    // its own number red.
    const bool crystalsShort = heldCrystals(cost->crystal) < cost->count;
    const bool moneyShort = !holdsMoney(cost->money);

    Label& caption = costLine->add<Label>(withPlainColon(commonText("common.label.cost")), 9, TEXT_DESCRIPTION)
                         .anchored(Anchor::Left)
                         .fitted(40);
    // x moves along the line as parts are added from the left. With a caption 30 wide the crystal
    // stands at 38 and its count at 46; a count 12 wide puts the coin at 68 and the sum at 76.
    double x = caption.width() + 8;
    if (const CrystalConfig* crystal = g_suitStone->crystals.find(cost->crystal)) {
        costLine->add<DynamicSprite>(fmt::format("suitStone/{}.png", crystal->source)).sized(14, 14).at(x, 0);
    }
    Label& crystals = costLine->add<Label>(std::to_string(cost->count), 9, crystalsShort ? Color::RED : Color::YELLOW)
                          .anchored(Anchor::Left)
                          .at(x + 8, 0);
    x += crystals.width() + 18;
    costLine->add<DynamicSprite>("UI/ui_4_17.png").sized(12, 12).at(x, 0);
    Label& money = costLine->add<Label>(formatWhole(cost->money), 9, moneyShort ? Color::RED : Color::YELLOW)
                       .anchored(Anchor::Left)
                       .at(x + 8, 0);
    // The line stands in the middle of the panel.
    const double width = x + 8 + money.width();
    // The total width is known only now, so the parts are moved afterwards: with a sum 30 wide the
    // line above measures 106, and each part goes 53 to the left.
    for (Node* part : costLine->children()) part->setPosition(part->position() - Point{width / 2, 0});
    upgradeButton->setEnabled(!crystalsShort && !moneyShort);
}

void UpgradeStoneLayer::afterChange(const SuitStoneChange& change) {
    using enum SuitStoneChange::Kind;
    // Both are copied out first, because clearSelection resets them.
    const std::optional<OwnedStone> before = selected;
    const std::optional<int> cellBefore = selectedCell;
    clearSelection();
    loadSuitStoneList();
    // An answer to this tab's own operation on the chosen stone leaves the tab as built anew. Any other change, and an
    // answer that comes after the player chose another stone or opened the tab again (even on the same stone), keeps
    // what is chosen, where the list still holds it.
    const bool ownOperation =
        (change.kind == Upgraded || change.kind == Resolved || change.kind == Degraded || change.kind == Advanced) &&
        change.asker.stillOn(*this);
    // Nothing was chosen, so the refreshed list is the whole result.
    if (!before) return;
    if (!ownOperation || before->stone != change.sent || before->item != change.item) {
        // Equal loose stones cannot be told apart by value, so the old cell is preferred while it
        // still holds an equal stone: with the same stone in cells 5, 6 and 7 and cell 6 chosen,
        // the frame stays on 6. Otherwise the first equal entry is taken, and if there is none the
        // choice stays empty.
        const bool sameCell = cellBefore && *cellBefore < std::ssize(listed) && listed[*cellBefore] == *before;
        const auto kept = sameCell ? listed.begin() + *cellBefore : std::ranges::find(listed, *before);
        if (kept != listed.end()) loadStoneDetail(static_cast<int>(kept - listed.begin()));
        return;
    }
    // After resolving, degrading or advancing the chosen stone, the tab is left without a choice.
    if (change.kind != Upgraded) return;
    // The raised stone stays chosen, so that the next press raises it again.
    const auto raised = std::ranges::find_if(listed, [&change](const OwnedStone& entry) {
        return entry.stone == change.stone && entry.item == change.item;
    });
    if (raised == listed.end()) return;
    loadStoneDetail(static_cast<int>(raised - listed.begin()));
    // Played over the next-level slot, after the choice has been loaded again, so the stone
    // beneath it is already the new one.
    playEffectOnce(*this, "Effect/1320023", 0.1).at(LEVEL_UP_AT);
}

}  // namespace ink
