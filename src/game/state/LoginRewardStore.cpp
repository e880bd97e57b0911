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
    if (!isLoginRewardOffered()) return false;
    if (g_leadHero.top_vip_expire > 0 && g_kLoginReward->daily_reward_status == DAILY_REWARD_UNCLAIMED) return true;
    return g_kLoginReward->day_count >= nextLoginRewardDay(g_kLoginReward->index);
}

const ResourceReward& vipDailyReward() {
    static const ResourceReward nothing;
    const ResourceReward* tier = g_login_reward->daily_rewards.find(g_leadHero.vip_level);
    return tier ? *tier : nothing;
}

}  // namespace ink
