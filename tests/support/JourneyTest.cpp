/*
 * Drives the journey harness against small hand-made scenes, to prove that its taps, waits, drags
 * and verdicts behave as the journeys rely on. Most tests start a bare game, put plates or real
 * widgets into the running scene, act through the harness, and then read what the widgets
 * recorded. Plates write into a log that their fixture owns, so a test can tell which of several
 * like-named ones was hit. The last test runs whole journeys inside itself and expects them to
 * fail.
 */
#include <gtest/gtest-spi.h>

#include "game/state/Store.h"
#include "game/tables/Texts.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Button.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "platform/shell/Device.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/InkTipLayer.h"
#include "platform/shell/Preferences.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The least that counts as a button.
class Plate : public Node {
public:
    // The log is kept by reference and must outlive the plate.
    Plate(std::string text, std::vector<Point>& log) : Node({40, 20}), caption(std::move(text)), taps(log) {}
    std::string shownText() const override { return caption; }

private:
    Claim onTouchBegan(const Touch& touch) override { return hitTest(touch.location) ? Claim::Swallow : Claim::Pass; }
    // It logs the plate's own position and not the touch's, which tells plates with the same
    // caption apart.
    void onTouchEnded(const Touch&) override { taps.push_back(position()); }

    std::string caption;
    std::vector<Point>& taps;
};

class Harness : public Journey {
protected:
    // The default parent is looked up at each call, so launchBare() must have run before.
    Placed<Plate>& plate(const std::string& caption, Node& parent = runningScene()) {
        return parent.add<Plate>(caption, taps);
    }

    std::vector<Point> taps;
};

TEST_F(Harness, TapsWhatAPlayerWouldMean) {
    launchBare();
    plate("buy").at(200, 100);
    plate("buy").at(200, 200);
    plate("sword").at(100, 100);
    // The plate is 40 wide and its clip 30, so it shows only in part and still counts.
    plate("buy", runningScene().add<ClippingLayer>(Size{30, 30})).at(20, 0);
    plate("buy").at(300, 50).visible(false);
    plate("buy").at(500, 50);

    // Five plates say "buy", but the hidden one and the one at x 500 are left out.
    EXPECT_EQ(countOf("buy"), 3);
    // nth(0) is the plate at (200, 200), though it was added second: the count goes by place, not
    // by order of adding.
    tap(text("buy").nth(0));
    // From the sword at (100, 100), the three plates lie 100, about 141 and about 128 units away,
    // so the one at (200, 100) is nearest.
    tap(text("buy").near("sword"));
    tap(text("buy").in(a<ClippingLayer>()));
    EXPECT_THAT(taps, ElementsAre(Point{200, 200}, Point{200, 100}, Point{20, 0}));

    runningScene().add<Layer>().setModal(true);
    tap("sword");
    EXPECT_EQ(taps.size(), 3U) << "a covered button got the tap";
}

// A tip that a tap opens must lie whole on the screen, beside its button and not over it: the journey fails on one
// that does not. A part of the tip that sticks out of its box counts as the tip.
TEST_F(Harness, HoldsEachTipThatATapOpensOnTheScreenBesideItsButton) {
    launchBare();
    const struct {
        // A null `fault` means that the tip must pass without complaint.
        const char* placed;
        std::function<void(TipLayer&, const Node&)> place;
        const char* fault;
    } cases[] = {
        {"above its button", [](TipLayer& tip, const Node& button) { tip.placeNear(button); }, nullptr},
        {"beside its button",
         [](TipLayer& tip, const Node& button) { tip.anchored(Anchor::Right).at(button.screenBounds().x - 2, 250); },
         nullptr},
        {"too tall for above or below",
         [](TipLayer& tip, const Node& button) {
             // The size is set before placeNear(), so that the placing reckons with the full
             // height.
             tip.sized(60, 300);
             tip.placeNear(button);
         },
         nullptr},
        {"beyond the right edge",
         [](TipLayer& tip, const Node& button) { tip.anchored(Anchor::Left).at(button.screenBounds().right(), 250); },
         "partly off the screen"},
        {"with a part beyond the top",
         [](TipLayer& tip, const Node& button) {
             // The part is added after the placing, which therefore cannot make room for it.
             tip.placeNear(button);
             tip.add().sized(8, 80).anchored(Anchor::Bottom).at(tip.width() / 2, tip.height());
         },
         "partly off the screen"},
        {"over its button",
         [](TipLayer& tip, const Node& button) { tip.anchored(Anchor::Center).at(button.screenBounds().center()); },
         "covers its control"},
        {"in the far corner", [](TipLayer& tip, const Node&) { tip.anchored(Anchor::BottomLeft).at(4, 4); },
         "from its control"},
    };
    for (const auto& tipCase : cases) {
        SCOPED_TRACE(tipCase.placed);
        Button& button = runningScene().add<Button>(Size{40, 20}, Button::Callback{}).at(400, 250);
        // The callback holds `button` and `tipCase` by reference; both last until the end of this
        // pass.
        button.setOnTap([&] { tipCase.place(TipLayer::show("a tip stands here"), button); });
        tap(button);
        ASSERT_TRUE(shows("a tip stands here"));
        if (tipCase.fault) {
            // This must stop the test on a wrong count, since the next lines read the first
            // element.
            ASSERT_EQ(tipFaults.size(), 1U) << testing::PrintToString(tipFaults);
            EXPECT_THAT(tipFaults[0], HasSubstr(tipCase.fault));
            EXPECT_THAT(tipFaults[0], HasSubstr("TipLayer at"));
        } else {
            EXPECT_THAT(tipFaults, testing::IsEmpty());
        }
        // The expected fault is taken off the list, or it would count against the next case and
        // the journey.
        tipFaults.clear();
        // The point is well away from the button. The next case shows the same words, so this tip
        // must be gone by then.
        tapAt({240, 160});
        button.removeFromParent();
    }
}

