#pragma once

#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/toolkit/Window.h"

namespace ink {

class TeamInstancePicker;
class TeamListPanel;
struct TeamCopyConfig;

/// The lobby of the team instances: the player creates or joins a team of three, and its leader starts the battle.
class ChallengeCopyLayer : public BaseDialog {
public:
    /// Opens it on the last instance that is open to the player.
    static void show();
    /// Follows a team link. `onOpened` runs when the lobby opens on that team's instance.
    static void joinTeam(int copyId, ReportID teamId, const std::function<void()>& onOpened);

    /// It asks to join `linkedTeam` when the list of teams has arrived.
    explicit ChallengeCopyLayer(const TeamCopyConfig& copy, std::optional<ReportID> linkedTeam = {});

private:
    void followReplies();
    void enterTeamInstanceResult();
    void TeamCountChangeNtf(const std::vector<InstanceTeamCount>& changes);
    void createTeamResult(ReportID teamId);
    void joinTeamResult(JoinTeamResult result);
    void teamMemberChangeNTF(const InstanceTeamMembers& team);
    void dismissTeamNTF(ReportID teamId);
    void kickTeamMemberNTF(const Packet_S2C_KickTeamMemberNtf& notice);
    void teamBattleResult(ReportID report);

    enum class TeamMode { NoTeam, Leader, Member };

    void onExit() override;
    void addButtons();
    void setTeamMode(TeamMode mode);

    // The open teams
    void selectCopy(const TeamCopyConfig& copy);
    void refreshTeamList();
    void createTeam();
    void joinChatTeam(ReportID teamId);

    // The player's own team
    void showTeam(InstanceTeamMembers team);
    void forgetTeam();
    void startBattle();
    void dismissTeam();
    void leaveTeam();
    void callForPlayers();
    void regroup(bool hasWon);

    const TeamCopyConfig* data = nullptr;
    std::optional<ReportID> linkedTeam;
    /// The player's team, or the one that the player has asked to join.
    std::optional<ReportID> team_id;
    /// Notices about it may still be on their way.
    std::optional<ReportID> leftTeam;
    std::optional<InstanceTeamMembers> teamMember;
    /// What the last request to create or to join makes of the player. Each lobby starts with none: leaving the lobby
    /// leaves its team, so a member notice that no request of this lobby led to is of no team the player is in.
    TeamMode action = TeamMode::NoTeam;
    /// Until when the player waits for the answer to his last ask to join a team.
    double joinWaitEnds = 0;
    Countdown callCD;

    Handle<TeamInstancePicker> picker;
    Handle<TeamListPanel> teamList;
    Handle<Node> membersPanel, createButton, leaderButtons, leaveButton;
};

}  // namespace ink
