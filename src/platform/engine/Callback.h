#pragma once

#include <string_view>

#include "platform/base/ErrorTrap.h"

namespace ink {

/// Frame times add up with rounding errors; whatever is due within this much counts as due.
inline constexpr double TIME_TOLERANCE = 0.001;

/// Does nothing while there is no director.
void applySceneChanges();

/// One call from the engine into the game: trapped, and followed by the scene change that it asked for.
template <class Call>
void runCallback(std::string_view what, Call&& callback) {
    trap(what, callback);
    applySceneChanges();
}

}  // namespace ink
