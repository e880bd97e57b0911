#pragma once

#include <map>

#include "game/state/DriftStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class Label;
class WalkingNpcFigure;

/// The raft's run, in a scene of its own: the team rides the river while bandits jump on, the player taps a bandit
/// to fight it, may call an assassin or boost the raft, and sees the end panel when the server ends the run.
class DriftFightLayer : public ModalScreen {
public:
    /// Seconds of the countdown before the raft sets off.
    static constexpr int READY_SECONDS = 10;

    DriftFightLayer();

    /// Leaves the run for the lobby, as the exit button does.
    void close() override;

    /// The figure of a bandit or assassin on the raft; null once it is gone.
    WalkingNpcFigure* monsterFigure(std::int32_t npcId) const;
    int distanceLeft() const { return distance; }

private:
    void redraw();
    void placeMembers();
    void placeMonsters();
    void tick();
    void attack(std::int32_t npcId);
    void callAssassin();
    void boost();
    void showEnd();
    void backToLobby();
    void onFight(const DriftFight& fight);

    Handle<Node> river, raft;
    Handle<Label> countdown, scoreLine;
    std::map<std::int64_t, Handle<WalkingNpcFigure>> memberFigures;
    std::map<std::int32_t, Handle<WalkingNpcFigure>> monsterFigures;
    /// Where each figure was last sent.
    std::map<std::int64_t, Point> memberGoals;
    std::map<std::int32_t, Point> monsterGoals;
    int readyLeft = READY_SECONDS;
    int distance = 0;
    /// A fight of the player's own waits for its answer.
    bool isFighting = false;
    bool endShown = false;
    bool leaving = false;
};

/// What the run brought: both scores, the cultivation and the items; its button claims them and goes back.
class DriftEndPanel : public ModalScreen {
public:
    DriftEndPanel(const Packet_S2C_DriftWarEndNtf& end, std::function<void()> onOk);
};

}  // namespace ink
