/*
 * Creating the tip ignores the scene and only calls `notBuilt`.
 */
#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

class Scene;

struct FCMTipLayer {
    static void create(Scene&) { notBuilt("accounts"); }
};

}  // namespace ink
