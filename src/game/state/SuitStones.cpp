#include "game/state/SuitStones.h"

#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"

namespace ink {
namespace {

template <typename Item>
std::vector<SuitStoneId> stonesWorn(const std::vector<Item>& items, int heroId) {
    std::vector<SuitStoneId> stones;
    for (const Item& item : items) {
        if (item.hero_id == heroId && item.stone_id != NO_STONE) stones.push_back(SuitStoneId::unpacked(item.stone_id));
    }
    return stones;
}

StoneSet setOf(const std::vector<SuitStoneId>& stones, int model) {
    const auto sets = stoneSetsOf(stones);
    const auto found = sets.find(model);
    return found == sets.end() ? StoneSet{} : found->second;
}

std::vector<int> modelsOf(const std::vector<SuitStoneId>& stones) {
    std::vector<int> models;
    models.reserve(stones.size());
    for (const SuitStoneId stone : stones) models.push_back(stone.model);
    return models;
}

AttrMap sumBonuses(const std::vector<SuitStoneId>& stones) {
    AttrMap sum;
    for (int type = ATTR_ATK; type <= ATTR_AVOID_DAMAGE; ++type) sum[type] = 0;
    const AttrMap gains = suitStoneGains(stones);
    for (auto& [type, total] : sum) total += attrValue(gains, type);
    return sum;
}

}  // namespace

StoneSet getSuitStoneCount(int stoneModel, int heroId) {
    return setOf(stonesWorn(allEquipments, heroId), stoneModel);
}

StoneSet getTargetSuitStoneCountAndLevl(int stoneModel, int heroId) {
    return setOf(stonesWorn(g_otherHeroItemsInfo, heroId), stoneModel);
}

std::vector<int> getSuitStoneProperty(int heroId) {
    return modelsOf(stonesWorn(allEquipments, heroId));
}

std::vector<int> getTargetSuitStoneProperty(int heroId) {
    return modelsOf(stonesWorn(g_otherHeroItemsInfo, heroId));
}

AttrMap sumSuitStonesAttribute(int heroId) {
    return sumBonuses(stonesWorn(allEquipments, heroId));
}

AttrMap sumTargetSuitStonesAttribute(int heroId) {
    return sumBonuses(stonesWorn(g_otherHeroItemsInfo, heroId));
}

}  // namespace ink
