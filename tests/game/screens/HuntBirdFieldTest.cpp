#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/screens/huntbird/HuntBirdMainLayer.h"
#include "game/screens/huntbird/HuntBirdShop.h"
#include "game/state/HuntBirdStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_huntBirds.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/PublicWidget.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Scene.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class HuntBirdFieldTest : public Journey {
protected:
    HuntBirdFieldTest() { launchBare(); }

    /// A field over a flock of so many birds of the first type, ids from 1.
    HuntBirdMainLayer& fieldWith(int birds) {
        HuntBirdInfo info{.event = Countdown::startingNow(3600), .arrowCnt = 10};
        for (int id = 1; id <= birds; ++id) info.leftBirdTable.push_back({1, static_cast<std::int8_t>(id)});
        info.birdDeadedTabel.assign(info.leftBirdTable.size(), false);
        info.leftBirdCnt = birds;
        huntBirdState.entered = true;
        huntBirdState.info = info;
        return runningScene().add<HuntBirdMainLayer>();
    }

    /// The server's word on a hit that the field told it of.
    static void answerHit(const Packet_s2c_HuntBird_Kill& reply) {
        reportHuntHit(1, reply.birdId);
        s2c_dispatch_all.deliver(reply);
    }

    static std::size_t shown(const HuntBirdMainLayer& field) { return field.shownBirds().size(); }
};

// At most eight birds fly; a kill gives its way to one that waits, and a bird that crosses unhit flies again.
TEST_F(HuntBirdFieldTest, EightWaysAtMostAndTheWaitingTakeTheFreedOnes) {
    struct Case {
        int flock;
        std::size_t flying, afterAKill;
    };
    for (const auto& [flock, flying, afterAKill] : std::vector<Case>{{3, 3, 2}, {8, 8, 7}, {12, 8, 8}}) {
        HuntBirdMainLayer& field = fieldWith(flock);
        EXPECT_EQ(shown(field), flying) << flock;
        EXPECT_FALSE(field.waitsForFlock());
        advance(40);
        EXPECT_EQ(shown(field), flying) << "after crossing, " << flock;

        const int id = field.flyingBirdIds().front();
        answerHit(Packet_s2c_HuntBird_Kill{.birdId = static_cast<std::int8_t>(id), .isDead = 1});
        EXPECT_EQ(shown(field), afterAKill) << flock;
        EXPECT_EQ(std::ranges::count(field.flyingBirdIds(), id), 0) << flock;
        EXPECT_EQ(huntBirdState.info->leftBirdCnt, flock - 1);
        field.removeFromParent();
        settle();
    }
}

// A hit that the bird survives leaves it flying and uncounted; a kill tells the bird's name and what it brought.
TEST_F(HuntBirdFieldTest, AKillTellsWhatItBroughtAndASurvivedHitKeepsTheBirdFlying) {
    const std::string bird = commonText("HUNT_BIRD_31", g_huntBird->findBird(1)->name);
    const std::string first = commonText("HUNT_BIRD_10"), second = commonText("HUNT_BIRD_11");
    const std::string item = g_items.at(400241).itemName;
    struct Case {
        std::int16_t stone1, stone2;
        std::int32_t itemId;
        std::int8_t itemCount;
        std::string tip;
    };
    const Case cases[] = {
        {2, 0, 0, 0, bird + first + "*2"},
        {0, 3, 0, 0, bird + second + "*3"},
        {2, 3, 0, 0, bird + first + "*2," + second + "*3"},
        {0, 0, 400241, 1, bird + "," + item + "*1"},
        {2, 3, 400241, 2, bird + first + "*2," + second + "*3," + item + "*2"},
        {1, 0, 400241, 0, bird + first + "*1"},
    };
    for (const Case& each : cases) {
        HuntBirdMainLayer& field = fieldWith(3);
        advance(3);
        const int id = field.flyingBirdIds().front();
        answerHit(Packet_s2c_HuntBird_Kill{.birdId = static_cast<std::int8_t>(id), .isDead = 0});
        EXPECT_EQ(std::ranges::count(field.flyingBirdIds(), id), 1) << each.tip;
        EXPECT_EQ(huntBirdState.info->leftBirdCnt, 3);

        answerHit(Packet_s2c_HuntBird_Kill{.birdId = static_cast<std::int8_t>(id),
                                           .isDead = 1,
                                           .itemID = each.itemId,
                                           .itemCount = each.itemCount,
                                           .stone1 = each.stone1,
                                           .stone2 = each.stone2});
        EXPECT_TRUE(tipped(each.tip));
        EXPECT_EQ(std::ranges::count(field.flyingBirdIds(), id), 0) << each.tip;
        EXPECT_EQ(huntBirdState.info->leftBirdCnt, 2);
        field.removeFromParent();
        settle();
    }
}

