/*
 * Answers a call for this layer with notBuilt; the scene goes unused.
 */
#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

class Scene;

struct SystemNTFLayer {
    static void create(Scene&) { notBuilt("notices"); }
};

}  // namespace ink
