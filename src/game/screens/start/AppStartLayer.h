#pragma once

#include "game/toolkit/Scenes.h"
#include "platform/base/NotBuilt.h"

namespace ink {

struct AppStartLayer {
    /// Makes the channel's start screen the running scene.
    static void show(bool /*isNotLogin*/ = false) {
        notBuilt("start");
        runAppScene(std::make_unique<Scene>());
    }
    /// Checks the stored server and logs in again; only the App Store's screen offers it.
    static void loginGame() { notBuilt("start"); }
    /// Fetches the recommended server anew, on the screens that do so after a change of account.
    static void refreashCMDServer() { notBuilt("start"); }
};

/// An account has been stored, by a form or by the channel's SDK.
inline void AppStartLayerLoginAccountSuccessed() {
    notBuilt("start");
}

}  // namespace ink
