#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_intruder.h"
#include "game/screens/map/WalkableMap.h"
#include "game/tables/MapArea.h"
#include "game/toolkit/Clocks.h"

namespace ink {

class Label;
class PictureBar;
class WalkingNpcFigure;
class WarMapFrame;

/// The intruder defence: the players who joined stand on one map two screens wide, the server marches its intruders
/// from the right towards the castle on the left, reports every fight and escape, and lowers the shared defence value
/// when intruders get through. A player may light the beacon for gold, and revive early for gold after a lost fight.
class IntruderLayer : public WalkableMap {
public:
    /// Asks to join, unless the event has ended.
    static void loadIntruder();
    /// Builds the map from the event's record and puts it in place of the running scene.
    static void show();

    IntruderLayer();

    /// Sends the exit, then goes back to the main city.
    void close();

    // What the journeys and tests read.
    const WarMapFrame& frame() const { return *hud; }
    const MapArea& walkBounds() const { return bounds; }
    WalkingNpcFigure* findNpc(int npcId) const;
    std::size_t npcCount() const { return npcs.size(); }
    const Label& defenceLine() const { return *defenceNumber; }
    double defenceFill() const;
    int fireCount() const { return fires; }
    bool showsRevival() const;

private:
    void onEnter() override;
    // The scene, the clock, walking and leaving (IntruderLayer.cpp)
    void buildControls();
    void addHero(const PlayerInfo& player);
    void updateCDSate();
    void showRecovery(int down);
    void showHealth(bool shown);
    void showNames(bool shown);
    void showDefence(int value);
    Point walkTarget(Point aim) const override;
    bool mayWalk() override;
    bool mayStepDrag() override { return true; }
    bool holdsOwnFigure() const override;
    /// Down until a revival stands the own figure up again.
    bool isOwnDown() const;
    void listen();

    // Intruders, fights and escapes (IntruderEvents.cpp)
    void addNpc(const IntruderNpcInfo& npc);
    void joinNtf(const PlayerInfo& player);
    void exitNtf(std::int64_t roleId);
    void npcMove(const std::vector<IntruderNpcInfo>& moves);
    void fightNtf(const NpcFightNotice& fight);
    void fightNPCResultTip(const NpcFightNotice& fight);
    void escapeNtf(const std::vector<std::int16_t>& escaped);
    void ended(IntruderDefence result);

    // The beacon, the revival and the damage rank (IntruderBeacon.cpp)
    void buyBeacon();
    /// Only while the map is the running scene.
    void showFire();
    void addFire();
    void reviveForGold();
    void revivalNtf(const std::vector<std::int64_t>& revived);
    void updateRank();

    Handle<Node> background, npcLayer, beacon, revival, revivalPanel;
    Handle<WarMapFrame> hud;
    Handle<PictureBar> defenceBar;
    Handle<Label> defenceNumber;
    std::map<int, Handle<WalkingNpcFigure>> npcs;
    MapArea bounds;
    int fires = 0;
    /// The own player's clocks, from the last record or fight notice that told them.
    Countdown recovery, fightCooldown;
    std::unique_ptr<SecondReading> recoveryClock;
};

}  // namespace ink
