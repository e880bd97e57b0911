#pragma once

namespace ink {

/// The talk of a cell's NPC on the travel board, which turns the player's tap into the cell's request: an
/// encounter's reward, or the goods to escort from the goods' start. Other cells have no talk.
struct TravelTalkLayer {
    static void show(int gridId);
};

}  // namespace ink
