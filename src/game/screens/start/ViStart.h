#pragma once

#include "game/screens/start/StartFlow.h"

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
};

}  // namespace ink
