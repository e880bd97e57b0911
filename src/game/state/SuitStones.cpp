/*
 * Answers questions about the stones that a hero wears by running the same steps over two
 * collections: `allEquipments` for the player's own heroes and `g_otherHeroItemsInfo` for the
 * viewed player's. `stonesWorn` first picks out the hero's stones, which then go to `setOf`,
 * `modelsOf` or `wornStoneBonuses`. Nothing is cached here, so each call works from the items as
 * they stand.
 */
#include "game/state/SuitStones.h"

#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"

namespace ink {
namespace {

StoneSet setOf(const std::vector<SuitStoneId>& stones, int model) {
    const auto sets = stoneSetsOf(stones);
    const auto found = sets.find(model);
    // A model that the hero does not wear gives a default `StoneSet`, so callers need no null
    // check.
    return found == sets.end() ? StoneSet{} : found->second;
}

std::vector<int> modelsOf(const std::vector<SuitStoneId>& stones) {
    std::vector<int> models;
    models.reserve(stones.size());
    for (const SuitStoneId stone : stones) models.push_back(stone.model);
    return models;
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
    return wornStoneBonuses(stonesWorn(allEquipments, heroId));
}

AttrMap sumTargetSuitStonesAttribute(int heroId) {
    return wornStoneBonuses(stonesWorn(g_otherHeroItemsInfo, heroId));
}

}  // namespace ink
