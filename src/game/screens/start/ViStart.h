#pragma once

#include "game/screens/start/StartFlow.h"
#include "game/state/Asker.h"

namespace ink {

/// The Vietnamese edition: its own login, then its list of servers.
class ViStart : public StartFlow {
public:
    void show(bool isNotLogin) override;

private:
    void buildScene();
    void loginGame() const;
    void showServerList() const;
    bool isSignedIn() const;

    /// An account stored by an earlier run does not count.
    bool hasLoggedInThisRun = false;
    /// The newest start layer: a login that ends once the player has gone on into the game leads nowhere.
    Asker startLayer;
};

}  // namespace ink
