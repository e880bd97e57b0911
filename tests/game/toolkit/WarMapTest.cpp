#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/formulas/Formatting.h"
#include "game/tables/Texts.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/MapShortcuts.h"
#include "game/toolkit/WarFigures.h"
#include "game/toolkit/WarMapFrame.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"
#include "tests/game/toolkit/ToolkitTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

std::vector<RankBoardRow> rowsOf(int count) {
    std::vector<RankBoardRow> rows;
    for (int i = 1; i <= count; ++i) rows.push_back({i, "p" + std::to_string(i), std::to_string(100 - i)});
    return rows;
}

TEST_F(Toolkit, TheWarFrameRepeatsTheOwnRankOnTopAndScrollsPastThreeRows) {
    start();
    int closes = 0;
    auto& frame = runningScene().add<WarMapFrame>(WarMapFrameSetup{.onClose = [&] { ++closes; }});

    frame.showRanks(rowsOf(3), "p2");
    EXPECT_THAT(frame.rankLines(), ElementsAre("2 p2 98", "1 p1 99", "2 p2 98", "3 p3 97"));
    EXPECT_FALSE(frame.rankBoardScrolls());

    // Without a row of the player's, the top line stays empty; a fourth row makes the board scroll.
    frame.showRanks(rowsOf(4), "stranger");
    EXPECT_THAT(frame.rankLines(), ElementsAre("", "1 p1 99", "2 p2 98", "3 p3 97", "4 p4 96"));
    EXPECT_TRUE(frame.rankBoardScrolls());
    // A ranking that holds more entries than its rows keeps room for them all.
    frame.showRanks(rowsOf(2), "p1", 4);
    EXPECT_THAT(frame.rankLines(), ElementsAre("1 p1 99", "1 p1 99", "2 p2 98"));
    EXPECT_TRUE(frame.rankBoardScrolls());
    frame.showRanks(rowsOf(2), "p1", 3);
    EXPECT_FALSE(frame.rankBoardScrolls());

    // Its title ends in the narrow colon, as the revivals' title does.
    EXPECT_TRUE(text(commonText("battle.label.fightCD") + ":").find());
    EXPECT_EQ(frame.fightCooldown().text(), "") << "empty until the map has a fighter of the player's own";
    frame.setFightCooldown({});
    EXPECT_EQ(frame.fightCooldown().text(), commonText("battle.label.allowFight"));
    frame.setFightCooldown(Countdown::startingNow(65));
    EXPECT_EQ(frame.fightCooldown().text(), "01:05");
    frame.moveFightCooldown(Countdown::startingNow(2));
    EXPECT_EQ(frame.fightCooldown().text(), "01:05") << "a move shows at the frame's next second";
    advance(1);
    EXPECT_THAT(frame.fightCooldown().text(), testing::AnyOf("00:02", "00:01"));
    advance(2);
    EXPECT_EQ(frame.fightCooldown().text(), commonText("battle.label.allowFight")) << "and it counts down by itself";
    // The phase's clock reads the war's countdown at once and then each second, and is empty at 0.
    frame.setPhase("ready");
    Countdown phase = Countdown::startingNow(62);
    frame.followPhaseClock([&] { return phase; });
    EXPECT_EQ(frame.phaseLine().runs().at(1).text, "01:02");
    phase = Countdown::startingNow(2);
    EXPECT_EQ(frame.phaseLine().runs().at(1).text, "01:02") << "a moved clock shows at the next second";
    advance(1);
    EXPECT_EQ(frame.phaseLine().runs().at(1).text, "00:01");
    advance(1);
    EXPECT_EQ(frame.phaseLine().runs().at(1).text, "");
    phase = Countdown::startingNow(30);
    frame.showPhaseClock();
    EXPECT_EQ(frame.phaseLine().runs().at(1).text, "00:30") << "and at once when it is shown";
    EXPECT_THAT(frame.phaseLine().runs().at(0).text, testing::StartsWith("ready"));

    tapAt({455, 24});
    EXPECT_EQ(closes, 1);
}

TEST_F(Toolkit, AWarNpcStandsAfterItsLastWalkAndHidesOnceItHasFallen) {
    start();
    allowMissing("NPCModel/");
    auto& npc = runningScene().add<WalkingNpcFigure>("guard", "700001", 1.0).at(100, 100);
    // Until its frames come, the name stands over the middle of the figure's 30 units.
    EXPECT_DOUBLE_EQ(text("guard").find()->position().x, WalkingNpcFigure::ITEM.width / 2);
    npc.walkTo({200, 100}, 2, false);
    npc.walkTo({150, 120}, 1, true);
    advance(1.2);
    EXPECT_TRUE(npc.isWalking());
    advance(1);
    EXPECT_FALSE(npc.isWalking());

    npc.fight(false, 0.4);
    advance(2);
    EXPECT_TRUE(npc.isVisible());
    npc.fight(true, 0);
    advance(2);
    EXPECT_FALSE(npc.isVisible());

    // One that takes taps over a wider, lower box is drawn where the other is: box about its feet, same name and bar.
    auto& plain = runningScene().add<WalkingNpcFigure>("plain", "700001", 1.0).at(300, 200);
    auto& boxed = runningScene().add<WalkingNpcFigure>("boxed", "700001", 1.0).at(300, 200);
    boxed.takeTapsOver({40, 70});
    EXPECT_EQ(boxed.screenBounds(), (Rect{280, 200, 40, 70}));
    for (std::size_t child = 0; child < plain.children().size(); ++child) {
        EXPECT_EQ(plain.children()[child]->screenBounds().center(), boxed.children()[child]->screenBounds().center());
    }

    auto& fort = runningScene().add<FortFigure>("NPCModel/1020218", Size{60, 60}, "fort", false).at(300, 100);
    fort.setLife(3, 5);
    EXPECT_EQ(fort.lifeLine().text(), "3/5");
}

