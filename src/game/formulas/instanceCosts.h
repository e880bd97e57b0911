#pragma once

namespace ink {

/// A won story fight costs this, and none starts without it.
inline constexpr int STORY_FIGHT_STAMINA = 1;

/// In gold, for a story fight after too many losses.
double paidFightPrice();

inline constexpr int SECONDS_PER_HANG_UP_RUN = 5;

/// In gold, for finishing the remaining runs of a hang-up at once.
double accelerationPrice(int runsLeft);

inline constexpr int MAX_TEAM_MEMBER = 3;
/// A won team battle costs this, and nobody creates or joins a team without it.
inline constexpr int TEAM_BATTLE_STAMINA = 5;

}  // namespace ink
