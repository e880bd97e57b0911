#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

class Scene;

struct LoginRewardLayer {
    static void create(Scene&) { notBuilt("welfare"); }
};

}  // namespace ink
