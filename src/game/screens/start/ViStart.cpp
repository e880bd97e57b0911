#include "game/screens/start/ViStart.h"

#include "game/entry/Connection.h"
#include "game/screens/accounts/ServerListLayer.h"
#include "game/screens/start/StartArt.h"
#include "game/state/LoginChecks.h"
#include "game/state/ServerChoice.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/Scenes.h"
#include "platform/engine/Palette.h"
#include "platform/engine/RoundedBox.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

constexpr Color SERVER_TEXT{35, 140, 0};
constexpr Size SERVER_BUTTON{90, 18};
constexpr Point SERVER_PLACE{310 + SERVER_BUTTON.width / 2, 145};
constexpr Point LOGIN_PLACE{345, 100};
constexpr Size SERVER_PLATE{116, 26};

void requestLogin() {
    InkChannel_Help::sharedInstance().login(0);
}

}  // namespace

void ViStart::show(bool /*isNotLogin*/) {
    preferences().setInteger(pref::ROLE_ID, NO_ROLE);
    // Written through at once, as the other start screens do: no role of an earlier login is asked for after a crash.
    preferences().flush();
    if (g_platform.isAutoLogin && !isUserDataInvalid() && !isLoginDataInvalid()) return connectServer();

    InkChannel_Help::sharedInstance().insertFuncForKey(*this, BridgeEvent::ViLoginSuccessed, [this] {
        hasLoggedInThisRun = true;
        if (isStillOpen(startLayer)) showServerList();
    });
    buildScene();
    requestLogin();
}

void ViStart::buildScene() {
    runAppScene(
        [this](Scene& scene) {
            Node& layer = scene.add<Layer>();
            startLayer = Asker(layer);
            addHeroScenery(layer);
            const auto onServer = [this] { showServerList(); };
            Node& plate = layer.add<RoundedBox>(SERVER_PLATE, Palette::PAPER).at(LOGIN_PLACE.x, SERVER_PLACE.y);
            // On the painted backdrop a bare green word does not read as a control: it stands on a paper plate with a
            // server mark. The word's own tap area is 90 x 18, but the plate around it, server mark and edges included,
            // looks like one button: the whole plate takes the tap too, and the word's area, which lies inside it,
            // stays on top.
            plate.add<Button>(SERVER_PLATE, onServer).at(SERVER_PLATE.width / 2, SERVER_PLATE.height / 2);
            plate.add<Sprite>("UI/server_mark.png").at(17, 13);
            layer.add<WordButton>(commonText("account.label.server"), 18, SERVER_TEXT, onServer, SERVER_BUTTON)
                .at(SERVER_PLACE);
            addLoginButton(layer, [this] { loginGame(); }).at(LOGIN_PLACE);
        },
        0);
}

bool ViStart::isSignedIn() const {
    return hasLoggedInThisRun && !storedUserID().empty() && storedUserID() == storedLoginID();
}

void ViStart::loginGame() const {
    if (!isSignedIn() || isServerDataInvalid()) return showServerList();
    connectUnderLoginIndicator();
}

void ViStart::showServerList() const {
    if (!isSignedIn()) return requestLogin();
    ServerListLayer::Show(true);
}

}  // namespace ink
