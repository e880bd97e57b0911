#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

class Scene;

struct HangUpLayer {
    /// Shows the result of a hang-up that ran while the player was away, if one waits.
    static void addLastHangUpResult(Scene&) { notBuilt("hang-up"); }
};

}  // namespace ink
