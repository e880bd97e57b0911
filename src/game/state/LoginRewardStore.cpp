#include "game/state/LoginRewardStore.h"

#include "game/formulas/rewards.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_login_reward.h"

namespace ink {

LoginRewardStatus loginRewardStatus() {
    constexpr int UNKNOWN = LoginRewardStatus::UNKNOWN;
    return g_kLoginReward.value_or(LoginRewardStatus{UNKNOWN, UNKNOWN, UNKNOWN});
}

bool isLoginRewardOffered() {
    return loginRewardStatus().index != LoginRewardStatus::UNKNOWN;
}

bool hasLoginReward() {
    const LoginRewardStatus status = loginRewardStatus();
    if (status.index == LoginRewardStatus::UNKNOWN) return false;
    if (g_leadHero.top_vip_expire > 0 && status.daily_reward_status == DAILY_REWARD_UNCLAIMED) return true;
    // Once every row is claimed none is due, though a player may log in on more days than the stand-in day of 100.
    if (!g_login_reward->login_reward.find(std::int64_t{status.index} + 1)) return false;
    return status.day_count >= nextLoginRewardDay(status.index);
}

const ResourceReward& vipDailyReward() {
    static const ResourceReward nothing;
    const ResourceReward* tier = g_login_reward->daily_rewards.find(g_leadHero.vip_level);
    return tier ? *tier : nothing;
}

}  // namespace ink
