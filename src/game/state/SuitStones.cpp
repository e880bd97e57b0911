#include "game/state/SuitStones.h"

#include <set>

#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"
#include "game/tables/xml_suitStone.h"

namespace ink {
namespace {

template <typename Item>
std::vector<int> stonesWorn(const std::vector<Item>& items, int heroId) {
    std::vector<int> stoneIds;
    for (const Item& item : items) {
        if (item.hero_id == heroId && item.stone_id != NO_STONE) stoneIds.push_back(item.stone_id);
    }
    return stoneIds;
}

SuitStoneTally tally(const std::vector<int>& stoneIds, int model) {
    SuitStoneTally suit;
    for (const int stoneId : stoneIds) {
        if (stoneModelOf(stoneId) != model) continue;
        ++suit.count;
        suit.levelSum += stoneLevelOf(stoneId) + 1;
    }
    return suit;
}

std::vector<int> modelsOf(std::vector<int> stoneIds) {
    for (int& stoneId : stoneIds) stoneId = stoneModelOf(stoneId);
    return stoneIds;
}

/// Where two active slots name one attribute, the higher slot holds.
AttrMap suitBonus(const SuitStoneConfig& stone, const SuitStoneTally& suit) {
    AttrMap bonus;
    for (const auto& [stonesNeeded, slot] : stone.conditions) {
        const double* value = slot.value.find(suit.levelSum);
        if (stonesNeeded <= suit.count && value) bonus[slot.id] = *value;
    }
    return bonus;
}

AttrMap sumBonuses(const std::vector<int>& stoneIds) {
    AttrMap sum;
    for (int type = ATTR_ATK; type <= ATTR_AVOID_DAMAGE; ++type) sum[type] = 0;

    const std::vector<int> models = modelsOf(stoneIds);
    for (const int model : std::set(models.begin(), models.end())) {
        const SuitStoneConfig* stone = g_suitStone->stones.find(model);
        if (!stone) continue;
        const AttrMap bonus = suitBonus(*stone, tally(stoneIds, model));
        for (auto& [type, total] : sum) total += attrValue(bonus, type);
    }
    return sum;
}

}  // namespace

SuitStoneTally getSuitStoneCount(int stoneModel, int heroId) {
    return tally(stonesWorn(allEquipments, heroId), stoneModel);
}

SuitStoneTally getTargetSuitStoneCountAndLevl(int stoneModel, int heroId) {
    return tally(stonesWorn(g_otherHeroItemsInfo, heroId), stoneModel);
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
