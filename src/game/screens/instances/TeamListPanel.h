#pragma once

#include "game/protocol/InstanceRecords.h"
#include "game/screens/instances/InstanceWidgets.h"

namespace ink {

class ScrollView;

/// The open teams of the selected instance.
class TeamListPanel : public HeadedWell {
public:
    explicit TeamListPanel(std::function<void(ReportID)> onJoin);

    /// The player's own team has no join button.
    void showTeams(const std::vector<InstanceTeamEntry>& teams, std::optional<ReportID> ownTeam);

private:
    std::function<void(ReportID)> onJoin;
    Handle<ScrollView> list;
    Handle<Node> noTeams;
};

}  // namespace ink
