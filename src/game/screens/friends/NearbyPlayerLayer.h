#pragma once

#include "game/state/NearbyPlayers.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The players on the same map, ten heads to a page. A swipe turns the page.
class NearbyPlayerLayer : public Dialog {
public:
    static void show();

    NearbyPlayerLayer();

private:
    void updateShowList();
    void addHead(const NearbyPlayer& player, int place);
    void showOperatePanel(const std::string& name, const Node& head, bool onItsLeft);
    void turnPage(bool forward);

    NearbyPlayers players;
    Handle<Node> heads, marker, operatePanel;
};

}  // namespace ink
