#include "game/formulas/travelBoard.h"

#include <algorithm>

namespace ink {

double travelActionPointPrice(int purchasesMade) {
    return std::min(g_travel->addActionCost + purchasesMade * g_travel->addActionCostStep, g_travel->addActionCostMax);
}

double travelBossAttackPrice(int attacksBought) {
    return std::min(g_travel->forceAtkBossCost + attacksBought * g_travel->atkBossCostStep, g_travel->atkBossCostMax);
}

int meditationReward(const TravelGrid& grid) {
    return g_travel->rewards.at(grid.rewardsId).reward.at(1).antecedent;
}

}  // namespace ink
