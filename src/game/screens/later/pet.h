/*
 * Opening the fishing only passes "pet" to notBuilt.
 */
#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct PetLayer {
    static void showFishing() { notBuilt("pet"); }
};

}  // namespace ink
