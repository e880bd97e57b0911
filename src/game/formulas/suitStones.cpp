#include "game/formulas/suitStones.h"

#include <algorithm>

namespace ink {

const SuitStoneLevel* SuitStoneId::findLevel() const {
    const SuitStoneConfig* stone = g_suitStone->stones.find(model);
    return stone ? stone->levels.find(level) : nullptr;
}

std::map<int, StoneSet> stoneSetsOf(std::span<const SuitStoneId> stones) {
    std::map<int, StoneSet> sets;
    for (const SuitStoneId stone : stones) {
        StoneSet& set = sets[stone.model];
        ++set.count;
        set.levelSum += stone.shownLevel();
    }
    return sets;
}

AttrMap stoneSetGains(const SuitStoneConfig& stone, StoneSet set) {
    AttrMap gains;
    for (const auto& [needed, bonus] : stone.conditions) {
        const double* value = bonus.value.find(set.levelSum);
        if (needed <= set.count && value) gains[bonus.id] = *value;
    }
    return gains;
}

AttrMap suitStoneGains(std::span<const SuitStoneId> stones) {
    AttrMap gains;
    for (const auto& [model, set] : stoneSetsOf(stones)) {
        if (const SuitStoneConfig* stone = g_suitStone->stones.find(model)) addAttrs(gains, stoneSetGains(*stone, set));
    }
    return gains;
}

int shownStoneSetSize(int count) {
    return std::min(count / 2 * 2 + 2, FULL_STONE_SET);
}

CrystalAmount degradeRefund(const SuitStoneConfig& stone, int level) {
    const CrystalAmount& resolved = stone.levels.at(level).resolve;
    return {resolved.crystal, resolved.count - stone.levels.at(0).resolve.count};
}

}  // namespace ink
