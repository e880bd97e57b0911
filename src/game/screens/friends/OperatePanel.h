#pragma once

#include "game/screens/friends/PlayerActions.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Signal.h"

namespace ink {

/// Six places for buttons in two columns, with a pointer towards the player whom they concern.
class OperatePanel : public FloatingBox {
public:
    enum class Side { Left, Right };

    /// `topRoom` is added above the first row.
    explicit OperatePanel(double topRoom = 0);

    /// Places count from 0, row by row.
    void addAction(int place, const PlayerAction& action);
    /// Puts the pointer on that edge at that share of the height, and moves the panel until it touches `target`.
    void pointAt(Point target, Side edge, double share);

    Signal<> closed;

private:
    void onExit() override { closed.emit(); }
};

}  // namespace ink
