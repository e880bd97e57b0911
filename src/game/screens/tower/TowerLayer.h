#pragma once

#include <map>
#include <optional>
#include <set>

#include "game/protocol/protocol_s2c_tower.h"
#include "game/screens/map/WalkableMap.h"

namespace ink {

class DynamicSprite;
class InkColorLabel;
struct TowerFloor;

/// A floor of the tower: its enemies, fought one after the other, its box once it is cleared, the statue of its first
/// clearer on every fifth floor, the other players on it, and the teleporter to the floor list.
class TowerLayer : public WalkableMap {
public:
    /// Opens the tower on that floor, or on the first one not passed yet. Nothing opens before the progress has come.
    static void loadTower(std::optional<FloorNumber> number = std::nullopt);
    /// The floor list, or the next floor at once when the player stands on the highest one passed.
    static void showTowerListLayer();

    TowerLayer();

    /// Stops the own figure where it stands: a function of the menu is about to open.
    void expandMenuCallback();
    /// What the floor list sends the player off to: the figure leaves upward or downward, then the floor is asked for.
    void leaveForFloor(FloorId next);
    /// The own figure stands again where it left from: the floor it set off for was refused, or never answered.
    void standAgain();

protected:
    void onEnter() override;
    void onExit() override;

private:
    // The floor (TowerLayer.cpp)
    const TowerFloor* floor() const;
    void buildHeadUp();
    void buildSideButtons();
    void enterFloorResult();
    void refreshUILayer();
    void showAttackCount();
    void refreshBackground();
    void showBackground(bool full);
    void backToCity();
    void showTowerRule();
    void showFirstPassReward();

    // Enemies, fights, the box and the purchases (TowerLayerFights.cpp)
    void loadNPCData();
    void openNextNPC();
    /// Over the enemy that waits, at a fifth of its height above its head.
    void placeArrow(const Node& enemy);
    void closeCurrentNPC(std::function<void()> then);
    void fightWithNPC();
    void startFight();
    void playFight(ReportID report, bool closesByItself);
    void fightSuccessed();
    void afterLastEnemy();
    void showRewardBox();
    void openBox();
    void recvBoxResult(TowerBoxResult result);
    void addAtkCount();
    void buyAttack(double price);
    void resetFloor();
    void npcResetResult();
    void queryFloorStatueResult();
    void showStrategy();
    void queryStrategyResult(const Packet_S2C_TowerFloorQueryStrategy& reply);

    // Walking and the other players (TowerLayerPlayers.cpp)
    Point walkTarget(Point aim) const override;
    void createOtherPlayers(const std::vector<const MapFigure*>& listed) override;
    void mapRoleMove(const MapFigure& walk) override;
    void mapRoleMoveStop(const MapFigure& stop) override;
    // The tower's own notices of players who come onto the floor and leave it, beside the map's.
    using WalkableMap::createLoginInPlayer;
    using WalkableMap::freeLoginOutPlayer;
    void createLoginInPlayer(const Packet_S2C_TowerFloorLoginNtf& notice);
    void freeLoginOutPlayer(const Packet_S2C_TowerFloorLogoutNtf& notice);
    void createTransPoint();
    void useTransPoint();
    /// Acts at once next to the node, and else after walking up to it.
    void approach(const Node& target, std::function<void()> act);

    Handle<DynamicSprite> background;
    Handle<Label> attackCount, floorName, enemyCountLine;
    Handle<InkColorLabel> fightState;
    Handle<Button> buyButton, resetButton, hangUpButton, strategyButton, box, statue, transPoint;
    /// The enemies by index.
    std::map<EnemyIndex, Handle<Button>> enemies;
    Handle<Node> npcMenu, arrow;
    /// Holds the download of the full background.
    std::optional<Owner> backgroundWait;
    /// Where the own figure stood when it set off for another floor, until that floor is drawn or refused.
    std::optional<Point> departure;
    /// Where across the floor the own figure was put when the floor's players were listed: going down, it sinks there.
    std::optional<double> ownPlacedX;
    /// The other players whose rise or drop onto the floor has not landed yet.
    std::set<std::int64_t> entering;
};

}  // namespace ink
