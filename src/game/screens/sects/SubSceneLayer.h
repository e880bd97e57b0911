#pragma once

#include <optional>

#include "game/protocol/protocol_base.h"
#include "game/screens/map/FigureMap.h"

namespace ink {

class StoryOpponent;
struct FloorPortal;
struct Packet_S2C_Scene_PK_Npc;
struct SectConfig;
struct SectFloor;
struct SectNpc;

/// One floor of a sect run, a walkable scene of its own: its guardians drop in one after the other in the order of
/// the sect's table and are fought where they stand; transit points lead to the other floors, and after the last
/// guardian of the last floor the reward box waits.
class SubSceneLayer : public FigureMap {
public:
    /// Opens the floor of the selected sect and difficulty as a new scene.
    static void loadStoryInstance(int sectId, int floorId);

    SubSceneLayer(const SectConfig& sect, const SectFloor& floor);

    /// Cancels what a walk would do on arrival, and takes a short step up instead.
    void expandMenuCallback();
    /// Asks first while a run of this floor is half-way.
    void backToCity();

    /// The position in the table of the guardian on show, one past the last on a floor found cleared, and after the
    /// last has fallen the last's; nothing on a floor below the one the run has reached.
    std::optional<int> npcOnShow() const { return currentNPCIndex; }
    StoryOpponent* opponent(int position) const;
    Button* transitPoint(int toFloor) const;
    Button* rewardBox() const { return rewardBoxButton.get(); }

private:
    void onEnter() override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    // Walking, in the floor's own file.
    void walkTo(Point onGround, bool snaps = true);
    void arrive();
    void tapTransitPoint(int toFloor);
    void requestFloor(int toFloor);

    void addTransitPoints();
    void openNextNPC();
    void fightWithNPC();
    void startFight();
    void showReport(const Packet_S2C_Scene_PK_Npc& reply, int npcId);
    void fightOver();
    void fightSuccessed();
    void showRewardBox();
    void claimReward();
    void leave();
    /// Lets go of the floor's sheets that came from the cache.
    void unLoadAllResource() const;

    const SectConfig& sect;
    const SectFloor& floor;
    const int difficulty;
    std::vector<const SectNpc*> npcs;
    /// From 1, in the order of `npcs`.
    std::vector<Handle<StoryOpponent>> opponents;
    std::optional<int> currentNPCIndex;
    bool isAllowFight = true;
    bool isTouchOnNPC = false, isTouchOnTranspoint = false;
    /// While the player is asked whether to leave, a fight that a walk's arrival or the auto-fight would start waits
    /// for the answer: a no starts it, a yes leaves without it.
    bool isAskingToLeave = false, fightsAfterAnswer = false;
    /// The report of the fight under way, until the progress after it has come.
    std::optional<ReportID> heldReport;
    Handle<Node> destinationMarker;
    std::map<int, Handle<Button>> transitPoints;
    Handle<Button> rewardBoxButton;
};

}  // namespace ink
