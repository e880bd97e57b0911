#include "game/state/LoginRewardStore.h"

#include "game/formulas/rewards.h"
#include "game/state/RoleStore.h"

namespace ink {

bool hasLoginReward() {
    if (!g_kLoginReward) return false;
    if (g_leadHero.top_vip_expire > 0 && g_kLoginReward->daily_reward_status == 0) return true;
    return g_kLoginReward->day_count >= nextLoginRewardDay(g_kLoginReward->index);
}

}  // namespace ink
