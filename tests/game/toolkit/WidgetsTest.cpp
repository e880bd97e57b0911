/*
 * Drives the toolkit's shared widgets inside a running scene and checks what a player would meet:
 * which touches get through, when a wait ends, where nodes stand and which pictures they wear. The
 * scene tests call start() first, hang nodes under runningScene(), let time pass with advance() or
 * settle(), and then press and look things up through the fixture's finders. Server answers are
 * fed by hand into s2c_dispatch_all, so a test decides the moment at which a reply arrives. The
 * busy indicator and the remembered confirmations are reached through statics and globals, not
 * through a node, so a test that opens an indicator also sees it closed. Nodes belong to the
 * scene, and Handle is used where a test has to ask whether one still exists.
 */
#include <gmock/gmock.h>

#include "game/protocol/protocol_s2c_status_events.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/screens/frame/CommonTipLayer.h"
#include "game/state/RoleStore.h"
#include "game/state/ShopChoices.h"
#include "game/toolkit/ArrowStrip.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/EmblemButton.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ItemInfoTip.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Pager.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/ScrollViewGenerator.h"
#include "game/toolkit/TipLayer.h"
#include "tests/game/toolkit/ToolkitTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

// Has to be a key of g_items, since tests read its icon, name and description there. The item tip
// test also counts on its needed level being 1 and on a price of 70.
constexpr int STARTER_SWORD = 400001;

TEST_F(Toolkit, TheBusyIndicatorBlocksTouchesAndCallsBackOnce) {
    start();
    int taps = 0;
    int closed = 0;
    runningScene().add<TextButton>("go", [&] { ++taps; }).at(100, 100);

    // The second show() replaces this one and runs its callback at once, so closed is 1 before any
    // time has passed. From then on the second limit counts: after 6 seconds the first would have
    // run out, yet the tap is still swallowed, and only at 11 seconds, past the limit of 10, does
    // it reach the button.
    ProgressHUD::show(5, ProgressHUD::Look::Hidden, [&] { ++closed; });
    ProgressHUD::show(10);
    EXPECT_EQ(closed, 1);
    advance(6);
    tap("go");
    EXPECT_EQ(taps, 0);
    advance(5);
    tap("go");
    EXPECT_EQ(taps, 1);

    // It stands one step ahead of the windows only: a layer above them still takes touches, drawn over it.
    auto& announcement = runningScene().add<Layer>();
    announcement.setZOrder(Z_ANNOUNCEMENT);
    announcement.setTouchPriority(TOUCH_ANNOUNCEMENT);
    announcement.add<TextButton>("ok", [&] { ++taps; }).at(300, 100);
    auto& window = runningScene().add<Layer>();
    window.setTouchPriority(TOUCH_WINDOW);
    window.add<TextButton>("window", [&] { ++taps; }).at(500, 100);
    ProgressHUD::show(5);
    tap("window");
    EXPECT_EQ(taps, 1);
    tap("ok");
    EXPECT_EQ(taps, 2);
    ProgressHUD::close();
    announcement.removeFromParent();
    window.removeFromParent();

    ProgressHUD::show(5, ProgressHUD::Look::Dimmed, [&] { ++closed; });
    // Closing quietly drops the callback, which is why closed still stands at 1 from the first
    // part when it is checked below.
    ProgressHUD::closeQuietly();
    // An indicator shown forever ends neither by close() nor by time. Two calls leave a single
    // node, and a single closeForever() ends it, so the calls are not counted against each other.
    ProgressHUD::showForever();
    ProgressHUD::showForever();
    ProgressHUD::close();
    advance(20);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(countOf(a<ProgressHUD>()), 1);
    ProgressHUD::closeForever();
    EXPECT_FALSE(ProgressHUD::isOpen());
}

TEST_F(Toolkit, TheBusyIndicatorClosesOnlyForItsOwnAnswerAndStaysWhileHeld) {
    start();
    std::vector<std::string> events;
    // Makes a callback that records one event. The text is captured by copy because the parameter
    // is gone once note() has returned, while the list is captured by reference so that the
    // callbacks share it.
    const auto note = [&](const std::string& event) { return [&events, event] { events.push_back(event); }; };

    // A web completion closes its indicator before it runs; one that comes after the time-out closes no later one.
    auto answered = busyUntilDone({.timeout = 5, .onTimeout = note("timed out")}, [&](int value) {
        events.push_back("answer " + std::to_string(value) + (ProgressHUD::isOpen() ? " behind" : " in the open"));
    });
    answered(1);
    auto late = busyUntilDone({.timeout = 5, .onTimeout = note("late one timed out")}, [&](int) {});
    // Six seconds pass the limit of 5, so the time-out callback runs here. The indicator opened
    // next belongs to somebody else, and the late answer has to leave it open.
    advance(6);
    ProgressHUD::show(10);
    late(2);
    EXPECT_TRUE(ProgressHUD::isOpen());
    EXPECT_THAT(events, ElementsAre("answer 1 in the open", "late one timed out"));
    ProgressHUD::close();

    // A screen that shows the reply after an effect holds the indicator past it; a reply that nobody holds closes it.
    std::optional<ProgressHUD::Hold> held;
    const Owner screen;
    s2c_dispatch_all.listen<Packet_S2C_ServerTimeResult>(screen, [&](const auto&) {
        // Only the first reply is held. release() ends the hold but leaves the optional filled, so
        // the second reply finds `held` set, takes no new hold, and the indicator closes with it.
        if (!held) held = ProgressHUD::holdPastReply();
    });
    // The fixture has a waitFor() of its own that looks for nodes and would hide this one inside a
    // test body, so the packet version needs its namespace. The same form is used for waitUntil().
    ink::waitFor<Packet_S2C_ServerTimeResult>();
    s2c_dispatch_all.deliver(Packet_S2C_ServerTimeResult{1000});
    EXPECT_TRUE(ProgressHUD::isOpen());
    held->release();
    EXPECT_FALSE(ProgressHUD::isOpen());
    ink::waitFor<Packet_S2C_ServerTimeResult>();
    s2c_dispatch_all.deliver(Packet_S2C_ServerTimeResult{1001});
    EXPECT_FALSE(ProgressHUD::isOpen());
}

