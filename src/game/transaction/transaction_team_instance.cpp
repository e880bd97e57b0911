#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/screens/friends/InviteFriendLayer.h"
#include "game/screens/instances/ChallengeCopyLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/RoleStore.h"
#include "game/state/TeamInvites.h"
#include "game/state/TeamStore.h"
#include "platform/base/List.h"

namespace ink {
namespace {

/// Most of the team traffic only matters to an open lobby.
template <auto operation, typename Message>
void toLobby(const Message& message) {
    if (auto* lobby = findOpen<ChallengeCopyLayer>()) (lobby->*operation)(message);
}

void transaction_EnterTeamInstanceResult(const Packet_S2C_EnterTeamInstanceResult& page) {
    if (!g_teamInstanceList) g_teamInstanceList.emplace();
    mergePage(*g_teamInstanceList, page.header, page.team);
    if (!page.header.isLast()) return;
    ProgressHUD::close();
    toLobby<&ChallengeCopyLayer::enterTeamInstanceResult>(page);
}

void transaction_TeamBattleResult(const Packet_S2C_TeamBattleResult& reply) {
    if (reply.result == InstanceFightResult::Won) costStamina(TEAM_BATTLE_STAMINA);
    toLobby<&ChallengeCopyLayer::teamBattleResult>(reply);
}

void transaction_CreateInstanceTeamResult(const Packet_S2C_CreateInstanceTeamResult& reply) {
    toLobby<&ChallengeCopyLayer::createTeamResult>(reply);
}

void transaction_JoinInstanceTeamResult(const Packet_S2C_JoinInstanceTeamResult& reply) {
    toLobby<&ChallengeCopyLayer::joinTeamResult>(reply);
}

void transaction_TeamMemberChangedNtf(const Packet_S2C_TeamMemberChangedNtf& notice) {
    toLobby<&ChallengeCopyLayer::teamMemberChangeNTF>(notice);
}

void transaction_TeamDismissNtf(const Packet_S2C_TeamDismissNtf& notice) {
    toLobby<&ChallengeCopyLayer::dismissTeamNTF>(notice);
}

void transaction_AddTeamNtf(const Packet_S2C_AddTeamNtf& notice) {
    toLobby<&ChallengeCopyLayer::addTeamNTF>(notice);
}

void transaction_DecTeamNtf(const Packet_S2C_DecTeamNtf& notice) {
    toLobby<&ChallengeCopyLayer::decTeamNTF>(notice);
}

void transaction_TeamChangedNtf(const Packet_S2C_TeamChangedNtf& notice) {
    toLobby<&ChallengeCopyLayer::teamChangeNTF>(notice);
}

void transaction_KickTeamMemberNtf(const Packet_S2C_KickTeamMemberNtf& notice) {
    toLobby<&ChallengeCopyLayer::kickTeamMemberNTF>(notice);
}

void transaction_TeamCountChangeNtf(const Packet_S2C_TeamCountChangeNtf& notice) {
    toLobby<&ChallengeCopyLayer::TeamCountChangeNtf>(notice);
}

void transaction_TeamInstanceInviteInfoResult(const Packet_S2C_TeamInstanceInviteInfoResult& reply) {
    g_teamInstanceInviteInfo = reply.quota;
    if (auto* picker = findOpen<InviteFriendLayer>()) picker->updateRestInvite();
}

void transaction_TeamInstanceInviteFriendResult(const Packet_S2C_TeamInstanceInviteFriendResult& reply) {
    ProgressHUD::close();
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
    chatMsgNTF({.channel_id = ChatChannel::System,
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
