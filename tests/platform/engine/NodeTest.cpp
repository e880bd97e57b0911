/*
 * Checks how nodes, timers and scenes are placed, ordered, run and taken down, above all when a
 * callback changes the tree that it is called from. Many of the tests put nodes that log their own
 * life into the running scene, play some frames and compare the list of events in exact order. A
 * scene change is only a request at first: it is carried out after the callback, in the next step,
 * or earlier through buildSceneChanges.
 */
#include "tests/platform/engine/EngineTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Wraps a node type so that entering, leaving and destruction show up in the test's list. The list
// is held by reference and has to outlive the node.
template <class Base>
class Reporting : public Base {
public:
    Reporting(std::vector<std::string>& events, std::string title) : log(events), name(std::move(title)) {}
    ~Reporting() override { log.push_back("free " + name); }

protected:
    void onEnter() override { log.push_back("enter " + name); }
    void onExit() override { log.push_back("exit " + name); }

private:
    std::vector<std::string>& log;
    std::string name;
};

using Screen = Reporting<Layer>;
using NodeTest = EngineTest;

TEST_F(NodeTest, AnchorScaleAndRotationPlaceChildren) {
    auto& parent = runningScene().add(Size{40, 20}).at(100, 50).anchored(Anchor::Center).scaled(2);
    auto& child = parent.add(Size{10, 10}).at(30, 10);
    // The parent's corner lies at 100 - 20 * 2 = 60 and 50 - 10 * 2 = 30. The child's offset of
    // (30, 10) doubles to (60, 20), which gives (120, 50), and its side of 10 doubles to 20.
    EXPECT_EQ(child.screenBounds(), Rect(120, 50, 20, 20));

    parent.setRotation(90);
    // The child's corner was 20 to the right of the parent's anchor, and a turn of 90 takes it to
    // 20 below, so positive angles turn clockwise. The point (110, 20) used next is the middle of
    // the child, which is (5, 5) in its own space.
    EXPECT_THAT(child.toScreen({0, 0}), IsAt(100, 30));
    EXPECT_THAT(child.toLocal({110, 20}), IsAt(5, 5));
    EXPECT_TRUE(child.hitTest({110, 20}));

    // A scale of zero cannot be inverted, so the hit test has to say no, even at the parent's own
    // position.
    parent.setScale(0);
    EXPECT_FALSE(child.hitTest({100, 50}));
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    Node parent;
    Node& first = parent.add().z(1);
    Node& second = parent.add().z(1);
    Node& behind = parent.add().z(-1);
    first.setZOrder(5);
    EXPECT_THAT(parent.children(), ElementsAre(&behind, &second, &first));
    // Back at z 1, the first child stands before the second again: arrival counts from the adding,
    // not from the last change of z.
    first.setZOrder(1);
    EXPECT_THAT(parent.children(), ElementsAre(&behind, &first, &second));
}

TEST_F(NodeTest, RemovalIsImmediateAndDestructionWaitsForTheFramesEnd) {
    auto& window = runningScene().add<Screen>(events, "window");
    auto& button = window.add<Screen>(events, "button");
    const Handle<Node> handle = button;
    // This timer and the action below would both come due within the second played later, so their
    // absence from the list shows that removal stopped them.
    button.every(0.1, note("tick"));
    button.run(sequence(delay(0.1), call(note("action"))));
    // The button is a Screen too, but the window that holds it is the one found.
    EXPECT_EQ(findOpen<Screen>(), &window);

    window.removeFromParent();
    // A second removal does nothing: each node logs a single exit below. The handle is empty from
    // the removal on, although the node itself has not been freed yet.
    window.removeFromParent();
    EXPECT_FALSE(handle);
    EXPECT_EQ(findOpen<Screen>(), nullptr);
    EXPECT_THAT(takeEvents(), ElementsAre("enter window", "enter button", "exit window", "exit button"));

    // The reference is still good, as no frame has ended since the removal. Work given to a
    // removed window must be dropped all the same.
    window.add().after(0, note("late child"));
    window.run(call(note("late action")));
    play(1);
    // The window logs first because the body of its destructor runs before its base class lets go
    // of the children.
    EXPECT_THAT(events, ElementsAre("free window", "free button"));
}

