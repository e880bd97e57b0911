/*
 * Checks who receives a touch, a wheel turn or a key, in what order, and who loses it when the
 * tree changes midway. Pads under the same spot write down what reaches them, so the order of the
 * list is the order of delivery. A tap sends a whole touch and hands back the events it caused.
 * Later tests cover the errors reported when touch order and drawing order disagree, and the text
 * focus.
 */
#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/Button.h"
#include "tests/platform/engine/EngineTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point SPOT{50, 50};

/// A square of 100 that tells what reaches it.
class Pad : public Node, public TextInput {
public:
    Pad(std::vector<std::string>& events, std::string title, Claim answer)
        : Node({100, 100}), log(events), name(std::move(title)), claim(answer) {}

    std::function<void()> whenMoved = [] {};
    std::function<void()> whenEnded = [] {};

    void onText(std::string_view text) override { tell("got " + std::string(text)); }
    void onComposition(std::string_view text) override { tell("composes " + std::string(text)); }
    void onKey(Key) override { tell("key"); }
    void onFocusLost() override { tell("blurred"); }

protected:
    Claim onTouchBegan(const Touch& touch) override {
        // A touch outside the pad is passed on without a mark, so an empty list means that no pad
        // was hit or asked.
        if (!hitTest(touch.location)) return Claim::Pass;
        log.push_back(name);
        return claim;
    }
    void onTouchMoved(const Touch&) override {
        tell("moved");
        whenMoved();
    }
    // The mark comes before the hook, because the hook may remove the pad or replace its scene.
    void onTouchEnded(const Touch&) override {
        tell("ended");
        whenEnded();
    }
    void onTouchCancelled(const Touch&) override { tell("cancelled"); }
    bool onWheel(Point, Point) override {
        tell("wheel");
        // Only a swallowing pad stops the wheel; a sharing one lets it go on to the nodes behind.
        return claim == Claim::Swallow;
    }

private:
    void tell(const std::string& what) { log.push_back(name + " " + what); }

    std::vector<std::string>& log;
    std::string name;
    Claim claim;
};

class TouchTest : public EngineTest {
protected:
    Pad& pad(Node& parent, const std::string& name, Claim claim = Claim::Pass) {
        return parent.add<Pad>(events, name, claim);
    }

    std::vector<std::string> tap(Point location = SPOT) {
        stage.tap(location);
        return takeEvents();
    }

    // Bound once, when the fixture is built, so after a scene change it no longer names the
    // running scene.
    Scene& scene = runningScene();
};

TEST_F(TouchTest, PriorityIsInheritedAndBeatsAgeAndZOrder) {
    Pad& urgent = pad(scene, "urgent");
    urgent.setTouchPriority(-5);
    pad(urgent, "its menu");
    // Its own priority replaces the inherited -5. Lower numbers go first, so it comes after the
    // pads at 0, while the menu keeps the -5 and goes ahead of its parent.
    pad(urgent, "its backdrop").setTouchPriority(1);
    // The z of 9 does not help it: among equals the newer pad is asked first.
    pad(scene, "older").setZOrder(9);
    pad(scene, "newer");
    pad(scene, "hidden").setVisible(false);
    Pad& disabled = pad(scene, "disabled");
    disabled.setTouchEnabled(false);
    // Touch is switched off for the whole branch, so this child stays silent although it is
    // enabled itself.
    pad(disabled, "its child");
    EXPECT_THAT(tap(), ElementsAre("its menu", "urgent", "newer", "older", "its backdrop"));
}

TEST_F(TouchTest, ClaimingAndSwallowingAreSeparate) {
    pad(scene, "covered", Claim::Swallow);
    pad(scene, "button", Claim::Swallow);
    pad(scene, "bystander");
    pad(scene, "watcher", Claim::Share);
    // Sharing claims the touch and lets it go on, passing lets it go on without a claim, and
    // swallowing ends the round before the covered pad. Only the two that claimed hear of the end.
    EXPECT_THAT(tap(), ElementsAre("watcher", "bystander", "button", "watcher ended", "button ended"));
}

