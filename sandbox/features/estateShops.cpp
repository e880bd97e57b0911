/*
 * Answers the requests about the estate's three shops: it sends the estate record, sells levels
 * for gold, forges items from two goods and recasts white equipment with crystals. Shop is a view
 * onto one building's level and experience inside EstateRecord, and each gain of experience here
 * goes through its gain method. Forging and recasting check the request before they take anything
 * from the inventory, since nothing is given back afterwards.
 */
#include "game/formulas/estateShops.h"

#include <algorithm>
#include <vector>

#include "game/protocol/protocol_c2s_equipment.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_s2c_equipment.h"
#include "game/tables/xml_blacksmithshop.h"
#include "game/tables/xml_foundryshop.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_workshop.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Estate.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

namespace {

constexpr int EXP_PER_RECAST = 6;
constexpr int PAID_LEVEL_VIP_LEVEL = 2;
constexpr int BUILDING_LEVEL_PRICE = 348;

// level and exp refer into the session's EstateRecord, so a Shop is meant for use within one
// handler, and its level changes as soon as gain runs.
struct Shop {
    std::int32_t &level, &exp;
    const EstateShopLevels& levels;
    int topLevel;

    // Can be const because only the numbers behind the references are written. afterGainingExp
    // works out level and exp as a pair, so both must be stored.
    void gain(int gained) const {
        const EstateShopProgress reached = afterGainingExp({level, exp}, gained, levels, topLevel);
        level = reached.level;
        exp = reached.exp;
    }
};

// Whatever is neither Foundry nor Workshop is taken as the blacksmith's shop, so a new kind of
// building needs its own branch.
Shop shopOf(Session& session, EstateBuilding building) {
    auto& estate = session.state<EstateRecord>();
    if (building == EstateBuilding::Foundry) {
        return {estate.foundryShop_lvl, estate.foundryShop_exp, g_foundryshop->level, FOUNDRY_TOP_LEVEL};
    }
    if (building == EstateBuilding::Workshop) {
        return {estate.workshop_lvl, estate.workshop_exp, g_workshop->upgrade_level, WORKSHOP_TOP_LEVEL};
    }
    return {estate.blacksmithShop_lvl, estate.blacksmithShop_exp, g_blacksmithshop->upgrade_level,
            BLACKSMITH_TOP_LEVEL};
}

void tellEstate(Session& session, const Packet_C2S_GetEstateInfo&) {
    // Both calls come before the send, so that any change they make to the record is in the
    // packet.
    keepBoothTimes(session);
    keepEstateCooldowns(session);
    session.send<Packet_S2C_GetEstateInfoResult>(session.state<EstateRecord>());
}

void buyLevel(Session& session, const Packet_c2s_EstateBuildingLevelupByGold& request) {
    const Shop shop = shopOf(session, request.buildingType);
    auto& role = session.state<RoleRecord>();
    const int needed = shop.levels.at(shop.level).exp;
    // payGold stands last in the condition below, so no gold is taken when the VIP level is too
    // low or the building is at its top.
    const double price = calcEstateBuildingLevelupGoldCost(request.buildingType, {shop.level, shop.exp}, needed,
                                                           g_goldconfig.at(BUILDING_LEVEL_PRICE));
    // Buying the rest of a level is for VIP levels from 2 on.
    const bool raised = role.vip_level >= PAID_LEVEL_VIP_LEVEL && shop.level < shop.topLevel && role.payGold(price);
    // Only the missing part is gained: a level that needs 500 with 320 gathered gets 180.
    if (raised) shop.gain(needed - shop.exp);
    session.send(Packet_s2c_EstateBuildingLevelupByGold{
        raised ? BuildingLevelupResult::ESTATE_OK : BuildingLevelupResult::ESTATE_ERR, request.buildingType,
        floorToInt(role.golds)});
}

void build(Session& session, const Packet_C2S_BuildItem& request) {
    auto& inventory = session.state<Inventory>();
    const BlacksmithProduct* product = g_blacksmithshop->produce_item.find(request.item_id);
    // Each good is one that the recipe names, in its place.
    const auto holds = [&](std::int64_t itemId, int position) {
        // An item the player does not hold, an unknown product and a place the recipe does not
        // fill all give false. Once both goods have passed, product is therefore known not to be
        // null.
        const ItemInstance* good = inventory.find(itemId);
        const int* model = product ? product->good.find(position) : nullptr;
        return good && model && good->model_id == *model;
    };
    if (!holds(request.first_item_id, 1) || !holds(request.second_item_id, 2)) {
        return session.send(Packet_S2C_BuildItemResult{.result = BuildResult::ESTATE_RESULT_FAILED});
    }

    ItemChangeList changes;
    for (const std::int64_t good : {request.first_item_id, request.second_item_id}) {
        std::ignore = inventory.takeById(good, 1, changes);
    }
    inventory.give({.modelId = product->id, .quality = 0}, changes);
    reportQuietly(session, changes);
    shopOf(session, EstateBuilding::Blacksmith).gain(product->exp);
    session.send(Packet_S2C_BuildItemResult{.new_item_id = changes.new_items.front().new_item_id,
                                            .new_model_id = product->id,
                                            .first_item_id = request.first_item_id,
                                            .second_item_id = request.second_item_id});
    countCityTask(session, CityTaskType::Supply);
    countSideTaskOf(session, FORGE_SIDE_TASK);
}

/// The stones of a recast that the player holds, one stack giving two where it has them, and their value.
struct RecastStones {
    std::vector<std::int64_t> ids;
    int value = 0;
};

RecastStones recastStones(Inventory& inventory, const Packet_C2S_FoundEquip& request) {
    RecastStones stones;
    for (const std::int64_t stoneId : {request.first_gem_id, request.second_gem_id}) {
        const ItemInstance* stone = inventory.find(stoneId);
        const ItemConfig* model = stone ? g_items.find(stone->model_id) : nullptr;
        // The last test handles one stack named twice. With a count of 1, the second pass finds
        // the id listed once, 1 >= 1, and skips it; with a count of 2 both passes add it. A stone
        // that fails is left out without failing the request.
        if (!model || model->itemType != ItemType::Crystal || !stone->isPermanent() ||
            std::ranges::count(stones.ids, stoneId) >= stone->count) {
            continue;
        }
        stones.ids.push_back(stoneId);
        stones.value += model->foundValue.value_or(0);
    }
    return stones;
}

// The reply has no way to refuse, so a request that makes no sense gets none: one for what is not white equipment
// of the player's own, without a stone of any value, or with stones that reach no quality.
void recast(Session& session, const Packet_C2S_FoundEquip& request) {
    auto& inventory = session.state<Inventory>();
    const ItemInstance* equipment = inventory.find(request.equip_id);
    const ItemConfig* model = equipment ? g_items.find(equipment->model_id) : nullptr;
    if (!model || !model->isEquipment() || equipment->qnt_type != 0 || !equipment->isPermanent()) return;

    const Shop foundry = shopOf(session, EstateBuilding::Foundry);
    const RecastStones stones = recastStones(inventory, request);
    // The foundry's level counts beside the stones: level 10 with stones worth 30 and 25 gives 65.
    // The score is fixed before gain runs, so a level reached through this recast helps only the
    // next one.
    const int score = foundry.level + stones.value;
    if (stones.value <= 0 || foundingOdds(model->useLevel, score).quality == 0) return;
    for (const std::int64_t stoneId : stones.ids) std::ignore = inventory.consume(stoneId, 1);

    // Looked up again because consuming the stones has changed the inventory, and the earlier
    // pointer may not outlast that.
    ItemInstance& item = *inventory.find(request.equip_id);
    const FoundingOdds odds = foundingOdds(g_items.at(item.model_id).useLevel, score);
    // The quality is not rolled: at 60 percent for quality 3 the item gets 3, at 40 percent it
    // gets 2. The attributes are rolled for the new quality, so this must come before them.
    item.qnt_type = static_cast<std::int8_t>(odds.percent >= 50 ? odds.quality : odds.quality - 1);
    item.attach_attr = rollAttributes(item.model_id, item.qnt_type, score);
    foundry.gain(EXP_PER_RECAST);
    // foundry_exp carries what this recast added, not the building's total.
    session.send(Packet_S2C_GetFoundEquipResult{.equip_id = item.id,
                                                .item_lvl = static_cast<std::int16_t>(item.lvl),
                                                .quality_type = item.qnt_type,
                                                .attach_attr = item.attach_attr,
                                                .foundry_exp = EXP_PER_RECAST});
    announceFineItem(session, EquipBroadcastKind::EQUIP_BC_FOUND, item);
}

const Feature estateShops([](Sandbox& sandbox) {
    sandbox.on(tellEstate);
    sandbox.on(buyLevel);
    sandbox.on(build);
    sandbox.on(recast);
});

}  // namespace

}  // namespace ink::sandbox
