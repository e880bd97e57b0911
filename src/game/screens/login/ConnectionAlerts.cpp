/*
 * Turns a closed connection, a lost network and the back key into alerts on the running scene. The
 * handlers look for open alerts first, so that the more serious one replaces the exit question and
 * the two connection alerts do not stack. Quitting goes through ink_exitGame, reconnecting through
 * reconnect().
 */
#include "game/screens/login/ConnectionAlerts.h"

#include "game/entry/Connection.h"
#include "game/screens/login/SystemAlert.h"
#include "game/state/LoginState.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/Scenes.h"
#include "platform/shell/Device.h"

namespace ink {
namespace {

constexpr int IN_FOREGROUND = 0;
constexpr int WAS_IN_BACKGROUND = 1;

// The state goes back to foreground first; left at background, the next disconnection would again
// reconnect without asking.
void reconnect() {
    ink_gameState(IN_FOREGROUND);
    connectUnderLoginIndicator();
}

/// Before the game is entered there is nothing to leave: the player is only told, and stays where he is.
struct NetworkErrorNotice : SystemAlert {
    NetworkErrorNotice() : SystemAlert(commonText("network.tip.error1"), {commonText("common.label.ok")}) {}
};

struct NoNetworkAlert : SystemAlert {
    NoNetworkAlert() : SystemAlert(commonText("network.tip.error2"), {commonText("common.label.exit"), ink_exitGame}) {}
};

struct LostConnectionAlert : SystemAlert {
    LostConnectionAlert()
        : SystemAlert(commonText("common.alert.serDisConn"), {commonText("common.label.connAgain"), reconnect},
                      {commonText("common.label.exit"), ink_exitGame}) {}
};

struct ExitQuestion : SystemAlert {
    ExitQuestion()
        : SystemAlert(commonText("common.alert.exitGame"), {commonText("common.label.cancel")},
                      {commonText("common.label.exit"), ink_exitGame}) {}
};

// The comma expression subscribes the handler while this constant is initialized; the 0 only gives
// the constant a value. The owner is forever, so no screen's closing ends the subscription.
const int offersToReconnect = (connectionLost.connect(Owner::forever(), server_closed_connect), 0);

}  // namespace

void server_closed_connect() {
    // No login reply will come to close it.
    ProgressHUD::closeForever();
    // Either alert already tells the player of the loss, so a repeated signal adds nothing.
    if (findOpen<LostConnectionAlert>() || findOpen<NoNetworkAlert>()) return;
    closeScreen<ExitQuestion>();
    // Before the game is entered restartGame() does nothing, so this path then ends without an
    // alert.
    if (ink_gameState() == WAS_IN_BACKGROUND) return restartGame();
    runningScene().add<LostConnectionAlert>();
}

void restartGame() {
    if (g_isLoginInGame) reconnect();
}

void noNetwork() {
    // The cast to void drops the reference that add returns, so that a void function can return
    // here.
    if (!g_isLoginInGame) return void(runningScene().add<NetworkErrorNotice>());
    if (findOpen<NoNetworkAlert>()) return;
    closeScreen<LostConnectionAlert>();
    closeScreen<ExitQuestion>();
    runningScene().add<NoNetworkAlert>();
}

// Pressing back again while the question is open does not add a second one.
void android_back() {
    if (!findOpen<ExitQuestion>()) runningScene().add<ExitQuestion>();
}

}  // namespace ink