// A content in chunks answers with its first chunk, while the reply itself is whole only with the last. A chunk
// after the time-out closes no later indicator.
TEST_F(Toolkit, TheBusyIndicatorOfAChunkedAnswerClosesOnItsFirstChunk) {
    start();
    int wholes = 0;
    const Owner screen;
    s2c_dispatch_all.listen<Packet_s2c_AccreCharege_Content>(screen, [&](const auto&) { ++wholes; });
    // The content is 102 characters long, 100 spaces and the two braces. With at most 40 to a
    // chunk it needs three, and the size is asserted first because the indexes 0 to 2 are used
    // without a further check.
    const std::vector<ProtocolPacket> chunks =
        packetsOf(Packet_s2c_AccreCharege_Content{std::string(100, ' ') + "{}"}, 40);
    ASSERT_EQ(chunks.size(), 3u);

    // Two packet types are named and a chunk of either one is enough: the one dispatched here
    // belongs to the second. The listener above still counts nothing, as it is called with the
    // whole content only.
    waitForFirstChunk<Packet_s2c_Daily_Consume_Content, Packet_s2c_AccreCharege_Content>({.timeout = 30});
    s2c_dispatch_all.dispatch(chunks[0]);
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_EQ(wholes, 0);
    s2c_dispatch_all.dispatch(chunks[1]);
    s2c_dispatch_all.dispatch(chunks[2]);
    EXPECT_EQ(wholes, 1) << "read once, after the last chunk";

    waitForFirstChunk<Packet_s2c_AccreCharege_Content>({.timeout = 30});
    // One second past the limit of 30, so this wait is over before its first chunk comes. The
    // indicator opened afterwards must survive that chunk.
    advance(31);
    ProgressHUD::show(10);
    s2c_dispatch_all.dispatch(chunks[0]);
    EXPECT_TRUE(ProgressHUD::isOpen());
    ProgressHUD::close();
}

TEST_F(Toolkit, ARequestOfSeveralStepsIsBusyUntilItsLastStep) {
    start();
    // Each step is booked before the indicator asks whether the request is over.
    int steps = 0;
    const Owner handler;
    s2c_dispatch_all.listen<Packet_S2C_ServerTimeResult>(handler, [&](const auto&) { ++steps; });
    // The condition is asked again as replies come in. It reads the counter that the listener
    // raises, so after replies 1 and 2 it is still false, and the third makes it true within the
    // same delivery.
    ink::waitUntil<Packet_S2C_ServerTimeResult>([&] { return steps == 3; }, {.timeout = 5});
    s2c_dispatch_all.deliver(Packet_S2C_ServerTimeResult{1});
    s2c_dispatch_all.deliver(Packet_S2C_ServerTimeResult{2});
    EXPECT_TRUE(ProgressHUD::isOpen()) << "closed before its last step";
    s2c_dispatch_all.deliver(Packet_S2C_ServerTimeResult{3});
    EXPECT_FALSE(ProgressHUD::isOpen());

    // A step that never comes leaves it to its time-out.
    ink::waitUntil<Packet_S2C_ServerTimeResult>([] { return false; }, {.timeout = 5});
    s2c_dispatch_all.deliver(Packet_S2C_ServerTimeResult{4});
    advance(4);
    EXPECT_TRUE(ProgressHUD::isOpen());
    advance(2);
    EXPECT_FALSE(ProgressHUD::isOpen());
}

// A page that stays usable while it waits: no indicator, its other buttons take taps, and its wait ends once, on the
// answer or at the time-out, but never after the page has gone.
TEST_F(Toolkit, AWaitWithoutTheIndicatorEndsOnceAndWithItsScreen) {
    start();
    struct Case {
        std::string what;
        int answeredAfter;  // seconds; 20 is never
        bool pageGoes;
        std::vector<int> endsAt;
    };
    // The limit is 4.5 seconds and time moves in steps of one, so a time-out falls inside the
    // fifth step and is recorded as 5, with no tie on a whole second. An answer at 2 comes before
    // it and is recorded as 2; one at 7 comes after it and adds nothing. The loop ends at 10, so
    // an answer set for 20 is not sent in it.
    for (const Case& at : {Case{"answered", 2, false, {2}}, Case{"unanswered", 20, false, {5}},
                           Case{"answered late", 7, false, {5}}, Case{"its page gone", 20, true, {}}}) {
        SCOPED_TRACE(at.what);
        int taps = 0;
        int second = 0;
        std::vector<int> endsAt;
        Node& page = runningScene().add<Screen>();
        page.add<TextButton>("go", [&] { ++taps; }).at(100, 100);
        awaitReply<Packet_S2C_ServerTimeResult>(
            page, [&] { endsAt.push_back(second); }, 4.5);
        EXPECT_FALSE(ProgressHUD::isOpen());
        tap("go");
        EXPECT_EQ(taps, 1);
        if (at.pageGoes) page.removeFromParent();
        // Counts in the outer variable, not in one of its own, because the callback reads `second`
        // by reference to note when it ran. It is raised before the time moves, so whatever
        // happens during a step carries that step's number.
        for (second = 1; second <= 10; ++second) {
            advance(1);
            if (second == at.answeredAfter) s2c_dispatch_all.deliver(Packet_S2C_ServerTimeResult{1000});
        }
        // One more answer after everything is over. The loop has left `second` at 11, so a wait
        // that was still alive, or ended twice, would show up as an extra 11 in the list.
        s2c_dispatch_all.deliver(Packet_S2C_ServerTimeResult{1001});
        EXPECT_EQ(endsAt, at.endsAt);
        // In the case where the page goes it has already been removed above, and the reference is
        // not used again. In the others it is removed here so that the next round finds a single
        // "go" button.
        if (!at.pageGoes) page.removeFromParent();
    }
}

