#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/state/ChatBus.h"
#include "game/state/RoleStore.h"
#include "game/state/TeamInvites.h"
#include "game/state/TeamStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/List.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// The pages answer the oldest ask that has not had all of its own; an answer to no ask books nothing.
void transaction_EnterTeamInstanceResult(const Packet_S2C_EnterTeamInstanceResult& page) {
    const int* asked = teamListsAsked.peek();
    if (!asked) return;
    const int instanceId = *asked;
    if (page.header.isLast()) teamListsAsked.take();
    if (!listsTeamsOf(instanceId)) {
        g_teamInstanceList.emplace();
        g_teamInstanceListOf = instanceId;
    }
    mergePage(*g_teamInstanceList, page.header, page.team);
    if (!page.header.isLast()) return;
    teamListChanged.emit();
    teamNewsArrived.emit(TeamNews::ListEntered);
}

void transaction_TeamBattleResult(const Packet_S2C_TeamBattleResult& reply) {
    if (reply.result == InstanceFightResult::Won) costStamina(TEAM_BATTLE_STAMINA);
    ownTeamNews.battleReport = reply.report_id;
    teamNewsArrived.emit(TeamNews::Fought);
}

void transaction_AddTeamNtf(const Packet_S2C_AddTeamNtf& notice) {
    if (!g_teamInstanceList) return;
    g_teamInstanceList->push_back(notice.team);
    teamListChanged.emit();
}

void transaction_DecTeamNtf(const Packet_S2C_DecTeamNtf& notice) {
    if (!g_teamInstanceList) return;
    // A team listed twice, by a page and by a notice that crossed it, is gone in both rows.
    for (const ReportID closed : notice.team_id) {
        std::erase_if(*g_teamInstanceList, [closed](const InstanceTeamEntry& team) { return team.team_id == closed; });
    }
    teamListChanged.emit();
}

void transaction_TeamChangedNtf(const Packet_S2C_TeamChangedNtf& notice) {
    if (InstanceTeamEntry* team = findListedTeam(notice.team_id)) team->memberCount = notice.member_count;
    teamListChanged.emit();
}

// The lobby follows a refused join by its result; which team refused is kept, for a late refusal of an earlier ask.
void transaction_JoinInstanceTeamResult(const Packet_S2C_JoinInstanceTeamResult& reply) {
    if (reply.result != JoinTeamResult::Joined) ownTeamNews.refused = reply.team_id;
}

void transaction_CreateInstanceTeamResult(const Packet_S2C_CreateInstanceTeamResult& reply) {
    ownTeamNews.created = reply.team_id;
    teamNewsArrived.emit(TeamNews::Created);
}

void transaction_TeamMemberChangedNtf(const Packet_S2C_TeamMemberChangedNtf& notice) {
    ownTeamNews.members = notice.team;
    teamNewsArrived.emit(TeamNews::Members);
}

void transaction_TeamDismissNtf(const Packet_S2C_TeamDismissNtf& notice) {
    ownTeamNews.dismissed = notice.team_id;
    teamNewsArrived.emit(TeamNews::Dismissed);
}

void transaction_KickTeamMemberNtf(const Packet_S2C_KickTeamMemberNtf& notice) {
    ownTeamNews.kicked = notice;
    teamNewsArrived.emit(TeamNews::Kicked);
}

void transaction_TeamCountChangeNtf(const Packet_S2C_TeamCountChangeNtf& notice) {
    ownTeamNews.counts = notice.teams;
    teamNewsArrived.emit(TeamNews::Counts);
}

void transaction_TeamInstanceInviteInfoResult(const Packet_S2C_TeamInstanceInviteInfoResult& reply) {
    g_teamInstanceInviteInfo = reply.quota;
    teamInvitesChanged.emit();
}

// A refusal is told while the player waits for it; one that comes after the wait gave up tells nothing over the screen
// that invited, where he stayed, and is told once that screen has closed. One that answers no invitation tells nothing.
void transaction_TeamInstanceInviteFriendResult(const Packet_S2C_TeamInstanceInviteFriendResult& reply) {
    const bool waitedFor = teamInvitationsAsked.isWaiting();
    const std::optional<TeamInvitation> asked = teamInvitationsAsked.take();
    if (!asked || !(waitedFor || !isStillOpen(asked->asker))) return;
    switch (reply.result) {
        case TeamInviteResult::LevelTooLow: return showTip("challengeCopy.label.levelLimit");
        case TeamInviteResult::InTeam: return showTip("challengeCopy.label.inTeam");
        case TeamInviteResult::FriendUsedUp: return showTip("challengeCopy.label.numberLimit");
        case TeamInviteResult::QuotaUsedUp: return showTip("challengeCopy.label.inviteNumberLimit");
        case TeamInviteResult::Invited: return;
    }
}

/// These lines change colour at each full ten, one level before other names do.
Markup inviterName(const std::string& name, int innerForceLevel) {
    static const List<Color, 0> TIERS{Color::WHITE, {51, 204, 255}, {102, 255, 51}, {128, 0, 255}};
    constexpr Color BEYOND{255, 128, 0};
    const Color* color = TIERS.find(floorToInt(innerForceLevel / 10.0));
    return colored(name, color ? *color : BEYOND);
}

template <typename Notice>
void postInvitation(std::string_view key, const Notice& notice, const Markup& money = {}) {
    chatMsgNTF({.channel_id = ChatChannel::CC_SYSTEM,
                .is_html = true,
                .sender_type = ChatSender::Nobody,
                .if_lvl = notice.if_lvl,
                .innerForceRound = notice.innerForceRound,
                .message = markupText(key, "", inviterName(notice.name, notice.if_lvl), money).str()});
}

void transaction_TeamInstanceInviteDisplay(const Packet_S2C_TeamInstanceInviteDisplay& notice) {
    postInvitation("inviteFriend.label.guangbo", notice, notice.money);
}

void transaction_TeamInstanceAfterInviteDisplay(const Packet_S2C_TeamInstanceAfterInviteDisplay& notice) {
    postInvitation("inviteFriend.label.guangbo2", notice);
}

const Handlers handlers{transaction_EnterTeamInstanceResult,
                        transaction_TeamBattleResult,
                        transaction_CreateInstanceTeamResult,
                        transaction_JoinInstanceTeamResult,
                        transaction_TeamMemberChangedNtf,
                        transaction_TeamDismissNtf,
                        transaction_AddTeamNtf,
                        transaction_DecTeamNtf,
                        transaction_TeamChangedNtf,
                        transaction_KickTeamMemberNtf,
                        transaction_TeamCountChangeNtf,
                        transaction_TeamInstanceInviteInfoResult,
                        transaction_TeamInstanceInviteFriendResult,
                        transaction_TeamInstanceInviteDisplay,
                        transaction_TeamInstanceAfterInviteDisplay};

}  // namespace
}  // namespace ink
