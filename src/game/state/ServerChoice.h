#pragma once

#include <string>

namespace ink {

/// The game server that the player chose, as the preferences keep it between runs.
struct ServerChoice {
    std::string id, originalID, name, host;
    int port{};
    /// "1" when the server is reached through the relay.
    std::string iswalled;
};

void SaveServerInfoToLocal(const ServerChoice& server);

/// True while no complete choice is stored.
bool isServerDataInvalid();

}  // namespace ink
