// The lobby's frame, its list of open teams, and the ways into a team.
#include "game/screens/instances/ChallengeCopyLayer.h"

#include <utility>

#include "game/entry/Navigation.h"
#include "game/formulas/instances.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/screens/instances/TeamInstancePicker.h"
#include "game/screens/instances/TeamListPanel.h"
#include "game/screens/instances/TeamLobbyWait.h"
#include "game/state/ChatMarkup.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/TeamStore.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

void joinTeamByLink(const ChatLink& link) {
    const auto copyId = link.number("copyID||");
    const auto teamId = convert0XStrToLLStr(link.field("teamID||").value_or(""));
    if (copyId && teamId) ChallengeCopyLayer::joinTeam(*copyId, *teamId, closeScreen<ChatLayer>);
}
const ChatLinkAction joinsTeam{LinkType::InstanceTeam, LinkScope::Anywhere, joinTeamByLink};

const Entrance toTeamInstances{Destination::TeamInstances, [] { ChallengeCopyLayer::show(); }};

bool isUnlocked(const TeamCopyConfig& copy) {
    return isTeamCopyOffered(copy, roleProgress(), completedInstance);
}

}  // namespace

const ListedScreen<ChallengeCopyLayer> listed;

void ChallengeCopyLayer::show() {
    const TeamCopyConfig* latest = g_copyConfig->team.find(1);
    for (const TeamCopyConfig& copy : g_copyConfig->team) {
        if (isUnlocked(copy)) latest = &copy;
    }
    if (latest) openScreen<ChallengeCopyLayer>(*latest);
}

void ChallengeCopyLayer::joinTeam(int copyId, ReportID teamId, const std::function<void()>& onOpened) {
    const std::optional<int> position = teamCopyPosition(copyId);
    if (!position || isLayerExit<ChallengeCopyLayer>()) return;
    const TeamCopyConfig& copy = g_copyConfig->team.at(*position);
    if (!isUnlocked(copy)) return showTip("challengeCopy.label.levelLimit");
    // The lobby opens on the linked instance at once: asking first for the teams of the latest one, as a lobby opened
    // by hand does, would only have that list come in between and be replaced.
    openScreen<ChallengeCopyLayer>(copy, teamId);
    if (onOpened) onOpened();
}

ChallengeCopyLayer::ChallengeCopyLayer(const TeamCopyConfig& copy, std::optional<ReportID> linkedTeam)
    : BaseDialog("UI/instance_team_title.png"), linkedTeam(linkedTeam) {
    setTag(CHALLENGE_COPY_LAYER_TAG);
    picker = panel().add<TeamInstancePicker>([this](const TeamCopyConfig& picked) { selectCopy(picked); }).at(8, 12);
    teamList = panel().add<TeamListPanel>([this](ReportID teamId) { joinChatTeam(teamId); }).at(238, 44);
    addButtons();
    setTeamMode(TeamMode::NoTeam);
    followReplies();
    selectCopy(copy);
}

void ChallengeCopyLayer::followReplies() {
    teamListChanged.connect(*this, [this] { refreshTeamList(); });
    teamNewsArrived.connect(*this, [this](TeamNews news) {
        switch (news) {
            case TeamNews::ListEntered: return enterTeamInstanceResult();
            case TeamNews::Counts: return TeamCountChangeNtf(ownTeamNews.counts);
            case TeamNews::Created: return createTeamResult(*ownTeamNews.created);
            case TeamNews::Members: return teamMemberChangeNTF(*ownTeamNews.members);
            case TeamNews::Dismissed: return dismissTeamNTF(*ownTeamNews.dismissed);
            case TeamNews::Kicked: return kickTeamMemberNTF(*ownTeamNews.kicked);
            case TeamNews::Fought: return teamBattleResult(*ownTeamNews.battleReport);
        }
    });
    s2c_dispatch_all.listen<Packet_S2C_JoinInstanceTeamResult>(
        *this, [this](const auto& reply) { joinTeamResult(reply.result); });
}

void ChallengeCopyLayer::onExit() {
    // The server keeps the player in the lobby, and its list of teams up, until it hears that the lobby has gone,
    // whatever closed it. From then on no notice keeps the list true: a lobby opened again shows none of it.
    send(Packet_C2S_LeaveTeamInstanceNtf{});
    forgetTeamList();
}

