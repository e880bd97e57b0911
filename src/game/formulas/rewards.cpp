/*
 * Looks up rewards in the tables and scales them by days, multiple or ratio, returning new values
 * and leaving the tables unchanged.
 */
#include "game/formulas/rewards.h"

#include <cmath>

#include "game/tables/xml_login_reward.h"
#include "game/tables/xml_offlineReward.h"
#include "game/tables/xml_reward.h"
#include "platform/base/Numbers.h"

namespace ink {

int nextLoginRewardDay(int lastClaimed) {
    constexpr int DAY_WITHOUT_REWARD = 100;
    // Widening before adding 1 keeps the largest int from overflowing.
    const LoginDayReward* next = g_login_reward->login_reward.find(std::int64_t{lastClaimed} + 1);
    return next ? next->day : DAY_WITHOUT_REWARD;
}

std::vector<ItemReward> offlineRewardItems(const OfflineRewardChoice& choice, int days) {
    const ResourceReward* perDay = choice.reward.find(1);
    // Entry 1 is the amount for a single day; without it there are no items.
    if (!perDay) return {};

    std::vector<ItemReward> items = perDay->item;
    // Rounding down comes once, after both factors: 3 items over 5 days at 1.5 give 22.5, so 22.
    for (ItemReward& item : items) item.count = floorToInt(static_cast<double>(item.count) * days * choice.multiple);
    return items;
}

ResourceReward allianceCommission(double ratio) {
    const AllianceReward& base = g_rewardConfig.at(ALLIANCE_COMMISSION_REWARD);
    // As the commission's lines print them: a half goes to the even number.
    return {.prestige = floorToInt(std::nearbyint(ratio * base.prestige)),
            .gangcontris = floorToInt(std::nearbyint(ratio * base.gangcontris))};
}

}  // namespace ink