TEST_F(TouchTest, AModalWindowCoversEvenButtonsThatAreRebuiltBehindIt) {
    Node& city = scene.add<Layer>();
    Node& window = scene.add();
    window.setModal(true);
    pad(window, "close", Claim::Swallow).whenEnded = [&] { window.removeFromParent(); };
    // Added after the window, so by age it would be asked first. It lies from 200 to 300, clear of
    // the close button, yet the modal window keeps the tap at 250 from it until it is removed.
    pad(city, "shop", Claim::Swallow).setX(200);

    EXPECT_THAT(tap({250, 50}), IsEmpty());
    EXPECT_THAT(tap(), ElementsAre("close", "close ended"));
    EXPECT_THAT(tap({250, 50}), ElementsAre("shop", "shop ended"));
}

TEST_F(TouchTest, AListSeesTheDragFirstAndTakesItFromItsButton) {
    Pad& list = pad(scene, "list", Claim::Share);
    list.setClipsChildren(true);
    list.setTouchedBeforeChildren(true);
    // Capturing on the first move takes the touch away from the row, which had swallowed it. The
    // row hears a cancel and neither the move nor the end.
    list.whenMoved = [&] { list.captureTouch(); };
    pad(list, "row", Claim::Swallow).setX(40);

    stage.touchDown(SPOT);
    stage.touchMove({50, 80});
    stage.touchUp({50, 80});
    EXPECT_THAT(takeEvents(), ElementsAre("list", "row", "list moved", "row cancelled", "list ended"));
    // The row reaches from 40 to 140 but the list clips at 100, so 120 hits neither of them.
    EXPECT_THAT(tap({120, 50}), IsEmpty()) << "that part of the row is clipped away";
    stage.turnWheel(SPOT, {0, 1});
    EXPECT_THAT(events, ElementsAre("list wheel", "row wheel"));
}

TEST_F(TouchTest, AButtonThatGoesMidTouchDoesNotFire) {
    pad(scene, "hidden", Claim::Share);
    pad(scene, "removed", Claim::Share);
    stage.touchDown(SPOT);
    scene.children()[0]->setVisible(false);
    scene.children()[1]->removeFromParent();
    stage.step();
    stage.touchUp(SPOT);
    // Neither pad hears an end, so neither would fire. The hidden one is still in the tree and is
    // told of the cancel; the removed one is told nothing more.
    EXPECT_THAT(events, ElementsAre("removed", "hidden", "hidden cancelled"));
}

TEST_F(TouchTest, ASceneChangeCancelsTheTouchAndAFadeLeavesOnlyTheOverlay) {
    auto next = std::make_unique<Scene>();
    pad(*next, "incoming");
    pad(stage.overlay(), "alert");
    pad(scene, "second", Claim::Share);
    // Asks for the change while the touch is still being delivered: the second pad, next in line
    // for the end, gets a cancel instead.
    pad(scene, "first", Claim::Share).whenEnded = [&] { stage.replaceScene(std::move(next), 0.6); };

    EXPECT_THAT(tap(), ElementsAre("alert", "first", "second", "first ended", "second cancelled"));
    // The overlay takes touches throughout, while the incoming scene gets its first one once the
    // 0.6 seconds are over.
    EXPECT_THAT(tap(), ElementsAre("alert"));
    play(0.6);
    EXPECT_THAT(tap(), ElementsAre("alert", "incoming"));
}

