// The lobby's teams: the river's list, the members of the picked or own team, and what can be done with them.
#include <algorithm>

#include <fmt/format.h>

#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/drift/DriftWarLayer.h"
#include "game/state/ChatMarkup.h"
#include "game/state/Cooldowns.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_driftwar.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/NameButton.h"
#include "game/toolkit/Requests.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr double ROW_HEIGHT = 30, ROW_WIDTH = 150;
constexpr Size HEAD{24, 24};
constexpr std::size_t ROWS_SHOWN = 7;
constexpr double MEMBER_ROW = 28;
constexpr double SECONDS_BETWEEN_CALLS = 5;

/// The time of the last call for players; it outlasts the lobby.
double lastCallTime = -SECONDS_BETWEEN_CALLS;

}  // namespace

bool DriftWarLayer::leads() const {
    return leadsDriftTeam();
}

/// The river's teams from the top down, each by its leader; the own team is marked.
void DriftWarLayer::refreshTeams() {
    Node& rows = teamRows->content();
    rows.removeAllChildren();
    // Every team has its row: more than the view shows scroll into it.
    const std::size_t count = driftData.teams.size();
    teamRows->setContentSize({ROW_WIDTH, ROW_HEIGHT * static_cast<double>(std::max(count, ROWS_SHOWN))});
    std::size_t row = 0;
    for (const DriftTeamInfo& team : driftData.teams) {
        const double y = ROW_HEIGHT * static_cast<double>(std::max(count, ROWS_SHOWN) - 1 - row++);
        auto& line = rows.add<Button>(Size{ROW_WIDTH, ROW_HEIGHT - 2}, [this, id = team.team_id] { pickTeam(id); })
                         .anchored(Anchor::BottomLeft)
                         .at(0, y);
        line.setEnabled(!leads());
        const bool picked = team.team_id == driftPickedTeam || (driftTeam && team.team_id == driftTeam->team_id);
        line.add<DynamicSprite>(picked ? "UI/drift_row_2.png" : "UI/drift_row_1.png")
            .sized(ROW_WIDTH, ROW_HEIGHT - 2)
            .at(ROW_WIDTH / 2, (ROW_HEIGHT - 2) / 2);
        // The leader's head, then the leader's name.
        line.add<DynamicSprite>(fmt::format("HeroHeads/{}.png", roleHeadPicture(team.teamer.hero_id)))
            .sized(HEAD.width, HEAD.height)
            .at(4 + HEAD.width / 2, (ROW_HEIGHT - 2) / 2);
        line.add<NameButton>(team.teamer.name, team.teamer.inner_fc_value, team.teamer.innerforce_round, 62, [] {})
            .anchored(Anchor::Left)
            .at(8 + HEAD.width, 14)
            .setTouchEnabled(false);
        line.add<Label>(fmt::format("LV.{}", team.teamer.level), 9, Color::YELLOW).at(104, 14);
        const Color fill = team.member_count >= DRIFT_TEAM_FULL ? Color::RED : Color::GREEN;
        line.add<Label>(fmt::format("{}/{}", team.member_count, DRIFT_TEAM_FULL), 9, fill).at(134, 14);
    }
    createButton->setVisible(!isInTeam());
    joinButton->setVisible(!isInTeam() && !driftPickedTeam.empty());
    quickButton->setVisible(!isInTeam());
}

