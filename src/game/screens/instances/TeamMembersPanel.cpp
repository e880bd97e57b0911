/*
 * Builds the rows of the player's team from one snapshot: a member, with a kick button where the
 * leader may use it, or an invite button in an empty place. The constructor does all of this and
 * no method updates the rows, so a changed team needs a new panel. Kicks and swaps go out through
 * sendForTeam and change nothing here themselves.
 */
#include "game/screens/instances/TeamMembersPanel.h"

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/screens/friends/InviteFriendLayer.h"
#include "game/screens/instances/TeamLobbyWait.h"
#include "game/state/RoleStore.h"
#include "game/state/TeamStore.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/BadgedName.h"
#include "game/toolkit/CheckBox.h"
#include "game/toolkit/Requests.h"

namespace ink {
namespace {

constexpr Size ROW{194, 56};
constexpr double ROW_PITCH = 60;
constexpr Point FIRST_ROW{6, 250};

void describeMember(Node& row, const InstanceTeamMember& member) {
    row.add<DynamicSprite>(fmt::format("HeroHeads/{}.png", roleHeadPicture(member.hero_id))).sized(40, 40).at(32, 28);
    if (member.isFriend()) row.add<DynamicSprite>("UI/ui_4_180.png").at(11, 45);
    row.add<BadgedName>(member.name, member.if_lvl, member.innerForceRound, 128).at(58, 40);
    row.add<Label>(fmt::format("LV.{}", member.level), 10, TEXT_HEADING).anchored(Anchor::Left).at(58, 18);
}

void addKickButton(Node& row, std::int64_t roleId) {
    // The id is copied because the member list lives no longer than the constructor.
    const auto kick = [roleId] { sendForTeam(Packet_C2S_KickMemberNtf{roleId}); };
    row.add<TextButton>(commonText("battle.label.kick"), kick, Size{52, 22}).at(ROW.width - 33, 18);
}

void addInviteButton(Node& row, int minimumLevel) {
    const auto invite = [minimumLevel] { InviteFriendLayer::showWithQuotaAsked(minimumLevel); };
    row.add<TextButton>(commonText("battle.label.invite"), invite).at(ROW.center());
}

void addSwapButton(Node& panel, const Packet_C2S_SwapMemberPosNtf& request) {
    const auto swap = [request] { sendForTeam(request); };
    // The y is 250 + 2 - 120 = 132, the middle of the gap between the second row, which ends at
    // 134, and the third, which starts at 130.
    panel.add<PictureButton>(buttonPair("UI/instance_swap"), Size{22, 22}, swap)
        .at(FIRST_ROW + Point{ROW.width + 12, 2 - 2 * ROW_PITCH});
}

}  // namespace

TeamMembersPanel::TeamMembersPanel(Size size, const InstanceTeamMembers& team, bool isLeader, int minimumLevel)
    : HeadedWell(size, commonText("challengeCopy.label.members")) {
    const List<InstanceTeamMember, 0> members = team.members;
    const InstanceTeamEntry* listed = findListedTeam(team.team_id);
    // In a team that is not listed every member may invite; in a listed one, the player whose name
    // it bears.
    const bool mayInvite = !listed || listed->name == g_leadHero.rolename;

    for (int place = 0; place < MAX_TEAM_MEMBER; ++place) {
        Node& row = addRowPlate(*this, ROW, FIRST_ROW - Point{0, place * ROW_PITCH});
        if (const InstanceTeamMember* member = members.find(place)) {
            describeMember(row, *member);
            if (isLeader && member->role_id != g_leadHero.roleid) addKickButton(row, member->role_id);
        } else if (mayInvite) {
            addInviteButton(row, minimumLevel);
        }
    }
    // The member in the first place takes no part in the swap. The full team ensures that both
    // other places have somebody to name.
    if (members.size() == MAX_TEAM_MEMBER) addSwapButton(*this, {members.at(1).role_id, members.at(2).role_id});
    if (isLeader) addSwitches();
}

void TeamMembersPanel::addSwitches() {
    const auto addSwitch = [this](std::string_view key, bool& setting, double y) {
        // The handler refers to the setting itself, not to the parameter, so the setting must
        // outlive the check box.
        add<CheckBox>(
            commonText(key), setting, [&setting](bool on) { setting = on; }, 186)
            .at(20, y);
    };
    addSwitch("battle.label.teamAutoFight", isAutoStartFight, 52);
    addSwitch("TEAM_COPY_13", isAutoCreate, 24);
}

}  // namespace ink