// A bird that died in the server's count after it had crossed back into the queue never flies again; its score
// raises the level as any kill's does.
TEST_F(HuntBirdFieldTest, ABirdCountedDeadWhileItWaitsFliesNoMore) {
    HuntBirdMainLayer& field = fieldWith(12);
    huntBirdState.info->hunt_score = g_huntBird->areas.at(2).areaExp - g_huntBird->findBird(1)->score;
    advance(40);
    int waiting = 0;
    for (int id = 1; id <= 12 && waiting == 0; ++id) {
        if (std::ranges::count(field.flyingBirdIds(), id) == 0) waiting = id;
    }
    ASSERT_NE(waiting, 0);
    answerHit(Packet_s2c_HuntBird_Kill{.birdId = static_cast<std::int8_t>(waiting), .isDead = 1});
    EXPECT_EQ(huntBirdState.info->leftBirdCnt, 11);
    EXPECT_EQ(huntBirdState.info->hunt_Lvl, 2);
    EXPECT_TRUE(tipped(commonText("HUNT_BIRD_32", 2)));
    for (int second = 0; second < 300; ++second) {
        advance(1);
        ASSERT_EQ(std::ranges::count(field.flyingBirdIds(), waiting), 0) << "after " << second << " s";
    }
    EXPECT_EQ(shown(field), 8U);
}

// A flock that is over empties the field; a cooldown opens the waiting panel, a notice of 0 leaves the field empty.
TEST_F(HuntBirdFieldTest, TheFlocksEndClearsTheFieldAndPerhapsWaits) {
    for (const int cooldown : {30, 0}) {
        HuntBirdMainLayer& field = fieldWith(4);
        s2c_dispatch_all.deliver(Packet_s2c_HuntBird_AllDead{.CDtime = cooldown});
        EXPECT_EQ(shown(field), 0U) << cooldown;
        EXPECT_EQ(field.refreshPanel() != nullptr, cooldown > 0) << cooldown;
        EXPECT_EQ(field.waitsForFlock(), cooldown > 0) << cooldown;
        EXPECT_FALSE(field.killAllButton().isVisible());
        field.removeFromParent();
        settle();
    }
}

// An arrow in flight when the flock ends hits nothing more, and flies on to the field's edge.
TEST_F(HuntBirdFieldTest, ArrowsInFlightFlyOnWhenTheFlockEnds) {
    HuntBirdMainLayer& field = fieldWith(3);
    advance(1);
    field.shootToward({238, 200});
    ASSERT_EQ(field.arrowsInFlight(), 1);
    const Target arrow = picture("UI/1320185_4.png").in(field);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_AllDead{.CDtime = 0});
    EXPECT_EQ(field.arrowsInFlight(), 0);
    EXPECT_TRUE(shows(arrow)) << "the arrow flies on";
    advance(1);
    EXPECT_FALSE(shows(arrow)) << "and goes at its end";
}

