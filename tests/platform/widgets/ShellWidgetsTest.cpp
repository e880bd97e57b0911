/*
 * Tries out the shell's ready-made widgets in a running scene: alerts, tips, progress cover,
 * loading bar, scissor layer, menus and shakes. Taps and drags come from the stage, play() moves
 * the clock on, and the effects are read from callbacks, from the text on show or from the bounds
 * of nodes. Many tests are about tips, which live in one shared layer outside the scene and must
 * find places clear of each other, of kept nodes and of an open alert. The last test walks through
 * the whole WidgetGallery.
 */
#include "platform/engine/Slider.h"
#include "platform/shell/InkAlertLayer.h"
#include "platform/shell/InkLoadingBar.h"
#include "platform/shell/InkScissorLayer.h"
#include "platform/shell/InkTipLayer.h"
#include "platform/shell/Menus.h"
#include "platform/shell/NativeProgress.h"
#include "platform/shell/ScreenShake.h"
#include "tests/platform/widgets/WidgetGallery.h"
#include "tests/platform/widgets/WidgetTest.h"

namespace ink::test {
namespace {

using ::testing::ElementsAre;
using ShellWidgets = WidgetTest;

// A slider that only its knob moves leaves a tap on its track to what lies under it, and follows a drag from the knob.
TEST_F(ShellWidgets, ASliderMovedByItsKnobOnlyIgnoresATapOnItsTrack) {
    int under = 0;
    runningScene().add<Button>(SCREEN, [&] { ++under; }).at(SCREEN_CENTER).setTouchPriority(500);
    auto& slider = runningScene().add<Slider>(200.0, nullptr).draggedByKnobOnly();
    slider.anchored(Anchor::Left).at(100, 100);
    // The track runs from x 100 to 300, so the knob stands at 120. A tap at 260 would mean 0.8 on
    // a slider that listens to its track; the drag of 100 units adds half the length and gives
    // 0.6.
    slider.setFraction(0.1);
    stage.tap({260, 100});
    EXPECT_EQ(slider.fraction(), 0.1);
    EXPECT_EQ(under, 1);
    drag({120, 100}, {100, 0});
    EXPECT_NEAR(slider.fraction(), 0.6, 0.01);
}

TEST_F(ShellWidgets, AlertOutranksEverythingAndClosesBeforeItAnswers) {
    const auto answer = [&](AlertButton button) {
        events.emplace_back(button == AlertButton::First ? "first" : "second");
        // The alert must be gone before its answer runs, so that an answer can open another one.
        EXPECT_FALSE(findOpen<InkAlertLayer>());
    };
    InkAlertLayer::showAlert("?", answer, {.secondLabel = "no", .checkBoxText = "never", .onCheck = [&](bool on) {
                                               events.emplace_back(on ? "on" : "off");
                                           }});
    runningScene().add<Button>(SCREEN, [&] { events.emplace_back("behind"); }).at(SCREEN_CENTER).setTouchPriority(-500);
    // Two calls put up one cover: the single ink_closeProgress() below is enough to let touches
    // through again. The cover comes later than the first alert but must not lie over it.
    ink_showProgress();
    ink_showProgress();

    stage.tap({5, 5});
    tapOn("never");
    tapOn("never");
    tapOn("no");
    InkAlertLayer::showAlert("!", answer, {.firstLabel = "ok", .secondLabel = "no", .singleButton = true});
    EXPECT_FALSE(showing("no"));
    tapOn("ok");
    // No alert is open here, yet the progress cover still swallows the tap. The same tap after
    // closing it is the one that reaches "behind".
    stage.tap({5, 5});
    ink_closeProgress();
    stage.tap({5, 5});
    EXPECT_THAT(events, ElementsAre("on", "off", "second", "first", "behind"));
}

TEST_F(ShellWidgets, TipsStayOnScreenWithoutOverlapAndGoByThemselves) {
    InkTipLayer& tips = InkTipLayer::sharedTip();
    // The texts grow from 1 to 172 characters, and all ask for a place close to the right edge, so
    // they have to be pushed both sideways and apart.
    for (int tip = 0; tip < 20; ++tip) tips.showText(std::string(tip * 9 + 1, 'x'), Color::YELLOW, {470, 240});
    // The tips are outside the scene and must outlive its replacement.
    stage.replaceScene(std::make_unique<Scene>());
    play(0.1);

    ASSERT_TRUE(showing(std::string(172, 'x')));
    for (const Node* tip : tips.children()) {
        EXPECT_NEAR(tip->bounds().intersection({{}, SCREEN}).width, tip->width(), 0.001);
        EXPECT_GE(tip->bounds().y, 0);
        // A tip overlaps itself and nothing else, so one comparison covers both cases.
        for (const Node* other : tips.children()) EXPECT_EQ(tip->bounds().intersects(other->bounds()), tip == other);
    }
    play(7);
    EXPECT_TRUE(tips.children().empty());
}

// Walks the tree from the node down, parents before children. The pointers are borrowed from the
// tree and hold only while those nodes stay in it.
void collectLabels(const Node& node, std::vector<const Label*>& labels) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) labels.push_back(label);
    for (const Node* child : node.children()) collectLabels(*child, labels);
}

