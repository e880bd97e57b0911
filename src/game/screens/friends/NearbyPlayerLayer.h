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
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void getUserByPage(int serverPage);
    void updateShowList();
    void addHead(const NearbyPlayer& player, int place);
    void showOperatePanel(const std::string& name, const Node& head, bool onItsLeft);

    NearbyPlayers players;
    /// The server pages asked for and not answered yet: an answer to another screen's question is not this one's.
    std::vector<int> askedPages;
    Handle<Node> heads, marker, operatePanel;
    bool isSwiping = false;
};

}  // namespace ink
