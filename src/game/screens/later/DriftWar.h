#pragma once

#include <string_view>

#include "platform/base/NotBuilt.h"

namespace ink {

/// The lobby of the drift war.
struct DriftWarLayer {
    static void enter() { notBuilt("drift war"); }
    /// Opens the lobby on that scene, and joins the team if it has room.
    static void joinTeam(int sceneId, std::string_view teamId);
};

}  // namespace ink
