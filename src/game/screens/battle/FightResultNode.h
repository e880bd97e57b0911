#pragma once

#include "game/protocol/BattleReport.h"
#include "game/screens/battle/ResultPopup.h"

namespace ink {

// The popups that end a single fight.

class FightWonPopup : public ResultPopup {
public:
    /// `side` is the player's; a spectator has none. A fight that pays may close its popup by itself.
    FightWonPopup(const SingleReport& report, std::optional<BattleSide> side, const ResultControls& controls,
                  bool pays);

private:
    bool isSharing = false;
};

/// What both kinds of defeat show: the ways to become stronger.
class LossPopup : public ResultPopup {
protected:
    explicit LossPopup(int estimate);

    /// A button for each function that is open. False when none is.
    bool addAdvice();
};

class FightLostPopup : public LossPopup {
public:
    FightLostPopup(bool tookPart, const ResultControls& controls);
};

class ChampionResultPopup : public ResultPopup {
public:
    ChampionResultPopup(const SingleReport& report, const ResultControls& controls);
};

}  // namespace ink
