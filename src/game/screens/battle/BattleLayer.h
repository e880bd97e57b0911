#pragma once

#include "game/screens/battle/BattleAnimations.h"
#include "platform/engine/Scene.h"

namespace ink {

class BattleField;
class BattleSteps;
struct SingleReport;

/// Plays one single fight at a time, with its music and its skip button.
class BattleLayer : public ColorLayer {
public:
    struct Options {
        /// Whether the skip button shows from the start.
        bool isPass = true;
        /// One of these two runs, once: after the last step, or when the player skips.
        std::function<void()> reportEnd, showResult;
        /// One of several fights that end together: its own end leaves the round and the skip button as they are.
        bool isTeamFight = false;
        /// No step is played: the result opens a second after the start, as a skip would open it.
        bool passReport = false;
    };

    BattleLayer();

    /// Clears away the fight on show, with everything that was still to happen in it.
    void playReport(std::shared_ptr<const SingleReport> report, Options options);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void finish(const std::function<void()>& next, bool skipped);

    BattleResources resources;
    Handle<BattleField> field;
    Handle<BattleSteps> steps;
    Handle<Node> showResultItem;
    bool isShowResult = false;
    bool isTeamFight = false;
};

}  // namespace ink
