/*
 * Checks the actions that a node runs: tweens and their easing, sequences, repeats, callbacks,
 * tags, following and frame animations. The tests start actions with run, move time on with leap,
 * play or step, and then compare the node's state or the notes that callbacks left in events.
 * Several use one very long frame, since an action must come out right however much time a single
 * frame brings.
 */
#include "platform/engine/ProgressTimer.h"
#include "tests/platform/engine/EngineTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

class ActionTest : public EngineTest {
protected:
    Node& node = runningScene().add().at(10, 20);
};

TEST_F(ActionTest, EachTweenPassesItsMiddleAndEndsExactly) {
    using Probe = double (*)(ProgressTimer&);
    const Probe x = [](ProgressTimer& n) { return n.position().x; };
    const Probe y = [](ProgressTimer& n) { return n.position().y; };
    const Probe scale = [](ProgressTimer& n) { return n.scaleY(); };
    const Probe rotation = [](ProgressTimer& n) { return n.rotation(); };
    const Probe opacity = [](ProgressTimer& n) -> double { return n.opacity(); };
    // The middle is the value after half a second and the end the value after a whole one. The
    // jump from 20 to 40 is at 30 half way, plus its full height of 50, so 80; two jumps touch
    // down there instead, at 40. The turn to 270 goes the short way back from 0 through 315. The
    // fade in starts from 0, not from the actor's opacity of 100.
    struct {
        const char* name;
        Action action;
        Probe probe;
        double middle, end;
    } cases[] = {
        {"moveTo", moveTo(1, {30, 0}), x, 20, 30},
        {"moveBy", moveBy(1, {30, 0}), x, 25, 40},
        {"jumpTo", jumpTo(1, {0, 40}, 50), y, 80, 40},
        {"two jumps", jumpBy(1, {0, 40}, 50, 2), y, 40, 60},
        {"scaleTo", scaleTo(1, 1, 4), scale, 3, 4},
        {"scaleBy", scaleBy(1, 4), scale, 5, 8},
        {"rotateTo", rotateTo(1, 270), rotation, 315, 270},
        {"rotateBy", rotateBy(1, 720), rotation, 360, 720},
        {"fadeIn", fadeIn(1), opacity, 128, 255},
        {"fadeOut", fadeOut(1), opacity, 50, 0},
        {"tintTo", tintTo(1, {255, 55, 0}), [](ProgressTimer& n) -> double { return n.color().g; }, 155, 55},
        {"blink", blink(1, 2), [](ProgressTimer& n) -> double { return n.isVisible(); }, 0, 1},
        {"progressTo", progressTo(1, 80), [](ProgressTimer& n) { return n.percent(); }, 40, 80},
        {"sine in", ease(Ease::SineIn, moveBy(1, {100, 0})), x, 39.29, 110},
        {"sine in and out", ease(Ease::SineInOut, moveBy(1, {100, 0})), x, 60, 110},
        {"exponential out", ease(Ease::ExponentialOut, moveBy(1, {100, 0})), x, 106.875, 110},
        {"elastic overshoot", ease(Ease::ElasticOut, moveBy(1, {100, 0})), x, 111.56, 110},
        {"elastic of a slow swing", ease(Ease::ElasticOut, moveBy(1, {100, 0}), 1), x, 113.125, 110},
        {"spawn", spawn(moveBy(0.25, {5, 0}), delay(1)), x, 15, 15},
        {"repeat", repeat(moveBy(0.25, {5, 0}), 4), x, 20, 30},
    };
    for (auto& [name, action, probe, middle, end] : cases) {
        auto& actor = runningScene().add<ProgressTimer>().scaled(2);
        actor.setOpacity(100);
        actor.run(std::move(action));
        // Placed only after run, so a tween must take its start when it first advances: moveTo
        // passes 20, half way from 10 to 30.
        actor.setPosition({10, 20});
        leap(0.5);
        EXPECT_NEAR(probe(actor), middle, 0.01) << name;
        leap(0.5);
        // The end is compared exactly, so rounding left over from the easing or the steps may not
        // show.
        EXPECT_EQ(probe(actor), end) << name;
        EXPECT_FALSE(actor.hasActions()) << name;
    }
}

