#include "game/state/QuietCredit.h"

#include <algorithm>

#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "platform/base/Numbers.h"

namespace ink {

void creditQuietly(const ResourceReward& reward) {
    LeadRole& role = g_leadHero;
    role.money += reward.money;
    role.golds += reward.gold;
    role.prestige = saturatingAdd(role.prestige, reward.prestige);
    role.antecedents = saturatingAdd(role.antecedents, reward.antecedent);
    role.xiuwei = saturatingAdd(role.xiuwei, reward.xiuwei);
    // The role shows its lead hero's experience: a gain booked on the role alone would go at the heroes' next gain.
    updateHeroExp(role.hero_id, reward.exp);
    if (reward.stamina != 0) {
        role.stamina_cur = std::min(saturatingAdd(role.stamina_cur, reward.stamina), role.stamina_max);
        updateStamina();
    }

    // Every display whose figure changed is redrawn, not only money, gold and prestige: the others would go stale.
    if (reward.money != 0) updateTotalMoney();
    if (reward.gold != 0) updateTotalGold();
    if (reward.prestige != 0) updateTotalPrestige();
    if (reward.antecedent != 0) updateTotalAntecedents();
    if (reward.xiuwei != 0) updateTotalXiuwei();
}

}  // namespace ink
