#include "game/screens/bag/BagActions.h"

#include <utility>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/config.h"
#include "game/formulas/equipSlots.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_item_notices.h"
#include "game/screens/bag/GeneralInfoLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/BagCells.h"
#include "game/state/BagChoices.h"
#include "game/state/BagStore.h"
#include "game/state/HeroSummary.h"
#include "game/state/ItemStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {
namespace {

constexpr double EQUIP_TIMEOUT = 3;
constexpr double CLAIM_TIMEOUT = 5;
constexpr Color LIGHT_YELLOW{255, 255, 153};

/// Whether a wearing or a taking off was done.
constexpr auto isMade = [](const auto& reply) { return reply.result == EquipResult::RET_EQUIP_OK; };

/// Putting on an item is a step of several guides. The step is done by an item put on at the player's asking while
/// the hero page is open: an answer that nothing asked for, or one that comes once the page has closed, completes
/// none.
const Owner guideAnswers;
const bool guideOn = (heroEquipped.connect(guideAnswers,
                                           [](const Wearing&, bool) {
                                               if (!BaseLayer::findPage<GeneralInfoLayer>()) return;
                                               NewGuideLayer::completeIfAt({251, 301, 302, 351, 352, 353, 354, 355, 615,
                                                                            616, 617, 618, 619, 620, 621, 622});
                                           }),
                      true);

void buyCell(CellPurchase purchase) {
    if (bagRequests.purchase.begin(purchase)) send(Packet_C2S_BuyPos{});
}

void sell(const BagCell& cell, Asker asker) {
    const Packet_C2S_SellEquip request{.equip_id = cell.itemId, .count = cell.pieces};
    if (!bagRequests.sale.begin({request, std::move(asker)})) return;
    // Only a sale that was made ends the wait: a refused one leaves the indicator to its time-out.
    const ItemInstance* item = findOwnedItem(cell.itemId);
    waitUntil<Packet_S2C_SellEquipResult>([id = cell.itemId, before = item ? item->count : 0] {
        const ItemInstance* left = findOwnedItem(id);
        return !left || left->count < before;
    });
    send(request);
}

std::int64_t replacedItem(int heroId, int equipType, std::optional<int> slot) {
    const int usual = equipType == EARRING_EQUIP_TYPE ? SECOND_DECORATION_SLOT : equipType;
    const ItemInstance* worn = wornBySlot(allEquipments, heroId).at(slot.value_or(usual));
    return worn ? worn->id : 0;
}

}  // namespace

void addCapacity(const Owner& screen) {
    if (getCurrentItemId(BAG_CELL_ITEM)) return buyCell({.isCostBagItem = true});

    const double price = nextBagCellPrice(g_leadHero.bag_count, g_leadHero.vip_level);
    if (!canAfford(price)) return;
    confirm(screen, g_addPositionTip, commonText("general.B_14", price), [price] { buyCell({.costMoney = price}); },
            {.yesLabel = commonText("common.text.yes"),
             .noLabel = commonText("common.text.no"),
             .checkLabel = commonText("item.no.tip")});
}

void sellItem(Owner& screen, const BagCell& cell) {
    const ItemInstance* item = findOwnedItem(cell.itemId);
    if (!item) return;
    const ItemConfig& model = g_items.at(item->model_id);
    if (!model.isSellable()) return showTip("general.tip.nosell");
    if (item->stone_id != NO_STONE) return showTip("tip.equip.cantSellWithStone");
    if (item->qnt_type == 0) return sell(cell, Asker(screen));

    std::string question = joinWords({commonText("item.is.sell"), model.itemName});
    if (item->lvl != 0) question += fmt::format("+{}", item->lvl);
    if (cell.pieces > 1) question += fmt::format("*{}", cell.pieces);
    // The text of the question ends in no mark of its own, and the name, level and count come after it: the mark goes
    // at the very end, so that the line reads as a question in both editions.
    question = joinWords({question, commonText("common.text.questionMark")});
    confirm(
        screen, question, [cell, asker = Asker(screen)] { sell(cell, asker); }, yesOrNo());
}

void drawItem(std::int64_t itemId, Asker asker) {
    if (freeBagCells() <= 0) return showTip("general.tip.bagfull");
    if (!bagRequests.pickUp.begin({itemId, std::move(asker)}, CLAIM_TIMEOUT)) return;
    sendAndWait<Packet_S2C_PickUpEquipResult>(Packet_C2S_PickUpEquip{.equip_id = itemId}, {.timeout = CLAIM_TIMEOUT});
}

void changeGeneralEq(int heroId, std::int64_t itemId, std::optional<int> slot) {
    const ItemConfig* model = g_items.find(getItemModelId(itemId));
    if (!model || !model->equipType) return;
    // The hero that is to wear it must be high enough for it himself, whoever asks.
    if (getHeroLevel(heroId) < model->useLevel) return showTipText(commonText("general.tip.unenoughlev"), LIGHT_YELLOW);

    const Packet_C2S_EquipHeroNtf request{
        .hero_id = heroId, .new_equip_id = itemId, .old_equip_id = replacedItem(heroId, *model->equipType, slot)};
    GeneralInfoLayer* page = BaseLayer::findPage<GeneralInfoLayer>();
    if (bagRequests.wearing.begin({request, page ? Asker(*page) : Asker()}, EQUIP_TIMEOUT)) {
        // Only an item put on ends the wait: a refused one leaves the indicator to its time-out.
        waitUntilDone<Packet_S2C_EquipHeroResult>(isMade, {.timeout = EQUIP_TIMEOUT});
        send(request);
    }
}

void takeoffGeneralEq(std::int64_t itemId) {
    if (freeBagCells() <= 0) return showTip("general.tip.bagfull");
    const Packet_C2S_TakeOffHeroNtf request{.equip_id = itemId};
    GeneralInfoLayer* page = BaseLayer::findPage<GeneralInfoLayer>();
    if (bagRequests.takingOff.begin({request, page ? Asker(*page) : Asker()}, EQUIP_TIMEOUT)) {
        // Only an item taken off ends the wait: a refused one leaves the indicator to its time-out.
        waitUntilDone<Packet_S2C_TakeOffHeroResult>(isMade, {.timeout = EQUIP_TIMEOUT});
        send(request);
    }
}

void swapHeroItems(int heroId, int otherHeroId) {
    const Packet_c2s_SwapHeroItem request{.swaperID = heroId, .swapedID = otherHeroId};
    GeneralInfoLayer* page = BaseLayer::findPage<GeneralInfoLayer>();
    // The swap box stays open and keeps no busy indicator, so each line tapped asks, also while an earlier swap waits:
    // the server answers them in turn, and each answer moves what its own request named.
    bagRequests.swap.queue({request, page ? Asker(*page) : Asker()});
    send(request);
}

}  // namespace ink