TEST_F(NodeTest, AScreenMayGiveUpInItsConstructor) {
    struct Refusing : Layer {
        explicit Refusing(bool loudly) {
            // An action and a timer are already under way when the constructor gives up, by an
            // exception or by removal. Neither may run afterwards, and neither way may leave a
            // child in the scene.
            add().run(moveBy(1, {1, 1}));
            after(0, [] { FAIL(); });
            if (loudly) throw std::runtime_error("no data");
            removeFromParent();
        }
    };
    runningScene().add<Refusing>(false);
    EXPECT_THROW(runningScene().add<Refusing>(true), std::runtime_error);
    play(0.1);
    EXPECT_THAT(runningScene().children(), IsEmpty());
}

TEST_F(NodeTest, AReparentedNodeKeepsGoing) {
    Node& label = runningScene().add();
    Node& titles = label.add();
    titles.after(1, note("still here"));
    // Moving a node under its own child would close a loop, so it is refused and the tree stays as
    // it was.
    EXPECT_THROW(label.reparent(titles), std::logic_error);

    titles.reparent(runningScene().add().at(5, 5));
    // The titles have moved to another parent, so they survive this, and the timer set before the
    // move still fires.
    label.removeFromParent();
    play(1);
    EXPECT_THAT(titles.toScreen({}), IsAt(5, 5));
    EXPECT_THAT(events, ElementsAre("still here"));
}

using SchedulerTest = EngineTest;

TEST_F(SchedulerTest, TimersNeitherDriftNorCatchUp) {
    int ticks = 0;
    double seconds = 0;
    Timer timer = runningScene().every(0.11, [&] { ++ticks; });
    runningScene().everyFrame([&](double elapsed) { seconds += elapsed; });
    // 11 / 0.11 is exactly 100 ticks. Counting each interval from the frame that noticed the last
    // one would lose a little every time and fall short.
    play(11);
    EXPECT_EQ(ticks, 100);
    // One frame of 60 seconds spans some 545 intervals but brings a single tick, while everyFrame
    // is told the full length: 11 + 60 + 0.1 = 71.1.
    leap(60);
    play(0.1);
    EXPECT_EQ(ticks, 101);
    EXPECT_NEAR(seconds, 71.1, 0.001);

    timer.cancel();
    play(1);
    EXPECT_FALSE(timer.active());
    EXPECT_EQ(ticks, 101);
}

TEST_F(SchedulerTest, ATimerSetByATimerWaitsAndAnErrorEndsOneCallOnly) {
    Scene& scene = runningScene();
    Timer failing = scene.every(0, [] { throw std::runtime_error("boom"); });
    // The inner timer is due at once, yet it waits for the next frame. Otherwise a timer that sets
    // itself again with no delay would never let the frame end.
    scene.after(0, [&] { scene.after(0, note("second")); });
    stage.step();
    EXPECT_THAT(events, IsEmpty());
    stage.step();
    EXPECT_THAT(events, ElementsAre("second"));
    // Two frames gave two errors, and the timer stays active after them. Taking the errors out
    // also keeps the fixture from failing the test at its end.
    EXPECT_EQ(std::exchange(errors, {}).size(), 2u);
    EXPECT_TRUE(failing.active());
}

class SceneTest : public EngineTest {
protected:
    std::unique_ptr<Scene> makeScene(const std::string& name, Color color = Color::WHITE) {
        auto scene = std::make_unique<Reporting<Scene>>(events, name);
        scene->add<ColorLayer>(color);
        return scene;
    }