// The tick is kept in the object handed to confirm(), which outlives the question. Once it has
// been ticked and accepted, the next call with the same object runs the action without asking.
TEST_F(Toolkit, AConfirmationRemembersItsTickAndEndsWithItsScreen) {
    start();
    int bought = 0;
    Node& screen = runningScene().add<Screen>();
    confirm(screen, g_bMarketBuy, "Buy?", [&] { ++bought; });
    tap(a<Toggle>());
    tap("common.label.cancel");
    confirm(screen, g_bMarketBuy, "Buy?", [&] { ++bought; });
    EXPECT_EQ(bought, 0) << "a refusal takes the tick back";
    tap(a<Toggle>());
    tap("common.label.ok");
    // No tap follows this call, and still the count rises: one purchase came from the accepted
    // question and the second from this call itself, which makes 2.
    confirm(screen, g_bMarketBuy, "Buy?", [&] { ++bought; });
    EXPECT_EQ(bought, 2);

    confirm(screen, "Sure?", [&] { ++bought; });
    // The question was put on behalf of this screen. Once the screen has gone, its action must not
    // run any more, so the count stays at 2.
    screen.removeFromParent();
    tap("common.label.ok");
    EXPECT_EQ(bought, 2);

    Node& closing = runningScene().add<Screen>();
    confirm(closing, g_bRoulette, "Spin?", [&] { ++bought; });
    tap(a<Toggle>());
    closing.removeFromParent();
    tap("common.label.cancel");
    EXPECT_TRUE(g_bRoulette.asks()) << "a refusal takes the tick back also behind a screen that has closed";
}

// A plain tip swallows a touch on itself and stays. A touch anywhere else closes it and still
// reaches what lies below, so one tap on the button does both.
TEST_F(Toolkit, ATouchOutsideATipClosesItAndGoesOn) {
    start();
    int taps = 0;
    Dialog& dialog = runningScene().add<Dialog>(Size{300, 200});
    const Node& button = dialog.panel().add<TextButton>("go", [&] { ++taps; }).at(100, 100);
    TipLayer::show("a tip").placeNear(button);
    tap("a tip");
    EXPECT_TRUE(shows("a tip"));
    tap("go");
    EXPECT_FALSE(shows("a tip"));
    EXPECT_EQ(taps, 1);

    // One that any touch closes lets the touch go on also from itself.
    TipLayer::show("a card").closeOnAnyTouch().anchored(Anchor::Center).at(button.toScreen(button.size().center()));
    tap("a card");
    EXPECT_FALSE(shows("a card"));
    EXPECT_EQ(taps, 2);
}

TEST_F(Toolkit, ATipWrapsOnlyPastItsLimitAndFramesItsText) {
    start();
    const std::string text = "江湖路远，少侠保重";
    // Tips are written at size 8 unless their screen asks for another.
    const Size oneLine = runningScene().add<Label>(text, 8).size();

    // The limit counts the text alone, without the frame, which adds 4 on each side and so 8 to
    // both measures. A limit equal to the text's width keeps it on one line; one unit less is
    // enough to wrap it, and the tip grows in height.
    const TipLayer& fitting = TipLayer::show(text, Color::WHITE, {.width = oneLine.width});
    EXPECT_EQ(fitting.size(), Size(oneLine.width + 8, oneLine.height + 8));
    const TipLayer& wrapping = TipLayer::show(text, Color::WHITE, {.width = oneLine.width - 1});
    EXPECT_LE(wrapping.width(), oneLine.width - 1 + 8);
    EXPECT_GT(wrapping.height(), oneLine.height + 8);

    const TipLayer& row = TipLayer::showTipEX({{"甲", Color::RED}, {"乙", Color::GREEN}});
    const Size pieces =
        runningScene().add<Label>(std::vector<TextRun>{{"甲", Color::RED}, {"乙", Color::GREEN}}, 8).size();
    EXPECT_EQ(row.size(), Size(pieces.width + 4, pieces.height + 4)) << "a margin of 2 all round, and no least width";
    // The grid is as wide as its widest line, which is the same pair of pieces as in the row.
    // Taking off each one's own margins, 4 in all for the row and 8 for the grid, leaves the same
    // width. The second line only adds height.
    const TipLayer& grid = TipLayer::showTipHVEX({{{"甲", Color::RED}, {"乙", Color::GREEN}}, {{"丙", Color::WHITE}}});
    EXPECT_EQ(row.width() - 4, grid.width() - 8) << "one line of the same pieces, with a margin of 2 or 4";
    EXPECT_GT(grid.height() - 8, row.height() - 4);
}

// A tip that would run off the screen is brought back, a little way from the edge, where its frame stands clear of it.
TEST_F(Toolkit, ATipKeptOnTheScreenStandsClearOfItsEdges) {
    start();
    // Off each edge in turn.
    for (const Point place : {Point{0, 150}, Point{480, 150}, Point{240, 0}, Point{240, 320}}) {
        TipLayer& tip = TipLayer::show("Cá Trắm: KN thú +10, KN kỹ năng +8", Color::WHITE);
        // Anchor and place have to be set before keepOnScreen(), which corrects the place the tip
        // has at that moment. Centred on an edge, half of the tip would lie outside; afterwards at
        // least 2 units stay free on each side.
        tip.anchored(Anchor::Center).at(place);
        tip.keepOnScreen();
        const Rect box = tip.screenBounds();
        SCOPED_TRACE(testing::Message() << place.x << "," << place.y);
        EXPECT_GE(box.x, 2);
        EXPECT_LE(box.right(), SCREEN.width - 2);
        EXPECT_GE(box.y, 2);
        EXPECT_LE(box.top(), SCREEN.height - 2);
        tip.removeFromParent();
    }
}

