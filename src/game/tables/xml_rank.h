#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The help of the leaderboards.
struct RankHelp {
    /// Unread.
    int max{};
    std::string label;
    /// Lines are separated by "<br>".
    std::string text;
};

extern const Table<RankHelp> g_rank;

}  // namespace ink
