#pragma once

#include <optional>
#include <string>

#include "game/screens/map/FigureMap.h"
#include "game/tables/xml_copy.h"
#include "platform/base/List.h"
#include "platform/net/ProtocolPacket.h"

namespace ink {

class StoryOpponent;

/// Leaves a walkable instance for the role's map: a kill target that is met advances the quest, and the way-finding
/// follows the quest from there.
void leaveSingleInstance();

/// The scene of a story instance: the lead hero walks up to its opponents and fights them one after the other.
/// The server knows nothing of where he stands.
class StoryInstanceLayer : public FigureMap {
public:
    /// Asks first when the stamina will not last for every opponent.
    static void loadStoryInstance(int instanceId);

    explicit StoryInstanceLayer(const StoryCopyConfig& copy);

    /// Ends the hero's walk where he stands.
    void expandMenuCallback();
    void backToCity();

private:
    void showReport(ReportID report);
    void queryStrategyResult();
    void onEnter() override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void addControls();
    void walkTo(Point onGround);
    Point sceneAdjustPoint(Point aim, Point walker) const;

    const CopyNpc& currentNPC() const;
    void openNextNPC();
    void fightWithNPC();
    void startFight();
    void offerPaidFight();
    void fight(bool isPaid);
    void fightSuccessed();
    void fightFailed();
    void queryStrategy();

    void showPassReward();
    void passGate();
    void giveUp();
    /// Lets go of the sheets that this scene fetched.
    void unLoadAllResource() const;

    const StoryCopyConfig& copy;
    List<Handle<StoryOpponent>> opponents;
    /// From 1; 0 before the first.
    int currentNPCIndex = 0;
    int losses = 0;
    /// False from a win until the next opponent's turn.
    bool mayFight = true;
    bool fightsOnArrival = false;
    /// A fight was asked for on this visit and its replay has not begun.
    bool awaitsFight = false;
    /// The opponent whose strategies were asked for, until they come.
    std::optional<CopyNpc> strategyAskedFor;
    bool awaitsPassReward = false;
    Handle<Node> destinationMarker;
    Handle<Toggle> autoFight;
};

}  // namespace ink
