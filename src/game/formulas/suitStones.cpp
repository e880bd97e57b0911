/*
 * Keeps counts of loose suit stones, and turns the stones on a hero's equipment into attribute
 * bonuses and display texts. Stones are first grouped by model into a count and a level sum. The
 * count decides which bonuses of the model are reached, the level sum picks their values, and the
 * gains of all models are then added up. The stack functions change the caller's vector in place
 * and find entries by the full stone id, model and level together.
 */
#include "game/formulas/suitStones.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/itemAttributes.h"
#include "game/tables/Texts.h"

namespace ink {

const SuitStoneConfig* findStoneModel(SuitStoneId stone) {
    return g_suitStone->stones.find(stone.model);
}

const SuitStoneLevel* findStoneLevel(SuitStoneId stone) {
    const SuitStoneConfig* model = findStoneModel(stone);
    return model ? model->levels.find(stone.level) : nullptr;
}

int heldStones(const std::vector<StoneStack>& stacks, SuitStoneId stone) {
    const auto found = std::ranges::find(stacks, stone, &StoneStack::stone_id);
    return found == stacks.end() ? 0 : found->count;
}

bool takeStone(std::vector<StoneStack>& stacks, SuitStoneId stone) {
    const auto found = std::ranges::find(stacks, stone, &StoneStack::stone_id);
    if (found == stacks.end()) return false;
    // Removing the emptied entry keeps every listed count at 1 or more.
    if (--found->count <= 0) stacks.erase(found);
    return true;
}

void addStones(std::vector<StoneStack>& stacks, SuitStoneId stone, int count) {
    if (count < 1) return;
    // Counts are stored in 16 bits, so the sum is made as int and stops at the limit: 32760 and 10
    // more give 32767, and the rest is lost.
    const auto total = [](int held, int more) {
        return static_cast<std::int16_t>(std::min(held + more, int{std::numeric_limits<std::int16_t>::max()}));
    };
    const auto found = std::ranges::find(stacks, stone, &StoneStack::stone_id);
    if (found == stacks.end()) {
        stacks.push_back({stone, total(0, count)});
    } else {
        found->count = total(found->count, count);
    }
}

std::map<int, StoneSet> stoneSetsOf(std::span<const SuitStoneId> stones) {
    std::map<int, StoneSet> sets;
    for (const SuitStoneId stone : stones) {
        StoneSet& set = sets[stone.model];
        ++set.count;
        // Sums the shown level, not the raw one, and the bonus tables are looked up by this sum.
        set.levelSum += stone.shownLevel();
    }
    return sets;
}

AttrMap stoneSetGains(const SuitStoneConfig& stone, StoneSet set) {
    AttrMap gains;
    for (const auto& [needed, bonus] : stone.conditions) {
        // The sum must match an entry exactly; a bonus without a value for it gives nothing, even
        // with enough stones.
        const double* value = bonus.value.find(set.levelSum);
        // Assigned, not added: a later condition replaces an earlier one for the same attribute,
        // which relies on conditions running from few stones to many.
        if (needed <= set.count && value) gains[bonus.id] = *value;
    }
    return gains;
}

AttrMap suitStoneGains(std::span<const SuitStoneId> stones) {
    AttrMap gains;
    for (const auto& [model, set] : stoneSetsOf(stones)) {
        // Unlike bonuses within one set, those of different sets add up. A model without a row is
        // skipped.
        if (const SuitStoneConfig* stone = g_suitStone->stones.find(model)) addAttrs(gains, stoneSetGains(*stone, set));
    }
    return gains;
}

std::string stoneBonusText(int attribute, double value) {
    const bool isFraction = attribute == ATTR_ATK_PER || attribute == ATTR_DEF_PER;
    return "+" + (isFraction ? formatAttrValue(attribute, value) : formatNumber(value));
}

std::string stoneBonusStatus(int stones, StoneSet set) {
    const std::string status = commonText(stones <= set.count ? "common.already.activate" : "common.text.activate");
    return fmt::format("{}/{}{}", stones, FULL_STONE_SET, status);
}

std::string stoneSetTitle(std::string_view setName, int levelSum, std::optional<int> worn) {
    return joinWords({setName, fmt::format("(LV.{})", levelSum), worn ? "  " : "",
                      worn ? fmt::format("({}/{})", *worn, FULL_STONE_SET) : std::string()});
}

int shownStoneSetSize(int count) {
    // Bonuses are taken to come at every second stone: 3 stones show up to 4, 4 show up to 6, and
    // a full 8 stays at 8.
    return std::min(count / 2 * 2 + 2, FULL_STONE_SET);
}

CrystalAmount degradeRefund(const SuitStoneConfig& stone, int level) {
    const CrystalAmount& resolved = stone.levels.at(level).resolve;
    // What the stone would still yield at level 0 is held back: 30 at its level and 5 at level 0
    // return 25.
    return {resolved.crystal, resolved.count - stone.levels.at(0).resolve.count};
}

AttrMap wornStoneBonuses(std::span<const SuitStoneId> stones) {
    AttrMap sum;
    // Seeding the range makes each attribute present and also acts as the filter: the loop below
    // reads only these types, so gains outside the range are left out.
    for (int type = ATTR_ATK; type <= ATTR_AVOID_DAMAGE; ++type) sum[type] = 0;
    const AttrMap gains = suitStoneGains(stones);
    for (auto& [type, total] : sum) total += attrValue(gains, type);
    return sum;
}

}  // namespace ink