TEST_F(Toolkit, AWarNpcKilledStaysDownWhenAMarchComesDuringItsFall) {
    start();

    // A march that comes during the strike (up to 0.35 s) or the fall (up to 0.75 s) of a soldier beaten leaves him
    // hidden all the same, and standing still.
    for (const double playedFor : {0.0, 0.2, 0.5, 0.7}) {
        auto& npc = runningScene().add<WalkingNpcFigure>("guard", "1060191", 1.0).at(100, 100);
        npc.fight(true, 0);
        advance(playedFor);
        npc.endStrikeForMarch();
        npc.walkTo({200, 100}, 0.5, false);
        advance(3);
        EXPECT_FALSE(npc.isVisible()) << playedFor;
        EXPECT_FALSE(npc.isWalking()) << playedFor;
        npc.removeFromParent();
    }
}

TEST_F(Toolkit, AWarNpcStandsUnderItsLifeBarAndNameWhicheverWayItFaces) {
    start();
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        auto& npc = runningScene().add<WalkingNpcFigure>(right ? "east" : "west", "1060191", 1.0).at(300, 100);
        npc.faceRight(right);
        advance(1);
        const auto& body = dynamic_cast<const Sprite&>(*npc.children().front());
        ASSERT_EQ(body.picturePath(), "NPCModel/1060191_dj");
        // The drawn part of the frame, mirrored with the body when it faces right, as it lies on the screen.
        const SpriteFrame& frame = body.frame();
        ASSERT_LT(frame.trimmed.width, frame.size.width) << "a trimmed frame";
        const double across = right ? frame.size.width - frame.trimmed.center().x : frame.trimmed.center().x;
        const Rect drawn = body.screenBounds();
        const double bodyMiddle = drawn.x + across * drawn.width / frame.size.width;
        const double nameMiddle = text(npc.name).find()->screenBounds().center().x;
        // The weapon held before it moves the drawn part's middle a few units off the feet, toward the way it faces;
        // a body stood beside its name was off by thirty and more.
        EXPECT_NEAR(bodyMiddle, nameMiddle, 12);
        EXPECT_NEAR(bodyMiddle, npc.screenBounds().center().x, 8) << "and it takes the taps on it";
    }
}

TEST_F(Toolkit, AWarNpcWearsItsLifeBarAndItsNameTenUnitsOverIt) {
    start();
    auto& npc = runningScene().add<WalkingNpcFigure>("guard", "1060191", 1.0).at(300, 100);
    const Point corner = npc.screenBounds().origin();
    const auto expectAt = [&](const Node& part, Point at) {
        const Point middle = part.screenBounds().center() - corner;
        EXPECT_NEAR(middle.x, at.x, 1e-9);
        EXPECT_NEAR(middle.y, at.y, 1e-9);
    };
    const std::vector<Node*> parts = npc.children();
    const Node& bar = **std::ranges::find_if(
        parts, [](const Node* part) { return dynamic_cast<const LifeBarNode*>(part) != nullptr; });
    const Node& name = *text("guard").find();

    // Over the middle of its box until its frames come; then 20 units in, at 0.4 of the frame's height.
    expectAt(bar, {15, 80});
    expectAt(name, {15, 90});
    advance(1);
    const auto& body = dynamic_cast<const Sprite&>(*npc.children().front());
    ASSERT_EQ(body.picturePath(), "NPCModel/1060191_dj");
    const double h = body.frame().size.height * 0.4;
    expectAt(bar, {20, h});
    expectAt(name, {20, h + 10});
    // With the bar hidden the name comes down into its place, and goes up again with it.
    npc.showLifeBar(false);
    expectAt(name, {20, h});
    npc.showLifeBar(true);
    expectAt(name, {20, h + 10});
}

TEST_F(Toolkit, AMapShortcutStandsOnItsSlotWhichLiesOnTheGoldRing) {
    start();
    Node& parent = runningScene().add();
    Button& button = addMapShortcut(parent, {"UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"}, {200, 26}, [] {});
    // Drawn in this order, back to front: nothing of the ring or the slot covers the button's picture or caption.
    std::vector<std::string> layers;
    for (const Node* child : parent.children()) layers.push_back(child == &button ? "button" : child->picturePath());
    EXPECT_THAT(layers, ElementsAre("UI/ui_13_143.png", "UI/ui_13_142.png", "button"));
    for (const Node* child : parent.children()) EXPECT_EQ(child->zOrder(), 0);
}

}  // namespace
}  // namespace ink::test
