#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The strip of the activeness tab: the points reached, and the five chests along their bar.
class ActivenessChests : public Screen {
public:
    ActivenessChests();

private:
    void updateReward();
    void addChest(int chest);
    void addPoints();
};

}  // namespace ink
