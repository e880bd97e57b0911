#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "game/screens/huntbird/HuntBirdBow.h"
#include "game/screens/huntbird/HuntBirdGeometry.h"
#include "game/state/HuntBirdStore.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/PurchaseDialog.h"
#include "game/toolkit/Window.h"
#include "platform/engine/Scheduler.h"

namespace ink {

class Button;
class ChatMapLayer;
class CountField;
class CountdownLabel;
class DynamicActionSprite;
class DynamicSprite;
class Label;
class ProgressTimer;
struct HuntBirdKind;

/// The hunt tab: the flock flies across a clipped field on ten ways, the bow at the foot turns toward each touch and
/// shoots, and an arrow whose tip enters a bird asks the server whether it dies. Around it the field's services: the
/// arrows and their purchase, the kill-all, and the panel that waits for the next flock. Each opening builds the field
/// anew from the store, which the replies keep whether or not the field is shown.
class HuntBirdMainLayer : public Node {
public:
    /// The lobby's first opening of the field tells the chat so.
    explicit HuntBirdMainLayer(bool isLobbysFirst = false);

    /// The bird flying on each way, in the field's frame, for those who aim.
    std::vector<const Node*> shownBirds() const;
    /// The ids of the birds that fly, by way.
    std::vector<int> flyingBirdIds() const;
    int arrowsInFlight() const { return bow->arrowsInFlight(); }
    /// Touches do nothing while no flock is there to shoot at.
    bool waitsForFlock() const { return g_CallBeryTag; }
    bool isBowReady() const { return bow->isReady(); }
    Button& killAllButton() const { return *killAllItem; }
    Button& buyButton() const { return *buyArrowItem; }
    const Label& arrowCountLabel() const { return *arrowNumLabel; }
    /// The panel that waits for the next flock, while it is up.
    Node* refreshPanel() const { return beryRefresh.get(); }
    const CountdownLabel* refreshCountdownLabel() const { return refreshCountdown.get(); }
    Button* callButton() const { return callItem.get(); }
    /// Where a point of the field lies on the screen.
    Point fieldToScreen(Point inField) const;

    /// One frame's test of every arrow against every bird.
    void hitTest();
    /// Shoots toward a point of the field, as a touch there does.
    void shootToward(Point inField);

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onEnter() override;
    void onExit() override;

private:
    struct FieldBird {
        std::size_t slot{};
        int birdId{};
        const HuntBirdKind* kind{};
        bool shootTag = false, arriveEndPosTag = false;
    };
    struct ShownBird {
        FieldBird bird;
        Handle<DynamicActionSprite> sprite;
    };

    void buildField();
    void buildScoreBar();
    void enterField();
    void changed(const HuntBirdChange& change);

    // The flock.
    /// Puts the flock of the store on the field, on as many ways as given.
    void releaseFlock(int ways);
    /// Touches do nothing until the next flock comes.
    void waitForFlock();
    void getBery();
    void clearBeryFun();
    void freeAllWays();
    void initBirdsShow(int placements);
    void getOneBirdForShow();
    void birdArrived(int way);
    void recycle(int way);
    void killBirdResult(const HuntBirdChange& change);
    void flockArrived(bool called);
    void playDying(Point from);

    // The score and the arrows that it brings.
    void updateScoreShow(int levelsRisen);
    int arrowType() const;

    // The field's services.
    void arrowNumShow();
    void buyArrow();
    void getKillAllBirdsButton();
    void killAllBirds();
    void runKillAll();
    void showBeryRefresh();
    void closeBeryRefresh();
    void callBery();
    void runCall();
    void countUnseen();

    const bool isLobbysFirst;
    Handle<Node> background, birdsNode, scorePlate;
    Handle<HuntBirdBow> bow;
    Handle<ChatMapLayer> chatStrip;
    Handle<Label> arrowNumLabel, scoreNumLabel;
    Handle<ProgressTimer> scoreBar;
    PictureOnDemand barPicture;
    Handle<Node> levelNumber;
    Handle<Button> buyArrowItem, killAllItem, callItem;
    Handle<Node> beryRefresh;
    Handle<CountdownLabel> refreshCountdown;
    /// The wait that the server told while no panel was up: at its end the field asks again, as the panel would.
    Timer unseenCount;

    std::array<BirdWay, BIRD_WAY_COUNT> birdWayTab{};
    std::array<bool, BIRD_WAY_COUNT> birdWayTag{};
    std::array<std::optional<ShownBird>, BIRD_WAY_COUNT> beryShow;
    /// The birds that wait for a way, the next first; those that cross unhit queue behind.
    std::deque<FieldBird> berySource;
    int cntkillBird = 0;
    /// While it holds, touches do nothing: no flock is there to shoot at.
    bool g_CallBeryTag = false;
    /// This field's kill-all waits for its answer.
    bool killAllSent = false;
};

/// How many arrows to buy with money: the count held to what the money pays and the quiver takes, and the price.
class HuntBirdArrowDialog : public PurchaseDialog {
public:
    /// `field` is the field that the purchase is told over: the dialog closes as it asks.
    explicit HuntBirdArrowDialog(Asker field = {});

    CountField& countBox() const { return countField(); }
    const Label& priceLine() const { return totalLine(); }
    const Asker& field() const { return askedFrom; }

private:
    Asker askedFrom;
};

}  // namespace ink
