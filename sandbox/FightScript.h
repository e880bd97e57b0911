#pragma once

#include "game/protocol/BattleReport.h"

namespace ink::sandbox {

/// Writes the steps of a fight whose line-up and outcome are settled. It knows no combat rules: blows are sized so
/// that the losers fall after about `rounds` rounds, and the turns take each kind of step in rotation.
void scriptSteps(SingleReport& report, int rounds);

}  // namespace ink::sandbox
