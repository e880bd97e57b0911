#pragma once

#include "game/protocol/protocol_s2c_arena.h"
#include "platform/engine/Node.h"

namespace ink {

class ScrollView;

/// The arena's top fights above and the player's own fights below, a line each: who fought whom and how it ended,
/// with a link that plays the fight and one that posts it to chat.
class ArenaReports : public Node {
public:
    static constexpr double LINE_PITCH = 16;
    static constexpr double WIDTH = 338;

    ArenaReports();

    void show(const ArenaInfo& info);
    void addFirstFight(const ArenaFirstReport& report);
    void addOwnFight(const ArenaPKReport& report);

private:
    Node& addLine(ScrollView& list, int& lineCount);
    void addLinks(Node& line, const ScrollView& list, ReportID report, const std::string& attacker,
                  const std::string& defender);

    Handle<ScrollView> topList, ownList;
    int topLines = 0, ownLines = 0;
};

}  // namespace ink