// The gold is counted as the kill-all or the call is tapped: gold that comes while the question is open pays nothing.
TEST_F(HuntBirdFieldTest, TheGoldIsCountedAtTheTap) {
    HuntBirdMainLayer& field = fieldWith(3);
    settle();
    g_leadHero.golds = 0;
    tap(field.killAllButton());
    // The question names the price between its two texts.
    EXPECT_TRUE(shows(containing(formatWhole(g_goldconfig.at(601)) + commonText("HUNT_BIRD_14_text2"))));
    g_leadHero.golds = 1000;
    tap("common.label.yes");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_TRUE(field.killAllButton().isVisible()) << "the flock stays";
    EXPECT_FALSE(field.shownBirds().empty());

    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_AllDead{.CDtime = 30});
    ASSERT_TRUE(field.callButton());
    g_leadHero.golds = 0;
    tap(*field.callButton());
    g_leadHero.golds = 1000;
    tap("common.label.yes");
    EXPECT_TRUE(field.refreshPanel()) << "the panel still waits";
}

// A late answer to a call or a kill-all acts on the field that asked for it: a field opened since, or one to which a
// flock has come meanwhile, shows the flock that the store holds.
TEST_F(HuntBirdFieldTest, LateAnswersLeaveAFieldOpenedSinceAsTheStoreHasIt) {
    g_leadHero.golds = 1000;
    const auto positions = [](const HuntBirdMainLayer& field) {
        std::vector<Point> at;
        for (const Node* bird : field.shownBirds()) at.push_back(bird->position());
        return at;
    };
    const auto flock = [] { return std::vector<HuntBirdEntry>{{1, 21}, {1, 22}, {1, 23}}; };

    // The call is out when the field is left; the field opened since waits, and the called flock ends its wait.
    HuntBirdMainLayer* field = &fieldWith(3);
    huntBirdState.info->birdGroupNum = 2;
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_AllDead{.CDtime = 30});
    ASSERT_TRUE(field->callButton());
    tap(*field->callButton());
    tap("common.label.yes");
    ASSERT_TRUE(huntBirdState.callFlock.isWaiting());
    field->removeFromParent();
    settle();
    field = &runningScene().add<HuntBirdMainLayer>();
    ASSERT_TRUE(field->refreshPanel());
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_RefreshBirds{.birds = flock()});
    EXPECT_FALSE(field->refreshPanel()) << "the called flock ends the wait of the field opened since";
    EXPECT_FALSE(field->waitsForFlock());
    EXPECT_EQ(shown(*field), 3U);

    // A flock that comes by itself while a call is out stays when the call is refused.
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_AllDead{.CDtime = 30});
    ASSERT_TRUE(field->callButton());
    tap(*field->callButton());
    tap("common.label.yes");
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_RefreshNotify{.birds = flock()});
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_RefreshBirds{.result = 1});
    EXPECT_FALSE(field->waitsForFlock()) << "the flock that came stays";
    EXPECT_FALSE(field->refreshPanel());
    EXPECT_EQ(shown(*field), 3U);
    settle();

    // The kill-all is out when the field is left; its refusal leaves the flock of the field opened since flying.
    tap(field->killAllButton());
    tap("common.label.yes");
    advance(3);
    ASSERT_TRUE(huntBirdState.killAll.isWaiting());
    field->removeFromParent();
    settle();
    field = &runningScene().add<HuntBirdMainLayer>();
    advance(2);
    const std::vector<Point> flying = positions(*field);
    ASSERT_EQ(flying.size(), 3U);
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_KillAll{.result = 1});
    EXPECT_EQ(positions(*field), flying) << "the birds fly on where they were";
}

// The shop counts the stones as an exchange is tapped, as the field counts the gold.
TEST_F(HuntBirdFieldTest, TheShopCountsTheStonesAtTheTap) {
    fieldWith(0).removeFromParent();
    const HuntShopGood& first = g_huntBird->shop.at(1);
    huntBirdState.info->itemTable = {{first.itemId, 5}};
    auto& shop = runningScene().add<HuntBirdShop>();
    settle();
    tap(shop.exchangeButton(1));
    huntBirdState.info->stone1Num = huntBirdState.info->stone2Num = 1000;
    tap("common.label.yes");
    EXPECT_TRUE(tipped(
        joinWords({commonText(first.stone1 > 0 ? "HUNT_BIRD_10" : "HUNT_BIRD_11"), commonText("HUNT_BIRD_12")})));
    EXPECT_FALSE(huntBirdState.exchange.isWaiting()) << "nothing is sent";
}

