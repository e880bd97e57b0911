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

/// The kind of the role's own map, where play starts and where the screens that close go back to: every id past the
/// alliances' start and up to the cities is an alliance map, those that name no map on the world map included, so
/// that a role saved on one still enters a scene.
constexpr MapKind roleMapKindOf(int mapId) {
    const MapKind kind = mapKindOf(mapId);
    return kind == MapKind::None && mapId > ALLIANCE_ID_START ? MapKind::Alliance : kind;
}

}  // namespace ink