    // Leaves a red scene running and the list empty, so that a test sees only the events of its
    // own changes.
    void start(const std::string& name) {
        stage.replaceScene(makeScene(name, Color::RED), 0.6);
        stage.step();
        events.clear();
    }

    Color middle() { return stage.screenshot()->pixel(480, 320); }
};

TEST_F(SceneTest, AChangeTakesEffectWhenTheCallbackReturns) {
    start("city");
    Scene& city = runningScene();
    city.after(0, [&] {
        stage.replaceScene(makeScene("map"));
        EXPECT_EQ(&runningScene(), &city);
    });
    // Due in the same frame but never called: the city has exited by the time its turn comes. The
    // timer below belongs to no scene and still gets its call in that frame.
    city.after(0, note("a timer of the city"));
    scheduler().after(Owner::forever(), 0, note("next callback"));
    stage.step();
    EXPECT_THAT(events, ElementsAre("exit city", "enter map", "next callback", "free city"));
}

TEST_F(SceneTest, AFadeGoesThroughBlackFromAStillOfTheSceneLeft) {
    start("city");
    EXPECT_FALSE(stage.isFading()) << "the first scene has nothing to fade from";
    auto map = makeScene("map", Color::BLUE);
    const Scene* incoming = map.get();
    stage.replaceScene(std::move(map), 0.6);
    stage.step();
    EXPECT_EQ(&runningScene(), incoming);
    EXPECT_THAT(takeEvents(), ElementsAre("exit city", "enter map", "free city"))
        << "the scene left goes at once, and never shares the machine with the one entered";

    // The first 0.3 seconds darken the still, the last 0.3 brighten the new scene. At 0.15 the red
    // is at half, 127 of 255, and at 0.45 the blue is.
    play(0.15);
    EXPECT_THAT(middle(), LooksLike(Color(127, 0, 0)));
    play(0.3);
    EXPECT_THAT(middle(), LooksLike(Color(0, 0, 127)));
    play(0.15);
    EXPECT_FALSE(stage.isFading());
    EXPECT_EQ(middle(), Color::BLUE);
}

TEST_F(SceneTest, ASceneIsBuiltOnlyOnceTheSceneItReplacesHasGone) {
    start("city");
    // Gives a function that fills a scene instead of a finished scene, which lets the engine free
    // the old one before anything new is made.
    const auto builder = [this](const std::string& name) {
        return [this, name](Scene& scene) {
            events.push_back("build " + name);
            EXPECT_EQ(&runningScene(), &scene) << "the scene being built is the running one";
            scene.add<Screen>(events, name);
        };
    };
    runningScene().after(0, [&] {
        stage.replaceScene(builder("map"), 0.6);
        EXPECT_THAT(events, IsEmpty()) << "nothing is built before the callback returns";
    });
    stage.step();
    EXPECT_THAT(takeEvents(), ElementsAre("exit city", "free city", "build map", "enter map"))
        << "no frame holds the scene left and the scene entered at once";

    // An action's callback may free the node that runs it, with its scene.
    Node& map = *runningScene().children().front();
    // The moveBy must not start, since its node is gone by the time the call returns to the
    // sequence.
    map.run(sequence(call([&] { stage.replaceScene(builder("battle"), 0.6); }), moveBy(1, {10, 0})));
    stage.step();
    EXPECT_THAT(takeEvents(), ElementsAre("exit map", "free map", "build battle", "enter battle"));

    // Built ahead between frames, a scene enters, and its fade starts, with the next frame.
    stage.replaceScene(builder("city"), 0.6);
    stage.buildSceneChanges();
    EXPECT_THAT(takeEvents(), ElementsAre("exit battle", "free battle", "build city"));
    leap(0.1);
    EXPECT_THAT(takeEvents(), ElementsAre("enter city"));
    // By the clock 0.6 seconds have passed since the scene entered, but the 0.1 of the entering
    // frame does not count, so the fade still has 0.1 to go.
    play(0.5);
    EXPECT_TRUE(stage.isFading()) << "the fade runs from the frame that the scene entered in";
    play(0.1);
    EXPECT_FALSE(stage.isFading());
}

