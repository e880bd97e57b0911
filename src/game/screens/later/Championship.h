#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

/// The championship's score shop.
struct ChampionScoreLayer {
    static void show() { notBuilt("championship"); }
};

/// The pairings of the bracket, round by round, with their fights.
struct ChampionBracketReports {
    static void show() { notBuilt("championship"); }
};

/// The player's own elimination fights, as the store last listed them.
struct ChampionEliminationRecord {
    static void show() { notBuilt("championship"); }
};

}  // namespace ink
