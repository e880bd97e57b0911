#pragma once

#include <optional>

#include "sandbox/Role.h"

namespace ink::sandbox {

// What a role starts anew at the server's refresh points, each kept by its own feature.

/// The ladder's day begins again: no fight, bought attempt or refight yet, and no boss beaten. Gives the fights that
/// the day allows.
int startBossDay(Role& role);
/// The hall adds the day's free draws to those saved up, to at most as many as it shows. Gives the draws left.
int startHallDay(Role& role);

struct ArenaDay {
    /// The prestige after the last day's ranking reward, which the server grants itself when it was left waiting.
    std::optional<int> grantedTotal;
    /// The new day's reward, which waits to be claimed.
    int reward{};
};
/// The arena's ranking day turns: a reward still waiting is granted, and the new day's waits.
ArenaDay startArenaDay(Role& role);

/// The role, online as the day starts, has one more login day counted, and the top VIP's daily reward waits again.
void startWelfareDay(Role& role);
/// The bought growth fund, if it has days left, moves to its next, whose return is then due.
void startFundDay(Role& role);

}  // namespace ink::sandbox
