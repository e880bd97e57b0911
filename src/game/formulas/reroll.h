#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// What a re-roll costs: money, and either stones (foundry score) or gold.
struct RerollCost {
    double money{}, stones{}, gold{};

    bool operator==(const RerollCost&) const = default;
};

RerollCost rerollCost(int useLevel, int lockedCount, double foundryScore);

/// The four points of the rule text: a line begins before each "2", "3" and "4" and at each ";", and what follows a
/// fourth line is not shown.
std::vector<std::string> rerollRuleLines(std::string_view text);
std::vector<std::string> rerollRuleLines();

}  // namespace ink