/// The members of the own team, or of the one picked; the buttons follow what the player is in it.
void DriftWarLayer::refreshMembers() {
    memberRows->removeAllChildren();
    const std::vector<DriftTeamMember>* members = nullptr;
    if (driftTeam) {
        members = &driftTeam->members;
    } else if (driftQueriedTeam && driftQueriedTeam->team_id == driftPickedTeam) {
        members = &driftQueriedTeam->members;
    }
    for (std::size_t index = 0; members && index < std::min<std::size_t>(members->size(), DRIFT_TEAM_FULL); ++index) {
        const DriftTeamMember& member = (*members)[index];
        const double y = MEMBER_ROW * static_cast<double>(DRIFT_TEAM_FULL - 1 - index);
        auto& line = memberRows
                         ->add<Button>(Size{150, MEMBER_ROW - 2},
                                       [this, id = member.role_id] {
                                           pickedMember = id;
                                           refreshMembers();
                                       })
                         .anchored(Anchor::BottomLeft)
                         .at(0, y);
        line.add<DynamicSprite>(member.role_id == pickedMember ? "UI/drift_row_2.png" : "UI/drift_row_1.png")
            .sized(150, MEMBER_ROW - 2)
            .at(75, (MEMBER_ROW - 2) / 2);
        line.add<NameButton>(member.name, member.inner_fc_value, member.innerforce_round, 90, [] {})
            .anchored(Anchor::Left)
            .at(6, 13)
            .setTouchEnabled(false);
        line.add<Label>(fmt::format("LV.{}", member.level), 9, Color::YELLOW).at(124, 13);
    }
    const bool leader = leads(), member = isInTeam() && !leader;
    goButton->setVisible(leader);
    callButton->setVisible(leader);
    kickButton->setVisible(leader);
    leaveButton->setVisible(leader || member);
    autoGo->setVisible(leader);
    autoGoLabel->setVisible(leader);
    createButton->setVisible(!isInTeam());
    joinButton->setVisible(!isInTeam() && !driftPickedTeam.empty());
    quickButton->setVisible(!isInTeam());
}

void DriftWarLayer::pickTeam(const std::string& teamId) {
    if (isInTeam()) return;
    driftPickedTeam = teamId;
    pickedMember = 0;
    refreshTeams();
    refreshMembers();
    send(Packet_C2S_DriftWarQueryTeamInfo{PaddedTeamId{teamId}});
}

void DriftWarLayer::createTeam() {
    if (isInTeam()) return;
    sendAndWait<Packet_S2C_DriftWarCreateTeamResult>(Packet_C2S_DriftWarCreateTeam{});
}

void DriftWarLayer::joinPicked() {
    if (isInTeam() || driftPickedTeam.empty()) return;
    sendAndWait<Packet_S2C_DriftWarJoinTeamResult>(Packet_C2S_DriftWarJoinTeam{PaddedTeamId{driftPickedTeam}});
}

void DriftWarLayer::quickMatch() {
    if (isInTeam()) return;
    const auto open = std::ranges::find_if(
        driftData.teams, [](const DriftTeamInfo& team) { return team.member_count < DRIFT_TEAM_FULL; });
    if (open == driftData.teams.end()) return createTeam();
    sendAndWait<Packet_S2C_DriftWarJoinTeamResult>(Packet_C2S_DriftWarJoinTeam{PaddedTeamId{open->team_id}});
}

void DriftWarLayer::leaveTeam() {
    if (!isInTeam()) return;
    sendAndWait<Packet_S2C_DriftWarLeaveTeamResult>(Packet_C2S_DriftWarLeaveTeam{});
}

void DriftWarLayer::kickPicked() {
    if (!leads() || pickedMember == 0 || pickedMember == g_leadHero.roleid) return;
    const auto& members = driftTeam->members;
    const auto found = std::ranges::find(members, pickedMember, &DriftTeamMember::role_id);
    if (found == members.end() || !driftRequests.kicking.begin(pickedMember)) return;
    sendAndWait<Packet_S2C_DriftWarKickOutResult>(
        Packet_C2S_DriftWarKickOut{.server_id = found->server_id, .member_id = pickedMember});
}

/// The leader's go; a start-when-full asks for it whoever holds the choice, and the server answers who may.
void DriftWarLayer::setOff() {
    if (!isInTeam() || !driftRequests.readying.begin(true)) return;
    sendAndWait<Packet_S2C_DriftWarReadyResult>(Packet_C2S_DriftWarReady{});
    guideOn(GUIDE_SET_OFF);
}

void DriftWarLayer::callForPlayers() {
    guideOn(GUIDE_CALL_PLAYERS);
    if (!leads()) return;
    if (Clock::seconds() - lastCallTime < SECONDS_BETWEEN_CALLS) return showTip("common.label.chatFastTip");
    lastCallTime = Clock::seconds();
    const int members = static_cast<int>(driftTeam->members.size());
    if (members >= DRIFT_TEAM_FULL || !sceneId) return;
    const DriftCourse& course = g_drift->courses.at(*sceneId);
    ChatLayer::callPlayer(markupText("drift.label.hujiao", "",
                                     fmt::format("Lv{}~{}", course.xmlLevelDown, course.xmlLevelUp), course.xmlName,
                                     DRIFT_TEAM_FULL - members, *sceneId, course.xmlLevelDown, driftTeam->team_id));
}

}  // namespace ink
