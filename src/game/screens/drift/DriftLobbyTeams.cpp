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
#include "platform/base/Utf8.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr double ROW_HEIGHT = 76, ROW_WIDTH = 150;
/// A row's button, a little short of its place.
constexpr Size ROW{ROW_WIDTH, ROW_HEIGHT - 2};
constexpr const char *TEAM_ROW = "UI/drift_team_1.png", *TEAM_ROW_PRESSED = "UI/drift_team_2.png",
                     *TEAM_ROW_CHOSEN = "UI/drift_team_3.png";
constexpr Size HEAD{44, 44};
constexpr Size COUNT_DIGIT{13, 18};
/// Three teams show at once; more scroll.
constexpr std::size_t ROWS_SHOWN = 3;
/// A member's frame, side by side from the left.
constexpr Size MEMBER_FRAME{46, 88};
constexpr double MEMBER_STEP = 52;
constexpr Size FIGURE{40, 56};
constexpr const char *MEMBER_FRAME_NORMAL = "UI/drift_member_1.png", *MEMBER_FRAME_CHOSEN = "UI/drift_member_2.png";
/// A member's name plate holds this many characters; a longer name ends in a point after them.
constexpr int PLATE_CHARACTERS = 2;
constexpr double SECONDS_BETWEEN_CALLS = 5;

/// The time of the last call for players; it outlasts the lobby.
double lastCallTime = -SECONDS_BETWEEN_CALLS;

/// The member count as its digit; none is the picture of 0, the tenth.
std::string memberCountPicture(int members) {
    return fmt::format("UI/147_{}.png", members <= 0 ? 10 : std::min(members, 9));
}

std::string plateName(std::string_view name) {
    if (ink_stringLength(name) <= PLATE_CHARACTERS) return std::string(name);
    return ink_subString(name, 0, PLATE_CHARACTERS) + ".";
}

}  // namespace

bool DriftWarLayer::leads() const {
    return leadsDriftTeam();
}

/// The river's teams from the top down, each by its leader; the picked or own team is marked.
void DriftWarLayer::refreshTeams() {
    Node& rows = teamRows->content();
    rows.removeAllChildren();
    // Every team has its row: more than the view shows scroll into it.
    const std::size_t count = driftData.teams.size();
    teamRows->setContentSize({ROW_WIDTH, ROW_HEIGHT * static_cast<double>(std::max(count, ROWS_SHOWN))});
    std::size_t row = 0;
    for (const DriftTeamInfo& team : driftData.teams) {
        const double y = ROW_HEIGHT * static_cast<double>(std::max(count, ROWS_SHOWN) - 1 - row++);
        // In a team, its own row is the one chosen, not the one looked at before.
        const bool picked = driftTeam ? team.team_id == driftTeam->team_id : team.team_id == driftPickedTeam;
        const ButtonArt art =
            picked ? ButtonArt{TEAM_ROW_CHOSEN, TEAM_ROW_CHOSEN} : ButtonArt{TEAM_ROW, TEAM_ROW_PRESSED};
        auto& line = rows.add<PictureButton>(art, ROW, [this, id = team.team_id] { pickTeam(id); })
                         .anchored(Anchor::BottomLeft)
                         .at(0, y);
        // Out of action while the player leads, a row keeps its looks: the own team's stays the chosen one, not greyed.
        line.setTouchEnabled(!leads());
        // The leader's head, then the leader's name over the level, and the members as a digit.
        line.add<DynamicSprite>(fmt::format("HeroHeads/{}.png", roleHeadPicture(team.teamer.hero_id)))
            .sized(HEAD)
            .at(8 + HEAD.width / 2, ROW.height / 2);
        line.add<NameButton>(team.teamer.name, team.teamer.inner_fc_value, team.teamer.innerforce_round, 64, [] {})
            .anchored(Anchor::Left)
            .at(14 + HEAD.width, ROW.height / 2 + 11)
            .setTouchEnabled(false);
        line.add<Label>(fmt::format("LV.{}", team.teamer.level), 9, Color::YELLOW)
            .anchored(Anchor::Left)
            .at(14 + HEAD.width, ROW.height / 2 - 11);
        line.add<DynamicSprite>(memberCountPicture(team.member_count))
            .sized(COUNT_DIGIT)
            .at(ROW.width - 16, ROW.height / 2);
    }
    refreshTeamButtons();
}

/// Make and quick match are out of action while the player is in a team, also after the river's answer refreshes the
/// lobby around it: a team of one's own cannot be made or matched from inside another. Join is for a team picked, not
/// joined.
void DriftWarLayer::refreshTeamButtons() {
    createButton->setEnabled(!isInTeam());
    quickButton->setEnabled(!isInTeam());
    joinButton->setVisible(!isInTeam() && !driftPickedTeam.empty());
}

/// The three places of the own team, or of the one picked, from the left; the buttons follow what the player is in it.
void DriftWarLayer::refreshMembers() {
    memberRows->removeAllChildren();
    const std::vector<DriftTeamMember>* members = nullptr;
    if (driftTeam) {
        members = &driftTeam->members;
    } else if (driftQueriedTeam && driftQueriedTeam->team_id == driftPickedTeam) {
        members = &driftQueriedTeam->members;
    }
    for (std::size_t index = 0; index < DRIFT_TEAM_FULL; ++index) {
        const Point at{MEMBER_FRAME.width / 2 + static_cast<double>(index) * MEMBER_STEP, MEMBER_FRAME.height / 2};
        if (!members || index >= members->size()) {
            memberRows->add<DynamicSprite>(MEMBER_FRAME_NORMAL).sized(MEMBER_FRAME).at(at);
            continue;
        }
        const DriftTeamMember& member = (*members)[index];
        const bool chosen = member.role_id == pickedMember;
        const ButtonArt art = chosen ? ButtonArt{MEMBER_FRAME_CHOSEN, MEMBER_FRAME_CHOSEN}
                                     : ButtonArt{MEMBER_FRAME_NORMAL, MEMBER_FRAME_CHOSEN};
        auto& frame = memberRows->add<PictureButton>(art, MEMBER_FRAME, [this, id = member.role_id] {
            pickedMember = id;
            refreshMembers();
        });
        frame.at(at);
        frame.add<DynamicSprite>(fmt::format("Body/{}_1.png", roleHeadPicture(member.hero_id)))
            .sized(FIGURE)
            .at(MEMBER_FRAME.width / 2, MEMBER_FRAME.height - 4 - FIGURE.height / 2);
        frame
            .add<NameButton>(
                plateName(member.name), member.inner_fc_value, member.innerforce_round, MEMBER_FRAME.width - 2, [] {},
                9)
            .anchored(Anchor::Center)
            .at(MEMBER_FRAME.width / 2, 20)
            .setTouchEnabled(false);
        frame.add<Label>(fmt::format("LV.{}", member.level), 8, Color::YELLOW).at(MEMBER_FRAME.width / 2, 8);
    }
    const bool leader = leads(), member = isInTeam() && !leader;
    goButton->setVisible(leader);
    callButton->setVisible(leader);
    kickButton->setVisible(leader);
    leaveButton->setVisible(leader || member);
    autoGo->setVisible(leader);
    autoGoLabel->setVisible(leader);
    refreshTeamButtons();
}

void DriftWarLayer::pickTeam(const std::string& teamId) {
    // A member's rows stay usable but pick nothing: the panel and the leave go on holding the own team, which another
    // team's members would replace.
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
    if (!isInTeam() || !driftRequests.readying.begin(Asker(*this))) return;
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
