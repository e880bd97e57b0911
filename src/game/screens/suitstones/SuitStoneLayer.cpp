/*
 * Lets the player choose a piece of equipment, from a hero or from the bag, and set a loose stone
 * into it or take its stone out for money. Choosing a piece fills the slot, the details and the
 * remove button together; an operation looks the piece up again, asks for its cost and sends a
 * request. Nothing is changed on the spot: the change signal leads to afterChange, which redraws
 * the stones and brings the piece back into view.
 */
#include "game/screens/suitstones/SuitStoneLayer.h"

#include <algorithm>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/forge/EquipmentList.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/heroes/GeneralListLayer.h"
#include "game/screens/items/EquipmentDetailInfoLayer.h"
#include "game/screens/suitstones/StoneDetailInfoLayer.h"
#include "game/screens/suitstones/SuitStoneCells.h"
#include "game/state/ItemStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Store.h"
#include "game/state/SuitStoneChoices.h"
#include "game/state/SuitStoneStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemCell.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

constexpr Point MIDDLE{242.5, 138};
constexpr Point SLOT{205, 224};
constexpr Point POPUP{15, 4};

const PageOf<SuitStoneLayer> page{Page::SuitStone};
const ListedPage<SuitStoneLayer> listed{Page::SuitStone};

/// The stone list's page, which the next opening of the tab shows again.
auto& shownStonePage = runStore<int>(0);

std::string costQuestion(double cost, std::string_view purposeKey) {
    return joinWords(
        {commonText("common.alert.askCost"), amountOfUnit(cost, "general.tip.money"), commonText(purposeKey)});
}

/// Sends unless the player has too little money; exactly enough is enough.
void payAndSend(double cost, const std::function<void()>& request) {
    // Runs when the player has confirmed, so the money is judged as it is then and not as it was
    // when the question opened.
    if (!canAffordMoney(cost, "text.money.notenough")) return;
    request();
}

}  // namespace

SuitStoneLayer::SuitStoneLayer() {
    setTag(SUIT_STONE_LAYER_TAG);
    // Taken before the pager exists, because its pageShown handler overwrites the remembered page.
    const int stonePageBefore = shownStonePage;
    // The bag's pages jump into place; the stones' slide.
    list = add<EquipmentList>(EquipmentList::Options{.onTap = [this](std::int64_t id) { loadEqDetails(id); },
                                                     .glides = false,
                                                     .captionKey = "suitstone.select.equip"});
    buildMiddle();
    details = add<EquipmentDetailInfoLayer>().at(334, 5);
    gestures = add<GestureReader>();
    // Added after the equipment list, the slot, the remove button and the details, since its
    // callbacks lead to clearChoice, which uses them.
    add<GeneralListLayer>(HeroListOptions{.onPicked = [this](int heroId) { loadHeroEquipments(heroId); },
                                          .onBag = [this] { loadBagEquipment(); }});
    loadStonesList();
    // Needs the cells that loadStonesList has just set, as there are no pages to return to before
    // that.
    stones->showPage(stonePageBefore);
    suitStonesChanged.connect(*this, [this](const SuitStoneChange& change) { afterChange(change); });
}

void SuitStoneLayer::buildMiddle() {
    add<DynamicSprite>("UI/ui_13_70.png").sized(181, 266).at(MIDDLE);
    add<DynamicSprite>("UI/ui_13_71.png").sized(173, 106).at(MIDDLE.x, 214);
    add<DynamicSprite>("UI/ui_4_50.png").sized(50, 50).at(SLOT);
    slot = add().at(SLOT);
    removeButton =
        add<TextButton>(
            buttonTrio("UI/ui_7_14"), commonText("text.suit.sep"), [this] { suitStoneRemove(); }, Size{70, 24})
            .at(284, 230);
    removeButton->setEnabled(false);
    add<Label>(commonText("suitStone.label.resource"), 9, TEXT_DESCRIPTION).at(MIDDLE.x, 180).boxed({165, 24});

    add<Label>(commonText("text.suit.selectStone"), 10, TEXT_HEADING).at(MIDDLE.x, 148).fitted(160);
    // The stones' pages bear no number, unlike the upgrade tab's list: the panel shows its title and stones only.
    stones = add<ItemPager>(PagerLayout{{180, 100}, 4, 2, {44, 48}, 90}).at(MIDDLE.x - 90, 30);
    stones->pageShown.connect(*this, [this] { shownStonePage = stones->page(); });
}

void SuitStoneLayer::loadHeroEquipments(int heroId) {
    // afterChange reads this to tell whether to return to a hero or to the bag, so it must change
    // together with what the list shows.
    hero = heroId;
    list->showHero(heroId);
    clearChoice();
}

void SuitStoneLayer::loadBagEquipment() {
    hero.reset();
    list->showBag();
    clearChoice();
}

// Undoes everything that loadEqDetails sets up. Both list loaders call it, so a piece from the
// previous hero cannot stay chosen while other items are shown.
void SuitStoneLayer::clearChoice() {
    chosen = 0;
    slot->removeAllChildren();
    removeButton->setEnabled(false);
    details->loadEquipDetailInfo(0);
}