// The wait's count shows hours, minutes and seconds, and at its end keeps the last second it showed.
TEST_F(HuntBirdFieldTest, TheWaitsCountKeepsItsLastSecond) {
    HuntBirdMainLayer& field = fieldWith(2);
    huntBirdState.info->birdGroupNum = 2;
    s2c_dispatch_all.deliver(Packet_s2c_HuntBird_AllDead{.CDtime = 3663});
    const CountdownLabel* count = field.refreshCountdownLabel();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "01:01:03");
    // The count stands just after its caption.
    const Rect caption = waitFor(text("HUNT_BIRD_7").in(field)).screenBounds();
    EXPECT_NEAR(count->screenBounds().x, caption.right(), 6);
    EXPECT_NEAR(count->screenBounds().center().y, caption.center().y, 1);
    advance(3662);
    EXPECT_EQ(count->text(), "00:00:01");
    advance(3);
    EXPECT_EQ(count->text(), "00:00:01") << "the count is over and asks for the time left";
}

// The arrow panel's quiver stands on the plate's origin, the buy button at (79, -6) of the plate, and the kill-all
// button at (315, 1) of the field.
TEST_F(HuntBirdFieldTest, TheArrowPanelAndTheKillAllStandWhereTheyAreLaidDown) {
    HuntBirdMainLayer& field = fieldWith(3);
    settle();
    const Node* plate = picture("ui_13_690.png").find();
    const Node* quiver = picture("ui_4_268.png").find();
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(quiver, nullptr);
    const Point origin = plate->screenBounds().origin();
    const auto expectAt = [](const Rect& bounds, Point expected, const char* what) {
        EXPECT_NEAR(bounds.x, expected.x, 0.01) << what;
        EXPECT_NEAR(bounds.y, expected.y, 0.01) << what;
    };
    expectAt(quiver->screenBounds(), origin, "the quiver");
    expectAt(field.buyButton().screenBounds(), origin + Point{79, -6}, "the buy button");
    const Rect count = field.arrowCountLabel().screenBounds();
    EXPECT_NEAR(count.x, origin.x + 22, 0.01);
    EXPECT_NEAR(count.y, origin.y + 2, 1) << "the count";
    field.killAllButton().setVisible(true);
    expectAt(field.killAllButton().screenBounds(), field.fieldToScreen({315, 1}), "the kill-all button");
}

// The bar shows the score within the level against the level's span, and the total at the last level; a score that
// reaches the next level's threshold raises one level per count. Levels from 10 on take two digits.
TEST_F(HuntBirdFieldTest, TheScoreBarShowsTheLevelsShareAndItsDigits) {
    const auto& areas = g_huntBird->areas;
    const int last = areas.size();
    ASSERT_GE(last, 3);
    const int span = areas.at(2).areaExp - areas.at(1).areaExp;
    const int nextSpan = areas.at(3).areaExp - areas.at(2).areaExp;
    struct Case {
        const char* what;
        int level, score;
        int shownLevel;
        std::string label;
        double percent;
    };
    for (const auto& [what, level, score, shownLevel, label, percent] : std::vector<Case>{
             {"a fresh hunter", 1, 0, 1, fmt::format("0/{}", span), 0},
             {"one below the next level", 1, span - 1, 1, fmt::format("{}/{}", span - 1, span),
              100.0 * (span - 1) / span},
             {"exactly at the next level", 1, span, 2, fmt::format("0/{}", nextSpan), 0},
             {"over two levels rises one", 1, span + nextSpan + 5, 2, fmt::format("{}/{}", nextSpan + 5, nextSpan),
              100},
             {"the last level", last, 99999, last, "99999", 100},
             {"beyond the table, two digits", 12, 123456, 12, "123456", 100},
         }) {
        HuntBirdInfo info{.event = Countdown::startingNow(3600), .hunt_Lvl = level, .hunt_score = score};
        huntBirdState.entered = true;
        huntBirdState.info = info;
        auto& field = runningScene().add<HuntBirdMainLayer>();
        settle();
        EXPECT_EQ(huntBirdState.info->hunt_Lvl, shownLevel) << what;
        EXPECT_EQ(countOf(text(label)), 1) << what;
        const auto* bar = dynamic_cast<const ProgressTimer*>(a<ProgressTimer>().find());
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(bar->percent(), percent, 0.01) << what;
        EXPECT_EQ(static_cast<bool>(tipped(commonText("HUNT_BIRD_32", shownLevel))), shownLevel != level) << what;

        // The digits stand on the plate's origin: one at (7, 5), or the tens at (3.5, 5) and the units at (10, 5).
        const Node* plate = picture("ui_4_267_1.png").find();
        ASSERT_NE(plate, nullptr);
        const Point origin = plate->screenBounds().origin();
        const auto digitAt = [&](int digit, Point expected) {
            const Node* shown = picture(fmt::format("574_{}.png", digit)).find();
            ASSERT_NE(shown, nullptr) << what << ", digit " << digit;
            EXPECT_NEAR(shown->screenBounds().x, origin.x + expected.x, 0.01) << what;
            EXPECT_NEAR(shown->screenBounds().y, origin.y + expected.y, 0.01) << what;
        };
        if (shownLevel < 10) {
            digitAt(shownLevel, {7, 5});
        } else {
            digitAt(shownLevel / 10, {3.5, 5});
            digitAt(shownLevel % 10, {10, 5});
        }
        field.removeFromParent();
        settle();
    }
}