/// Counts the screens that are alive, and asks for the next scene when it is touched or the wheel is turned over it.
class Counted : public Layer {
public:
    inline static int alive = 0;
    std::function<void()> onTouchDown, onTouchUp, onWheelTurn;

    Counted() {
        ++alive;
        setTouchEnabled(true);
    }
    ~Counted() override { --alive; }

protected:
    Claim onTouchBegan(const Touch&) override {
        if (onTouchDown) onTouchDown();
        return Claim::Swallow;
    }
    void onTouchEnded(const Touch&) override {
        if (onTouchUp) onTouchUp();
    }
    bool onWheel(Point, Point) override {
        if (onWheelTurn) onWheelTurn();
        return false;
    }
};

TEST_F(SceneTest, NoFrameHoldsTwoScenesWhereverTheChangeIsAskedFor) {
    std::vector<int> aliveWhenBuilt;
    const auto next = [&] {
        stage.replaceScene(
            [&](Scene& scene) {
                // Taken before the new screen is added, so 0 means that the screen of the scene
                // left has already been destroyed.
                aliveWhenBuilt.push_back(Counted::alive);
                scene.add<Counted>();
            },
            0.6);
    };
    // One place to ask for a change from. The loop below puts the same two questions to each: how
    // many screens lived during the build, and how many after it.
    struct Way {
        std::string name;
        std::function<void(Counted&)> ask;
    };
    const std::vector<Way> ways{
        {"between frames", [&](Counted&) { next(); }},
        {"between frames, built ahead",
         [&](Counted&) {
             next();
             stage.buildSceneChanges();
         }},
        {"a timer", [&](Counted& screen) { screen.after(0, next); }},
        {"an action",
         [&](Counted& screen) {
             screen.run(sequence(call(next), moveBy(1, {10, 0})));
         }},
        {"a touch as it begins",
         [&](Counted& screen) {
             screen.onTouchDown = next;
             stage.touchDown(SCREEN_CENTER);
         }},
        {"a touch as it ends",
         [&](Counted& screen) {
             screen.onTouchUp = next;
             stage.touchDown(SCREEN_CENTER);
             stage.touchUp(SCREEN_CENTER);
         }},
        {"a wheel turn",
         [&](Counted& screen) {
             screen.onWheelTurn = next;
             stage.turnWheel(SCREEN_CENTER, {0, 1});
         }},
    };
    next();
    stage.step();
    for (const Way& way : ways) {
        // Touches wait for the fade's end.
        play(0.7);
        // Drops what the previous change recorded, so that exactly one build is expected.
        aliveWhenBuilt.clear();
        way.ask(*runningScene().findChild<Counted>());
        stage.step();
        EXPECT_THAT(aliveWhenBuilt, ElementsAre(0)) << "asked for by " << way.name;
        EXPECT_EQ(Counted::alive, 1) << way.name;
    }
}

TEST_F(SceneTest, ACoveredSceneGoesOnAndComesBackEvenMidFade) {
    start("city");
    runningScene().after(0.1, note("countdown"));
    // Pushing covers the city without ending it: no exit is logged for it, and its countdown fires
    // underneath.
    stage.pushScene(makeScene("battle"), 0.6);
    play(0.2);
    EXPECT_EQ(stage.sceneCount(), 2);

    stage.popScene();
    // Only the battle goes. The second call finds the last scene and leaves it running.
    stage.popScene();
    stage.step();
    EXPECT_THAT(events, ElementsAre("enter battle", "countdown", "exit battle", "free battle"));
    // Plain red although only 0.2 of the 0.6 seconds had been played: the pop ends the fade as
    // well.
    EXPECT_EQ(middle(), Color::RED);
}

}  // namespace
}  // namespace ink::test
