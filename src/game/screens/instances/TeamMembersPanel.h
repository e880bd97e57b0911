#pragma once

#include "game/protocol/InstanceRecords.h"
#include "game/screens/instances/InstanceWidgets.h"

namespace ink {

/// The three places of the player's team, with what the player may do about them.
class TeamMembersPanel : public HeadedWell {
public:
    /// Friends need `minimumLevel` to be invited.
    TeamMembersPanel(Size size, const InstanceTeamMembers& team, bool isLeader, int minimumLevel);

private:
    void addSwitches();
};

}  // namespace ink