// The plate appears after two seconds and slides 50 units a frame up to x 400. A tap in mid-slide
// would log a smaller x, so (400, 0) shows that the tap waited for it to stop.
TEST_F(Harness, WaitsForATargetToShowAndToStandStill) {
    launchBare();
    runningScene().after(2, [this] {
        Node& sliding = plate("late");
        sliding.everyFrame([&sliding](double) { sliding.setX(std::min(sliding.position().x + 50, 400.0)); });
    });
    tap("late");
    EXPECT_THAT(taps, ElementsAre(Point{400, 0}));

    const auto saysWhereAndWhat = testing::AllOf(HasSubstr("JourneyTest.cpp"), HasSubstr("never"), HasSubstr("late"));
    // The message for "absent" must also hold "late", the text that is on the screen instead.
    EXPECT_THAT([&] { tap("absent"); }, testing::ThrowsMessage<std::runtime_error>(saysWhereAndWhat));
}

TEST_BOTH_EDITIONS(Harness, FindsATextByItsKey) {
    launchBare();
    plate(commonText("common.label.FCM1", 36));
    // The key finds the text even with its number filled in.
    EXPECT_TRUE(shows("common.label.FCM1"));
    EXPECT_TRUE(shows(containing("36")));
    EXPECT_FALSE(shows("common.label.ok"));
    // The comparison must be true in the Chinese edition and false in the other.
    EXPECT_EQ(commonText("common.label.ok") == "确定", edition == Edition::Chinese);
}

TEST_F(Harness, TypesAndDragsThroughTheRealWidgets) {
    launchBare();
    auto& field = runningScene().add<EditBox>(Size{100, 20}).at(100, 280);
    field.setText("旧名字");
    field.ended.connect(field, [&field] { InkTipLayer::sharedTip().showText(field.text(), Color::YELLOW); });
    type(field, "Kiếm");
    advance(10);
    EXPECT_TRUE(tipped("Kiếm"));
    // Asking for a tip uses it up, so the second question about the same one gets no.
    EXPECT_FALSE(tipped("Kiếm"));

    auto& list = runningScene().add<ScrollView>(Size{100, 100}).at(200, 100);
    list.setContentSize({100, 1000});
    const Node& row = plate("row", list.content()).at(0, 800);
    EXPECT_FALSE(shows("row"));
    drag(list, {0, 150});
    // The place is read right after the drag and again a second later: a drag must leave the list
    // without momentum.
    const Rect rested = row.screenBounds();
    advance(1);
    EXPECT_TRUE(shows("row"));
    EXPECT_EQ(row.screenBounds(), rested);
    flick(list, {0, 30});
    advance(2);
    // The finger moved 30, so a rise of over 60 can only come from the list running on after the
    // flick.
    EXPECT_GT(row.screenBounds().y, rested.y + 60);
    screenshot("harness/widgets");
}

// The counter stands for run-bound state: it goes from 1 back to 0 through the same reference,
// while the stored name survives.
TEST_F(Harness, ARestartKeepsTheDataFolderAndNothingElse) {
    static int& counter = runStore<int>();
    launchBare();
    counter = 1;
    preferences().setString("name", "li");
    plate("old");
    InkChannel_Help::sharedInstance().restartGame();
    settle();

    EXPECT_EQ(preferences().getString("name"), "li");
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(shows("old"));
    ink_exitGame();
    settle();
    EXPECT_TRUE(hasExited());
}

/// A whole journey within a test, so that its verdict can be examined.
class InnerJourney : public Journey {
public:
    // The mishap runs from the scene's timer during settle(), as a slip in game code would, rather
    // than straight from the constructor.
    explicit InnerJourney(const std::function<void()>& mishap) {
        launchBare();
        runningScene().after(0, mishap);
        settle();
    }
    // The base class leaves this pure virtual; the body is empty because the constructor does the
    // work.
    void TestBody() override {}
};

// Each check needs exactly one nonfatal failure holding the given words. The temporary journey is
// built and destroyed inside the macro, so failures from its teardown count too.
TEST(HarnessVerdict, FailsOnWhatNobodyAskedFor) {
    EXPECT_NONFATAL_FAILURE(InnerJourney([] { throw std::runtime_error("a slip"); }), "a slip");
    EXPECT_NONFATAL_FAILURE(InnerJourney([] { commonText("no.such.key"); }), "missing text no.such.key");
    EXPECT_NONFATAL_FAILURE(InnerJourney([] { runningScene().add<Sprite>("UI/none.png"); }),
                            "missing picture UI/none.png");
}

}  // namespace
}  // namespace ink::test
