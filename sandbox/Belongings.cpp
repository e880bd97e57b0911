#include "sandbox/Belongings.h"

#include <algorithm>

#include "game/tables/xml_exp.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_scene.h"

namespace ink::sandbox {
namespace {

constexpr int VETERAN_LEVEL = 80;
constexpr int VETERAN_STACK = 20;
/// The veteran's set has a piece for each slot, from this model on.
constexpr int VETERAN_SET = 402030;
constexpr std::int8_t CENTRE_CELL = 4;

void furnishVeteran(LeadRole& role) {
    role.rolename = "沈听澜";
    role.level = VETERAN_LEVEL;
    role.bag_count = 300;
    role.money = 5'000'000;
    role.golds = 50'000;
    role.antecedents = role.prestige = role.xiuwei = 200'000;
    role.foundry_score = role.foob = 5'000;
    role.vip_level = 6;
    role.vip_pay_sum = 10'000;
    role.inner_force_lvl = 25;
    role.guid_step = -1;
    role.potential = 48'000;
    role.beauty = BeautyRecord{.name = "阿蘅", .wuge = 1, .feeling_level = 10};
}

template <typename Amount>
bool pay(Amount& held, Amount price) {
    if (held < price) return false;
    held -= price;
    return true;
}

template <typename Row, typename Key>
Row* findBy(std::vector<Row>& rows, Key Row::*member, Key key) {
    const auto found = std::ranges::find(rows, key, member);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

RoleRecord::RoleRecord(Role& role) {
    roleid = role.id;
    rolename = "叶小舟";
    hero_id = FIRST_ROLE_HERO_ID;
    map_id = back_scene_id = MAIN_CITY_MAP;
    level = 1;
    bag_count = 30;
    money = 2'000;
    golds = 100;
    stamina_cur = stamina_max = 200;
    drift_rest_income = 10;
    if (role.isVeteran()) furnishVeteran(*this);
    exp_upgrade = expToNextLevel(level);
}

bool RoleRecord::payGold(double price) {
    return pay(golds, price);
}

bool RoleRecord::payMoney(double price) {
    return pay(money, price);
}

bool RoleRecord::payStamina(int price) {
    const int fromFree = std::min<int>(price, free_stamina);
    if (!pay(stamina_cur, price - fromFree)) return false;
    free_stamina -= fromFree;
    return true;
}

Roster::Roster(Role& role) {
    const RoleRecord& record = role.state<RoleRecord>();
    heroes.push_back({.id = record.hero_id, .level = record.level, .pos = CENTRE_CELL, .recruited = true});
    if (!role.isVeteran()) return;

    heroes.push_back({.id = 100005, .level = VETERAN_LEVEL - 5, .pos = 1, .recruited = true});
    heroes.push_back({.id = 100006, .level = VETERAN_LEVEL - 10, .pos = 7, .recruited = true});
    heroes.push_back({.id = 100027, .level = VETERAN_LEVEL / 2, .recruited = true});
    heroes.push_back({.id = 100028, .level = 1, .recruited = true});
    heroes.push_back({.id = 100007, .level = VETERAN_LEVEL / 4, .recruited = false});
}

OwnedHero* Roster::find(int heroId) {
    return findBy(heroes, &OwnedHero::id, heroId);
}

Inventory::Inventory(Role& role) {
    if (!role.isVeteran()) return;
    for (const auto& [modelId, config] : g_items) {
        if (!config.isEquipment()) {
            create(modelId, std::min(config.stackLimit, VETERAN_STACK));
        } else if (modelId >= VETERAN_SET && modelId <= VETERAN_SET + EARRING_EQUIP_TYPE) {
            create(modelId, 1).hero_id = role.state<RoleRecord>().hero_id;
            create(modelId, 1);
        }
    }
}

ItemInstance* Inventory::find(std::int64_t id) {
    return findBy(items, &ItemInstance::id, id);
}

ItemInstance* Inventory::findModel(int modelId) {
    return findBy(items, &ItemInstance::model_id, modelId);
}

ItemInstance& Inventory::create(int modelId, int count) {
    const ItemConfig& config = g_items.at(modelId);
    ItemInstance item{
        .id = nextId++, .model_id = modelId, .count = count, .qnt_type = static_cast<std::int8_t>(config.quality)};
    for (std::int16_t type = 0; type < config.bounds.size(); ++type) {
        if (const double best = config.bounds.at(type).max; best > 0) item.attach_attr.push_back({type, best});
    }
    return items.emplace_back(std::move(item));
}

void Inventory::give(int modelId, int count, ItemChangeList& changes) {
    if (ItemInstance* stack = findModel(modelId); stack && g_items.at(modelId).stackLimit > 1) {
        stack->count += count;
        changes.cost_items.push_back({stack->id, count});
        return;
    }
    const ItemInstance& item = create(modelId, count);
    changes.new_items.push_back({.new_item_id = item.id,
                                 .new_model_id = modelId,
                                 .quality = item.qnt_type,
                                 .new_count = count,
                                 .attach_attr = item.attach_attr});
}

bool Inventory::take(int modelId, int count, ItemChangeList& changes) {
    // A reported change of 0 would remove the whole stack.
    if (count <= 0) return true;
    ItemInstance* stack = findModel(modelId);
    if (!stack || !pay(stack->count, count)) return false;
    changes.cost_items.push_back({stack->id, -count});
    std::erase_if(items, [](const ItemInstance& item) { return item.count == 0; });
    return true;
}

}  // namespace ink::sandbox
