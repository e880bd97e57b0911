#pragma once

#include "game/protocol/BattleReport.h"
#include "platform/engine/Node.h"

namespace ink {

/// One side of a team fight along the top of the screen. The member who is fighting stands out.
class TeamMemberRow : public Node {
public:
    TeamMemberRow(BattleSide side, const std::vector<PKMemberInfo>& members);

    /// Marks the member who was fighting, and calls up the next.
    void defeatCurrent();

private:
    void addMember(const PKMemberInfo& member, const std::string& head, double x);
    void enlargeCurrent();

    std::vector<Handle<Node>> boxes;
    std::size_t current = 0;
};

}  // namespace ink
