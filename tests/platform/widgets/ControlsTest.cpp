/*
 * Drives buttons, scroll views and edit boxes with simulated touches, wheel turns and keys, and
 * checks what they report and where they come to rest. Each test puts a control into the running
 * scene, acts on it through the stage, and lets time pass with play() where something moves by
 * itself. The y axis points up, so a list at its top has its lowest offset, -200 for the 300 units
 * of content in the 100 unit view.
 */
#include "platform/engine/EditBox.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "tests/platform/widgets/WidgetGallery.h"
#include "tests/platform/widgets/WidgetTest.h"

namespace ink::test {
namespace {

using ::testing::ElementsAre;
using Buttons = WidgetTest;
using EditBoxes = WidgetTest;

TEST_F(Buttons, FireOnlyWhenReleasedInsideWhileEnabled) {
    int taps = 0;
    Button& button = addPaperButton(runningScene(), "go", {40, 20}, [&] { ++taps; });
    button.at(SCREEN_CENTER);

    stage.touchDown(SCREEN_CENTER);
    EXPECT_TRUE(button.face(Face::Selected)->isVisible());
    button.setEnabled(false);
    stage.touchUp(SCREEN_CENTER);
    EXPECT_FALSE(button.face(Face::Selected)->isVisible());
    button.setEnabled(true);
    // The button reaches 20 units to each side of its centre: a release 30 units away lies
    // outside, one 15 away still inside.
    drag(SCREEN_CENTER, {30, 0});
    EXPECT_EQ(taps, 0);

    drag(SCREEN_CENTER, {15, 0});
    EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, FollowAFaceThatArrivesLater) {
    int taps = 0;
    auto& button = runningScene().add<Button>([&] { ++taps; }).at(SCREEN_CENTER);
    Sprite& face = button.addFace<Sprite>(Face::Normal);
    button.captioned("Khiêu chiến ngay lập tức");

    // The face gets its size only after the caption was set. The button must then grow with it, so
    // that a tap 28 units out hits, and the caption must shrink to fit.
    face.setPlaceholderSize({60, 14});
    stage.tap(SCREEN_CENTER + Point{28, 0});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(face.screenBounds(), button.screenBounds());
    EXPECT_NEAR(button.caption().screenBounds().center().x, SCREEN_CENTER.x, 0.001);
    EXPECT_LT(button.caption().layout().width, 60);
}

/// Ten rows of 30 units behind a view of 100 by 100 at (100, 100).
class Lists : public WidgetTest {
protected:
    Lists() {
        list.setContentSize({100, 300});
        for (int row = 0; row < 10; ++row) {
            list.content()
                .add<Button>(Size{100, 30}, [this, row] { tapped.push_back(row); })
                .at(50, 285 - 30 * row)
                .tagged(row);
        }
        list.stopped.connect(list, [this] { ++stops; });
    }

