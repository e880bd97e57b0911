#pragma once

#include <vector>

#include "platform/base/NotBuilt.h"

namespace ink {

struct TopTenPlace;

struct ArenaLayer {
    /// Asks for the arena behind the busy indicator; the reply opens it.
    static void enter() { notBuilt("arena"); }
};

/// The arena's top ten.
struct RankingLayer {
    static void show(const std::vector<TopTenPlace>& places);
};

/// The leaderboards.
struct RankLayer {
    static void show();
};

/// The ranking of a newly opened server.
struct FightRankLayer {
    static void show();
};

}  // namespace ink
