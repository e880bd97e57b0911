/*
 * Counts down the boss ladder's cooldown, reads today's kills and sends the ladder's requests.
 * Each request claims its wait in bossRequests first and sends only if that succeeds, so a
 * turned-down call changes nothing here.
 */
#include "game/state/BossStore.h"

#include <algorithm>
#include <charconv>

#include "game/protocol/Dispatch.h"
#include "platform/base/Clock.h"
#include "platform/base/Strings.h"

namespace ink {

bool isBossKilledToday(int bossId) {
    for (const std::string_view piece : split(bossInfo.serial_boss, '|')) {
        int killed = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), killed);
        // A piece counts only if it is a number to its end: "12x" or an empty piece matches no
        // boss.
        if (error == std::errc() && end == piece.data() + piece.size() && killed == bossId) return true;
    }
    return false;
}

int countBossCooldown() {
    if (bossInfo.cd_time <= 0) return 0;
    const std::int64_t now = Clock::seconds();
    const std::int64_t passed = now - bossInfo.stamp_time;
    // The stamp moves with the remainder, so no second is taken twice: 30 left at 100, counted at
    // 110, becomes 20 at 110.
    if (passed > 0) {
        bossInfo.cd_time = static_cast<int>(std::max<std::int64_t>(bossInfo.cd_time - passed, 0));
        bossInfo.stamp_time = now;
    }
    return bossInfo.cd_time;
}

bool askForBossLadder(double patience) {
    if (!bossRequests.entering.begin({}, patience)) return false;
    send(Packet_C2S_EnterBossNtf{});
    send(Packet_C2S_BossInfoNtf{});
    return true;
}

bool challengeBoss(int bossId, Asker asker) {
    if (!bossRequests.fight.begin({bossId, BossAttack::BOSS_NO_REACTIVE_FIGHT, asker})) return false;
    bossInfo.atk_type = BossAttack::BOSS_NO_REACTIVE_FIGHT;
    send(Packet_C2S_BossInstance{bossId, BossAttack::BOSS_NO_REACTIVE_FIGHT});
    return true;
}

bool askBossReactivation(int bossId, Asker asker) {
    // The fight's wait is tested first, so that a pending fight leaves no reactivation claimed.
    if (bossRequests.fight.isWaiting() ||
        !bossRequests.reactivation.begin({bossId, BossAttack::BOSS_REACTIVE_FIGHT, asker}))
        return false;
    send(Packet_C2S_BossReactive{bossId});
    return true;
}

bool buyBossAttempt(Asker asker) {
    if (!bossRequests.purchase.begin(std::move(asker))) return false;
    send(Packet_C2S_BossAddTimes{});
    return true;
}

}  // namespace ink
