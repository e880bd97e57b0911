#pragma once

#include "game/protocol/protocol_s2c_friends.h"
#include "game/toolkit/Window.h"

namespace ink {

class AddFriendPanel;
class PlayerList;

/// The player's friends, enemies and blacklist.
class FriendLayer : public Dialog {
public:
    static void show();

    FriendLayer();

private:
    void onExit() override;
    void updateFriendList();
    /// Closes the panel in which a name is typed.
    void closeAddPanel();
    void addTabs();
    void showOperatePanel(const FriendInfo& player, const Node& row);
    void deleteRelation(const FriendInfo& player);

    Relation tab = Relation::Friend;
    Handle<PlayerList> list;
    Handle<Node> operatePanel;
    Handle<AddFriendPanel> addPanel;
};

}  // namespace ink
