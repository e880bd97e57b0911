#pragma once

namespace ink {

/// The scene of a city: its map, under the bars of the main screen.
struct MainCityLayer {
    /// Opens the city of the lead role's `map_id`, and asks the server for its scene and its players.
    static void loadMainCity();
};

}  // namespace ink
