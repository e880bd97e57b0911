#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_minebattle.h"
#include "game/screens/map/WalkableMap.h"
#include "game/state/MineBattleStore.h"
#include "game/tables/MapArea.h"
#include "game/tables/xml_mineBattle.h"

namespace ink {

class CountdownLabel;
class Label;
class MineBattleWorkBar;
class MineCountdownPanel;
class PictureNumber;

/// The map is 2560 by 1545 of the server's units, drawn at half their size.
inline constexpr MapGeometry MINE_MAP{{2560, 1545}, {1280, 772.5}};

/// One fight of the player's during a visit, as the report panel lists it.
struct MineBattleReportEntry {
    ReportID report_id{};
    std::string text;
};

/// What the map keeps of a player beside the figure: the gathering under way, counted down in tenths.
struct MinerState {
    /// The length of the gathering, and what is left of it; 0 when the player is not gathering.
    double mineCD{}, maxMineCD{};
    /// The figure lies dead from a fight on this map, rather than having been added lying.
    bool fellHere = false;
};

/// The mine battle: the players of two camps walk a map three screens wide, fight players of the other camp and
/// gather boxes of material for their camp's score, while the head-up display shows both scores and the time left,
/// and a panel the player's own countdowns.
class MineBattleLayer : public WalkableMap {
public:
    /// Opens the map when the event lets the player in; else a tip tells why not.
    static void show();
    static void enterMineBattleRequest();
    static void leaveMineBattleRequest();

    MineBattleLayer();

    /// What its leave button does, with its question.
    void close();
    /// Leaves at once: tells the server, and goes back to the city.
    void leave();

    // Replies that the scene service and the messages' handlers pass on.
    void getPlayersInfoResult(const std::vector<MineBattlePlayerInfo>& players);
    /// The leave was accepted: the gathering is called off.
    void leaveMineBattleResult();

    // What the journeys and tests read.
    const std::vector<MineBattleReportEntry>& reports() const { return reportList; }
    const MinerState* miner(std::int64_t roleId) const;
    bool drawsBox(std::int32_t boxId) const;
    /// Null when the box is not drawn.
    const Node* boxNode(std::int32_t boxId) const { return drawsBox(boxId) ? drawnBoxes.at(boxId).get() : nullptr; }
    const MineBattleWorkBar* workBar() const { return bar.get(); }
    const Label& timeLine() const;
    std::string scoreText(int side) const;
    bool isScorePanelExpanded() const { return expanded; }

    /// Where a map point of the server lies on the ground.
    static Point pointToMobile(Point web) { return MINE_MAP.pointToMobile(web); }

private:
    // Building, the head-up display and leaving (MineBattleLayer.cpp)
    void loadContentUI();
    void slideScorePanel(bool down);
    void updateScore();
    void followReplies();
    void mineBattleStateNtf();

    // Figures, walking and fights (MineBattleFigures.cpp)
    MapAvatar* createHeroByPlayer(const MineBattlePlayerInfo& record);
    void copyInto(MapAvatar& figure, const MineBattlePlayerInfo& record, bool withPlace);
    void standUp(MapAvatar& figure);
    void playersListed(const std::vector<std::int64_t>& ids);
    void playerNoticed(std::int64_t roleId);
    void playerLeft(std::int64_t roleId);
    void playerCallback(std::int64_t roleId);
    void killHeroCallback();
    void pvpResult();
    void updateCD(int seconds);
    void clearReviveCD();
    void showHealthBars(bool shown);
    bool inSafeArea(Point onGround) const;
    /// Walks up to a point on the ground, or acts at once when it is in reach.
    void approach(Point target, std::function<void()> act);

    Point walkTarget(Point aim) const override;
    bool mayWalk() override;
    void onGroundTouched() override;

    // Boxes and gathering (MineBattleGathering.cpp)
    void materialsListed(const std::vector<std::int32_t>& ids);
    void createMaterialBox(const MineBattleMaterialInfo& box);
    void boxChanged(const MineBoxChange& change);
    void gatherOrCancel(std::int32_t boxId);
    void gather_start();
    void gather_startResult(MineBattleResult result);
    void gather_cancelResult(MineBattleResult result);
    void gatherMineResult(MineBattleResult result);
    void cancelGathering();
    void updateMineStatus();

    Handle<Node> boxLayer, scorePanel, campMarker, expandButton, collapseButton;
    std::array<Handle<Node>, 2> emblems, scoreDigits;
    Handle<CountdownLabel> timeLabel;
    Handle<MineCountdownPanel> countdowns;
    Handle<MineBattleWorkBar> bar;
    std::map<std::int32_t, Handle<Node>> drawnBoxes;
    /// The tip of the box last asked for, while it is shown.
    Handle<Node> boxTip;
    std::int32_t tippedBox{};
    std::map<std::int64_t, MinerState> miners;
    std::vector<MineBattleReportEntry> reportList;
    /// The road's two bounds and the camps' safe areas, in map units.
    MineRoad road;
    std::vector<MapArea> safeAreas;

    // What the player is about to do.
    std::optional<std::int64_t> attackTarget;
    bool attackPending = false, targetInSafeArea = false;
    std::optional<std::int32_t> chosenBox;
    bool boxPending = false, sameBox = false;
    /// The boxes whose gathering was asked for and not yet answered, oldest first: the server answers each start in
    /// turn, and its answer tells nothing of the box.
    std::deque<std::int32_t> startsAsked;
    bool expanded = false;
};

}  // namespace ink
