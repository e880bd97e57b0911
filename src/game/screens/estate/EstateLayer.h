#pragma once

#include <cstdint>

namespace ink {

/// The estate's scene, which shows the player's own estate or another player's that is visited, and which the player
/// leaves for the map.
struct EstateLayer {
    /// What the scene opens over the estate when it is built: the production frame on a tab, the wing, or management
    /// on a tab.
    enum class Room { Production = 1, Wing = 3, Management = 4 };

    /// Enters the own estate.
    static void show();
    /// Enters the own estate with that room open on that page, and again at each entry until the player leaves.
    static void subTaskLayerCallBack(Room, int page);
    /// Asks the server for another player's estate behind the busy indicator, and shows it.
    static void visit(std::int64_t ownerId);
    /// Back to the map.
    static void exitEstate();
    /// Shows the more-players button again, once the player lists have slid away.
    static void showMorePlayerBtnVisible(bool shown);
};

}  // namespace ink
