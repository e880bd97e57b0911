#pragma once

#include <string_view>

#include "platform/base/ErrorTrap.h"

namespace ink {

/// Frame times add up with rounding errors; whatever is due within this much counts as due.
inline constexpr double TIME_TOLERANCE = 0.001;

/// Does nothing while there is no director.
void applySceneChanges();

/// While one lives, a scene change frees none of the nodes removed: they wait for the frame's end, because the caller
/// goes on using a node after the callback that it runs.
class NodesInUse {
public:
    NodesInUse();
    ~NodesInUse();
    NodesInUse(const NodesInUse&) = delete;
    NodesInUse& operator=(const NodesInUse&) = delete;

    static bool any();
};

/// One call from the engine into the game: trapped, and followed by the scene change that it asked for.
template <class Call>
void runCallback(std::string_view what, Call&& callback) {
    trap(what, callback);
    applySceneChanges();
}

}  // namespace ink