// Touches go by priority and age, drawing by z order: a window that takes a touch while another that wants it is
// drawn over it is reported, as the player sees the one on top and cannot reach it.
TEST_F(TouchTest, ATouchTakenUnderWhatIsDrawnOverItIsReported) {
    const auto window = [&](Node& parent, const std::string& name, int z) -> Node& {
        // Modal from the start, as a window is made.
        auto made = std::make_unique<Layer>();
        made->setModal(true);
        made->setZOrder(z);
        Node& window = parent.addChild(std::move(made));
        // Gives the window something to show, since one without content is not reported as
        // covering another.
        pad(window, name + " panel");
        return window;
    };
    const auto button = [&](Node& parent, int priority) -> Button& {
        auto& made = parent.add<Button>(Size{100, 100}, [] {});
        made.setPosition(SPOT);
        made.setTouchPriority(priority);
        return made;
    };
    // A situation to build and a part of the error expected from one tap on it. An empty text
    // means that no error may come.
    struct Case {
        std::string_view what;
        std::function<void()> build;
        std::string_view reported;
    };
    const std::vector<Case> cases{
        {"a later window given a lower z, which is drawn over the earlier one all the same",
         [&] {
             window(scene, "rewards", 8);
             // The later window asks for 2 but reads back 8: it is raised to the earlier one's z,
             // so it is drawn on top and also touched first.
             EXPECT_EQ(window(scene, "talk", 2).zOrder(), 8);
         },
         ""},
        {"an earlier window that outranks a later one of its z",
         [&] {
             // With z equal the later window is drawn on top, but -5 beats 0 and sends the touch
             // to the one below.
             window(scene, "announcement", 8).setTouchPriority(-5);
             window(scene, "talk", 8);
         },
         "went to ink::Layer (priority -5, z 8), drawn under ink::Layer (priority 0, z 8)"},
        {"a later window of the same z",
         [&] {
             window(scene, "rewards", 2);
             window(scene, "talk", 2);
         },
         ""},
        {"a bar's button that outranks the window drawn over it",
         [&] {
             button(scene.add<Layer>(), -5);
             window(scene, "shop", 2);
         },
         "went to ink::Button (priority -5, z 0) in ink::Layer (z 0), drawn under ink::Layer (priority 0, z 2)"},
        {"an enabled button over the window",
         [&] {
             // Here the window takes the touch, being newer at the same priority, while the
             // button's layer at z 8 is drawn over its 2.
             button(scene.add<Layer>().z(8), 0);
             window(scene, "talk", 2);
         },
         "drawn under ink::Button"},
        {"a figure drawn over a button of its own map",
         [&] {
             Node& map = scene.add<Layer>();
             button(map, 0).setZOrder(-1);
             // The later button is asked first although -2 is drawn beneath -1. Within one layer
             // that is not reported.
             button(map, 0).setZOrder(-2);
         },
         ""},
        {"a disabled button over the window",
         [&] {
             // A disabled button would not take the touch anyway, so nothing the player could
             // press is out of reach.
             button(scene.add<Layer>().z(8), 0).setEnabled(false);
             window(scene, "talk", 2);
         },
         ""},
        {"a window that shows nothing over it",
         [&] {
             scene.add<Layer>().z(8).setModal(true);
             window(scene, "talk", 2);
         },
         ""},
        {"an alert over the scene that outranks its windows",
         [&] {
             window(scene, "shop", 8);
             window(stage.overlay(), "alert", 0).setTouchPriority(ALERT_TOUCH_PRIORITY);
         },
         ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        one.build();
        tap();
        if (one.reported.empty()) {
            EXPECT_THAT(errors, IsEmpty());
        } else {
            EXPECT_THAT(errors, ElementsAre(testing::HasSubstr(one.reported)));
        }
        // Starts the next case from nothing, and keeps expected errors from failing the test in
        // the fixture's destructor. The overlay is emptied too, as the alert lives there and not
        // in the scene.
        errors.clear();
        scene.removeAllChildren();
        stage.overlay().removeAllChildren();
    }
}

TEST_F(TouchTest, TheKeyboardGoesToTheFocusedFieldUntilItLosesTheFocus) {
    stage.backPressed.connect(scene, note("back"));
    Pad& field = pad(scene, "field");
    stage.focusText(field, field);
    stage.composeText("ni");
    stage.typeText("你");
    stage.pressKey(Key::Backspace);
    // The first Back only takes the focus from the field, which hears of the blur and not of a
    // key. With no field focused, the second one reaches backPressed.
    stage.pressKey(Key::Back);
    stage.pressKey(Key::Back);
    EXPECT_THAT(takeEvents(), ElementsAre("field composes ni", "field got 你", "field key", "field blurred", "back"));

    stage.focusText(field, field);
    // A tap on the focused field keeps the focus; the one beside it, at (300, 300), ends it.
    EXPECT_THAT(tap(), ElementsAre("field"));
    EXPECT_THAT(tap({300, 300}), ElementsAre("field blurred"));

    stage.focusText(field, field);
    // A removed field loses the focus without being told, and the text typed after that reaches
    // nobody.
    field.removeFromParent();
    stage.step();
    stage.typeText("lost");
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace ink::test
