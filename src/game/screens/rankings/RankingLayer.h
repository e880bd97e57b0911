#pragma once

#include <vector>

#include "game/protocol/protocol_s2c_map.h"
#include "game/toolkit/Window.h"

namespace ink {

/// The arena's ten best, from the statue of the main city: the first with level, fight power and gang, the second
/// and third with medals, the others as rows. A place leads into the arena; a name to that player's heroes.
class RankingLayer : public Dialog {
public:
    /// Asks for the ten behind the busy indicator, from the running scene. Each answer to an ask stacks a popup of its
    /// own there, one asked again after the busy indicator gave up on the first too.
    static void ask();
    static void show(const std::vector<TopTenPlace>& places);

    explicit RankingLayer(const std::vector<TopTenPlace>& places);

private:
    void addFirst(const TopTenPlace& place);
    void addMedalled(const TopTenPlace& place, int number, double y);
    void addRow(Node& rows, const TopTenPlace& place, int number, double y);
    Button& addName(Node& parent, const TopTenPlace& place, double x, double y, double width);
};

}  // namespace ink
