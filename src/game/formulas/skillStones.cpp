/*
 * Orders skill stones for display and works out what they cost, where they fit and what they add
 * to sub-skills. A model id is the key throughout: it finds the stone's row in the reel table, and
 * its place within a run of ids gives its rank. Sorting and filtering build on that rank, so a
 * stone without one never reaches the grid. The sub-skill functions combine the stones in a
 * skill's slots with the sub-skill table.
 */
#include "game/formulas/skillStones.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/tables/xml_reel.h"
#include "game/tables/xml_subSkill.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// The first model id of each slot's run, for one quality.
struct StoneRuns {
    int quality;
    std::array<int, 3> starts;
};

/// In the order of the grid.
constexpr std::array<StoneRuns, 3> RUNS{{{4, {301, 401, 501}}, {3, {1, 101, 201}}, {2, {601, 701, 801}}}};

}  // namespace

std::optional<int> stoneGridRank(int modelId) {
    const ReelStone* stone = g_reel->items.find(modelId);
    if (!stone) return std::nullopt;
    for (std::size_t group = 0; group < RUNS.size(); ++group) {
        if (RUNS[group].quality != stone->quality) continue;
        for (std::size_t slot = 0; slot < RUNS[group].starts.size(); ++slot) {
            const int start = RUNS[group].starts[slot];
            // The quality alone is not enough: the id must also lie in one of its runs, whose end
            // is exclusive.
            if (modelId < start || modelId >= start + STONE_TOP_LEVEL) continue;
            const int run = static_cast<int>(group * RUNS[group].starts.size() + slot);
            // Ids rise with level, so the distance from the run's end puts high levels first. Id
            // 420 of quality 4 is in run 1 and ranks 20; id 401 ranks 39.
            return run * STONE_TOP_LEVEL + (start + STONE_TOP_LEVEL - 1 - modelId);
        }
    }
    return std::nullopt;
}

std::vector<int> stonesInGridOrder(const std::vector<int>& modelIds, std::optional<int> quality) {
    std::vector<std::pair<int, int>> ranked;
    for (const int id : modelIds) {
        const std::optional<int> rank = stoneGridRank(id);
        // The rank is tested first because it exists only for an id with a row, which the lookup
        // by `at` needs.
        if (!rank || (quality && g_reel->items.at(id).quality != *quality)) continue;
        ranked.emplace_back(*rank, id);
    }
    // Runs do not overlap, so equal ranks mean equal ids; duplicates are kept side by side.
    std::ranges::stable_sort(ranked, {}, &std::pair<int, int>::first);
    std::vector<int> ordered;
    ordered.reserve(ranked.size());
    for (const auto& entry : ranked) ordered.push_back(entry.second);
    return ordered;
}

int wholePercent(double probability) {
    // The table's fractions are decimal and their sum is not exact in binary: 0.5 and 0.08 make 57.999... percent,
    // which is 58 and must not lose its last percent to the cut. Only a true fraction of a percent is cut off.
    constexpr double BINARY_NOISE = 1e-7;
    const double percent = probability * 100;
    // The noise takes the value's sign, so it pushes away from zero and negative values are cut
    // the same way.
    return floorToInt(std::trunc(percent + std::copysign(BINARY_NOISE, percent)));
}

bool stoneFitsSkill(const ReelStone& stone, int skillQuality) {
    return stone.quality == skillQuality;
}

int stonesAffordable(long long score, int price, int limit) {
    // Also keeps the division below from a zero price.
    if (price <= 0) return limit;
    // Clamped while still 64 bits wide, so a huge score cannot overflow the cast; a negative score
    // gives 0.
    return static_cast<int>(std::clamp<long long>(score / price, 0, limit));
}

bool canUpgradeAtOnce(int modelId, long long score) {
    const ReelStone* stone = g_reel->items.find(modelId);
    return stone && stone->level < STONE_TOP_LEVEL && stone->exchange <= score;
}

SubSkillShown subSkillShown(int masterSkillId, int slot, const List<int>& stones) {
    SubSkillShown shown;
    const int* own = stones.find(slot);
    const ReelStone* stone = own && *own != 0 ? g_reel->items.find(*own) : nullptr;
    // Depends on the slot alone: a stone id without a row still activates, but leaves level 1 and
    // bonus 0.
    shown.activated = own && *own != 0;
    if (stone) {
        shown.level = stone->level;
        shown.bonus = stone->probability;
    }
    bool chained = true;
    // One empty slot breaks the chain for all later ones: with slot 1 empty, slot 3 keeps its
    // stone's bonus but gets no base.
    for (int each = 1; each <= slot; ++each) chained = chained && stones.find(each) && *stones.find(each) != 0;
    const SubSkillConfig* master = g_subSkill.find(masterSkillId);
    const SubSkill* subSkill = master ? master->subSkill.find(slot) : nullptr;
    if (chained && subSkill) shown.base = subSkill->prop;
    return shown;
}

std::optional<int> subSkillSlotOf(int masterSkillId, int subSkillId) {
    const SubSkillConfig* master = g_subSkill.find(masterSkillId);
    if (!master) return std::nullopt;
    for (const auto& [slot, subSkill] : master->subSkill) {
        if (subSkill.id == subSkillId) return slot;
    }
    return std::nullopt;
}

}  // namespace ink
