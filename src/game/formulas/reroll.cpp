/*
 * Prices a re-roll from the item's level, the number of locks and the foundry score held, and
 * splits the rule text into lines for display. The price always has a money part; stones pay the
 * rest when they suffice, otherwise gold does.
 */
#include "game/formulas/reroll.h"

#include <algorithm>

#include "game/tables/xml_equipRefresh.h"
#include "game/tables/xml_goldconfig.h"

namespace ink {

namespace {

constexpr int LEVEL_BANDS[] = {45, 55, 65, 75, 90, 110};
/// From this many locks on, only gold pays.
constexpr int GOLD_ONLY_LOCKS = 4;
constexpr double MONEY_PER_LEVEL = 100;

int levelBand(int useLevel) {
    // The bands must stay in rising order for this search. It picks the first band not below the
    // level: 45 gives 45, 50 gives 55, and anything above 110 gives 110.
    const auto band = std::ranges::lower_bound(LEVEL_BANDS, useLevel);
    return band == std::end(LEVEL_BANDS) ? *std::rbegin(LEVEL_BANDS) : *band;
}

}  // namespace

RerollCost rerollCost(int useLevel, int lockedCount, double foundryScore) {
    const double gold = g_goldconfig.at(REROLL_PRICES + lockedCount);
    if (lockedCount >= GOLD_ONLY_LOCKS) {
        return {.money = static_cast<double>(g_equipRefresh->limit.maxCostMoney), .gold = gold};
    }

    // The money grows with the square of the locks: 2 locks at level 50 cost (4 + 1) * 100 * 50 =
    // 25000.
    const double money = (lockedCount * lockedCount + 1) * MONEY_PER_LEVEL * useLevel;
    const double stones =
        g_equipRefresh->lockCostRatio.at(lockedCount) * g_equipRefresh->equipLevelCostRatio.at(levelBand(useLevel));
    // A score exactly equal to the price still pays in stones.
    if (stones > foundryScore) return {.money = money, .gold = gold};
    return {.money = money, .stones = stones};
}

std::vector<std::string> rerollRuleLines(std::string_view text) {
    constexpr std::size_t RULE_LINES = 4;
    // A line begins before each point's number; the text uses these digits for nothing else.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        // A digit stays at the head of its new line, while a semicolon is dropped: "1a2b;c" gives
        // "1a", "2b" and "c".
        if (c == ';' || (c >= '2' && c <= '4')) lines.emplace_back();
        if (c != ';') lines.back() += c;
    }
    if (lines.size() > RULE_LINES) lines.resize(RULE_LINES);
    return lines;
}

std::vector<std::string> rerollRuleLines() {
    return rerollRuleLines(g_equipRefresh->content);
}

}  // namespace ink
