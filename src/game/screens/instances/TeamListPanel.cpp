/*
 * Lists teams with their level, name and member count, and with a join button that hands the
 * team's id to onJoin. showTeams rebuilds the rows from the entries it is given, and the panel
 * keeps no team data apart from its widgets, so a change shows after the next call.
 */
#include "game/screens/instances/TeamListPanel.h"

#include <fmt/format.h>

#include "game/state/RoleStore.h"
#include "game/state/TeamStore.h"
#include "game/toolkit/BadgedName.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size WELL{228, 242};
constexpr Size LIST{218, 214};
constexpr Size ROW{LIST.width, 40};
constexpr double ROW_PITCH = 42;

void describeTeam(Node& row, const InstanceTeamEntry& team) {
    row.add<Label>(fmt::format("LV.{}", team.level), 10, TEXT_HEADING).anchored(Anchor::Left).at(8, 28).fitted(36);
    row.add<BadgedName>(team.name, team.if_lvl, team.innerForceRound, 108).at(48, 28);
    const Label& heading = row.add<Label>(commonText("battle.label.curMemberCount"), 10, TEXT_DESCRIPTION)
                               .anchored(Anchor::Left)
                               .at(8, 12)
                               .fitted(110);
    row.add<Label>(fmt::format("{}/{}", team.memberCount, MAX_TEAM_MEMBER), 10, TEXT_PLAIN)
        .anchored(Anchor::Left)
        .at(heading.bounds().right() + 3, 12);
}

}  // namespace

TeamListPanel::TeamListPanel(std::function<void(ReportID)> onJoin) : HeadedWell(WELL, ""), onJoin(std::move(onJoin)) {
    list = add<ScrollView>(LIST).at(5, 5);
    noTeams = add<DynamicSprite>("UI/368.png").at(WELL.center()).visible(false);
}

void TeamListPanel::showTeams(const std::vector<InstanceTeamEntry>& teams, std::optional<ReportID> ownTeam) {
    noTeams->setVisible(teams.empty());
    list->content().removeAllChildren();
    // At least the list's own height, so that a few rows still hang from the top: 3 teams need 126
    // but get 214, while 6 teams get 252.
    double top = std::max(LIST.height, std::ssize(teams) * ROW_PITCH);
    list->setContentSize({LIST.width, top});
    for (const InstanceTeamEntry& team : teams) {
        Node& row = addRowPlate(list->content(), ROW, {0, top});
        top -= ROW_PITCH;
        describeTeam(row, team);
        // Either match marks the own team; an empty ownTeam equals no id, and the name alone then
        // decides.
        if (team.name == g_leadHero.rolename || team.team_id == ownTeam) continue;
        row.add<TextButton>(
               commonText("common.label.join"), [this, id = team.team_id] { onJoin(id); }, Size{52, 22})
            .at(ROW.width - 32, ROW.height / 2);
    }
}

}  // namespace ink
