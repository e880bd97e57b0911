#pragma once

#include <optional>

#include "game/formulas/instanceCosts.h"
#include "game/protocol/InstanceRecords.h"
#include "game/state/Store.h"

namespace ink {

/// Asks for the fight, unless the last one was asked for a moment ago; tells whether it did.
bool requestStoryFight(int instanceId, int npcId, bool isPaid);
void bookStoryFight(InstanceFightResult result);

/// The hang-up that the server reported at login, until a screen has resumed it.
inline auto& loginHangUpResult = roleStore<std::optional<HangUpLoginState>>();
/// The runs of the last series that arrived.
inline auto& loginHangUpData = roleStore<std::vector<HangUpRewardRound>>();
/// The instance last hung up, or resumed, since the login. Runs that are reported before there is one are old: the
/// role's record includes their gains.
inline auto& hungUpInstance = roleStore<std::optional<int>>();

}  // namespace ink
