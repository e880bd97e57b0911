#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The boss of the boss cell that the player stands on: who it is, how many it has beaten, and the fight, plain once
/// after each arrival and then forced, for gold that grows with each one.
class TravelBossLayer : public Dialog {
public:
    static constexpr Size SIZE{241, 288.5};

    static void show();

    TravelBossLayer();

    Button& attackButton() const { return *attack; }

private:
    void attackCallback();
    void forceAttackCallback();

    Handle<Button> attack;
};

}  // namespace ink
