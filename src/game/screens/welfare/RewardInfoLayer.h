#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The table of every VIP level's daily reward.
class RewardInfoLayer : public BaseDialog {
public:
    static void show();

    RewardInfoLayer();
};

}  // namespace ink
