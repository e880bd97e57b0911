// A journey's short way into the game.
#include "game/entry/Connection.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/state/LoginState.h"
#include "game/state/ServerChoice.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "sandbox/RoleRegistry.h"
#include "tests/support/Journey.h"

namespace ink::test {

// Both ids get the same value, and the port is the one that the sandbox's server reports, so the
// stored entry points at this run's server.
void Journey::storeSandboxLogin() {
    preferences().setString(pref::LOGIN_ID, LOGIN_NAME);
    SaveServerInfoToLocal(
        {.id = serverId(), .originalID = serverId(), .name = "S1", .host = "127.0.0.1", .port = server.gamePort()});
}

// The role is added only when the registry does not hold this player yet, so a second login in one
// journey adds no second role.
void Journey::enterGame() {
    auto& registry = server.state<sandbox::RoleRegistry>();
    if (!registry.holds(server.player())) registry.add(LOGIN_NAME, serverId(), server.player());

    boot();
    storeSandboxLogin();
    // The loading scene's pictures would cost every journey more than the whole login.
    const Owner thisLogin;
    // The flag is cleared when the gate's state arrives, so the listener must stand before
    // connectServer().
    s2c_dispatch_all.listen<Packet_S2C_GateState>(thisLogin, [](const auto&) { g_isFirstLoginGame = false; });
    connectServer();
    waitUntil([] { return g_isLoginInGame; });
    settle();
}

// The kind is set first, so that it is in place before enterGame() adds the role and logs in.
void Journey::enterGameAsVeteran() {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
}

}  // namespace ink::test
