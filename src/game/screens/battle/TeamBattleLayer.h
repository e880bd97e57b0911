#pragma once

#include "game/screens/battle/BattleViewer.h"

namespace ink {

class TeamMemberRow;
struct TeamFight;

/// Shows the fights of a team one after the other, under the two rows of its members.
class TeamBattleLayer : public BattleViewer {
public:
    /// Fetches the team's report and those of its fights, and plays them over the running scene. The win popup shows
    /// the boxes of `passGateReward`.
    static void loadTeamReport(ReportRequest request);

    TeamBattleLayer(ReportRequest asked, std::shared_ptr<const TeamFight> reports);

private:
    void play() override;
    void showResult() override;
    void playFight(std::size_t index);
    void endFight();

    std::shared_ptr<const TeamFight> team;
    std::size_t current = 0;
    Handle<TeamMemberRow> attackers, defenders;
};

}  // namespace ink