void SuitStoneLayer::loadStonesList() {
    g_stones.sortHighestFirst();
    markedStone.reset();
    std::vector<SuitStoneId> cells;
    // A stack is spread over single cells: a stack of three takes three cells with the same stone.
    for (const StoneStack& stack : g_stones.stones) cells.insert(cells.end(), stack.count, stack.stone_id);
    stoneCount = static_cast<int>(cells.size());
    // The builder holds its own copy of the cells, since the local vector is gone once this method
    // returns and the pager may build a cell later.
    stones->setCells(stoneCount, [this, cells](Node& cell, int index) {
        const SuitStoneId stone = cells[index];
        const auto showDetails = [this, stone] {
            // Ends the gesture under way before the popup opens over the list.
            gestures->cancel();
            add<StoneDetailInfoLayer>(stone).at(POPUP);
        };
        cell.add<SuitStoneCell>(*gestures, stone,
                                GestureTaps{.onTouch = [this, index] { markStone(index); },
                                            .onSingle = showDetails,
                                            .onDouble = [this, stone] { suitStoneInlay(stone); }})
            .anchored(Anchor::Center)
            .setSelected(markedStone == index);
    });
}

// Marks by index and not by stone, as equal stones fill several cells. Cells the pager has not
// built are skipped here; the builder reads markedStone and frames them when their turn comes.
void SuitStoneLayer::markStone(int index) {
    markedStone = index;
    for (int cell = 0; cell < stoneCount; ++cell) {
        const Node* built = stones->findCell(cell);
        if (auto* stone = built ? built->findChild<SuitStoneCell>() : nullptr) stone->setSelected(cell == index);
    }
}

void SuitStoneLayer::loadEqDetails(std::int64_t itemId) {
    // Cleared before the checks, so a piece that is refused or no longer owned leaves nothing
    // chosen instead of the previous piece.
    clearChoice();
    const ItemInstance* item = findOwnedItem(itemId);
    if (!item) return;
    // Pieces of quality 0 are turned away with a tip.
    if (item->qnt_type == 0) return showTip("tip.suit.mingwen");

    chosen = itemId;
    list->mark(itemId);
    details->loadEquipDetailInfo(itemId);
    showInSlot(*item);
    // There is something to remove only when the piece holds a stone.
    removeButton->setEnabled(item->stone_id != NO_STONE);
}

void SuitStoneLayer::showInSlot(const ItemInstance& item) {
    // The same test decides how the icon is drawn and whether the stone's badge is added.
    const bool holdsStone = item.stone_id != NO_STONE;
    Node& icon = slot->add<Node>(ItemCell::SIZE).anchored(Anchor::Center);
    if (const ItemConfig* model = g_items.find(item.model_id)) {
        icon.add<CommonItemIcon>(item.qnt_type, *model, holdsStone).at(ItemCell::SIZE.center());
    }
    if (holdsStone) {
        addCornerBadge(icon, ItemCell::SIZE, smallSuitStonePicture(SuitStoneId::unpacked(item.stone_id).model));
    }
}

void SuitStoneLayer::suitStoneInlay(SuitStoneId stone) {
    // Looked up by id again, because the piece may have gone since it was chosen; that is answered
    // like having chosen none.
    const ItemInstance* item = findOwnedItem(chosen);
    if (!item) return showTip("tip.unselect.inlayEquip");
    if (item->stone_id != NO_STONE) return showTip("tip.cant.inlayEquip");

    const double cost = inlayMoney(stone);
    // The stone, the piece and the cost are captured by value, so choosing another piece before
    // confirming does not redirect the request.
    const auto inlay = [this, cost, stone, itemId = chosen] {
        payAndSend(cost, [this, stone, itemId] { inlaySuitStone(stone, itemId, Asker(*this)); });
    };
    confirm(g_suitInlay_money, costQuestion(cost, "tip.suit.inlayEquip"), inlay, yesOrNo());
}

void SuitStoneLayer::suitStoneRemove() {
    const ItemInstance* item = findOwnedItem(chosen);
    if (!item || item->stone_id == NO_STONE) return;

    // The price depends on the stone inside the piece, which the stored packed number yields.
    const double cost = removalMoney(SuitStoneId::unpacked(item->stone_id));
    const auto remove = [this, cost, itemId = chosen] {
        payAndSend(cost, [this, itemId] { removeSuitStone(itemId, Asker(*this)); });
    };
    confirm(g_suitRemove_money, costQuestion(cost, "tip.suit.removeStone"), remove, yesOrNo());
}

void SuitStoneLayer::afterChange(const SuitStoneChange& change) {
    using enum SuitStoneChange::Kind;
    // The loose stones are redrawn for any kind of change, including those made in the upgrade
    // tab.
    loadStonesList();
    if (change.kind != Inlaid && change.kind != Removed) return;
    // The answer to a request that an earlier opening of the tab sent leaves this one as the player has it: the grid
    // only draws its stones again.
    if (!change.asker.stillOn(*this)) return list->refresh();
    // The grid shows the piece's owner again, the bag from its first page, and the piece stays chosen. After an inlay
    // that is the hero who wears the piece; after a removal, the hero shown.
    const ItemInstance* item = findOwnedItem(change.item);
    // Without the piece there is nothing to choose again, and the grid stays as it is.
    if (!item) return;
    if (hero) {
        // Example: hero 3 is shown and the inlaid piece is worn by hero 5, so the grid moves to
        // hero 5; after a removal it would stay with hero 3.
        loadHeroEquipments(change.kind == Inlaid && item->isWorn() ? item->hero_id : *hero);
    } else {
        loadBagEquipment();
    }
    // Must follow the reload, which clears the choice.
    loadEqDetails(change.item);
}

}  // namespace ink
