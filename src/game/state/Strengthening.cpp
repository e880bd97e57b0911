/*
 * Lists a hero's worn items, prices their strengthening and sends the requests for it. The price
 * of a whole body is found by playing the raises through on copies, in the same item order that
 * the id list shows. Each request is first entered in its pending slot or queue, and goes out only
 * if that accepts it. No levels or money are changed here.
 */
#include "game/state/Strengthening.h"

#include <array>

#include "game/formulas/equipSlots.h"
#include "game/formulas/skill_equip.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_equipment.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"

namespace ink {

namespace {

/// What the hero wears, as the strengthening lists it.
std::vector<const ItemInstance*> heroItems(int heroId) {
    // One place for each type below the earrings, the last of a type staying; every earring follows them, as it comes.
    std::array<const ItemInstance*, EARRING_EQUIP_TYPE> places{};
    std::vector<const ItemInstance*> earrings;
    for (const ItemInstance& item : allEquipments) {
        const ItemConfig* model = item.hero_id == heroId ? g_items.find(item.model_id) : nullptr;
        // An item of another hero, an unknown model or a model without a type all give -1, which
        // neither branch below takes.
        const int type = model ? model->equipType.value_or(-1) : -1;
        if (type == EARRING_EQUIP_TYPE) {
            earrings.push_back(&item);
        } else if (type >= 0 && type < EARRING_EQUIP_TYPE) {
            places.at(type) = &item;
        }
    }
    // The pointers lead into `allEquipments`, so the list must be used up before that store
    // changes.
    std::vector<const ItemInstance*> items;
    for (const ItemInstance* item : places) {
        if (item) items.push_back(item);
    }
    items.insert(items.end(), earrings.begin(), earrings.end());
    return items;
}

}  // namespace

std::vector<std::int64_t> sortHeroEquipments(int heroId) {
    std::vector<std::int64_t> ids;
    for (const ItemInstance* item : heroItems(heroId)) ids.push_back(item->id);
    return ids;
}

std::vector<std::int64_t> bagEquipment() {
    std::vector<std::int64_t> ids;
    for (const ItemInstance& item : allEquipments) {
        const ItemConfig* model = g_items.find(item.model_id);
        if (item.isInBag() && model && model->isEquipment()) ids.push_back(item.id);
    }
    return ids;
}

// Counts from the item's present level, so a `level` equal to it spans no levels.
double strengthenCost(const ItemInstance& item, int level) {
    const ItemConfig& model = g_items.at(item.model_id);
    return calcDemotionEquipMoney(level, item.lvl, item.qnt_type, model.useLevel, formulaSlotOf(model));
}

double nextLevelCost(const ItemInstance& item) {
    const ItemConfig& model = g_items.at(item.model_id);
    return calcStrengthenMoney(item.lvl, item.qnt_type, model.useLevel, formulaSlotOf(model));
}

double getFirstEquipStrengthenMoney(int heroId) {
    for (const ItemInstance* item : heroItems(heroId)) {
        if (item->lvl != g_leadHero.level) return nextLevelCost(*item);
    }
    return 0;
}

double strengthenWholeBodyCost(int heroId) {
    // One budget serves all the items: what the first leaves over goes to the next, so their order
    // decides who is raised.
    double budget = g_leadHero.money;
    double sum = 0;
    for (const ItemInstance* item : heroItems(heroId)) {
        // A copy, so that the trial raises leave the stored item alone.
        ItemInstance raised = *item;
        // With a budget of 250 and next levels at 100, 120 and 150, two raises leave 30, and the
        // third is not made.
        for (; raised.lvl < g_leadHero.level && budget > 0 && budget >= nextLevelCost(raised); ++raised.lvl) {
            budget -= nextLevelCost(raised);
        }
        // Priced from the stored item to the level reached, in one step, and not by adding up what
        // the loop spent.
        sum += strengthenCost(*item, raised.lvl);
    }
    return sum;
}

void strengthenEquip(std::int64_t itemId, int levels) {
    if (!strengthenRequests.single.begin(itemId)) return;
    // The packet holds the count in 16 bits, so `levels` must fit there.
    send(Packet_C2S_StrengthenEquip{.equip_id = itemId, .exec_count = static_cast<std::int16_t>(levels)});
}

void strengthenWholeBody(int heroId) {
    if (strengthenRequests.wholeBody.begin(heroId)) send(Packet_C2S_WholeBodyStrengthenEquip{.hero_id = heroId});
}

// The level and the asker are queued with the item, ready for the answer.
bool demotionEquip(std::int64_t itemId, int targetLevel, Asker asker) {
    if (!strengthenRequests.demotion.begin({itemId, targetLevel, std::move(asker)})) return false;
    send(Packet_C2S_DemotionEquip{.equip_id = itemId, .target_level = targetLevel});
    return true;
}

}  // namespace ink
