/*
 * The pass and the offline hang-up both end in notBuilt("sects").
 */
#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct SectsPassLayer {
    static void show() { notBuilt("sects"); }
};

struct SectsHangUpLayer {
    static void offineLineHangup() { notBuilt("sects"); }
};

}  // namespace ink