// The dialog that is closed is the older one and not the one on top, so a close button that simply
// took away the topmost dialog would fail here. The handles turn false when their dialog goes,
// which lets the test ask about a node that no longer exists.
TEST_F(Toolkit, EachDialogClosesItself) {
    start();
    const Handle<Dialog> older = runningScene().add<BaseDialog>("");
    const Handle<Dialog> newer = runningScene().add<BaseDialog>("");
    older->closeButton().activate();
    EXPECT_FALSE(older);
    EXPECT_TRUE(newer);
}

/// A panel with the usual answers.
class AnsweredPanel : public Dialog {
public:
    explicit AnsweredPanel(std::function<void()> onOk) : Dialog({300, 250}) {
        setTitle("题");
        // A null function is allowed and changes what ok does: without an action it closes the
        // panel, with one it runs the action and leaves closing to the caller. Cancel closes the
        // panel by itself.
        addOkAndCancel(std::move(onOk));
    }
};

TEST_F(Toolkit, APanelsAnswersStandOnItsBottomAndOnlyOkWithoutActionCloses) {
    start();
    int oks = 0;
    const Handle<Dialog> asked = runningScene().add<AnsweredPanel>([&oks] { ++oks; });
    settle();
    const Rect frame = asked->panel().screenBounds();
    // The title is centred 10 units under the top edge; the close button hangs from the top-right corner, 2 lower.
    ASSERT_NE(text("题").find(), nullptr);
    EXPECT_DOUBLE_EQ(text("题").find()->screenBounds().center().y, frame.top() - 10);
    EXPECT_DOUBLE_EQ(text("题").find()->screenBounds().center().x, frame.center().x);
    const Rect closer = asked->closeButton().screenBounds();
    EXPECT_DOUBLE_EQ(closer.right(), frame.right());
    EXPECT_DOUBLE_EQ(closer.top(), frame.top() - 2);
    // The two buttons are centred at one and three quarters of the width, at 75 and 225 in a frame
    // 300 wide. quarter / 2 is a whole-number division that turns 1 and 3 into the indexes 0 and
    // 1.
    for (const int quarter : {1, 3}) {
        const Node* button = a<TextButton>().in(a<AnsweredPanel>()).nth(quarter / 2).find();
        ASSERT_NE(button, nullptr);
        const Rect place = button->screenBounds();
        EXPECT_EQ(place.size(), Size(70, 26));
        EXPECT_DOUBLE_EQ(place.y, frame.y + 3);
        EXPECT_DOUBLE_EQ(place.center().x, frame.x + frame.width * quarter / 4);
    }
    tap("common.label.ok");
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(asked) << "an action of its own leaves the panel open";
    tap("common.label.cancel");
    EXPECT_FALSE(asked);

    const Handle<Dialog> plain = runningScene().add<AnsweredPanel>(nullptr);
    settle();
    tap("common.label.ok");
    EXPECT_FALSE(plain);
}

// The distances are measured from the frame's top edge, so they hold wherever the dialog stands on
// the screen.
TEST_F(Toolkit, TheLargeFrameHangsItsPartsFromItsTop) {
    start();
    auto& dialog = runningScene().add<BaseDialog>("UI/031.png", std::vector<std::string>{"甲", "乙"}, [](int) {});
    settle();
    EXPECT_EQ(countOf(a<ColorLayer>().in(a<BaseDialog>())), 0) << "the screen behind the large frame is not darkened";
    const Rect frame = dialog.panel().screenBounds();
    const Rect closer = dialog.closeButton().screenBounds();
    EXPECT_DOUBLE_EQ(closer.right(), frame.right());
    EXPECT_DOUBLE_EQ(closer.top(), frame.top() - 3);

    Node* line = picture("UI/ui_13_15.png").find();
    ASSERT_NE(line, nullptr);
    const Rect separator = line->screenBounds();
    EXPECT_DOUBLE_EQ(separator.x, frame.x + 1.5);
    EXPECT_DOUBLE_EQ(separator.top(), frame.top() - 45);
    EXPECT_EQ(separator.size(), Size(470, 3));
    // contentTop() counts upwards from the frame's bottom. The line begins 45 under the top and is
    // 3 thick, so its lower edge is 48 down and the content may start 49 down, one unit clear of
    // it.
    EXPECT_DOUBLE_EQ(frame.y + BaseDialog::contentTop(), separator.y - 1);

    // Tab 1 starts 20 in, tab 2 where it ends; their names are at size 12.
    const Rect first = a<TabButton>().nth(0).find()->screenBounds();
    EXPECT_DOUBLE_EQ(first.x, frame.x + 20);
    // A tab's lower edge lies at the same height as the separator's upper edge, 45 under the top,
    // so the tabs stand on the line.
    EXPECT_DOUBLE_EQ(first.y, frame.top() - 45);
    auto* name = dynamic_cast<Label*>(text("乙").find());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->layout().fontSize, 12);

    // A disabled tab shows the chosen tab's picture, not a greyed one.
    auto* second = dynamic_cast<Button*>(a<TabButton>().nth(1).find());
    ASSERT_NE(second, nullptr);
    second->setEnabled(false);
    settle();
    const Node* disabled = second->face(Face::Disabled);
    ASSERT_NE(disabled, nullptr);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_EQ(disabled->picturePath(), "UI/ui_7_11_2.png");
}

