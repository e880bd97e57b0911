#pragma once

#include "game/channel/ServerLists.h"
#include "game/screens/accounts/ChooserWindow.h"

namespace ink {

class ScrollView;

/// The Vietnamese edition's server chooser. A tap stores the server and connects to it.
class ServerListLayer : public ChooserWindow {
public:
    /// From the game, the role in play is kept to come back to while the player tries another server.
    static void Show(bool isAnimation, bool isFromGame = false);

    ServerListLayer(bool isAnimation, bool isFromMainLayer);

protected:
    void onEnter() override;

private:
    void showServers(const std::vector<ViServerEntry>& servers);

    Handle<ScrollView> list;
    const bool isFromGame;
};

}  // namespace ink