TEST_F(ActionTest, ALongFrameSkipsNoStepOfASequence) {
    node.run(sequence(call(note("first")), repeat(sequence(moveBy(1, {10, 0}), call(note("round"))), 2),
                      moveBy(1, {0, 10}), call(note("last")), removeSelf()));
    // Starting a sequence calls nothing yet, not even when its first step is a callback.
    EXPECT_TRUE(events.empty());
    leap(2.5);
    // Two rounds take x from 10 to 30 in two seconds, and the remaining half second carries y half
    // way from 20 to 30.
    EXPECT_THAT(node.position(), IsAt(30, 25));
    leap(9);
    EXPECT_THAT(events, ElementsAre("first", "round", "round", "last"));
    // The sequence ended by removing the node, so the test looks at the scene and no longer at
    // node.
    EXPECT_TRUE(runningScene().children().empty());
}

TEST_F(ActionTest, RepeatingForeverNeverSpins) {
    node.run(repeatForever(call(note("instant"))));
    node.add<Sprite>().run(repeatForever(animate({}, 0.1)));
    node.run(repeatForever(sequence(moveBy(0.5, {10, 0}), call(note("round")))));
    leap(3600.25);
    EXPECT_THAT(takeEvents(), ElementsAre("instant", "round"));
    // The frame holds 7200 rounds of half a second and half of another, yet one finished round and
    // the half are played: 10 + 10 + 5 is 25. Playing them all would cost time in proportion to
    // the frame's length.
    EXPECT_THAT(node.position(), IsAt(25, 20));
    stage.step();
    EXPECT_THAT(events, ElementsAre("instant"));
}

TEST_F(ActionTest, ACallbackMayStopItsOwnActionOrFail) {
    node.run(sequence(call([&] {
                          // This stops the sequence that is running the callback and also the
                          // separate action started below, which has not had its turn. Only what
                          // is run afterwards survives.
                          node.stopAllActions();
                          node.run(call(note("replacement")));
                      }),
                      call(note("stopped"))));
    node.run(call(note("stopped too")));
    play(0.1);
    node.run(sequence(call([] { throw std::runtime_error("boom"); }), call(note("goes on"))));
    play(0.1);
    EXPECT_THAT(events, ElementsAre("replacement", "goes on"));
    // The exception is recorded once and the sequence goes on to its next step; the exchange also
    // empties the list.
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
}

TEST_F(ActionTest, ATagStopsOnlyItsActions) {
    constexpr int WALK = 7;
    node.run(moveBy(1, {100, 0}), WALK);
    node.run(fadeOut(1));
    leap(0.5);
    EXPECT_TRUE(node.hasAction(WALK));
    node.stopAction(WALK);
    leap(0.5);
    EXPECT_FALSE(node.hasAction(WALK));
    // The walk was stopped half way, at 10 + 50, while the untagged fade ran on to its end.
    EXPECT_THAT(node.position(), IsAt(60, 20));
    EXPECT_EQ(node.opacity(), 0);
}

TEST_F(ActionTest, FollowingStaysInsideTheWorldAndOutlivesItsTarget) {
    Node& hero = node.add().at(500, 100);
    node.run(follow(hero, {0, 0, 1000, 600}));
    // Centring the hero on a screen of 480 by 320 asks for (240 - 500, 160 - 100). The 60 would
    // show space below the world, so y is held at 0. The position is set by run itself, before any
    // frame.
    EXPECT_THAT(node.position(), IsAt(-260, 0));
    hero.setPosition({990, 300});
    stage.step();
    // The x wanted is 240 - 990, or -750, held at 480 - 1000, or -520, where the world's right
    // edge meets the screen's. The y of -140 is within its limits.
    EXPECT_THAT(node.position(), IsAt(-520, -140));
    hero.removeFromParent();
    play(0.1);
    EXPECT_THAT(node.position(), IsAt(-520, -140));
}

TEST_F(ActionTest, AnAnimationShowsEachFrameAndCanRestore) {
    // The frames carry no picture; their widths alone tell them apart.
    const auto frameOfWidth = [](int width) {
        SpriteFrame frame;
        frame.size = {width, 1};
        return frame;
    };
    for (const bool restore : {false, true}) {
        auto& sprite = node.add<Sprite>(frameOfWidth(9));
        sprite.run(animate({frameOfWidth(1), frameOfWidth(2), frameOfWidth(3)}, 0.1, restore));
        std::vector<double> widths;
        for (int frame = 0; frame < 4; ++frame) {
            // Noted before time moves on, so the first entry shows that run puts up the first
            // frame at once. The fourth is taken after the animation's 0.3 seconds.
            widths.push_back(sprite.width());
            play(0.1);
        }
        EXPECT_THAT(widths, ElementsAre(1, 2, 3, restore ? 9 : 3));
    }
}

}  // namespace
}  // namespace ink::test
