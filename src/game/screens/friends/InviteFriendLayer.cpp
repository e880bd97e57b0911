#include "game/screens/friends/InviteFriendLayer.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/screens/friends/PlayerList.h"
#include "game/state/FriendStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/TeamInvites.h"
#include "game/tables/xml_rulecfg.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size FRAME{280, 290};
/// With more friends than this, a finger that drags the list picks nobody when it lifts.
constexpr std::size_t FRIENDS_THAT_DRAG = 5;

}  // namespace

void InviteFriendLayer::show(int minimumLevel) {
    queryRelations(FriendListKind::Friends, Asker(openScreen<InviteFriendLayer>(minimumLevel)));
}

void InviteFriendLayer::showWithQuotaAsked(int minimumLevel) {
    // The quota of an earlier opening shows until the new one arrives.
    show(minimumLevel);
    g_teamInstanceInviteInfo.reset();
    send(Packet_C2S_TeamInstanceFriendsInviteInfo{});
}

InviteFriendLayer::InviteFriendLayer(int minimumLevel) : Dialog(FRAME), minimumLevel(minimumLevel) {
    setTag(INVITE_FRIEND_LAYER_TAG);
    const double middle = FRAME.width / 2;
    setTitlePicture("UI/friends_invite_title.png");
    panel().add<Label>(commonText("challengeCopy.label.beiyaoqing"), 11, TEXT_PLAIN).at(middle, 253).fitted(256);
    panel()
        .add<Label>(commonText("TEAM_COPY_16"), 11, TEXT_PLAIN)
        .anchored(Anchor::Right)
        .at(middle + 30, 236)
        .fitted(middle + 18);
    restLabel = panel().add<Label>(" ", 11, Color::GREEN).anchored(Anchor::Left).at(middle + 34, 236);
    list = panel().add<PlayerList>(FRAME.width - 20).at(middle, 44);
    inviteButton = panel().add<TextButton>(commonText("battle.label.invite"), [this] { invite(); }).at(middle, 22);
    updateRestInvite();
    // Only the whole list of friends that this picker asked for redraws the rows: the other lists, and one that a
    // picker closed since had asked for, keep the player's choice.
    friendsArrived.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this)) updateFriendList();
    });
    teamInvitesChanged.connect(*this, [this] { updateRestInvite(); });
}

void InviteFriendLayer::updateFriendList() {
    const RelationList friends = friendsToInvite(minimumLevel);
    list->clear();
    // The new rows show nobody chosen, and the list may have moved under the old choice: inviting without choosing
    // again would call whoever stands at that place now, so the choice goes with the old rows.
    chosen.reset();
    for (const FriendInfo& player : friends) {
        list->addPlayerWithLevel(player).setOnTap([this, id = player.charac_id] { chosen = id; });
    }
    // It is the count of all the friends, those below the level too, that decides: five rows fit the list, and a
    // finger that moves on one of them still picks that friend.
    list->setDraggable(AllFriends.size() > FRIENDS_THAT_DRAG);
    inviteButton->setVisible(!friends.empty());
}

void InviteFriendLayer::updateRestInvite() {
    if (!g_teamInstanceInviteInfo) return;
    const std::int64_t allowance = g_rulecfg->module.team_instance.invite_count;
    restLabel->setText(fmt::format("{}/{}", allowance - g_teamInstanceInviteInfo->invite_count, allowance));
}

void InviteFriendLayer::invite() {
    if (!chosen) return showTip("teamcopy.label.selFriend");
    close();
    // The picker has closed as it invited: the player waits on the screen under it, taken before the busy indicator
    // covers it.
    const Asker under(screenOnTop());
    waitFor<Packet_S2C_TeamInstanceInviteFriendResult>();
    inviteToTeam(*chosen, under);
}

const UnlistedScreen<InviteFriendLayer> unlisted{"invites to the team instance that is being formed",
                                                 [] { InviteFriendLayer::showWithQuotaAsked(24); }};

}  // namespace ink
