#pragma once

#include <map>
#include <string_view>

#include "game/state/DriftStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class Label;
class ScrollView;
class TextButton;

/// The lobby of the drift war, in a scene of its own: the player picks a river, sees its teams, makes or joins a team
/// of three, and its leader sets off. It also counts the runs that still pay and sells more of them.
class DriftWarLayer : public ModalScreen {
public:
    /// The guide's steps that lead through the lobby: in from the daily events, the first river, a new team, the call
    /// for players and the start.
    static constexpr int GUIDE_ENTER_DRIFT = 801, GUIDE_PICK_RIVER = 802, GUIDE_CREATE_TEAM = 803,
                         GUIDE_CALL_PLAYERS = 804, GUIDE_SET_OFF = 805;

    /// Asks for the chosen river, or the highest that the role has reached.
    static void enter();
    /// Opens the lobby on that river, and joins the team if it has room once the river's teams have come.
    static void joinTeam(int sceneId, std::string_view teamId);

    DriftWarLayer();

    /// Leaves for the map, as the back button does.
    void close() override;

    /// The number of teams on a river's tile: the shown river's own list, the others' last count since the lobby
    /// opened.
    int teamCountOf(int scene) const;
    /// The shown river's teams.
    const Node& teamList() const;

protected:
    void onEnter() override;

private:
    /// The guide's bubble of the current step, by the control that the step asks for.
    void showGuide();
    /// The heroes, the chat and the heart methods.
    void addShortcuts();
    void guideOn(int step);

    // The rivers
    void addSceneColumn();
    void refreshSceneColumn();
    void selectScene(int scene);
    void showDetailReward();

    // The teams of the river, and the own team
    void refreshTeams();
    void refreshMembers();
    void refreshTeamButtons();
    void pickTeam(const std::string& teamId);
    void createTeam();
    void joinPicked();
    /// Joins the first team with room, or makes one when there is none.
    void quickMatch();
    void leaveTeam();
    void kickPicked();
    void setOff();
    void callForPlayers();

    /// The river's reward item, whose description a tap opens.
    void refreshReward();

    // The runs that pay
    void refreshIncome();
    void buyIncome();

    bool leads() const;
    bool isInTeam() const { return driftTeam.has_value(); }

    Handle<ScrollView> sceneColumn;
    Handle<Node> memberRows, rewardNode;
    /// The river's teams; more than it shows at once scroll.
    Handle<ScrollView> teamRows;
    Handle<Label> incomeCount, incomeRate, noIncome;
    Handle<Node> autoGo, autoGoLabel;
    Handle<TextButton> createButton, joinButton, quickButton, leaveButton, kickButton, goButton, callButton;
    /// The other rivers' team counts that notices told while the lobby is up.
    std::map<int, int> sceneTeamNum;
    /// The member picked among those shown.
    std::int64_t pickedMember = 0;
};

}  // namespace ink
