#pragma once

#include <optional>

#include "game/protocol/InstanceRecords.h"
#include "game/state/Store.h"

namespace ink {

/// A won story fight costs this, and none starts without it.
inline constexpr int STORY_FIGHT_STAMINA = 1;

/// The activeness task that story fights count towards.
inline constexpr int STORY_FIGHT_ACTIVENESS = 1;

/// In gold, for a story fight after too many losses.
double paidFightPrice();

/// Asks for the fight, unless the last one was asked for a moment ago; tells whether it did.
bool requestStoryFight(int instanceId, int npcId, bool isPaid);
void bookStoryFight(InstanceFightResult result);

inline constexpr int SECONDS_PER_HANG_UP_RUN = 5;
/// The price id of finishing one run at once.
inline constexpr int HANG_UP_RUN_PRICE = 205;

/// The hang-up that the server reported at login, until a screen has resumed it.
inline auto& loginHangUpResult = roleStore<std::optional<HangUpLoginState>>();
/// The runs of the last series that arrived.
inline auto& loginHangUpData = roleStore<std::vector<HangUpRewardRound>>();
/// The instance last hung up, or resumed, since the login. Runs that are reported before there is one are old: the
/// role's record includes their gains.
inline auto& hungUpInstance = roleStore<std::optional<int>>();

}  // namespace ink
