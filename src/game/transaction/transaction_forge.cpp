#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_equipment.h"
#include "game/state/Composition.h"
#include "game/state/EstateShops.h"
#include "game/state/Foundry.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "game/state/Refining.h"
#include "game/state/RoleStore.h"
#include "game/state/Strengthening.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

void setItemLevel(std::int64_t id, int level) {
    if (ItemInstance* item = findOwnedItem(id)) item->lvl = level;
}

// The two strengthening replies say all that has changed, so they are booked even after their time-out.
void transaction_StrengthenEquipResult(const Packet_S2C_StrengthenEquipResult& reply) {
    strengthenRequests.single.take();
    if (reply.result != ItemResult::RESULT_OK) return;
    setItemLevel(reply.equip_id, reply.dst_level);
    spendMoney(reply.money);
    itemsChanged.emit();
}

void transaction_WholeBodyStrengthenEquipResult(const Packet_S2C_WholeBodyStrengthenEquipResult& reply) {
    strengthenRequests.wholeBody.take();
    if (reply.result != ItemResult::RESULT_OK) return;
    for (const StrengthenedItem& item : reply.items) setItemLevel(item.item_id, item.level);
    setMoney(reply.money);
    itemsChanged.emit();
}

// The answer names the item it lowered; only the level comes from the request, which the answer does not repeat.
void transaction_DemotionEquipResult(const Packet_S2C_DemotionEquipResult& reply) {
    const auto sent = strengthenRequests.demotion.take();
    if (!sent || reply.result != ItemResult::RESULT_OK) return;
    setItemLevel(reply.equip_id, sent->targetLevel);
    setMoney(g_leadHero.money + reply.money);
    itemsChanged.emit();
    demoted.emit(*sent, reply.money);
}

void transaction_ReplaceEquipAttrResult(const Packet_S2C_ReplaceEquipAttrResult& reply) {
    const auto order = refineRequests.reroll.take();
    if (!order || reply.result != EquipResult::RET_EQUIP_OK) return;
    g_leadHero.foundry_score = floorToInt(g_leadHero.foundry_score - order->cost.stones);
    spendMoney(order->cost.money);
    spendGold(order->cost.gold);

    AttrMap rolled = extraAttrsOf(reply.attr);
    for (const auto& [type, value] : order->kept.attrs) rolled[type] = value;
    rerolled.emit(*order, rolled);
}

void transaction_SaveEquipAttrResult(const Packet_S2C_SaveEquipAttrResult& reply) {
    const auto saved = refineRequests.save.take();
    ItemInstance* item = saved ? findOwnedItem(saved->itemId) : nullptr;
    if (!item || reply.result != EquipResult::RET_EQUIP_OK) return;
    replaceExtraAttrs(item->attach_attr, saved->attrs);
    itemsChanged.emit();
    rerollSaved.emit(saved->itemId);
}

void transaction_EquipCompositeProbResult(const Packet_S2C_EquipCompositeProbResult& reply) {
    const std::optional<CompositeAsk> asked = askedOdds.take();
    if (!asked || reply.result != ItemResult::RESULT_OK) return;
    compositeOdds = CompositeOdds{*asked, reply.quality_type, reply.prob, reply.advanced_composite_need_gold};
    compositeOddsArrived.emit();
}

// A composite is booked by what was sent, also once the smith's screen has closed: the server has taken the
// materials and the gold by then, and the screen is told only while it is open and the player still waits there.
void transaction_EquipCompositeResult(const Packet_S2C_EquipCompositeResult& reply) {
    const bool waitedFor = pendingComposite.isWaiting();
    const auto order = pendingComposite.take();
    if (!order || reply.result != ItemResult::RESULT_OK) return;
    for (const std::int64_t material : order->materials) setCurrentItemCount(material, -1);
    spendGold(order->gold);
    composedItem = ComposedItem{reply.new_item_id, waitedFor ? order->asker : Asker{}};
    itemComposed.emit();
}

// The answer names the equipment and its new values, and is booked by them whatever lies on the foundry's bench by
// then; the stones are those of the recast of that equipment.
void transaction_GetFoundEquipResult(const Packet_S2C_GetFoundEquipResult& reply) {
    if (ItemInstance* item = findOwnedItem(reply.equip_id)) {
        item->lvl = reply.item_lvl;
        item->qnt_type = reply.quality_type;
        item->attach_attr = reply.attach_attr;
        itemsChanged.emit();
    }

    if (const auto sent = pendingRecast.take(reply.equip_id)) {
        for (const std::int64_t stone : {sent->first_gem_id, sent->second_gem_id}) setCurrentItemCount(stone, -1);
        foundryShop().gainExp(reply.foundry_exp);
    }
    recastItem = reply.equip_id;
    itemRecast.emit();
}

const Handlers handlers{transaction_StrengthenEquipResult, transaction_WholeBodyStrengthenEquipResult,
                        transaction_DemotionEquipResult,   transaction_ReplaceEquipAttrResult,
                        transaction_SaveEquipAttrResult,   transaction_EquipCompositeProbResult,
                        transaction_EquipCompositeResult,  transaction_GetFoundEquipResult};

}  // namespace

}  // namespace ink