TEST_F(Toolkit, AGridLeavesNoGapsAndPagesByCells) {
    start();
    auto& grid = runningScene().add<ScrollViewGenerator>(GridLayout{
        .totalNumber = 8, .cellsNumberExtendible = 4, .direction = GridDirection::LeftTop2Right, .cellSize = {40, 30}});
    std::map<int, double> lefts;
    // The callback fills a cell and returns whether to keep it. Indexes run from 1. A cell already
    // has its place when the callback is called, so the refused cell 2 is seen at 46, and cell 3
    // then gets that same place: one cell of 40 and a gap of 6.
    grid.passData([&](Node& cell, int index) {
        lefts[index] = cell.position().x;
        return index != 2;
    });
    // The view is four cells and the three gaps between them: 160 + 18 = 178 wide and one row
    // high.
    EXPECT_EQ(grid.size(), Size(4 * 40 + 3 * 6, 30));
    EXPECT_EQ(lefts[3], 46);
    EXPECT_FALSE(grid.isScrollable(1));
    EXPECT_TRUE(grid.isScrollable(-1));
    // A request for nine cells is cut to what is left. Eight cells with four in view leave 4, so
    // the refused cell still counts towards the range. Negative steps go forward: at the start
    // only they are possible, and at the end they no longer are.
    EXPECT_EQ(grid.scroll(-9), 4);
    EXPECT_FALSE(grid.isScrollable(-1));
}

// Rows are asked for one after the other, the first at the top: a cell that gives nothing shortens its own row only.
TEST_F(Toolkit, AGridsRowsKeepTheirOwnCells) {
    start();
    auto& grid = runningScene().add<ScrollViewGenerator>(GridLayout{.totalNumber = 5,
                                                                    .cellsNumber = 3,
                                                                    .cellsNumberExtendible = 2,
                                                                    .direction = GridDirection::LeftTop2Right,
                                                                    .cellSize = {40, 30}});
    std::map<int, Point> places;
    // Three rows of two cells, 36 units from row to row counting the gap, and y grows upwards: the
    // rows stand at 72, 36 and 0. Refusing cell 1 moves cell 2 to the start of the top row, while
    // cells 3 and 4 keep the second row and cell 5 the last.
    grid.passData([&](Node& cell, int index) {
        places[index] = cell.position();
        return index != 1;
    });
    EXPECT_EQ(grid.content().size(), Size(2 * 40 + 6, 3 * 30 + 2 * 6));
    EXPECT_EQ(places[2], Point(0, 72));
    EXPECT_EQ(places[3], Point(0, 36)) << "the second row starts with cell 3, not the first row's gap";
    EXPECT_EQ(places[4], Point(46, 36));
    EXPECT_EQ(places[5], Point(0, 0));
}

// A column's arrows change only as it reaches an end, by arrow or by drag; a row's step lights both between its ends.
TEST_F(Toolkit, AStripsArrowsChangeAtItsEnds) {
    start();
    // Finds the button that wears a picture. The picture may be a node inside the button, so the
    // search climbs from it through its parents. It has to belong to a button, because the climb
    // ends only there.
    const auto arrow = [this](const std::string& picturePath) -> const Button& {
        Node* node = &waitFor(picture(picturePath));
        while (!dynamic_cast<Button*>(node)) node = node->parent();
        return dynamic_cast<Button&>(*node);
    };
    const auto lit = [&](const std::string& back, const std::string& forward) {
        return std::pair(arrow(back).isEnabled(), arrow(forward).isEnabled());
    };

    auto& column =
        runningScene().add<ArrowStrip>(StripLayout{{84, 228}, Scrolling::Vertical, {76, 70}, 5, 4, 226}).at(100, 40);
    // reset() is told how many cells will follow, and they are then added one by one. Nine cells
    // of 70 with gaps of 5 take 670 units against a view of 228, so one tap on the arrow stops
    // between the ends and the second reaches the bottom.
    column.reset(9);
    for (int cell = 0; cell < 9; ++cell) column.addCell([] {});
    const auto columnArrows = [&] { return lit("UI/strip_up_1.png", "UI/strip_down_1.png"); };
    EXPECT_EQ(columnArrows(), std::pair(false, true));
    tap(picture("UI/strip_down_1.png"));
    advance(1);
    EXPECT_EQ(columnArrows(), std::pair(false, true)) << "half-way, as at the top";
    tap(picture("UI/strip_down_1.png"));
    advance(1);
    EXPECT_EQ(columnArrows(), std::pair(true, false));
    tap(picture("UI/strip_up_1.png"));
    advance(1);
    EXPECT_EQ(columnArrows(), std::pair(true, false)) << "half-way, as at the bottom";

    column.removeFromParent();
    auto& row = runningScene()
                    .add<ArrowStrip>(StripLayout{{290, 52}, Scrolling::Horizontal, {40, 40}, 15, 15, 290})
                    .at(100, 100);
    // Twelve cells of 40 with gaps of 15 take 645 units against a view of 290, so here too the end
    // is two taps away. Between the ends both arrows are lit, where the column kept the state of
    // the end it had left.
    row.reset(12);
    for (int cell = 0; cell < 12; ++cell) row.addCell([] {});
    const auto rowArrows = [&] { return lit("UI/pager_previous_1.png", "UI/pager_next_1.png"); };
    EXPECT_EQ(rowArrows(), std::pair(false, true));
    tap(picture("UI/pager_next_1.png"));
    advance(1);
    EXPECT_EQ(rowArrows(), std::pair(true, true));
    tap(picture("UI/pager_next_1.png"));
    advance(1);
    EXPECT_EQ(rowArrows(), std::pair(true, false));
}

