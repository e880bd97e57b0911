#include <algorithm>

#include <fmt/ranges.h>

#include "game/formulas/equipSlots.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/state/BagStore.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemDetails.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

void setWearer(std::int64_t itemId, int heroId) {
    if (ItemInstance* item = findOwnedItem(itemId)) item->hero_id = heroId;
}

// A cell is bought with no busy indicator, so no wait gives up on it: its tips are told whenever the answer comes.
void transaction_BuyPosResult(const Packet_S2C_BuyPosResult& reply) {
    // An answer to no purchase tells nothing.
    const std::optional<CellPurchase> purchase = bagRequests.purchase.take();
    if (!purchase) return;
    if (reply.result != ItemResult::RESULT_OK) return raiseTip("B_22");

    g_leadHero.bag_count = saturatingAdd(g_leadHero.bag_count, 1);
    if (purchase->isCostBagItem) setCurrentItemCountByModelId(BAG_CELL_ITEM, -1);
    spendGold(purchase->costMoney);
    itemsChanged.emit();
    showTip("B_21");
}

// A sale's answer names the item, the count and the gains itself, and is booked whether a sale waits for it or not: a
// sale sent again once the first one's wait gave up finds its request taken by the first one's answer, and its own
// must still take the item out of the bag. Only an answer to a sale tells of it, and once the wait gave up the player
// has gone on, even in the bag that asked: no tip over it; a bag closed since is told.
void transaction_SellEquipResult(const Packet_S2C_SellEquipResult& sale) {
    const bool waitedFor = bagRequests.sale.isWaiting();
    const std::optional<Sale> sent = bagRequests.sale.take();
    if (sale.result != ItemResult::RESULT_OK) return;

    const ItemConfig* model = g_items.find(getItemModelId(sale.equip_id));
    const std::int64_t score = model ? std::int64_t{model->sell_score.value_or(0)} * sale.count : 0;
    updateItemCountAfterSell(sale.equip_id, sale.count);
    g_leadHero.foundry_score = saturatingAdd(g_leadHero.foundry_score, score);
    g_leadHero.xiuwei = saturatingAdd(g_leadHero.xiuwei, sale.xiuwei);
    g_leadHero.antecedents = saturatingAdd(g_leadHero.antecedents, sale.ant);
    setMoney(g_leadHero.money + sale.money);
    updateTotalXiuwei();
    updateTotalAntecedents();

    // The gains stand apart in both editions; the text puts its own space, if any, before the first.
    std::vector<std::string> gains;
    if (sale.money != 0) gains.push_back(commonText("R_57", sale.money));
    if (sale.xiuwei != 0) gains.push_back(commonText("R_58", sale.xiuwei));
    if (score != 0) gains.push_back(commonText("R_59", score));
    if (sale.ant != 0) gains.push_back(commonText("R_71", sale.ant));
    if (sent && (waitedFor || !isStillOpen(sent->asker))) showTip("R_47", fmt::format("{}", fmt::join(gains, " ")));
}

// The wearers change whether or not the hero window is still open: the server has put the item on, and a store left
// with the old wearers would show it in the bag, and let it be sold, until the next login loads the items again.
// The hero page tells of the change, and only where the player still looks at what he asked for and waits for it.
void transaction_EquipHeroResult(const Packet_S2C_EquipHeroResult& reply) {
    const bool waitedFor = bagRequests.wearing.isWaiting();
    const std::optional<Wearing> sent = bagRequests.wearing.take();
    if (!sent || reply.result != EquipResult::RET_EQUIP_OK) return;

    setWearer(sent->request.new_equip_id, sent->request.hero_id);
    setWearer(sent->request.old_equip_id, 0);
    itemsChanged.emit();
    heroEquipped.emit(*sent, waitedFor && bagRequests.wearing.peek() == nullptr);
}

void transaction_TakeOffHeroResult(const Packet_S2C_TakeOffHeroResult& reply) {
    const bool waitedFor = bagRequests.takingOff.isWaiting();
    const auto sent = bagRequests.takingOff.take();
    if (!sent || reply.result != EquipResult::RET_EQUIP_OK) return;

    setWearer(sent->equip_id, 0);
    itemsChanged.emit();
    // The item is back in the bag whenever the answer comes, but the attributes it took away are told only while the
    // player still waits for it: once he gave up waiting he has gone on, in the hero window too.
    if (waitedFor) showAttributeChangeTip(getEquipProperty(sent->equip_id).attrs, {});
}

void transaction_SwapHeroItem(const Packet_s2c_SwapHeroItem& reply) {
    const auto sent = bagRequests.swap.take();
    if (!sent || reply.result != EquipResult::RET_EQUIP_OK) return;
    const OwnedHero* one = findOwnedHero(sent->request.swaperID);
    const OwnedHero* other = findOwnedHero(sent->request.swapedID);
    if (!one || !other) return;

    swapWornItems(allEquipments, *one, *other);
    for (OwnedHeartMethod& method : ownedHeartMethods) {
        if (method.hero_id == one->id) {
            method.hero_id = other->id;
        } else if (method.hero_id == other->id) {
            method.hero_id = one->id;
        }
    }
    itemsChanged.emit();
    heroItemsSwapped.emit(sent->asker);
}

const Handlers handlers{transaction_BuyPosResult, transaction_SellEquipResult, transaction_EquipHeroResult,
                        transaction_TakeOffHeroResult, transaction_SwapHeroItem};

}  // namespace

}  // namespace ink
