/*
 * Joins the configured bosses of the gang station with the scores booked from the server, and
 * sends the requests for scores, contributions and summons. The configuration gives the level and
 * score that a boss needs, and `shownGangBoss` uses it to decide which booked score may be
 * changed.
 */
#include "game/state/GangBoss.h"

#include <algorithm>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/state/RoleStore.h"

namespace ink {

std::vector<CallableBoss> callableGangBosses() {
    std::vector<CallableBoss> bosses;
    const OpenMapConfig* station = g_openedCopyConfig->copyList.find(GANG_BOSS_MAP);
    const OpenMapFloor* floor = station ? station->floor.find(1) : nullptr;
    if (!floor) return bosses;
    for (const OpenMapBoss& boss : floor->bosses) {
        const BossCallCondition condition = boss.callboss.value_or(BossCallCondition{});
        bosses.push_back({boss.id, boss.name, condition.need_score, condition.need_level});
    }
    return bosses;
}

// The pointer leads into the caller's vector and lasts only as long as that vector stands
// unchanged.
const CallableBoss* findCallableBoss(const std::vector<CallableBoss>& bosses, int bossId) {
    const auto found = std::ranges::find(bosses, bossId, &CallableBoss::id);
    return found == bosses.end() ? nullptr : &*found;
}

GangBossScore* shownGangBoss(int bossId, const std::vector<CallableBoss>& bosses) {
    if (gangBossPanelsShown <= 0 || !gangBossInfo) return nullptr;
    for (GangBossScore& boss : gangBossInfo->boss) {
        // The rules are looked up only for a row with the wanted id. A row without rules, or above
        // the hero's level, is passed over and the search goes on.
        const CallableBoss* rules = boss.boss_id == bossId ? findCallableBoss(bosses, bossId) : nullptr;
        if (rules && g_leadHero.level >= rules->need_level) return &boss;
    }
    return nullptr;
}

int moneyBossContributionsLeft() {
    // After 3 contributions 7 are left; after 12 the result is 0, not -2. Before the info has
    // arrived all 10 count as left.
    return std::max(0, MONEY_BOSS_CONTRIBUTIONS - (gangBossInfo ? gangBossInfo->used_times : 0));
}

bool requestGangBossInfo(Asker asker) {
    if (!gangBossWait.info.begin(std::move(asker))) return false;
    send(Packet_C2S_GangBossInfo{});
    return true;
}

// Waits in the gang store's queue, unlike the info and the summons, which wait in `gangBossWait`.
bool contributeToGangBoss(int bossId) {
    if (!gangRequests.bossScore.begin(bossId)) return false;
    send(Packet_c2s_GangBossScore{bossId});
    return true;
}

bool callGangBoss(int bossId, Asker asker) {
    if (!gangBossWait.call.begin({bossId, std::move(asker)})) return false;
    send(Packet_c2s_GangBossCall{bossId});
    return true;
}

}  // namespace ink
