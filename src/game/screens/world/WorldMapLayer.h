#pragma once

#include <memory>

#include "game/formulas/MapIds.h"
#include "game/screens/map/FigureMap.h"

namespace ink {

/// How the maps of a kind are entered from the world map: once the server has moved the role there, or at once. The
/// feature that shows them says so in its own source file:
///     const WorldMapDoor door{MapKind::City, [](int) { MainCityLayer::loadMainCity(); }};
struct WorldMapDoor {
    enum class Opens { AfterTheMove, AtOnce };
    WorldMapDoor(MapKind kind, void (*enter)(int mapId), Opens opens = Opens::AfterTheMove);
};

class WorldMapPlace;
struct WorldMapEntry;

/// The map on which the player travels between cities, open maps, alliance bases and the fort.
class WorldMapLayer : public FigureMap {
public:
    /// Opens it as a scene. It goes on to `g_autoFindWayInfo.desCityID` when a walk to a task or a city is under way.
    static void loadWorldMap();

    /// Asks to be moved to a map. This and the two results need no open world map.
    static void enterCity(int cityID);
    /// A move answered after the player gave up waiting and went on has put the role on `movedTo`, where no scene
    /// shows it: the server hears that he stays on `shownMap`, by a move back whose answer opens nothing.
    static void stayOn(int shownMap, int movedTo);
    /// Loads the map that the role has been moved to, as the role's record now holds it.
    static void moveMapSuccessed(int mapID);
    static void moveMapFailed();

    WorldMapLayer();

private:
    Claim onTouchBegan(const Touch&) override { return Claim::Swallow; }
    void onTouchMoved(const Touch& touch) override;

    WorldMapPlace* findPlace(int sceneID) const;
    void placeAvatar();
    void setCityOnCenter(int cityID);
    void continueAutoWalk();
    void choose(const WorldMapEntry& entry);
    void moveToCity(int sceneID);
    void enter(int sceneID);
    void recoverOnceIdle();
    void close();
    /// The map's notices of other roles are dropped while the player looks at the world, and heard again from the
    /// moment he sets off for a place, so that the next map hears its own.
    void muteTraffic();
    void hearTraffic() { trafficMute.reset(); }

    std::map<int, Handle<WorldMapPlace>> places;
    std::unique_ptr<Owner> trafficMute;
    /// From the start of the walk until the place has opened or the move has failed.
    bool isRoleMoveing = false;
};

/// Asks to be moved to one of the two main cities.
void backToCity();

}  // namespace ink