void ChallengeCopyLayer::addButtons() {
    const auto addButton = [this](Node& parent, std::string_view key, int column, void (ChallengeCopyLayer::*act)()) {
        const auto onTap = [this, act] { (this->*act)(); };
        return Handle<Node>(parent.add<TextButton>(commonText(key), onTap, Size{72, 24}).at(352 + 77 * column, 26));
    };
    createButton = addButton(panel(), "battle.label.createTeam", 0, &ChallengeCopyLayer::createTeam);
    leaveButton = addButton(panel(), "battle.label.leaveTeam", 0, &ChallengeCopyLayer::leaveTeam);
    leaderButtons = panel().add();
    addButton(*leaderButtons, "drift.label.callplayer", -1, &ChallengeCopyLayer::callForPlayers);
    addButton(*leaderButtons, "battle.label.disbandTeam", 0, &ChallengeCopyLayer::dismissTeam);
    addButton(*leaderButtons, "battle.label.startTeam", 1, &ChallengeCopyLayer::startBattle);
}

/// The members panel goes in every case: `showTeam` builds it anew.
void ChallengeCopyLayer::setTeamMode(TeamMode mode) {
    if (membersPanel) membersPanel->removeFromParent();
    picker->setVisible(mode == TeamMode::NoTeam);
    createButton->setVisible(mode == TeamMode::NoTeam);
    leaderButtons->setVisible(mode == TeamMode::Leader);
    leaveButton->setVisible(mode == TeamMode::Member);
}

void ChallengeCopyLayer::selectCopy(const TeamCopyConfig& copy) {
    data = &copy;
    picker->mark(copy);
    if (askForTeams(copy.id)) waitFor<Packet_S2C_EnterTeamInstanceResult>();
}

// The teams of an instance that the player has left for another, answered late, are not this one's.
void ChallengeCopyLayer::refreshTeamList() {
    if (!listsTeamsOf(data->id)) return;
    teamList->setHeading(data->Name);
    teamList->showTeams(*g_teamInstanceList, team_id);
    picker->setTeamCount(data->id, static_cast<int>(g_teamInstanceList->size()));
}

void ChallengeCopyLayer::enterTeamInstanceResult() {
    if (!listsTeamsOf(data->id)) return;
    if (const auto linked = std::exchange(linkedTeam, std::nullopt)) joinChatTeam(*linked);
}

void ChallengeCopyLayer::TeamCountChangeNtf(const std::vector<InstanceTeamCount>& changes) {
    for (const InstanceTeamCount& change : changes) picker->setTeamCount(change.instance_id, change.count);
}

void ChallengeCopyLayer::createTeam() {
    if (checkStaminaIsNotEnough(TEAM_BATTLE_STAMINA)) return showTip("battle.label.staminaTip");
    action = TeamMode::Leader;
    sendForTeam(Packet_C2S_CreateInstanceTeam{.instance_id = data->id, .join_condition = TeamJoinCondition::Anyone});
}

void ChallengeCopyLayer::createTeamResult(ReportID teamId) {
    team_id = teamId;
    if (leftTeam == team_id) leftTeam.reset();
}

void ChallengeCopyLayer::joinChatTeam(ReportID teamId) {
    if (teamMember) return showTip("battle.label.inTeamTip");
    if (const auto obstacle = obstacleToJoining(teamId)) return showTip(*obstacle);
    action = TeamMode::Member;
    team_id = teamId;
    if (leftTeam == team_id) leftTeam.reset();
    joinWaitEnds = Clock::now() + REPLY_TIMEOUT;
    sendForTeam(Packet_C2S_JoinInstanceTeam{.instance_id = data->id, .team_id = teamId});
}

void ChallengeCopyLayer::joinTeamResult(JoinTeamResult result) {
    if (result == JoinTeamResult::Joined) return;
    // A refused team is not the player's: kept, it would hide that team's join button for as long as the lobby is
    // open, and the player could not try again once it has room. A late refusal of a team asked for before the
    // wait gave up leaves the team asked for since alone.
    if (!teamMember && team_id == ownTeamNews.refused) team_id.reset();
    refreshTeamList();
    // Only a refusal that the player still waits for tells him why: one that comes once his wait gave up, or that no
    // ask of this lobby made, is kept without a word over the lobby he stayed in.
    if (Clock::now() >= joinWaitEnds) return;
    const bool hasText = result > JoinTeamResult::Joined && result <= JoinTeamResult::LastRefusal;
    if (!hasText) return showTip("common.label.unknowError");
    showTipText(numberedText("TEAM_ERROR_", static_cast<int>(result)));
}

}  // namespace ink
