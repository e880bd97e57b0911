/*
 * Showing the registration screen only calls `notBuilt`, and opens nothing itself.
 */
#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct AccountRegisterLayer {
    static void show() { notBuilt("accounts"); }
};

}  // namespace ink
