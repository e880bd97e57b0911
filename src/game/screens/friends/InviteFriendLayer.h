#pragma once

#include <optional>

#include "game/toolkit/Window.h"

namespace ink {

class PlayerList;

/// Picks a friend to invite into a team instance.
class InviteFriendLayer : public Dialog {
public:
    /// Lists the friends of at least the instance's level.
    static void show(int minimumLevel);
    /// The same as the team lobby opens it: the count of invitations left is asked for again, and shows when it comes.
    static void showWithQuotaAsked(int minimumLevel);

    explicit InviteFriendLayer(int minimumLevel);

    void updateFriendList();
    /// Call it on the open picker when `g_teamInstanceInviteInfo` has arrived.
    void updateRestInvite();

private:
    void invite();

    int minimumLevel;
    std::optional<std::int64_t> chosen;
    Handle<PlayerList> list;
    Handle<Label> restLabel;
    Handle<Button> inviteButton;
};

}  // namespace ink
