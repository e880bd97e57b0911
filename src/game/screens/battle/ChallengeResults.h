#pragma once

#include "game/screens/battle/FightResultNode.h"

namespace ink {

struct PassGateReward;
struct TeamFight;

// The popups that end a team fight.

/// A won team instance, with its boxes. The player can leave once one is open.
class TeamInstanceWonPopup : public ResultPopup {
public:
    TeamInstanceWonPopup(const PassGateReward& reward, int estimate, const ResultControls& controls);
};

/// A won fight that came with no reward: one against a seal of the grave, whose prize the table lists. Without a known
/// seal it shows no prize.
class GraveWonPopup : public ResultPopup {
public:
    GraveWonPopup(const TeamFight& team, const ResultControls& controls);
};

class ChallengeLostPopup : public LossPopup {
public:
    ChallengeLostPopup(int estimate, const ResultControls& controls);
};

}  // namespace ink
