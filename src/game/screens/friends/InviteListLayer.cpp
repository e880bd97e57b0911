/*
 * Offers friends and gang members as guests for the estate, one tab for each group. Opening it
 * asks for both lists; the rows wait for the friends' list, whose arrival opens the Friends tab.
 * Each row's button sends an invitation, and the server's answer is shown as a tip apart from the
 * window. `current` names the tab drawn last, so that a change of guests can redraw the same one.
 */
#include "game/screens/friends/InviteListLayer.h"

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_friends.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/screens/friends/PlayerList.h"
#include "game/state/EstateHallStore.h"
#include "game/state/FriendStore.h"
#include "game/state/GangStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TabRow.h"

namespace ink {
namespace {

const Entrance toInvitations{Destination::InviteFriends, [] { InviteListLayer::show(InviteListLayer::Tab::Friends); }};

constexpr Size FRAME{310, 254};
constexpr int ROWS_THAT_SCROLL = 6;

struct ResultTip {
    VisitorRelationResult result;
    std::string_view key;
};

// Maps a result to its text key. A result without an entry here is passed over in silence by
// createVisitorRelationResult.
constexpr ResultTip RESULT_TIPS[] = {
    {VisitorRelationResult::ESTATE_RESULT_OK, "estate.request.ok"},
    {VisitorRelationResult::ESTATE_VISITOR_REQ_WAIT, "estate.request.wait"},
    {VisitorRelationResult::ESTATE_IS_MY_VISITOR, "estate.isMy.visitor"},
    {VisitorRelationResult::ESTATE_TARGET_MASTER_FULL, "target.master.full"},
    {VisitorRelationResult::ESTATE_MY_VISITOR_FULL, "my.visitor.full"},
    {VisitorRelationResult::ESTATE_TARGET_ESTATE_CLOSED, "target.estate.closed"},
};

const ReplyListener<Packet_S2C_CreateVisitorRelationResult> invited{
    [](const Packet_S2C_CreateVisitorRelationResult& reply) {
        // Every invitation is told whenever its answer comes, the picker open or not; one that nobody sent, none.
        if (takeVisitorRelationAnswer()) InviteListLayer::createVisitorRelationResult(reply.result);
    }};

// Tab counts from 1 and the tab row from 0: Friends (1) gives 0 and Gang (2) gives 1. The
// constructor must therefore add the tabs in the order of the enum.
int indexOf(InviteListLayer::Tab tab) {
    return static_cast<int>(tab) - 1;
}

}  // namespace

void InviteListLayer::show(Tab marked) {
    openScreen<InviteListLayer>(marked);
    // The friends' list ends the wait, so it is asked for last.
    send(Packet_c2s_getGangAllMember{});
    queryRelations(FriendListKind::Friends);
}

void InviteListLayer::createVisitorRelationResult(VisitorRelationResult result) {
    const auto* tip = std::ranges::find(RESULT_TIPS, result, &ResultTip::result);
    if (tip != std::end(RESULT_TIPS)) showTipText(commonText(tip->key), {255, 255, 153});
}

InviteListLayer::InviteListLayer(Tab marked) : Dialog(FRAME) {
    setTag(INVITE_LIST_LAYER_TAG);
    setTitle(commonText("MOUNTAIN_VILLA_15"));
    tabs = panel().add<TabRow>(Size{84, 24}, 86).at(54, 208);
    for (const auto& [tab, nameKey] :
         {std::pair{Tab::Friends, "estate.friend.title"}, {Tab::Gang, "estate.gang.title"}}) {
        tabs->addTab(commonText(nameKey), [this, tab] {
            // While `current` is still empty it equals no tab, so the first tap opens even the tab
            // that is already marked.
            if (tab != current) openTab(tab);
        });
    }
    tabs->mark(indexOf(marked));
    list = panel().add<PlayerList>(FRAME.width - 20, ROWS_THAT_SCROLL).at(FRAME.width / 2, 12);
    // The asker is ignored: a friends' list fetched for another screen fills this one just as
    // well.
    friendsArrived.connect(*this, [this](const Asker&) { getGangAndFriendsMemberResult(); });
    // Who is a guest or a master already cannot be invited.
    hallGuestsChanged.connect(*this, [this] { updateListContent(); });
}

// Opens the Friends tab whichever one is marked. Gang members have no listener of their own here;
// their tab reads whatever has arrived when it is opened.
void InviteListLayer::getGangAndFriendsMemberResult() {
    openTab(Tab::Friends);
}

void InviteListLayer::updateListContent() {
    // Before the first tab has been opened there are no rows to bring up to date.
    if (current) openTab(*current);
}

void InviteListLayer::openTab(Tab tab) {
    current = tab;
    tabs->mark(indexOf(tab));
    // Clearing comes before either branch, so a Gang tab opened without member data ends up empty
    // instead of keeping the friends' rows.
    list->clear();
    if (tab == Tab::Friends) {
        for (const FriendInfo& player : AllFriends) addRow(player.charac_id, player.charac_name, player.lvl);
        return;
    }
    if (!AllGangMembers) return;
    for (const GangMemberRecord& member : *AllGangMembers) {
        // The gang's list includes the player, who cannot be his own guest.
        if (member.charac_id != g_leadHero.roleid) addRow(member.charac_id, member.name, member.level);
    }
}

void InviteListLayer::addRow(std::int64_t roleId, const std::string& name, int level) {
    Node& row = list->addStripe();
    const double middle = row.height() / 2;
    row.add<Label>(name, 12, Color{0, 255, 255}).anchored(Anchor::Left).at(PlayerList::ROW_MARGIN, middle).fitted(116);
    row.add<Label>(joinWords({commonText("common.text.level"), std::to_string(level)}), 11).at(170, middle).fitted(76);
    // Holds the id by value, so the button does not depend on a stored record that a newer list
    // may replace.
    const auto invite = [roleId] { createVisitorRelation(roleId); };
    row.add<TextButton>(commonText("estate.invite.title"), invite, Size{58, 22})
        .at(row.width() - 36, middle)
        .setEnabled(!isMyGuest(roleId) && !isMyMaster(roleId));
}

const UnlistedScreen<InviteListLayer> unlisted{"invites to the estate, which opens it",
                                               [] { InviteListLayer::show(); }};

}  // namespace ink