// A column of few cells stands at its top, 4 units below it and 5 apart, and keeps its arrows as at its top; a row of
// as few is centred, without arrows.
TEST_F(Toolkit, AShortColumnStandsAtItsTop) {
    start();
    const auto arrow = [this](const std::string& picturePath) -> const Button& {
        Node* node = &waitFor(picture(picturePath));
        while (!dynamic_cast<Button*>(node)) node = node->parent();
        return dynamic_cast<Button&>(*node);
    };
    auto& column =
        runningScene().add<ArrowStrip>(StripLayout{{84, 228}, Scrolling::Vertical, {76, 70}, 5, 4, 226}).at(100, 40);
    column.reset(2);
    const Button& first = column.addCell([] {});
    const Button& second = column.addCell([] {});
    // The strip stands at 40 and is 228 high, so its top is at 268 and the first cell's top at
    // 264. The second follows one cell and one gap lower: 264 - 70 - 5 = 189.
    EXPECT_EQ(first.screenBounds().top(), 40 + 228 - 4);
    EXPECT_EQ(second.screenBounds().top(), 40 + 228 - 4 - 70 - 5);
    const Button& up = arrow("UI/strip_up_1.png");
    const Button& down = arrow("UI/strip_down_1.png");
    EXPECT_TRUE(up.isVisible() && down.isVisible());
    EXPECT_EQ(std::pair(up.isEnabled(), down.isEnabled()), std::pair(false, true));

    column.removeFromParent();
    auto& row = runningScene()
                    .add<ArrowStrip>(StripLayout{{196, 80}, Scrolling::Horizontal, {46, 46}, 20, 9, 196})
                    .at(100, 100);
    row.reset(2);
    // Only the first of two cells has been added, yet it is already centred for both, as reset()
    // gave the number: 196 less two cells of 46 and a gap of 20 leaves 84, half of it on each
    // side, so the cell starts at 142.
    EXPECT_EQ(row.addCell([] {}).screenBounds().x, 100 + (196 - 2 * 46 - 20) / 2.0);
    EXPECT_FALSE(shows(picture("UI/pager_previous_1.png")));
}

TEST_F(Toolkit, BarsStayBetweenEmptyAndFull) {
    start();
    struct Case {
        double current, maximum, shown;
    };
    auto& bar = runningScene().add<LifeBarNode>();
    // Values outside the range are held at its ends. A maximum of 0 gives an empty bar whatever
    // the current value, so no division by zero can reach the fraction.
    for (const Case& step : {Case{30, 100, 0.3}, {-20, 100, 0}, {150, 100, 1}, {5, 0, 0}, {-5, 0, 0}}) {
        bar.update(step.current, step.maximum);
        EXPECT_EQ(bar.fraction(), step.shown) << step.current << " of " << step.maximum;
    }
    // setPercent() takes a fraction from 0 to 1 in spite of its name: 0.25 is a quarter of the
    // bar, and 1.5 is held at full.
    for (const auto& [given, shown] : {std::pair{1.5, 1.0}, {-1.0, 0.0}, {0.25, 0.25}}) {
        bar.setPercent(given);
        EXPECT_EQ(bar.fraction(), shown) << given;
    }
}

// Its size holds while its pictures are still on their way, and the time sits across the bar, not beside it.
TEST_F(Toolkit, AMiningBarWritesItsTimeAcrossItsMiddle) {
    start();
    auto& bar = runningScene().add<MineBarNode>();
    bar.setPercent(0.4, "00:12");
    EXPECT_EQ(bar.size(), Size(74.5, 6));
    EXPECT_EQ(bar.fraction(), 0.4);
    const Label* time = bar.findChild<Label>();
    ASSERT_TRUE(time);
    EXPECT_EQ(time->text(), "00:12");
    EXPECT_EQ(time->position(), Point(74.5 / 2, 3));
}

TEST(MapSpace, ConvertsAndFindsTheStandPoint) {
    // The two spaces count height in opposite directions: y grows downwards in the web's and
    // upwards in the mobile one. So the mobile top-left corner (0, 320) becomes (0, 0), and the
    // web's far corner (1280, 768) becomes (480, 0), at the bottom right.
    EXPECT_EQ(changePointToWeb({0, 320}), Point(0, 0));
    EXPECT_EQ(changePointToMobile({1280, 768}), Point(480, 0));
    // The place to stand is 20 units beside the target, at the target's own height. Coming from
    // the left gives 100 - 20 = 80, and so does coming from straight below. Whoever is already on
    // the target is sent to its other side, to 120.
    EXPECT_EQ(getMoveToDesPoint({0, 0}, {100, 0}), Point(80, 0));
    EXPECT_EQ(getMoveToDesPoint({100, -50}, {100, 0}), Point(80, 0));
    EXPECT_EQ(getMoveToDesPoint({100, 0}, {100, 0}), Point(120, 0));
}

// The two icon forms set their counts in slightly different corners, and the common one shows even a zero.
TEST_F(Toolkit, AnIconSetsItsCountInItsOwnCornerAndItsPictureAtItsSize) {
    start();
    const Node& money = runningScene().add<ItemIcon>(ITEM_MONEY, 0, 500, ItemIcon::Count::Always);
    const Node& sword = runningScene().add<CommonItemIcon>(0, g_items.at(STARTER_SWORD), false, 0);
    settle();
    // An icon by its model shows its picture as it comes (the money's is 34 by 34); an owned item's asks for 36 by 36.
    const Size ownSize{34, 34};
    const struct {
        const Node& icon;
        std::string text;
        Point corner;
        Size picture;
    } cases[] = {{money, "500", {38, 2}, ownSize}, {sword, "0", {37, 0}, {36, 36}}};
    for (const auto& [icon, text, corner, picture] : cases) {
        const Label* count = icon.findChild<Label>();
        ASSERT_TRUE(count) << text;
        EXPECT_EQ(count->text(), text);
        EXPECT_EQ(count->position(), corner) << text;
        ASSERT_GE(icon.children().size(), 2U);
        // The picture is looked up by its place among the children, as the second of them. The
        // number of children is therefore checked first, and a change in the order in which an
        // icon adds its parts has to be followed here.
        EXPECT_EQ(icon.children()[1]->size(), picture) << text;
    }
}

// Looks through the direct children only and compares the whole path. Gives the first match, or
// null when there is none, which callers use both to find a part and to prove that it is absent.
const Node* childShowing(const Node& node, std::string_view picture) {
    for (const Node* child : node.children()) {
        if (child->picturePath() == picture) return child;
    }
    return nullptr;
}