    static constexpr Point MIDDLE{150, 150};
    ScrollView& list = runningScene().add<ScrollView>(Size{100, 100}).at(100, 100);
    std::vector<int> tapped;
    int stops = 0;
};

TEST_F(Lists, TellTapsFromDragsAndClipTouches) {
    // A move of 3 units still counts as a tap, on row 0. At y 90 row 3 lies under the finger, but
    // outside the view. The drag of 60 brings the offset from -200 to -140, so y 190 then meets
    // the content at 230, in row 2.
    drag({150, 190}, {0, 3});
    stage.tap({150, 90});
    drag({150, 112}, {0, 60});
    EXPECT_EQ(list.offset(), Point(0, -140));
    stage.tap({150, 190});
    stage.tap({150, 210});
    EXPECT_THAT(tapped, ElementsAre(0, 2));
    EXPECT_EQ(stops, 1);
}

TEST_F(Lists, CoastAfterAFlickAndBounceBackFromTheirEnds) {
    drag(MIDDLE, {0, -40});
    EXPECT_LT(list.offset().y, list.minOffset().y);
    play(0.5);
    EXPECT_EQ(list.offset(), list.minOffset());

    drag(MIDDLE, {0, 40}, 0);
    play(0.2);
    EXPECT_GT(list.offset().y, -140);
    // A touch on a coasting list only halts it; the row under the finger must not take it as a
    // tap.
    stage.tap(MIDDLE);
    EXPECT_FALSE(list.isMoving());
    EXPECT_TRUE(tapped.empty());

    drag(MIDDLE, {0, 100}, 0);
    play(1.5);
    EXPECT_EQ(list.offset(), list.maxOffset());
    EXPECT_EQ(stops, 3);
}

TEST_F(Lists, KeepTheirPlaceWhenTheContentChanges) {
    stage.turnWheel(MIDDLE, {0, -1});
    list.setContentSize({100, 400});
    // The place is kept as a distance from the top: the offset goes from -170 with a lowest of
    // -200 to -270 with a lowest of -300.
    EXPECT_EQ(list.offset().y - list.minOffset().y, 30);

    list.reveal(*list.content().childByTag(5), 0.2);
    play(0.3);
    // Row 5 lies below the view and moves up only until its lower edge meets the view's lower edge
    // at 100.
    EXPECT_NEAR(list.content().childByTag(5)->screenBounds().y, 100, 0.001);

    list.setContentSize({100, 40});
    EXPECT_EQ(list.content().screenBounds().top(), 200);
}

TEST_F(Lists, RestOnWholePages) {
    list.setContentSize({100, 250});
    list.enablePaging();
    EXPECT_EQ(list.pageCount(), 3);
    const struct {
        double dragged;
        int page;
        double offset;
    } steps[] = {{10, 0, -150}, {30, 1, -50}, {30, 2, 0}, {30, 2, 0}, {-30, 1, -50}};
    for (const auto& [dragged, page, offset] : steps) {
        drag(MIDDLE, {0, dragged});
        play(0.5);
        EXPECT_EQ(list.page(), page);
        EXPECT_EQ(list.offset().y, offset);
    }
}

TEST_F(EditBoxes, EditByCharactersAndReportOnlyWhatThePlayerDoes) {
    EditBox& box = runningScene().add<EditBox>(Size{100, 20}, "名字").at(SCREEN_CENTER).limited(4);
    std::string heard;
    box.began.connect(box, [&] { heard += 'b'; });
    box.changed.connect(box, [&] { heard += 'c'; });
    box.ended.connect(box, [&] { heard += 'e'; });

    box.setText("");
    tapOn("名字");
    stage.typeText("ệ\n剑");
    stage.pressKey(Key::Left);
    stage.composeText("mo");
    // While text is being composed, the key belongs to the input method: neither the composition
    // nor the text of the box changes here.
    stage.pressKey(Key::Backspace);
    EXPECT_TRUE(showing("ệmo剑"));
    EXPECT_EQ(box.text(), "ệ剑");

    // Two of the four characters allowed are taken, so only the first two of these fit, between
    // the old ones. The "!" after them finds no room and reports no change.
    stage.typeText("墨色江湖");
    stage.typeText("!");
    stage.pressKey(Key::Backspace);
    stage.tap({5, 5});
    stage.typeText("x");
    EXPECT_EQ(box.text(), "ệ墨剑");
    EXPECT_EQ(heard, "bccce");
}

TEST_F(EditBoxes, MaskFilterAndKeepTheCaretInView) {
    EditBox& count = runningScene().add<EditBox>(Size{40, 20}).at(100, 100).digitsOnly();
    EditBox& password = runningScene().add<EditBox>(Size{100, 20}).at(SCREEN_CENTER).masked();
    // The box removes itself while its own signal is being sent, and the keyboard focus must go
    // with it.
    password.submitted.connect(password, [&] { password.removeFromParent(); });

    count.beginEditing();
    stage.typeText("-1.5e三1234567890");
    ASSERT_TRUE(showing("151234567890"));
    EXPECT_LE(showing("151234567890")->screenBounds().right(), count.screenBounds().right());

    stage.pressKey(Key::Tab);
    stage.typeText("密码1");
    EXPECT_TRUE(showing("***"));
    EXPECT_EQ(password.text(), "密码1");
    stage.pressKey(Key::Enter);
    play(1);
    EXPECT_FALSE(stage.textFocus());
}

}  // namespace
}  // namespace ink::test
