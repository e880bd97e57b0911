#pragma once

namespace ink {

struct WrestWarLayer {
    /// Joins the field of the wrest war, unless it has not opened.
    static void loadWrestWar();
};

struct TreasureWarLayer {
    /// Joins the field of the treasure war, unless it has not opened.
    static void loadTreasureWar();
};

}  // namespace ink