// A name's badges stand 5 before its text and 10 after it, the ring rounds a 40.5 icon, the item tip's frame keeps its
// border and the map's banner has its own size.
TEST_F(Toolkit, BadgesTheRingTheTipsFrameAndTheBannerStandInTheirPlaces) {
    start();
    const RoleName& name = runningScene().add<RoleName>(RoleNameInfo{
        .allianceId = 2, .totem = "墨", .name = "Lâm Phong", .colorId = 3, .innerForceRound = 2, .battleSide = 1});
    // The name's text is centred on the node's origin, so its edges lie at minus and plus half its
    // width. Two of the badges share one place on the left, one drawn over the other.
    const double half = name.findChild<Label>()->width() / 2;
    const struct {
        std::string picture;
        Point at;
    } badges[] = {
        {"UI/290_2.png", {-half - 5, 0}}, {"UI/ui_4_228_1.png", {-half - 5, 0}}, {"UI/ui_4_183_2.png", {half + 10, 0}}};
    for (const auto& [picture, at] : badges) {
        const Node* badge = childShowing(name, picture);
        ASSERT_TRUE(badge) << picture;
        EXPECT_EQ(badge->position(), at) << picture;
    }

    Button& word = runningScene().add<WordMenuItem>(37, "UI/ui_4_168.png", Button::Callback{});
    setAttentionRing(word, true);
    ASSERT_TRUE(word.findChild<AttentionRing>());
    EXPECT_EQ(word.findChild<AttentionRing>()->position(), Point(18.75, 21.75));

    FloatingBox* tip = showItemInfoTip(STARTER_SWORD);
    ASSERT_TRUE(tip);
    const auto* frame = tip->findChild<DynamicScale9Sprite>();
    ASSERT_TRUE(frame);
    // The frame is half a unit taller than the tip. Its stretched part begins 2 in from the
    // corner, so the border outside it is not scaled along with the tip's height.
    EXPECT_EQ(frame->size(), Size(134, tip->height() + 0.5));
    EXPECT_EQ(frame->stretchedPart(), Rect(2, 2, 130, 262));
    // The level it needs follows the narrow colon, and the price stands after the coin.
    EXPECT_TRUE(shows(commonText("common.label.needLevel") + ":1"));
    EXPECT_TRUE(shows(text("70").in(*tip)));

    Node& map = runningScene().add();
    showSceneName(map, "Lạc Dương");
    const Node* banner = childShowing(map, "UI/0340.png");
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->size(), Size(150, 30));
    EXPECT_EQ(banner->findChild<Label>()->position(), Point(75, 15));
}

// The reward popup describes an item over itself, in a box as high as the popup gives it however short the text.
TEST_F(Toolkit, ARewardPopupDescribesItsRowsOverItself) {
    start();
    RewardLayer& popup = RewardLayer::show(RewardBundle{.item = {{.id = STARTER_SWORD, .count = 1}}, .money = 500}, {});
    settle();
    tap(picture(g_items.at(STARTER_SWORD).iconPath()).in(a<RewardLayer>()));
    const ItemInfoTip& detail = waitFor<ItemInfoTip>();
    EXPECT_EQ(detail.size(), Size(134, 114));
    // As a child of the popup, the description is drawn with it and goes away with it.
    EXPECT_EQ(detail.parent(), &popup);
}

// A button's pictures: a disabled one without a selected one is left out. Greying a button greys its faces, and
// a node with no picture of its own takes it without a fault.
TEST_F(Toolkit, AButtonKeepsItsPicturesInOrderAndGreysWithThem) {
    start();
    const Size size{40, 30};
    const struct {
        ButtonArt art;
        bool selected, disabled;
    } cases[] = {
        {{"UI/ui_7_42_1.png"}, false, false},
        {{"UI/ui_7_42_1.png", "", "UI/ui_7_42_3.png"}, false, false},
        {{"UI/ui_7_42_1.png", "UI/ui_7_42_2.png"}, true, false},
        {{"UI/ui_7_42_1.png", "UI/ui_7_42_2.png", "UI/ui_7_42_3.png"}, true, true},
    };
    // The second row is the telling one: it names a disabled picture but leaves the selected one
    // empty, and the button then has no disabled face either. face() gives null for a face that is
    // left out.
    for (const auto& [art, selected, disabled] : cases) {
        const PictureButton& button = runningScene().add<PictureButton>(art, size, Button::Callback{});
        EXPECT_EQ(button.size(), size);
        ASSERT_TRUE(button.face(Face::Normal)) << art.disabled;
        EXPECT_EQ(button.face(Face::Selected) != nullptr, selected) << art.selected << art.disabled;
        EXPECT_EQ(button.face(Face::Disabled) != nullptr, disabled) << art.selected << art.disabled;
    }

    PictureButton& button = runningScene().add<PictureButton>(buttonPair("UI/ui_7_42"), size, Button::Callback{});
    setGray(button, true);
    EXPECT_TRUE(dynamic_cast<const Sprite*>(button.face(Face::Normal))->isGrey());
    setGray(button, false);
    EXPECT_FALSE(dynamic_cast<const Sprite*>(button.face(Face::Normal))->isGrey());
    Label& words = runningScene().add<Label>("墨", 12);
    setGray(words, true);
    EXPECT_EQ(words.text(), "墨");
}

