/*
 * Handles work on equipment: raising and lowering levels, rerolling extra attributes, and
 * composing a new item from materials. Raising and lowering share moneyBetween() for price and
 * refund. A reroll is paid for at once but waits in the session's Rerolls until saveReroll() puts
 * it on the item. tellOdds() and compose() both rely on baseQuality(), so they accept the same
 * recipes and materials.
 */
#include <algorithm>
#include <map>

#include "game/formulas/equipSlots.h"
#include "game/formulas/itemAttributes.h"
#include "game/formulas/reroll.h"
#include "game/formulas/skill_equip.h"
#include "game/protocol/protocol_c2s_equipment.h"
#include "game/protocol/protocol_s2c_equipment.h"
#include "game/tables/xml_equipComposite.h"
#include "game/tables/xml_equipRefresh.h"
#include "game/tables/xml_vip.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

namespace {

constexpr ItemResult REFUSED = ItemResult::RESULT_FAILED;
constexpr int HIGH_COMPOSITE_PRICE = 200;
constexpr int BASE_QUALITY_PERCENT = 70;
constexpr int BEST_BASE_QUALITY = 3;
constexpr int HIGH_COMPOSITE_VIP_LEVEL = 6;
constexpr int ORANGE = 4;

struct Rerolls {
    int count = 0;
    /// By item: its whole list, if the last reroll is saved.
    std::map<std::int64_t, AttrList> unsaved;
};

// Takes the lower level first, while calcDemotionEquipMoney is given the higher one first. raise()
// charges this sum and demote() returns it, so both follow the same formula.
double moneyBetween(const ItemInstance& item, int lower, int higher) {
    const ItemConfig& model = g_items.at(item.model_id);
    return calcDemotionEquipMoney(higher, lower, item.qnt_type, model.useLevel, model.equipType.value_or(0));
}

bool raise(RoleRecord& role, ItemInstance& item, int levels) {
    const int target = item.lvl + levels;
    // payMoney comes last, so a refused raise costs nothing. An item at 18 of a role at level 20
    // can go up by 2, but not by 3.
    if (levels < 1 || target > role.level || !role.payMoney(moneyBetween(item, item.lvl, target))) return false;
    item.lvl = target;
    return true;
}

void strengthen(Session& session, const Packet_C2S_StrengthenEquip& request) {
    auto& role = session.state<RoleRecord>();
    const double before = role.money;
    ItemInstance* item = session.state<Inventory>().find(request.equip_id);
    if (!item || !raise(role, *item, request.exec_count)) {
        return session.send(Packet_S2C_StrengthenEquipResult{.equip_id = request.equip_id, .result = REFUSED});
    }
    session.send(Packet_S2C_StrengthenEquipResult{.equip_id = item->id,
                                                  .dst_level = static_cast<std::int16_t>(item->lvl),
                                                  .money = floorToInt(before - role.money)});
    reportPotential(session);
}

void strengthenWholeBody(Session& session, const Packet_C2S_WholeBodyStrengthenEquip& request) {
    auto& role = session.state<RoleRecord>();
    auto& inventory = session.state<Inventory>();
    Packet_S2C_WholeBodyStrengthenEquipResult reply{.hero_id = request.hero_id};
    bool raisedAny = false;
    for (const ItemInstance* worn : wornBySlot(inventory.items, request.hero_id)) {
        if (!worn) continue;
        // Looked up again because worn points to a const item. Single levels are then bought until
        // the role's level or its money stops them, so earlier slots draw on the money first.
        ItemInstance& item = *inventory.find(worn->id);
        while (raise(role, item, 1)) raisedAny = true;
        reply.items.push_back({item.id, item.lvl});
    }
    // Nothing raised, for want of money or room under the role's level, or for a hero not in the roster: refused.
    if (!raisedAny) {
        return session.send(Packet_S2C_WholeBodyStrengthenEquipResult{.hero_id = request.hero_id, .result = REFUSED});
    }
    // The balance that is left, unlike the single strengthening, which replies with the sum spent.
    reply.money = role.money;
    session.send(reply);
    reportPotential(session);
}

void demote(Session& session, const Packet_C2S_DemotionEquip& request) {
    ItemInstance* item = session.state<Inventory>().find(request.equip_id);
    if (!item || request.target_level < 0 || request.target_level >= item->lvl) {
        return session.send(Packet_S2C_DemotionEquipResult{.equip_id = request.equip_id, .result = REFUSED});
    }
    // Worked out before the level changes, as it spans from the target up to the present level.
    const double refund = moneyBetween(*item, request.target_level, item->lvl);
    item->lvl = request.target_level;
    session.state<RoleRecord>().money += refund;
    session.send(Packet_S2C_DemotionEquipResult{.equip_id = item->id, .money = floorToInt(refund)});
    reportPotential(session);
}

bool pay(RoleRecord& role, const RerollCost& cost) {
    // Money is only tested here and taken after payGold succeeds, so a role short of either loses
    // nothing.
    if (role.money < cost.money || !role.payGold(cost.gold)) return false;
    role.money -= cost.money;
    role.foundry_score -= floorToInt(cost.stones);
    return true;
}

void reroll(Session& session, const Packet_C2S_ReplaceEquipAttr& request) {
    const ItemInstance* item = session.state<Inventory>().find(request.item_id);
    if (!item) return session.send(Packet_S2C_ReplaceEquipAttrResult{});

    // attrs is a bit mask indexed by attribute type: 20 is binary 10100 and locks types 2 and 4.
    const auto isLocked = [&request](const AttrEntry& attr) { return (request.attrs >> attr.type & 1) != 0; };
    auto& role = session.state<RoleRecord>();
    const int locks = static_cast<int>(std::ranges::count_if(item->attach_attr, isLocked));
    // A white item, or every extra attribute locked: refused. So are more locks than the role's VIP level allows.
    const auto extras =
        std::ranges::count_if(item->attach_attr, [](const AttrEntry& attr) { return isExtraAttr(attr.type); });
    if (item->qnt_type < g_equipRefresh->limit.start_quality || locks >= extras) {
        return session.send(Packet_S2C_ReplaceEquipAttrResult{});
    }
    if (locks > vipPrivilegeAt(role.vip_level, VipPrivilege::RefineLocks)) {
        return session.send(Packet_S2C_ReplaceEquipAttrResult{.result = EquipResult::RET_EQUIP_REFRESH_VIP_LIMIT});
    }
    if (!pay(role, rerollCost(g_items.at(item->model_id).useLevel, locks, role.foundry_score))) {
        return session.send(Packet_S2C_ReplaceEquipAttrResult{.result = EquipResult::RET_EQUIP_MONEY_NOT_ENOUGH});
    }

    auto& rerolls = session.state<Rerolls>();
    // Works on a copy in the map; the item keeps its attributes until the roll is saved. A further
    // reroll replaces the unsaved one and starts again from the item's own list.
    AttrList& attrs = rerolls.unsaved[item->id] = item->attach_attr;
    std::erase_if(attrs, [&](const AttrEntry& attr) { return isExtraAttr(attr.type) && !isLocked(attr); });
    // Fills the list back up to its former length at most, without doubling a locked type. From 2
    // base and 4 extra attributes with 1 extra locked, 3 entries stay and up to 3 new ones follow
    // them.
    for (const AttrEntry& attr : rollAttributes(item->model_id, item->qnt_type, ++rerolls.count)) {
        if (isExtraAttr(attr.type) && !isLocked(attr) && attrs.size() < item->attach_attr.size()) attrs.push_back(attr);
    }

    Packet_S2C_ReplaceEquipAttrResult reply{.result = EquipResult::RET_EQUIP_OK, .attr = attrs};
    // The reply shows extra attributes only; the whole list stays in unsaved, because saving
    // overwrites all of attach_attr.
    std::erase_if(reply.attr, [](const AttrEntry& attr) { return !isExtraAttr(attr.type); });
    session.send(reply);
}

void saveReroll(Session& session, const Packet_C2S_SaveEquipAttr& request) {
    ItemInstance* item = session.state<Inventory>().find(request.item_id);
    // extract removes the entry, so a roll can be saved once and a second request finds nothing.
    const auto rolled = session.state<Rerolls>().unsaved.extract(request.item_id);
    if (!item || !rolled) return session.send(Packet_S2C_SaveEquipAttrResult{});
    item->attach_attr = rolled.mapped();
    session.send(Packet_S2C_SaveEquipAttrResult{.result = EquipResult::RET_EQUIP_OK});
    reportPotential(session);
}

/// That of the best material. Nothing unless the request names a recipe of the smith and, slot by slot, an item of
/// the bag of that slot's model, which bears no stone.
template <typename Request>
std::optional<int> baseQuality(Inventory& inventory, const Request& request) {
    const CompositeCategory* category = g_equipComposite->layer.find(request.layer_id);
    if (request.npc_id != g_equipComposite->npc.id || !category) return std::nullopt;
    const auto recipe = std::ranges::find(category->item, request.item_model_id, &CompositeTarget::id);
    if (recipe == category->item.end() || std::ssize(request.item_ids) != recipe->needItem.size()) return std::nullopt;

    int quality = 0;
    // The recipe numbers its slots from 1, the request from 0. An id may be repeated to use
    // several of one stack, but a stack of 2 named three times is refused.
    for (int slot = 0; slot < std::ssize(request.item_ids); ++slot) {
        const std::int64_t id = request.item_ids[slot];
        const ItemInstance* material = inventory.find(id);
        if (!material || !material->isInBag() || material->stone_id != NO_STONE ||
            material->model_id != recipe->needItem.at(slot + 1).id ||
            std::ranges::count(request.item_ids, id) > material->count) {
            return std::nullopt;
        }
        quality = std::max<int>(quality, material->qnt_type);
    }
    // Materials of quality 1, 4 and 2 have a best of 4, which is cut to 3.
    return std::min(quality, BEST_BASE_QUALITY);
}

void tellOdds(Session& session, const Packet_C2S_EquipCompositeProb& request) {
    const auto quality = baseQuality(session.state<Inventory>(), request);
    if (!quality) return session.send(Packet_S2C_EquipCompositeProbResult{.result = REFUSED});
    session.send(Packet_S2C_EquipCompositeProbResult{.quality_type = static_cast<std::int8_t>(*quality),
                                                     .prob = BASE_QUALITY_PERCENT,
                                                     .advanced_composite_need_gold = HIGH_COMPOSITE_PRICE});
}

void compose(Session& session, const Packet_C2S_EquipComposite& request) {
    auto& inventory = session.state<Inventory>();
    auto& role = session.state<RoleRecord>();
    const auto quality = baseQuality(inventory, request);
    const int price = request.isAdvancedComposite ? HIGH_COMPOSITE_PRICE : 0;
    // A high composite is for VIP levels from 6 on, and only where it makes the item orange.
    const bool mayGoHigh = role.vip_level >= HIGH_COMPOSITE_VIP_LEVEL && quality && *quality + 1 == ORANGE;
    // Payment is the last test, so no material is used up unless the gold was there; a plain
    // composite has price 0.
    if (!quality || (request.isAdvancedComposite && !mayGoHigh) || !role.payGold(price)) {
        return session.send(Packet_S2C_EquipCompositeResult{.result = REFUSED});
    }

    // One unit goes per slot, so a repeated id is consumed as often as it is named; baseQuality()
    // has checked that the stack suffices.
    for (const std::int64_t material : request.item_ids) std::ignore = inventory.consume(material, 1);
    // The quality is fixed, not drawn by chance: base 3 makes 3, or 4 as a high composite.
    const int made = request.isAdvancedComposite ? *quality + 1 : *quality;
    const std::int64_t madeId = giveItem(session, request.item_model_id, 1, made);
    session.send(Packet_S2C_EquipCompositeResult{.new_item_id = madeId});
    if (const ItemInstance* item = inventory.find(madeId))
        announceFineItem(session, EquipBroadcastKind::EQUIP_BC_COMPOSITE, *item);
}

const Feature forge([](Sandbox& sandbox) {
    sandbox.on(strengthen);
    sandbox.on(strengthenWholeBody);
    sandbox.on(demote);
    sandbox.on(reroll);
    sandbox.on(saveReroll);
    sandbox.on(tellOdds);
    sandbox.on(compose);
});

}  // namespace

}  // namespace ink::sandbox