// Without arrows a touch tells so and offers the purchase, even while the bow still shoots; while the bow is being
// upgraded a touch does nothing at all.
TEST_F(HuntBirdFieldTest, TheArrowsAreCountedBeforeTheBowAndTheUpgradeBeforeBoth) {
    HuntBirdMainLayer& field = fieldWith(3);
    settle();
    huntBirdState.info->arrowCnt = 1;
    field.shootToward({238, 200});
    ASSERT_FALSE(field.isBowReady());
    field.shootToward({238, 200});
    EXPECT_TRUE(tipped("HUNT_BIRD_9"));
    EXPECT_EQ(countOf(a<HuntBirdArrowDialog>()), 1);
    EXPECT_EQ(huntBirdState.info->arrowCnt, 0);
    field.removeFromParent();
    settle();

    // Just below the fourth level, where the second bow comes with the rise.
    HuntBirdMainLayer& upgrading = fieldWith(3);
    const int fourth = g_huntBird->areas.at(4).areaExp;
    huntBirdState.info->hunt_Lvl = 3;
    huntBirdState.info->hunt_score = fourth - g_huntBird->findBird(1)->score;
    answerHit(
        Packet_s2c_HuntBird_Kill{.birdId = static_cast<std::int8_t>(upgrading.flyingBirdIds().front()), .isDead = 1});
    ASSERT_EQ(huntBirdState.info->hunt_Lvl, 4);
    huntBirdState.info->arrowCnt = 0;
    upgrading.shootToward({238, 200});
    EXPECT_FALSE(tipped("HUNT_BIRD_9")) << "nothing is said while the bow is upgraded";
    huntBirdState.info->arrowCnt = 5;
    upgrading.shootToward({238, 200});
    EXPECT_EQ(huntBirdState.info->arrowCnt, 5);
    advance(3);
    upgrading.shootToward({238, 200});
    EXPECT_EQ(huntBirdState.info->arrowCnt, 4) << "the upgraded bow shoots";
}

// A touch on the field shoots; one on its buy or kill-all button, or below the field, does not.
TEST_F(HuntBirdFieldTest, TheFieldsButtonsTakeTheirTouches) {
    HuntBirdMainLayer& field = fieldWith(3);
    settle();
    const int arrows = huntBirdState.info->arrowCnt;
    tapAt(field.fieldToScreen({238, 200}));
    EXPECT_EQ(huntBirdState.info->arrowCnt, arrows - 1);
    advance(1);
    tap(field.killAllButton());
    tap("common.label.no");
    advance(1);
    tap(field.buyButton());
    EXPECT_EQ(huntBirdState.info->arrowCnt, arrows - 1);
}

}  // namespace
}  // namespace ink::test
