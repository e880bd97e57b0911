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
        if (!hitTest(touch.location)) return Claim::Pass;
        log.push_back(name);
        return claim;
    }
    void onTouchMoved(const Touch&) override {
        tell("moved");
        whenMoved();
    }
    void onTouchEnded(const Touch&) override {
        tell("ended");
        whenEnded();
    }
    void onTouchCancelled(const Touch&) override { tell("cancelled"); }
    bool onWheel(Point, Point) override {
        tell("wheel");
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

    Scene& scene = runningScene();
};

TEST_F(TouchTest, PriorityIsInheritedAndBeatsAgeAndZOrder) {
    Pad& urgent = pad(scene, "urgent");
    urgent.setTouchPriority(-5);
    pad(urgent, "its menu");
    pad(urgent, "its backdrop").setTouchPriority(1);
    pad(scene, "older").setZOrder(9);
    pad(scene, "newer");
    pad(scene, "hidden").setVisible(false);
    Pad& disabled = pad(scene, "disabled");
    disabled.setTouchEnabled(false);
    pad(disabled, "its child");
    EXPECT_THAT(tap(), ElementsAre("its menu", "urgent", "newer", "older", "its backdrop"));
}

TEST_F(TouchTest, ClaimingAndSwallowingAreSeparate) {
    pad(scene, "covered", Claim::Swallow);
    pad(scene, "button", Claim::Swallow);
    pad(scene, "bystander");
    pad(scene, "watcher", Claim::Share);
    EXPECT_THAT(tap(), ElementsAre("watcher", "bystander", "button", "watcher ended", "button ended"));
}

TEST_F(TouchTest, AModalWindowCoversEvenButtonsThatAreRebuiltBehindIt) {
    Node& city = scene.add<Layer>();
    Node& window = scene.add();
    window.setModal(true);
    pad(window, "close", Claim::Swallow).whenEnded = [&] { window.removeFromParent(); };
    pad(city, "shop", Claim::Swallow).setX(200);

    EXPECT_THAT(tap({250, 50}), IsEmpty());
    EXPECT_THAT(tap(), ElementsAre("close", "close ended"));
    EXPECT_THAT(tap({250, 50}), ElementsAre("shop", "shop ended"));
}

TEST_F(TouchTest, AListSeesTheDragFirstAndTakesItFromItsButton) {
    Pad& list = pad(scene, "list", Claim::Share);
    list.setClipsChildren(true);
    list.setTouchedBeforeChildren(true);
    list.whenMoved = [&] { list.captureTouch(); };
    pad(list, "row", Claim::Swallow).setX(40);

    stage.touchDown(SPOT);
    stage.touchMove({50, 80});
    stage.touchUp({50, 80});
    EXPECT_THAT(takeEvents(), ElementsAre("list", "row", "list moved", "row cancelled", "list ended"));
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
    EXPECT_THAT(events, ElementsAre("removed", "hidden", "hidden cancelled"));
}

TEST_F(TouchTest, ASceneChangeCancelsTheTouchAndAFadeLeavesOnlyTheOverlay) {
    auto next = std::make_unique<Scene>();
    pad(*next, "incoming");
    pad(stage.overlay(), "alert");
    pad(scene, "second", Claim::Share);
    pad(scene, "first", Claim::Share).whenEnded = [&] { stage.replaceScene(std::move(next), 0.6); };

    EXPECT_THAT(tap(), ElementsAre("alert", "first", "second", "first ended", "second cancelled"));
    EXPECT_THAT(tap(), ElementsAre("alert"));
    play(0.6);
    EXPECT_THAT(tap(), ElementsAre("alert", "incoming"));
}

TEST_F(TouchTest, TheKeyboardGoesToTheFocusedFieldUntilItLosesTheFocus) {
    stage.backPressed.connect(scene, note("back"));
    Pad& field = pad(scene, "field");
    stage.focusText(field, field);
    stage.composeText("ni");
    stage.typeText("你");
    stage.pressKey(Key::Backspace);
    stage.pressKey(Key::Back);
    stage.pressKey(Key::Back);
    EXPECT_THAT(takeEvents(), ElementsAre("field composes ni", "field got 你", "field key", "field blurred", "back"));

    stage.focusText(field, field);
    EXPECT_THAT(tap(), ElementsAre("field"));
    EXPECT_THAT(tap({300, 300}), ElementsAre("field blurred"));

    stage.focusText(field, field);
    field.removeFromParent();
    stage.step();
    stage.typeText("lost");
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace ink::test