// An icon by its model: a quality past 5 draws as 5, an invitation never glows, a count shows above 1 for
// consumables and fragments or when asked for, and a hero's card wears its badge.
TEST_F(Toolkit, AnIconByItsModelFollowsItsKind) {
    start();
    constexpr int INVITATION = 400794, FRAGMENT = 400122, CARD = 402301;
    const struct {
        int model;
        // May be left empty for an icon without a given quality. The rows below each give one, and
        // the -1 appears only in the trace message.
        std::optional<int> quality;
        std::int64_t count;
        ItemIcon::Count shown;
        std::string frame, glow, countText;
        bool badge;
    } cases[] = {
        {INVITATION, 5, 0, ItemIcon::Count::OfStacks, "Equipment/1100010.png", "", "", false},
        {STARTER_SWORD, 7, 0, ItemIcon::Count::OfStacks, "Equipment/1100010.png", "Effect/1320179_1", "", false},
        {STARTER_SWORD, 3, 2, ItemIcon::Count::OfStacks, "Equipment/1100012.png", "Effect/1320053", "", false},
        {FRAGMENT, 0, 1, ItemIcon::Count::OfStacks, "Equipment/1100015.png", "", "", false},
        {FRAGMENT, 0, 2, ItemIcon::Count::OfStacks, "Equipment/1100015.png", "", "2", false},
        {CARD, 0, 0, ItemIcon::Count::OfStacks, "Equipment/1100015.png", "", "", true},
        {ITEM_MONEY, 0, 500, ItemIcon::Count::Always, "Equipment/1100015.png", "", "500", false},
    };
    for (const auto& [model, quality, count, shown, frame, glow, countText, badge] : cases) {
        SCOPED_TRACE(testing::Message() << model << " at " << quality.value_or(-1) << " with " << count);
        const ItemIcon& icon = runningScene().add<ItemIcon>(model, quality, count, shown);
        EXPECT_EQ(icon.picturePath(), frame);
        const auto* animation = icon.findChild<DynamicActionSprite>();
        // A missing animation or label reads as an empty text, so a row that leaves the field
        // empty demands that the node is absent or blank.
        EXPECT_EQ(animation ? animation->picturePath() : "", glow);
        const Label* label = icon.findChild<Label>();
        EXPECT_EQ(label ? label->text() : "", countText);
        EXPECT_EQ(childShowing(icon, "UI/ui_4_168.png") != nullptr, badge);
    }
}

TEST_BOTH_EDITIONS(Toolkit, ShowsItsWidgetsTogether) {
    start();
    int tab = 0;
    auto& dialog = runningScene().add<BaseDialog>("UI/031.png", std::vector{commonText("R_70"), commonText("R_88")},
                                                  [&](int position) { tab = position; });
    Node& panel = dialog.panel();
    Node& icons = panel.add();
    // Runs through the qualities 0, 1, 2, 3, 4 and 7: the step is 1 below 4 and then 3, which
    // takes 4 to 7 and 7 past the end. The last one shows a quality above the highest frame.
    for (int quality = 0; quality <= 7; quality += quality < 4 ? 1 : 3) icons.add<ItemIcon>(STARTER_SWORD, quality);
    icons.add<ItemButton>(ITEM_MONEY, 0, 500);
    const Node& sword = icons.add<ItemButton>(STARTER_SWORD);
    // Has to come after the last icon is added, as it places the children that are there when it
    // is called.
    arrangeInRow(icons, {200, 235}, 4);
    panel.add<LifeBarNode>().at(50, 190).update(30, 100);
    panel.add<MineBarNode>().at(130, 190).setPercent(0.6, "00:12");
    panel
        .add<RoleName>(
            RoleNameInfo{.allianceId = 1, .totem = "墨", .name = "Lâm Phong", .colorId = 3, .innerForceRound = 2})
        .at(90, 160);
    panel.add<IconLabel>("UI/ui_4_2.png", "250").at(30, 130);
    // The callback uses the very handle that this line is still filling. That works because it is
    // captured by reference and read only when an arrow is tapped, after the assignment. The
    // handle must therefore stay alive as long as the pager can be tapped.
    Handle<Pager> pager = panel.add<Pager>([&](int page) { pager->setPage(page, 2); }).at(90, 90);
    pager->setPage(1, 2);

    tap("R_88");
    tap(picture("pager_next_1.png"));
    // The dialog reports its tabs counting from 1, so the second tab gives 2, while nth() in the
    // finders counts from 0.
    EXPECT_EQ(tab, 2);
    EXPECT_TRUE(shows("2/2"));
    EXPECT_TRUE(shows("500"));

    int bought = 0;
    const ItemTipInfo offer{commonText("R_70"), STARTER_SWORD, g_items.at(STARTER_SWORD).description,
                            commonText("common.label.buy"), [&] { ++bought; }};
    CommonTipLayer::show(offer);
    // Showing the same offer twice must leave one layer: a single tap on its button buys once, and
    // no such layer remains afterwards.
    CommonTipLayer::show(offer);
    advance(0.6);
    tap(sword);
    EXPECT_TRUE(shows(g_items.at(STARTER_SWORD).itemName));
    screenshot("toolkit/widgets");
    tap("common.label.buy");
    EXPECT_EQ(bought, 1);
    EXPECT_FALSE(shows(a<CommonTipLayer>()));
}

// A question joined from pieces reads as one text in one colour, whatever colours its pieces came with, centred in its
// box.
TEST_F(Toolkit, AJoinedQuestionDrawsItsPiecesInOneColour) {
    start();
    const auto question =
        createMulColorLabel({{"要花", Color::WHITE}, {"20元宝", Color::YELLOW}, {"买月卡吗？", Color::GREEN}}, 12);
    EXPECT_EQ(question->text(), "要花20元宝买月卡吗？");
    EXPECT_EQ(question->color(), TEXT_PLAIN);
    // The pieces' own colours are replaced by white and the one colour sits on the label as a
    // whole, so changing the label's colour is enough to recolour the entire question.
    for (const TextRun& run : question->runs()) EXPECT_EQ(run.color, Color::WHITE) << run.text;
    // The size is that of the box, 240 by 100 unless another is given, and does not follow the
    // text. The extra parentheses keep the macro from splitting its arguments at the comma inside
    // the braces.
    EXPECT_EQ(question->size(), (Size{240, 100}));
    EXPECT_EQ(createMulColorLabel({{"一", Color::RED}}, 11, {200, 60})->size(), (Size{200, 60}));
}

}  // namespace
}  // namespace ink::test
