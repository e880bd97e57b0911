#pragma once

#include <string>
#include <vector>

namespace ink {

/// What a re-roll costs: money, and either stones (foundry score) or gold.
struct RerollCost {
    double money{}, stones{}, gold{};

    bool operator==(const RerollCost&) const = default;
};

RerollCost rerollCost(int useLevel, int lockedCount, double foundryScore);

/// The four points of the rule text.
std::vector<std::string> rerollRuleLines();

}  // namespace ink
