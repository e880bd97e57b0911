#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

/// The heroes of the player in `g_otherHeroInfo`, and what they wear.
struct TargetHeroInfoLayer {
    static void show() { notBuilt("bag"); }
};

}  // namespace ink