TEST_F(ShellWidgets, ALongTextIsCutBeforeItIsLaidOutAndStaysInsideTheWindow) {
    std::string text;
    while (text.size() < 100'000) text += "服务器拒绝了这笔充值 The top-up was refused\n";
    InkTipLayer& tips = InkTipLayer::sharedTip();
    tips.showText(text);
    // The long run stands between two short ones, so cutting has to work across runs. All three
    // make up a single label.
    tips.showColorLabel({{"→ ", Color::YELLOW}, {text, Color::RED}, {"!", Color::YELLOW}});
    auto& alert = InkAlertLayer::showAlert(text);
    play(0.1);

    std::vector<const Label*> labels;
    collectLabels(tips, labels);
    collectLabels(alert, labels);
    ASSERT_EQ(labels.size(), 5U) << "two tips, the alert's text and its two buttons";
    for (const Label* label : labels) {
        const Rect box = label->screenBounds();
        constexpr double ROUNDING = 0.01;
        EXPECT_TRUE(box.x > -ROUNDING && box.y > -ROUNDING && box.right() < SCREEN.width + ROUNDING &&
                    box.top() < SCREEN.height + ROUNDING)
            << box.x << ", " << box.y << ", " << box.width << " x " << box.height;
        // The limit is in bytes and far below the 100,000 put in, which shows that the text was
        // cut and not just shrunk.
        EXPECT_LT(label->text().size(), 2000U);
        EXPECT_FALSE(label->spillsOutOfBox());
    }
    play(30);
    EXPECT_TRUE(tips.children().empty());
}

TEST_F(ShellWidgets, TipsGoAboveATitleKeptClearAndBelowOneAtTheTopOfTheScreen) {
    InkTipLayer& tips = InkTipLayer::sharedTip();
    auto& title = runningScene().add().sized(100, 14).at(190, 194);
    tips.keepClearOf(title, InkTipLayer::Side::Above);
    tips.showText("first");
    tips.showText("second");
    play(0.1);
    // The loop below would pass on an empty layer, so the count comes first.
    ASSERT_EQ(tips.children().size(), 2U);
    for (const Node* tip : tips.children()) {
        EXPECT_GE(tip->bounds().y, title.screenBounds().top()) << "a tip lies on the title";
        for (const Node* other : tips.children()) EXPECT_EQ(tip->bounds().intersects(other->bounds()), tip == other);
    }

    // A title at the top leaves no room above: the tip goes under it.
    title.setPosition({190, SCREEN.height - 14});
    tips.showText("third");
    // The newest tip is the last child.
    const Node* third = tips.children().back();
    EXPECT_LE(third->bounds().top(), title.screenBounds().y);
}

/// Tips shown together read from the top in the order they came, clear of each other and of the title.
void expectReadInOrder(const InkTipLayer& tips, const Node& title) {
    const Node* earlier = nullptr;
    for (const Node* tip : tips.children()) {
        EXPECT_GE(tip->bounds().y, title.screenBounds().top()) << "a tip lies on the title";
        EXPECT_LE(tip->bounds().top(), SCREEN.height);
        if (earlier) {
            EXPECT_LE(tip->bounds().top(), earlier->bounds().y) << "a later tip stands above an earlier one";
        }
        earlier = tip;
    }
}

TEST_F(ShellWidgets, GainTipsAboveATitleReadInTheOrderTheyCameAndKeepItWhenAnotherTitleOpens) {
    InkTipLayer& tips = InkTipLayer::sharedTip();
    auto& title = runningScene().add().sized(100, 14).at(190, 194);
    tips.keepClearOf(title, InkTipLayer::Side::Above);
    for (const char* gain : {"Redeemed", "Gold * 100", "Silver * 20000", "Herb * 3"}) tips.showText(gain);
    play(0.1);
    ASSERT_EQ(tips.children().size(), 4U);
    expectReadInOrder(tips, title);

    // The panel closes and the window under it shows its own title a little lower, where the tips already stand.
    title.removeFromParent();
    auto& next = runningScene().add().sized(120, 14).at(180, 188);
    tips.keepClearOf(next, InkTipLayer::Side::Above);
    // Clearing the new title may move the tips but must not drop one.
    ASSERT_EQ(tips.children().size(), 4U);
    expectReadInOrder(tips, next);
    // The newest tip has to be the lowest and still stand above the title, so there must be room
    // for it between the title and the tips already there. The check follows without play(), so
    // this must hold at once.
    tips.showText("later");
    expectReadInOrder(tips, next);
}

TEST_F(ShellWidgets, TipsStandClearOfAKeptNodeUntilItIsRemoved) {
    InkTipLayer& tips = InkTipLayer::sharedTip();
    // This tip is up before the node is kept clear and has to move out of its way; the one shown
    // afterwards must be placed rightly from the start.
    tips.showText("before");
    auto& rows = runningScene().add().sized(200, 80).at(140, 150);
    tips.keepClearOf(rows);
    tips.showText("after");
    play(0.1);

    ASSERT_EQ(tips.children().size(), 2U);
    for (const Node* tip : tips.children()) {
        EXPECT_FALSE(tip->bounds().intersects(rows.screenBounds())) << tip->bounds().y;
        for (const Node* other : tips.children()) EXPECT_EQ(tip->bounds().intersects(other->bounds()), tip == other);
    }
    rows.removeFromParent();
    play(0.1);
    tips.showText("later");
    // With the node gone and the earlier tips elsewhere, a new tip goes back to the usual place.
    EXPECT_EQ(tips.children().back()->position(), InkTipLayer::DEFAULT_PLACE);
}

TEST_F(ShellWidgets, TipsThatComeWhileAnAlertAsksLeaveItsBoxToBeRead) {
    InkTipLayer& tips = InkTipLayer::sharedTip();
    auto& alert = InkAlertLayer::showAlert("Stop the shakes?", {}, {.checkBoxText = "Don't ask again"});
    play(0.1);
    // The box is the alert's last child. The alert itself is not measured, only the part that has
    // to be read.
    const Node& box = *alert.children().back();
    for (int gain = 1; gain <= 6; ++gain) tips.showText("Silver * " + std::to_string(gain * 1000));
    play(0.1);

    // Six tips need not all find room beside the box, so the test asks for some and does not count
    // them.
    ASSERT_FALSE(tips.children().empty());
    for (const Node* tip : tips.children()) {
        EXPECT_FALSE(tip->bounds().intersects(box.screenBounds())) << tip->bounds().y;
        EXPECT_LE(tip->bounds().top(), SCREEN.height);
    }
    alert.removeFromParent();
    play(30);
    tips.showText("later");
    EXPECT_EQ(tips.children().back()->position(), InkTipLayer::DEFAULT_PLACE);
}

TEST_F(ShellWidgets, LoadingBarRunsToItsTargetAndReportsFullOnce) {
    auto& bar = runningScene().add<InkLoadingBar>(Size{100, 10});
    int reports = 0;
    bar.setCallbackHandle([&] { ++reports; });

    // The bar goes up by 10 every 0.1 seconds: after 0.35 seconds three steps are done, which
    // gives 30, and after eight it stops at 80 without reporting.
    bar.setPercentInDelay(80, 10, 0.1);
    play(0.35);
    EXPECT_DOUBLE_EQ(bar.percent(), 30);
    play(1);
    EXPECT_DOUBLE_EQ(bar.percent(), 80);
    EXPECT_EQ(reports, 0);

    // A target above 100 counts as full and reports once. Setting 100 again on a full bar must
    // stay silent.
    bar.setPercentInTime(150, 0.5);
    play(0.6);
    bar.setPercent(100);
    EXPECT_EQ(reports, 1);

    // After reset() the bar can report again. Its callback now removes the bar in the middle of
    // its own update, 25 steps of 4 or half a second later, and the reference must not be used
    // after that.
    bar.reset();
    bar.setCallbackHandle([&] { bar.removeFromParent(); });
    bar.setPercentInDelay(100, 4, 0.02);
    play(0.6);
    EXPECT_FALSE(findOpen<InkLoadingBar>());
}

TEST_F(ShellWidgets, ScissorLayerKeepsItsWindowWhereverItIsMoved) {
    int taps = 0;
    // The layer moves by 20, but its window stays at x 100 to 150. So 105 is inside and 155
    // outside; a window that moved along would span 120 to 170 and turn both round.
    auto& layer = runningScene().add<InkScissorLayer>(Rect{100, 100, 50, 50}).at(20, 0);
    layer.add<ColorLayer>(Color::RED);
    layer.add<Button>(SCREEN, [&] { ++taps; }).at(SCREEN_CENTER);

    stage.tap({105, 105});
    stage.tap({155, 105});
    EXPECT_EQ(taps, 1);
    const TexturePtr picture = stage.screenshot();
    // Two taps with one hit do not tell which one counted. The pixels do: at two pixels to the
    // unit these columns are x 105 and x 155 again.
    EXPECT_EQ(picture->pixel(210, 400), Color::RED);
    EXPECT_EQ(picture->pixel(310, 400), Color::BLACK);
}

TEST_F(ShellWidgets, PassMenuSharesATouchWithWhatIsBehindButNotWithinItself) {
    std::string taps;
    runningScene().add<Button>(SCREEN, [&] { taps += "behind"; });
    auto& menu = runningScene().add<PassMenu>();
    menu.add<Button>(SCREEN, [&] { taps += "covered "; });
    menu.add<Button>(SCREEN, [&] { taps += "item "; });
    stage.tap({5, 5});
    // Within the menu only the item on top answers, and what lies behind the menu hears the same
    // touch after it.
    EXPECT_EQ(std::exchange(taps, ""), "item behind");
    // The touch ends inside the full-screen buttons, yet the menu takes it as a drag and fires no
    // item, while the plain button behind still counts it as a tap.
    drag({5, 5}, {40, 0});
    EXPECT_EQ(taps, "behind");
}

TEST_F(ShellWidgets, OverlappingShakesLeaveTheNodeInPlace) {
    Node& node = runningScene().add<Node>().at(50, 50);
    node.run(ScreenShake::create(0.2, 0, 20));
    play(0.1);
    EXPECT_EQ(node.position().x, 50);
    EXPECT_NE(node.position().y, 50);
    // The second shake starts halfway through the first, with the node out of place. It must not
    // take that position for the one to return to.
    node.run(ScreenShake::create(0.2, 0, 20));
    play(0.3);
    EXPECT_NEAR(node.position().y, 50, 1e-9);
}

TEST_F(ShellWidgets, GalleryAnswersToTouches) {
    stage.replaceScene(std::make_unique<WidgetGallery>(true));
    play(0.1);

    tapOn("Mua lượt khiêu chiến");
    tapOn("Đồng ý");
    EXPECT_TRUE(showing("Mua thành công"));

    tapOn("Hiệp khách 8");
    // Row 8 starts with its centre at y 84, below the list's lower edge at 117, so the tap on it
    // must do nothing. The drag lifts it by 90 to 174, into view.
    EXPECT_FALSE(showing("Hiệp khách 8!"));
    drag({398, 130}, {0, 90});
    tapOn("Hiệp khách 8");
    EXPECT_TRUE(showing("Hiệp khách 8!"));

    tapOn("Quyển 3");
    play(0.5);
    // Pulling the third page to the right brings back the second, and the tab must follow although
    // nobody tapped it.
    drag({200, 150}, {60, 0});
    play(0.5);
    EXPECT_EQ(findOpen<InkSingleMenu>()->selectedItem()->caption().text(), "Quyển 2");

    // The track ends 85 units from its centre, so 95 goes past the end and stops at 1. That fills
    // the loading bar, whose callback shows the tip checked below.
    drag(findOpen<Slider>()->position(), {95, -40});
    EXPECT_EQ(findOpen<Slider>()->fraction(), 1);
    EXPECT_TRUE(showing("Tải xong"));

    tapOn("Hình ảnh");
    play(0.5);
    EXPECT_TRUE(showing("Hình ảnh và động tác"));
    EXPECT_FALSE(showing("Mua lượt khiêu chiến"));
    tapOn("Quay lại");
    play(0.1);
    EXPECT_TRUE(showing("Mua lượt khiêu chiến"));
}

}  // namespace
}  // namespace ink::test
