/*
 * Reads the daily rewards by VIP level and the rewards for login days into `g_login_reward`.
 */
#include "game/tables/xml_login_reward.h"

#include "game/tables/Cell.h"

namespace ink {

void readCell(const Cell& cell, LoginDayReward& reward) {
    // The cast selects the base reader; without it this function would call itself.
    readCell(cell, static_cast<ResourceReward&>(reward));
    READ_FIELDS(cell, reward, day);
}

TABLE_ROW(LoginRewardConfig, daily_rewards, login_reward)

const Table<LoginRewardConfig> g_login_reward{"xml_login_reward", "g_login_reward"};

}  // namespace ink
