#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// Asks a player under the play-time rules whether to verify now: `scene.add<FCMTipLayer>()`.
class FCMTipLayer : public Dialog {
public:
    FCMTipLayer();
};

}  // namespace ink
