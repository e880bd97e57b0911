#pragma once

#include <string_view>

#include "platform/base/Log.h"

namespace ink {

/// The whole body of an entry point whose feature does not exist yet.
inline void notBuilt(std::string_view feature) {
    logWarning("not built yet: {}", feature);
}

}  // namespace ink
