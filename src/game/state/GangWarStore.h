#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/state/Store.h"

namespace ink {

/// The phase of a timed event, and how long it lasts.
struct EventCountdown {
    int state{};
    Countdown count_down;
};

enum WarState : int { WAR_NONE, WAR_APPLYING, WAR_READY, WAR_FIGHTING, WAR_ENDED };

inline auto& g_wrestWarInfo = roleStore<std::optional<EventCountdown>>();
inline auto& g_treasureWarInfo = roleStore<std::optional<EventCountdown>>();
inline auto& g_cityWarInfo = roleStore<std::optional<EventCountdown>>();

struct CityOwner {
    /// The small id of the world map's entry.
    int city_id{};
    /// The flag text of the gang that holds it.
    std::string totems;
};

inline auto& g_citysOwner = roleStore<std::vector<CityOwner>>();

/// The city that the player's gang holds.
struct CityCaptureInfo {
    bool bHasCapture{};
    std::string sCityName;
    /// The percentage taken off the prices of the mall and the city's seller.
    int discount{};
};

inline auto& g_cityCaptureInfo = roleStore<CityCaptureInfo>();

}  // namespace ink
