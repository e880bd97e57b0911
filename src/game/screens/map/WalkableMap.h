#pragma once

#include "game/protocol/Dispatch.h"
#include "game/screens/map/FigureMap.h"
#include "game/state/MapCrowd.h"

namespace ink {

/// The ways in which walking differs from map to map.
struct WalkRules {
    /// Map units a second.
    double speed = 200;
    double frameSeconds = MapAvatar::USUAL_STEP_SECONDS;
    /// A walk that the server announces begins at its source, rather than where the figure stands.
    bool startsAtSource = false;
    /// A short drag ends with a walk to where the finger lifts, rather than with the request alone.
    bool walksToRelease = false;
    /// The end of another player's walk sends the stop request too.
    bool reportsEveryStop = true;
    /// The own walk's destination shows a marker until the figure arrives.
    bool marksDestination = true;
    /// The marker is drawn over the figures, rather than on the ground under them.
    bool marksOverFigures = false;
};

/// A map that the server shares among players: the own figure walks where the player taps or drags, and the others as
/// the notices say. A map brings its path rule, `walkTarget`, and overrides the handlers that it needs.
class WalkableMap : public FigureMap {
public:
    explicit WalkableMap(WalkRules rules, MapGeometry geometry = {});

    /// Whether the own walk's destination marker shows, for the journeys.
    bool showsDestination() const { return directAction && directAction->isVisible(); }

protected:
    /// How the own figure's arrival orders its stop request and the intent that waits for it.
    enum class Arrival {
        StopFirst,   ///< the stop request, then the intent
        ActFirst,    ///< the intent, then the stop request
        ActInstead,  ///< the intent alone; the stop request only when no intent is left
    };
    enum class Route {
        Corrected,         ///< to where `walkTarget` says
        Straight,          ///< to the very point
        StraightOnScreen,  ///< to the very point, while the server is told the corrected one
    };

    /// Where the own figure goes when the player aims at this point; both are in map units.
    virtual Point walkTarget(Point aim) const = 0;
    /// Asked before each walk of the player's; it may tell the player why not.
    virtual bool mayWalk() { return true; }
    /// Asked instead before each re-aimed step of a drag that the map has taken.
    virtual bool mayStepDrag() { return mayWalk(); }
    /// Whether the own figure stays where it is while its walks are still told to the server.
    virtual bool holdsOwnFigure() const { return false; }
    /// Runs first for every touch event that reaches the ground.
    virtual void onGroundTouched() {}

    // The map's traffic, as the crowd booked it. None of it reaches a map once another has opened.

    /// `mapCrowd.scene` tells the map or floor entered.
    virtual void updateMapSceneInfo() {}
    /// Each of them has its role.
    virtual void createOtherPlayers(const std::vector<const MapFigure*>&) {}
    virtual void createLoginInPlayer(const MapFigure&) {}
    /// Walks another player's figure, unless it is locked or dead.
    virtual void mapRoleMove(const MapFigure& walk);
    virtual void mapRoleMoveStop(const MapFigure&) {}
    virtual void freeLoginOutPlayer(std::int64_t roleId) { loginOut(roleId); }

    /// Tells the server and walks the own figure to a point of the ground; false when it cannot walk. `intent` runs
    /// when it arrives, unless a touch or another walk comes first.
    bool walkOwnFigure(Point onGround, std::function<void()> intent = {}, Route route = Route::Corrected,
                       Arrival arrival = Arrival::StopFirst);
    /// The own figure's walk alone, to a point in map units: no request, and the intent stays.
    void mainRoleMove(Point destination);
    /// Calls the intent off, and ends the walk where the figure stands.
    void stopOwnFigure();
    /// The same without a word to the server.
    void haltOwnFigure();
    void clearIntent() { pendingIntent = {}; }
    /// Walks any figure at the map's speed. Both points are in map units; the source sets the duration and the facing.
    void walkFigure(MapAvatar& figure, Point source, Point destination, std::function<void()> onArrival = {},
                    bool idlesOnArrival = true);
    /// Sends the request to walk to a point in map units.
    static void requestWalk(Point destination);
    /// Locks the figure for one blow ("_gj" once, stopping the own figure first), then unlocks it and runs `then`.
    /// Without `locks` the blow only stops the figure: it walks again at the next step it is given, and then `then`
    /// does not run.
    void strike(MapAvatar& figure, double frameSeconds, std::function<void(MapAvatar&)> then, bool locks = true);

    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    const WalkRules rules;

private:
    struct Drag {
        int eventsSinceStep = 0;
        bool hasMoved = false;
        bool isFollowing = false;
    };

    /// Hands the crowd's news to the members above.
    void followCrowd();
    /// Null while the player cannot steer it.
    MapAvatar* steeredAvatar() const;
    void noteTouch();
    void onOwnArrival();
    /// Tells the server of the walk to a point of the ground, and walks the own figure there.
    void sendOwnWalk(Point onGround, Route route);

    Handle<DynamicActionSprite> directAction;
    std::function<void()> pendingIntent;
    Arrival pendingArrival = Arrival::StopFirst;
    Drag drag;
};

}  // namespace ink
