#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "game/protocol/protocol_c2s_boss.h"
#include "game/protocol/protocol_s2c_boss.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The boss ladder today. Filled by the ladder's state, which opens the ladder; nothing reads it before.
struct BossLadderInfo {
    /// The highest boss that may be challenged, from 1: those below it have been beaten, those above are locked.
    int currentMaxBossId = 1;
    /// Today's won challenges, and the attempts allowed.
    int cur_times{}, max_fight_times{};
    /// The cooldown's seconds that were left at `stamp_time`.
    int cd_time{};
    std::int64_t stamp_time{};
    /// Today's re-fights, which price the next, and the day's allowance of them.
    int vip_used{}, vip_total{};
    /// The bosses killed today, with "|" between them.
    std::string serial_boss;
    /// The kind of the fight last asked for, and its report.
    BossAttack atk_type{};
    ReportID report_id{};
};

inline auto& bossInfo = roleStore<BossLadderInfo>();
inline Signal<> bossInfoChanged;

struct BossFight {
    int boss_id{};
    BossAttack atk_type{};
    /// The ladder that asked: its report plays there only, not over a ladder opened since.
    Asker asker{};
};

/// The ladder's requests that wait for their replies, which are booked by what was sent. A fight, a purchase or a
/// re-fight's leave sent again after the last one's time-out is answered as well, and each answer is booked by its own.
struct BossLadderRequests {
    /// One at a time, with no queue: every answer is booked, and only one may open the ladder, or an entry asked again
    /// would open it twice.
    PendingRequest<std::monostate> entering;
    /// The ladder that asked for an attempt: a refusal is told only there, not over where the player went since.
    PendingRequestQueue<Asker> purchase;
    PendingRequestQueue<BossFight> fight;
    /// The re-fight that waits for leave.
    PendingRequestQueue<BossFight> reactivation;
};
inline auto& bossRequests = roleStore<BossLadderRequests>();

/// The blessing toward a boss's special reward, by boss: whether it is held, and the points.
struct BossBlessing {
    BlessingReward has_got{};
    int point{};
};
/// Kept over logins; each login asks again for every boss with a special reward.
inline auto& bossBlessings = runStore<std::map<int, BossBlessing>>();

/// The first kill of each boss that has been asked about, by boss.
inline auto& bossFirstKills = roleStore<std::map<int, Packet_S2C_FirstBloodInfo>>();

/// A fight of the ladder is over, and booked.
struct BossFightOver {
    BossFight fight;
    bool isWin{};
};
inline Signal<const BossFightOver&> bossFightOver;
/// The ladder's state that the player asked for has come: the ladder opens.
inline Signal<> bossLadderArrived;
/// The ladder's day has started again: today's kills are gone.
inline Signal<> bossDayStarted;
/// A boss's blessing or its first kill has come.
inline Signal<int> bossBlessingArrived, bossFirstKillArrived;

/// Whether the boss carries today's kill mark. Pieces of the list that are not a position are passed over.
bool isBossKilledToday(int bossId);
/// Takes the seconds passed since the cooldown was last counted; what is left, 0 when none runs.
int countBossCooldown();

// The ladder's requests. Each gives false, and sends nothing, while one of its kind waits for its reply.

/// Announces the player and asks for the ladder, whose reply opens it while the player waits for it, `patience`
/// seconds at most.
bool askForBossLadder(double patience);
bool challengeBoss(int bossId, Asker asker = {});
/// Asks leave for a re-fight; the fight follows once it is given.
bool askBossReactivation(int bossId, Asker asker = {});
bool buyBossAttempt(Asker asker = {});

}  // namespace ink
