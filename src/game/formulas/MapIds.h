#pragma once

namespace ink {

inline constexpr int OPENINSTANCE_ID_START = 900000;
inline constexpr int STORYINSTANCE_ID_START = 800000;
inline constexpr int CITY_ID_START = 700000;
/// An alliance map's id is this plus the alliance's number.
inline constexpr int ALLIANCE_ID_START = 100000;
/// Alliance maps stay below this; the ids from here up to the cities name no map.
inline constexpr int ALLIANCE_ID_END = 200000;

enum class MapKind { None, Alliance, City, StoryInstance, OpenMap };

constexpr MapKind mapKindOf(int mapId) {
    if (mapId > OPENINSTANCE_ID_START) return MapKind::OpenMap;
    if (mapId > STORYINSTANCE_ID_START) return MapKind::StoryInstance;
    if (mapId > CITY_ID_START) return MapKind::City;
    return mapId > ALLIANCE_ID_START && mapId < ALLIANCE_ID_END ? MapKind::Alliance : MapKind::None;
}

}  // namespace ink
