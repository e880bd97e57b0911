/*
 * Changes the lead role's gold, money and stamina, and announces each change through its hook once
 * the new value is in place. `storeLeadRole` replaces the whole record instead and emits nothing.
 */
#include "game/state/RoleStore.h"

#include <algorithm>

#include "game/state/ChatBus.h"
#include "platform/base/Clock.h"

namespace ink {

void storeLeadRole(LeadRole role) {
    constexpr int LAST_ALLIANCE = 3;
    if (role.alliance_id > LAST_ALLIANCE) role.alliance_id = 0;
    // The record brings a span of seconds; added to the clock it becomes an end time.
    role.top_vip_end = Clock::seconds() + role.top_vip_expire;
    g_leadHero = std::move(role);
}

void spendGold(double amount) {
    setGold(g_leadHero.golds - amount);
}

void spendMoney(double amount) {
    setMoney(g_leadHero.money - amount);
}

void setGold(double total) {
    g_leadHero.golds = total;
    updateTotalGold();
}

void setMoney(double total) {
    g_leadHero.money = total;
    updateTotalMoney();
}

bool checkStaminaIsNotEnough(int amount) {
    // Summed in 64 bits, so two large values cannot overflow.
    return std::int64_t{g_leadHero.stamina_cur} + g_leadHero.free_stamina < amount;
}

void costStamina(int amount) {
    const int fromFree = std::min<int>(amount, g_leadHero.free_stamina);
    // With 3 free and a cost of 5, the 3 go first and `stamina_cur` falls by 2.
    g_leadHero.free_stamina -= fromFree;
    g_leadHero.stamina_cur = saturatingAdd(g_leadHero.stamina_cur, std::int64_t{fromFree} - amount);
    updateStamina();
}

void showFreeStaminaMsg() {
    postNotice(ChatChannel::CC_SYSTEM, markupText("chat.label.freeStaminaMsg", g_leadHero.free_stamina));
}

}  // namespace ink
