#pragma once

#include <string_view>

namespace ink {

/// The lobby of the drift war.
struct DriftWarLayer {
    /// Opens the lobby on that scene, and joins the team if it has room.
    static void joinTeam(int sceneId, std::string_view teamId);
};

}  // namespace ink
