/*
 * Drives the toolkit's input and display controls through a running scene and checks what a player
 * would see and what the listeners hear. Most tests follow one path: start the scene, add a
 * control, feed it touches, keys or clock time, then compare its text, positions or pictures with
 * a worked-out result. Callbacks write into local lists and counters captured by reference, so the
 * number of calls and their order are checked along with the final state. Where a table of cases
 * puts its controls at one spot, each control is removed before the next is added, as otherwise
 * both would lie under the same touch. Waiting with settle or advance comes before the checks that
 * depend on layout or on elapsed time.
 */
#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/state/Purse.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/Gestures.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/NumberKeypad.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/PurchaseDialog.h"
#include "game/toolkit/WheelPicker.h"
#include "platform/base/Clock.h"
#include "platform/base/Signal.h"
#include "platform/engine/Director.h"
#include "tests/game/toolkit/ToolkitTest.h"
#include "tests/support/Target.h"

namespace ink::test {
namespace {

using testing::ElementsAreArray;

// Reads the direct children in their order, which for a picture number is the order of its
// characters, so a path list can be compared position by position.
std::vector<std::string> picturesOf(const Node& node) {
    std::vector<std::string> paths;
    for (const Node* child : node.children()) paths.push_back(child->picturePath());
    return paths;
}

// Each case pins both the text and the pictures, because the two differ on purpose: 105 reads
// "105" but draws its zero with the picture numbered 10 unless the zero is set to Itself.
TEST_F(Toolkit, PictureNumbersNameTheirDigitsZerosAndMarks) {
    start();
    // The digit paths serve to compare names, so a picture that cannot be found under this prefix
    // must not fail the test.
    allowMissing("digits/");
    using Zero = NumberPictures::Zero;
    using Naming = NumberPictures::Naming;
    const NumberPictures plain{.prefix = "digits/a_", .slash = "digits/slash.png", .point = "digits/point.png"};
    struct Case {
        NumberPictures pictures;
        // Kept as a function so that one table can mix whole numbers, ratios and decimals.
        std::function<void(PictureNumber&)> set;
        std::string text;
        std::vector<std::string> paths;
    };
    // Works on a copy of the plain pictures, so a case changes nothing but the three settings it
    // passes and no case affects another.
    const auto withZero = [&](Zero zero, Naming naming = Naming::Plain, int leastDigits = 1) {
        NumberPictures pictures = plain;
        pictures.zero = zero;
        pictures.naming = naming;
        pictures.leastDigits = leastDigits;
        return pictures;
    };
    // The rows cover the edges: a negative value shows as 0, or as 0.0 with one decimal; 2.46 at
    // one decimal rounds to 2.5; a least of two digits pads 5 to 05 but leaves 123 whole.
    // Two-digit naming pads the name of the picture, not the number, so 3 asks for a_03 while a
    // zero drawn as ten stays a_10.
    const std::vector<Case> cases{
        {plain, [](auto& n) { n.setNumber(105); }, "105", {"digits/a_1.png", "digits/a_10.png", "digits/a_5.png"}},
        {withZero(Zero::Itself), [](auto& n) { n.setNumber(0); }, "0", {"digits/a_0.png"}},
        {withZero(Zero::Itself, Naming::TwoDigits),
         [](auto& n) { n.setNumber(30); },
         "30",
         {"digits/a_03.png", "digits/a_00.png"}},
        {withZero(Zero::Ten, Naming::TwoDigits), [](auto& n) { n.setNumber(-4); }, "0", {"digits/a_10.png"}},
        {withZero(Zero::Itself, Naming::Plain, 2),
         [](auto& n) { n.setNumber(5); },
         "05",
         {"digits/a_0.png", "digits/a_5.png"}},
        {withZero(Zero::Itself, Naming::Plain, 2),
         [](auto& n) { n.setNumber(123); },
         "123",
         {"digits/a_1.png", "digits/a_2.png", "digits/a_3.png"}},
        {plain,
         [](auto& n) { n.setRatio(3, 10); },
         "3/10",
         {"digits/a_3.png", "digits/slash.png", "digits/a_1.png", "digits/a_10.png"}},
        {plain,
         [](auto& n) { n.setDecimal(2.46, 1); },
         "2.5",
         {"digits/a_2.png", "digits/point.png", "digits/a_5.png"}},
        {plain,
         [](auto& n) { n.setDecimal(-1, 1); },
         "0.0",
         {"digits/a_10.png", "digits/point.png", "digits/a_10.png"}},
    };
    for (const Case& c : cases) {
        auto& number = runningScene().add<PictureNumber>(c.pictures);
        c.set(number);
        EXPECT_EQ(number.shownText(), c.text);
        // Compared as an ordered list, so a swapped digit or a missing slash fails as surely as a
        // wrong picture.
        EXPECT_THAT(picturesOf(number), ElementsAreArray(c.paths)) << c.text;
    }

    // With a fixed digit advance of 29, "1.0" has three children: a digit, the point and a digit.
    // The width is 29 + 6.5 + 29 = 64.5, and the last digit starts at 35.5. Giving the point the
    // digit's advance would make the width 87.
    NumberPictures spaced = plain;
    spaced.digitWidth = 29;
    auto& multiplier = runningScene().add<PictureNumber>(spaced);
    multiplier.setDecimal(1, 1);
    EXPECT_DOUBLE_EQ(multiplier.width(), 29 + 6.5 + 29) << "a digit takes its advance, the point its own";
    EXPECT_DOUBLE_EQ(multiplier.children()[2]->position().x, 29 + 6.5);
}

// The two bounds act at different times. The most holds at every key, whereas the least waits
// until the focus leaves; otherwise a player could not clear the field to type a new count.
TEST_F(Toolkit, ACountFieldHoldsItsMostWhileTypingAndItsLeastAtTheEnd) {
    start();
    struct Case {
        int least, most;
        bool isBlankAtZero;
        std::string typed, whileTyping, atEnd;
    };
    // With a most of 20, typing 5 and then 0 passes through 50 and is held to 20. With a most of
    // 999 in a field of three digits, 5000 stops at 500: the fourth key finds no room and is
    // dropped, so the count is not raised to 999. Leading zeros vanish, so 007 reads 7, and a
    // field that is blank at zero shows a typed 0 as nothing until the end makes it 1.
    const std::vector<Case> cases{
        {1, 20, true, "50", "20", "20"}, {1, 20, true, "0", "", "1"},           {1, 20, true, "", "", "1"},
        {1, 999, false, "0", "0", "1"},  {1, 999, false, "007", "7", "7"},      {0, 3, false, "12", "3", "3"},
        {0, 0, false, "5", "0", "0"},    {1, 999, false, "5000", "500", "500"},
    };
    for (const Case& c : cases) {
        auto& field = runningScene().add<CountField>(Size{60, 20}, 3).at(240, 160).between(c.least, c.most);
        if (c.isBlankAtZero) field.blankAtZero();
        // Both signals write into one list, so its last entry is what a listener read at the
        // latest call, whichever signal that was.
        std::vector<int> heard;
        field.changed.connect(field, [&] { heard.push_back(field.count()); });
        field.ended.connect(field, [&] { heard.push_back(field.count()); });
        // A count of one digit lets the single Backspace below empty the field before the case's
        // own keys arrive.
        field.setCount(9);
        tap(field);
        director().pressKey(Key::Backspace);
        // Keys go in one at a time, since the bounds are applied after each of them; one long
        // string could hide the steps between.
        for (const char key : c.typed) director().typeText(std::string(1, key));
        EXPECT_EQ(field.text(), c.whileTyping) << c.typed;
        // Taking the focus away is what ends the typing and brings in the least.
        director().clearTextFocus();
        settle();
        EXPECT_EQ(field.text(), c.atEnd) << c.typed;
        // Stops the test here when nobody was called, because reading the last entry of an empty
        // list is undefined.
        ASSERT_FALSE(heard.empty());
        EXPECT_EQ(std::to_string(heard.back()), c.atEnd.empty() ? "0" : c.atEnd) << "listeners see the field as shown";
        field.removeFromParent();
    }

    // The most can also be given as a function. The same typed 9 is held to 4 and later to 7,
    // which shows that the function is asked again and its first answer is not kept.
    int most = 4;
    auto& purse = runningScene().add<CountField>(Size{60, 20}, 4).at(240, 160).between(1, [&] { return most; });
    type(purse, "9");
    EXPECT_EQ(purse.count(), 4);
    most = 7;
    type(purse, "9");
    EXPECT_EQ(purse.count(), 7) << "the most follows its source";
}

/// Two items side by side whose touches go to one reader, as a screen's own touch handler feeds it.
class TwoItems : public Node {
public:
    // The node spans 200 by 100, split at x = 100 into the left and the right item. Placed at
    // (140, 100), it puts the point (190, 150) at local x 50, on the left, and (290, 150) at 150,
    // on the right.
    explicit TwoItems(GestureReader::Rules rules) : reader(add<GestureReader>(rules)) { setSize({200, 100}); }

    std::vector<std::string> heard;
    Handle<GestureReader> reader;
    // Empty until a hold lifts an icon, so both users test it before they reach through it.
    Handle<DragIcon> drag;

protected:
    Claim onTouchBegan(const Touch& touch) override {
        if (!hitTest(touch.location)) return Claim::Pass;
        // The item is settled when the touch begins and copied into the callbacks, as these may
        // run after this method has returned and after the finger is gone.
        const std::string item = toLocal(touch.location).x < 100 ? "left" : "right";
        // Each touch brings its own set of callbacks. That is why a tap on the left followed
        // quickly by one on the right is heard as a double on the right: the second touch's set is
        // the one called.
        reader->began(touch, {.onSingle = [this, item] { heard.push_back("single " + item); },
                              .onDouble = [this, item] { heard.push_back("double " + item); },
                              .onHold =
                                  [this, item](Point start) {
                                      heard.push_back("hold " + item);
                                      drag = DragIcon::lift(*this, start);
                                  }});
        return Claim::Share;
    }
    void onTouchMoved(const Touch& touch) override {
        // The reader must come first in this condition. It has to see every move to call off a tap
        // or a hold, also while no icon is there, and its answer decides whether the icon follows.
        if (reader->moved(touch) && drag) drag->follow(touch.location);
    }
    void onTouchEnded(const Touch&) override {
        // The reader hears of the end for every touch, while the icon is there to remove only
        // after a hold.
        reader->ended();
        if (drag) drag->removeFromParent();
    }
};

// Each case plays its touches on a fresh pair of items and compares the whole list heard, so an
// extra gesture fails as much as a missing one.
TEST_F(Toolkit, TheGestureReaderTellsTapsDoubleTapsHoldsAndStrays) {
    start();
    const Point left{190, 150}, right{290, 150};
    struct Case {
        std::string name;
        GestureReader::Rules rules;
        std::function<void()> touches;
        std::vector<std::string> heard;
    };
    const GestureReader::Rules usual{};
    // A hold time of 0 turns picking up off: a finger kept down for a quarter of a second under
    // these rules still ends as a single tap.
    const GestureReader::Rules foundry{.holdSeconds = 0, .countsDownward = false};
    // The pause of 0.1 after lifting is short enough for a second tap to count as the other half
    // of a double.
    const auto quickTap = [&](Point at) {
        director().touchDown(at);
        director().touchUp(at);
        advance(0.1);
    };
    const std::vector<Case> cases{
        {"a tap shows after its time, also once lifted", usual, [&] { quickTap(left); }, {"single left"}},
        {"a second touch acts on its own item",
         usual,
         [&] {
             quickTap(left);
             quickTap(right);
         },
         {"double right"}},
        {"holding still picks up and shows nothing",
         usual,
         [&] {
             director().touchDown(left);
             advance(0.25);
             EXPECT_EQ(countOf(a<DragIcon>()), 1);
             director().touchUp(left);
         },
         {"hold left"}},
        {"five units is still",
         usual,
         [&] {
             director().touchDown(left);
             // Five along both axes is about 7.07 in a straight line and still passes, so the
             // slack is measured along each axis and not as a distance.
             director().touchMove(left + Point{5, -5});
             director().touchUp(left + Point{5, -5});
         },
         {"single left"}},
        {"more than five calls both off",
         usual,
         [&] {
             director().touchDown(left);
             director().touchMove(left + Point{0, -5.5});
             // Waits out the hold time after the move has gone too far, which shows that the hold
             // is off as well as the tap.
             advance(0.25);
             director().touchUp(left + Point{0, -5.5});
         },
         {}},
        {"where downward does not count, sliding down still taps",
         foundry,
         [&] {
             director().touchDown(left);
             // Points grow upward, so a negative y moves the finger down. A slide of 20 is far
             // past the slack, yet these rules leave that direction uncounted.
             director().touchMove(left + Point{0, -20});
             advance(0.25);
             director().touchUp(left + Point{0, -20});
         },
         {"single left"}},
        {"and sliding up does not",
         foundry,
         [&] {
             director().touchDown(left);
             director().touchMove(left + Point{0, 6});
             director().touchUp(left + Point{0, 6});
         },
         {}},
    };
    for (const Case& c : cases) {
        auto& items = runningScene().add<TwoItems>(c.rules).at(140, 100);
        c.touches();
        // A single tap is held back until no second one can follow, so it is heard only after this
        // wait.
        advance(0.5);
        EXPECT_EQ(items.heard, c.heard) << c.name;
        EXPECT_EQ(countOf(a<DragIcon>()), 0) << c.name;
        items.removeFromParent();
        settle();
    }

    // Removes the owner while the finger is still down. The usual removal at the end of a touch
    // has not run then, so the icon has to go through its tie to the owner.
    auto& items = runningScene().add<TwoItems>(usual).at(140, 100);
    director().touchDown(left);
    advance(0.25);
    director().touchMove(left + Point{40, 30});
    settle();
    ASSERT_TRUE(items.drag);
    // The expected place, (230, 180), is where the finger is on the scene, not a point inside the
    // items at (140, 100).
    EXPECT_EQ(items.drag->position(), left + Point(40, 30)) << "the icon follows the finger";
    EXPECT_GT(items.drag->zOrder(), 0);
    items.removeFromParent();
    settle();
    EXPECT_EQ(countOf(a<DragIcon>()), 0) << "the icon goes with its owner";
    // Lifted last, so that no touch is left open in the director.
    director().touchUp(left);
}

/// A key of the open keypad. Its grid runs row by row from the top left, and OK alone has a picture of its own.
Target numbered(NumberKeypad::Key key) {
    // OK is taken out first because it does not share the others' picture and so has no place in
    // their count.
    if (key == NumberKeypad::Key::Ok) return picture("UI/ui_7_229_1.png");
    // The key's numeric value is the index, so the order of the enum must match the order in which
    // the keys with this picture are found. Moving a key in one alone would make the tests tap its
    // neighbour.
    return picture("UI/ui_7_228_1.png").nth(static_cast<int>(key));
}

// A swipe that turns the page glides there, or puts the page in place at once where the pager does not glide. While
// it is held, the two pages lie side by side with their gap between them.
TEST_F(Toolkit, APagerGlidesToThePageThatASwipeTurnsToOrJumpsThere) {
    start();
    struct Case {
        bool glides;
        double gap;
    };
    // Each page holds 2 x 4 = 8 cells, so 20 cells fill three pages and cell 8 is the first of the
    // second page.
    for (const auto& [glides, gap] : {Case{true, 0}, Case{false, 0}, Case{true, 6}}) {
        auto& pager = runningScene()
                          .add<ItemPager>(PagerLayout{.page = {92, 185},
                                                      .columns = 2,
                                                      .rows = 4,
                                                      .pitch = {43, 45},
                                                      .swipe = 46,
                                                      .glides = glides,
                                                      .gap = gap})
                          .at(100, 40);
        pager.setCells(20, [](Node& cell, int) { cell.add<Node>(Size{40, 40}).anchored(Anchor::Center); });
        settle();
        // Measures a cell's middle from the pager's left edge. It goes through the cell without a
        // test, so the cell must be known to exist first.
        const auto left = [&pager](int index) {
            return pager.findCell(index)->screenBounds().center().x - pager.screenBounds().x;
        };
        // Starting at local x 70 leaves room to drag 60 to the left within the page, which is past
        // the 46 that turns it.
        const Point from = pager.toScreen({70, 90});
        director().touchDown(from);
        director().touchMove(from - Point{30, 0});
        director().touchMove(from - Point{60, 0});
        // A page that is not built has no cells to find, so this guards the reads below and shows
        // that both pages exist during the drag.
        ASSERT_TRUE(pager.findCell(0) && pager.findCell(8));
        // With a gap of 6 the first cells of the two pages lie 98 apart, without one 92.
        EXPECT_NEAR(left(8) - left(0), 92 + gap, 0.01) << "page 2 begins a page and the gap after page 1";
        director().touchUp(from - Point{60, 0});
        // Pages count from 0, and the new number is there as soon as the finger lifts, even if the
        // picture is still gliding.
        EXPECT_EQ(pager.page(), 1) << glides;
        ASSERT_TRUE(pager.findCell(8));
        // Read before any time passes, as this is the one moment at which a glide and a jump
        // differ.
        const double atOnce = left(8);
        advance(0.5);
        const double resting = left(8);
        // Two columns of 43 take 86 of the 92, leaving 3 at either side; half a column more puts
        // the first middle at 24.5.
        EXPECT_NEAR(resting, (92 - 43) / 2.0, 1) << "the first of page 2 in its left column";
        if (glides) {
            // Of the 92 to travel the finger has covered 60, so about 32 remain at release,
            // comfortably more than the 20 asked for.
            EXPECT_GT(atOnce, resting + 20) << "still on its way";
        } else {
            EXPECT_DOUBLE_EQ(atOnce, resting) << "in place at once";
        }
        pager.removeFromParent();
        settle();
    }
}

// A cell may draw past its pitch, as the frame of a chosen one does; on the page in view and on the page beside it
// that shows only within its own page, so that no sliver of the one reaches into the other's edge.
TEST_F(Toolkit, WhatACellDrawsPastItsPageShowsOnNoOtherPage) {
    start();
    auto& pager =
        runningScene()
            .add<ItemPager>(PagerLayout{.page = {175, 190}, .columns = 4, .rows = 4, .pitch = {43, 45}, .swipe = 80})
            .at(100, 40);
    // Four columns of 43 leave 1.5 at either side of a page 175 wide, while a drawing of 52
    // reaches 4.5 past its cell. At the edge columns it would therefore stick out 3 beyond the
    // page if nothing clipped it.
    pager.setCells(20, [](Node& cell, int) { cell.add<Node>(Size{52, 52}).anchored(Anchor::Center); });
    settle();
    const auto seen = [&pager](int index) {
        const Node* cell = pager.findCell(index);
        // Asks for the visible part of the drawing inside the cell, since that is what sticks out.
        // A cell that is not there counts as unseen, so both ways of hiding a page satisfy the
        // checks.
        return cell ? visibleArea(*cell->children().front()) : Rect{};
    };
    EXPECT_FALSE(seen(3).empty()) << "the right column of the page in view";

    pager.showPage(1);
    settle();
    EXPECT_TRUE(seen(3).empty()) << "the right column of the page swiped past";
    // Cell 16 opens the second page, as a page holds 4 x 4 cells. It stands in the left column,
    // right next to the edge that cell 3 would cross.
    EXPECT_FALSE(seen(16).empty());
    EXPECT_GE(seen(16).x, pager.screenBounds().x);

    // Halfway through a swipe back, each page's cells stop at the seam.
    const Point from = pager.toScreen({40, 90});
    director().touchDown(from);
    director().touchMove(from + Point{30, 0});
    director().touchMove(from + Point{90, 0});
    // The middle of a left column lies 1.5 + 21.5 = 23 inside its page, which is what the formula
    // gives: (175 - 129) / 2. Taking it off cell 16's middle yields the left edge of its page,
    // where the two pages meet.
    const double seam = pager.findCell(16)->screenBounds().center().x - (175 - 3 * 43) / 2.0;
    // The hundredth of slack absorbs rounding in the screen positions, far less than the 3 that an
    // unclipped drawing would show.
    EXPECT_LE(seen(3).right(), seam + 0.01);
    EXPECT_GE(seen(16).x, seam - 0.01);
    director().touchUp(from + Point{90, 0});
    pager.removeFromParent();
    settle();
}

TEST_BOTH_EDITIONS(Toolkit, TheKeypadAppendsUpToItsLimitAndClosesOutsideWithoutAWord) {
    start();
    using Key = NumberKeypad::Key;
    struct Case {
        std::string start;
        std::int64_t limit;
        std::vector<Key> keys;
        std::int64_t value;
    };
    // The limit comes into play when a digit is added: a start of 5 over a limit of 3 stays 5 if
    // no key is pressed, but 51 becomes 3. Deleting with nothing left stays at 0, an empty start
    // works as no digits, and leading zeros are dropped. The start of twenty nines is larger than
    // 64 bits can hold, and a further digit still brings it to the limit.
    const std::vector<Case> cases{
        {"1", 99, {Key::Five}, 15},
        {"0", 999, {Key::Zero, Key::Seven}, 7},
        {"999", 999, {Key::Nine}, 999},
        {"5", 3, {}, 5},
        {"5", 3, {Key::One}, 3},
        {"12", 0, {Key::Four}, 0},
        {"7", 99, {Key::Delete, Key::Delete}, 0},
        {"99999999999999999999", 40, {Key::Two}, 40},
        {"", 99, {Key::Three}, 3},
    };
    for (const Case& c : cases) {
        std::vector<std::int64_t> handed;
        popUpKeyboardDialog(c.start, c.limit, [&](std::int64_t value) { handed.push_back(value); });
        settle();
        // This reference holds until OK takes the keypad away, so the value is read before that
        // tap.
        const auto& keypad = *runningScene().findChild<NumberKeypad>();
        for (const Key key : c.keys) tap(numbered(key));
        EXPECT_EQ(keypad.value(), c.value) << c.start;
        tap(numbered(Key::Ok));
        // Comparing the whole list shows that the value is handed over exactly once.
        EXPECT_EQ(handed, std::vector{c.value}) << c.start;
        EXPECT_EQ(countOf(a<NumberKeypad>()), 0);
    }

    // Inside the pad a touch ends on the display or between keys for nothing; delete and OK turn their glyphs while
    // held and act on a touch that ends on them wherever it began, a digit only on one begun and ended on it.
    std::vector<std::int64_t> handed;
    popUpKeyboardDialog("3", 99, [&](std::int64_t value) { handed.push_back(value); });
    settle();
    // Looks the target up at the moment of the call, so what it names must be on the screen by
    // then.
    const auto centre = [](const Target& target) { return target.find()->screenBounds().center(); };
    const Point display = centre(picture("UI/ui_13_733.png"));
    // The points are taken once, before any glyph turns. Being plain coordinates, they also serve
    // for the later keypad, which opens in the same place.
    const Point one = centre(numbered(Key::One)), two = centre(numbered(Key::Two));
    const Point ok = centre(numbered(Key::Ok)), del = centre(numbered(Key::Delete));
    // The second point is halfway between keys 1 and 2, in the space that belongs to neither.
    for (const Point inside : {display, Point{(one.x + two.x) / 2, one.y}}) {
        tapAt(inside);
        EXPECT_EQ(countOf(a<NumberKeypad>()), 1) << "a touch inside the pad keeps it open";
    }
    EXPECT_EQ(runningScene().findChild<NumberKeypad>()->value(), 3);
    // Begun on 1 and ended on 2, the touch counts for neither: appending would give 31 or 32
    // instead of 3.
    director().touchDown(one);
    director().touchUp(two);
    EXPECT_EQ(runningScene().findChild<NumberKeypad>()->value(), 3) << "a digit is a button";
    director().touchDown(del);
    settle();
    EXPECT_TRUE(shows(picture("UI/609_2.png")));
    EXPECT_FALSE(shows(picture("UI/610_2.png")));
    director().touchUp(del);
    settle();
    EXPECT_FALSE(shows(picture("UI/609_2.png")));
    // Deleting the single digit 3 leaves an empty entry, which has the value 0.
    EXPECT_EQ(runningScene().findChild<NumberKeypad>()->value(), 0);
    tap(numbered(Key::Eight));
    director().touchDown(ok);
    settle();
    EXPECT_TRUE(shows(picture("UI/610_2.png")));
    director().touchUp(ok);
    settle();
    EXPECT_EQ(handed, std::vector<std::int64_t>{8});
    EXPECT_EQ(countOf(a<NumberKeypad>()), 0);
    handed.clear();
    popUpKeyboardDialog("6", 99, [&](std::int64_t value) { handed.push_back(value); });
    settle();
    // Had the 5 counted as well, OK would hand over 65 and not 6.
    director().touchDown(centre(numbered(Key::Five)));
    director().touchUp(ok);
    settle();
    EXPECT_EQ(handed, std::vector<std::int64_t>{6}) << "OK takes a touch that only ends on it";

    int called = 0;
    // The entry is changed before the keypad is closed from outside, so the check covers a dropped
    // edit and not just an untouched start.
    popUpKeyboardDialog("4", 9, [&](std::int64_t) { ++called; });
    settle();
    tap(numbered(Key::Two));
    screenshot("toolkit/keypad");
    tapAt({20, 20});
    EXPECT_EQ(countOf(a<NumberKeypad>()), 0);
    EXPECT_EQ(called, 0) << "a touch outside closes it and tells nobody";
}

// The keys stand in a fixed grid under the display: 1 2 3 delete, 4 5 6 0, 7 8 9 OK, each digit on its own key.
TEST_F(Toolkit, TheKeypadKeysStandInTheirGridUnderTheDisplay) {
    start();
    popUpKeyboardDialog("12", 99, [](std::int64_t) {});
    settle();
    const auto centre = [](const Target& target) { return target.find()->screenBounds().center(); };
    const std::vector<std::vector<Target>> grid{
        {text("1"), text("2"), text("3"), picture("UI/609_1.png")},
        {text("4"), text("5"), text("6"), text("0")},
        {text("7"), text("8"), text("9"), picture("UI/610_1.png")},
    };
    // The display is the reference for the rows. Distances from it are compared without a sign, so
    // the checks need each row to be farther away than the last.
    const Point display = centre(picture("UI/ui_13_733.png"));
    double lastDistance = 0;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        const double y = centre(grid[row].front()).y;
        EXPECT_GT(std::abs(y - display.y), lastDistance + 1) << "row " << row + 1 << " lies below the one before";
        lastDistance = std::abs(y - display.y);
        // Starts again below zero for every row, so the first key passes and each later one has to
        // stand to the right of the one before.
        double lastX = -1;
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
            const Point at = centre(grid[row][column]);
            EXPECT_NEAR(at.y, y, 0.5) << row + 1 << "," << column + 1;
            EXPECT_GT(at.x, lastX + 1) << row + 1 << "," << column + 1;
            lastX = at.x;
        }
    }
    tapAt({20, 20});
    EXPECT_EQ(countOf(a<NumberKeypad>()), 0);
}

TEST_F(Toolkit, ACountdownLabelCountsDownAndCallsBackOnceAtTheEnd) {
    start();
    // Counts the calls, so that a callback repeated on every second after the end would show.
    int over = 0;
    auto& label = runningScene().add<CountdownLabel>(Countdown::startingNow(3)).at(240, 160);
    label.whenOver([&] { ++over; });
    EXPECT_EQ(label.shownText(), "00:00:03");
    advance(1);
    EXPECT_EQ(label.shownText(), "00:00:02");
    advance(3);
    EXPECT_EQ(label.shownText(), "00:00:00");
    // Runs on well past the end, since one call is proved only by further seconds that bring no
    // second one.
    advance(3);
    EXPECT_EQ(over, 1);

    // A wording of its own replaces the clock format, and the callback set earlier stays in force
    // for the counts that follow.
    label.worded([](int seconds) { return std::to_string(seconds) + "s"; });
    label.restart(Countdown::startingNow(2));
    EXPECT_EQ(label.shownText(), "2s");
    advance(2);
    EXPECT_EQ(over, 2);
    // A count of 0 does show its text, but as it never ran there is no end to report.
    label.restart(Countdown::startingNow(0));
    advance(2);
    EXPECT_EQ(label.shownText(), "0s");
    EXPECT_EQ(over, 2) << "one that is over from the start stays still";
}

TEST_F(Toolkit, ACountdownLabelFollowsItsStoreToAMovedEnd) {
    start();
    Signal<int> changed;
    Countdown stored = Countdown::startingNow(3);
    int over = 0;
    // Following reads the store right away: the label shows three seconds without being started by
    // hand.
    auto& label = runningScene()
                      .add<CountdownLabel>()
                      .following(changed, [&] { return stored; })
                      .whenOver([&] { ++over; })
                      .at(240, 160);
    EXPECT_EQ(label.shownText(), "00:00:03");
    advance(1);
    // The end moves from second 3 to second 6 of this test. After one more second 4 are left, and
    // after two further ones 2, although the first end is already past.
    stored = Countdown::startingNow(5);
    EXPECT_EQ(label.shownText(), "00:00:02") << "it reads the store only when told";
    changed.emit(1);
    EXPECT_EQ(label.shownText(), "00:00:02") << "a count under way shows the change at its next second";
    advance(1);
    EXPECT_EQ(label.shownText(), "00:00:04");
    advance(2);
    EXPECT_EQ(over, 0) << "the first end has passed, and the count goes on to the moved one";
    EXPECT_EQ(label.shownText(), "00:00:02");
    advance(3);
    EXPECT_EQ(label.shownText(), "00:00:00");
    EXPECT_EQ(over, 1);

    // The store still holds the count that has just ended, so the label is told of a change that
    // gives it nothing to count.
    changed.emit(2);
    advance(2);
    EXPECT_EQ(over, 1) << "a change that leaves it over calls nobody again";
    stored = Countdown::startingNow(1);
    changed.emit(3);
    EXPECT_EQ(label.shownText(), "00:00:01") << "a stopped count starts again at once";
    advance(2);
    EXPECT_EQ(over, 2) << "a new count ends with a call of its own";

    // The new count begins its own seconds here. The next change falls half a second later,
    // between two of them, and the extra 0.6 then carries the clock just past the first.
    stored = Countdown::startingNow(5);
    changed.emit(4);
    advance(0.5);
    stored = Countdown::startingNow(3);
    changed.emit(5);
    EXPECT_EQ(label.shownText(), "00:00:05");
    advance(0.6);
    // The changed end is half a second out of line with the label's seconds, so the expected text
    // is worked out from the store instead of being written as a fixed number.
    EXPECT_EQ(label.shownText(), dateFormate(stored.left())) << "the change shows at the count's next second";
    stored = Countdown{};
    changed.emit(6);
    advance(1);
    // One more wait after the end, to show that the call is not repeated.
    advance(2);
    EXPECT_EQ(over, 3) << "a change that ends a count under way calls once, at its next second";

    label.removeFromParent();
    // Gives the store a live count first, so that a label still listening would start it and raise
    // the number of calls.
    stored = Countdown::startingNow(1);
    changed.emit(7);
    advance(2);
    EXPECT_EQ(over, 3) << "a removed label follows no more";
}

TEST_F(Toolkit, ACountdownLabelStepsFromEachStartOrKeepsTheStepOfItsScreen) {
    start();
    // Half way through a second, so that no frame's rounding meets a whole one.
    advance(1.5 - std::fmod(Clock::now(), 1.0));
    // The origin for all recorded times. The label that keeps its step falls at whole seconds
    // after it.
    const double built = Clock::now();
    std::vector<double> keptAt, freshAt;
    // Makes a wording that notes when it is asked for a text. One entry therefore means one
    // showing, and the list tells when the label changed, which the text alone cannot.
    const auto recording = [&](std::vector<double>& shownAt) {
        return [&shownAt, built](int seconds) {
            shownAt.push_back(Clock::now() - built);
            return std::to_string(seconds);
        };
    };
    CountdownLabel& label = runningScene().add<CountdownLabel>().at(240, 160).keepingStep();
    CountdownLabel& fresh = runningScene().add<CountdownLabel>().at(240, 120);
    label.worded(recording(keptAt));
    fresh.worded(recording(freshAt));
    // Emptied after the wordings are set, so that texts formed while setting up do not mix with
    // the showings under test.
    keptAt.clear();
    freshAt.clear();
    advance(0.4);
    // Both restart 0.4 after they were built. The first label next falls at 1, in its own step,
    // and the other at 1.4, a full second after its start.
    for (CountdownLabel* each : {&label, &fresh}) each->restart(Countdown::startingNow(5));
    advance(1);
    for (CountdownLabel* each : {&label, &fresh}) each->restart(Countdown::startingNow(6));
    advance(1);
    // Set at 2.4, this count ends at 11.4. The label does not look at it until its second at 3,
    // when 8.4 are left and it shows 8.
    label.follow(Countdown::startingNow(9));
    EXPECT_EQ(label.shownText(), "5") << "a count under way shows what it follows at its next second";
    advance(1);
    EXPECT_EQ(label.shownText(), "8");
    using testing::DoubleNear, testing::Pointwise;
    EXPECT_THAT(keptAt, Pointwise(DoubleNear(0.05), std::vector<double>{0.4, 1, 1.4, 2, 3}))
        << "a restart shows at once, and the seconds fall when the label's own did";
    // The time 1.4 stands twice because the second of the first count and the restart fall
    // together there.
    EXPECT_THAT(freshAt, Pointwise(DoubleNear(0.05), std::vector<double>{0.4, 1.4, 1.4, 2.4, 3.4}))
        << "without a kept step each start begins its own";

    int over = 0;
    label.heldAtLastSecond().whenOver([&] { ++over; });
    // A quarter of a second from both the label's step and the clock's whole seconds.
    advance(1.75 - std::fmod(Clock::now(), 1.0));
    // Begun a quarter of a second after the label's own step, the count has 1.25 left at the first
    // fall and 0.25 at the next. The held label shows 1 for both and yet calls back at the end.
    label.restart(Countdown::startingNow(2));
    advance(1);
    EXPECT_EQ(label.shownText(), "1");
    advance(3);
    EXPECT_EQ(label.shownText(), "1") << "a held one keeps its last second at the end";
    EXPECT_EQ(over, 1);
    // Restarting with or following a count that is already over must neither replace the held 1
    // with 0 nor call back again.
    label.restart(Countdown{});
    label.follow(Countdown{});
    advance(2);
    EXPECT_EQ(label.shownText(), "1") << "and a count that is over changes nothing that it shows";
    EXPECT_EQ(over, 1);

    keptAt.clear();
    label.restartAtNextSecond(Countdown::startingNow(5));
    EXPECT_EQ(label.shownText(), "1") << "a still one waits for its next second too";
    advance(1);
    // Exactly one entry means that the request itself showed nothing and that a single second has
    // fallen since.
    ASSERT_EQ(keptAt.size(), 1U);
    // The distance to the nearest whole second must be close to 0, so the showing fell in the step
    // kept since the label was built.
    EXPECT_NEAR(keptAt[0], std::round(keptAt[0]), 0.05);
    const std::string counted = label.shownText();
    EXPECT_NE(counted, "1");
    // Hands over a count that is already over. The one under way then ends at the label's next
    // second, which brings the call, while the held label keeps the number it last showed.
    label.restartAtNextSecond({});
    advance(1);
    EXPECT_EQ(label.shownText(), counted);
    EXPECT_EQ(over, 2) << "a change that ends a count under way calls back at that second";
}

TEST_F(Toolkit, ACountdownLabelLowersABareCountItselfAndCatchesUpAfterAStall) {
    start();
    advance(1.5 - std::fmod(Clock::now(), 1.0));
    int over = 0, ticked = 0;
    auto& label = runningScene()
                      .add<CountdownLabel>()
                      .at(240, 160)
                      .worded([](int seconds) { return seconds > 0 ? std::to_string(seconds) : "free"; })
                      .whenOver([&] { ++over; })
                      .whenTicked([&] { ++ticked; });
    label.count(3);
    EXPECT_EQ(label.shownText(), "3") << "a count shows at once";
    // The first showing is not a second that passed, so three seconds bring three ticks and not
    // four.
    EXPECT_EQ(ticked, 0);
    advance(0.9);
    EXPECT_EQ(label.shownText(), "3");
    // Together with the 0.9 before, this ends at 1.1, just past the first second of the count.
    advance(0.2);
    EXPECT_EQ(label.shownText(), "2") << "and falls a second after it began";
    advance(2);
    EXPECT_EQ(label.shownText(), "free");
    EXPECT_EQ(over, 1);
    EXPECT_EQ(ticked, 3);
    advance(2);
    EXPECT_EQ(ticked, 3) << "a count that is over stands still";

    label.count(10);
    advance(0.5);
    // After the half second waited, 4.5 have passed in all: four whole seconds come off the 10,
    // and the remaining half is kept towards the next, so one further second gives 5.
    jump(4);
    EXPECT_EQ(label.shownText(), "6") << "a stall takes off every whole second that it passed over";
    advance(1);
    EXPECT_EQ(label.shownText(), "5");
    // Stopping clears what is left but not what is shown, and it is not an end, so the callback
    // stays silent.
    label.stop();
    advance(3);
    EXPECT_EQ(label.shownText(), "5") << "a stopped count shows nothing new";
    EXPECT_EQ(label.left(), 0);
    EXPECT_EQ(over, 1) << "and calls nobody";

    // A label in its screen's step takes a count at once and shows it, lowered, when its second comes.
    const double built = Clock::now();
    auto& stepped = runningScene().add<CountdownLabel>().at(240, 120).keepingStep();
    stepped.whenOver([&] { ++over; });
    advance(0.4);
    stepped.count(5, CountdownLabel::Shown::AtNextSecond);
    // The value is taken over at once and only the text waits, so anything that reads the label
    // gets the new count before the player sees it.
    EXPECT_EQ(stepped.left(), 5);
    EXPECT_EQ(stepped.shownText(), "00:00:00");
    advance(0.5);
    EXPECT_EQ(stepped.shownText(), "00:00:00");
    advance(0.2);
    // At 1.1 since it was built, the label has passed its first second. The 5 has fallen to 4 by
    // then and was at no time shown.
    EXPECT_EQ(stepped.shownText(), "00:00:04");
    // Brings the clock to halfway between two of the label's seconds. From 1.1 that is a wait of
    // 1.4, up to 2.5.
    advance(1.5 - std::fmod(Clock::now() - built, 1.0));
    // The next second falls at 3, half a second after this start, so the count goes from 2 to 1
    // sooner than a count with seconds of its own would.
    stepped.count(2);
    EXPECT_EQ(stepped.shownText(), "00:00:02") << "shown at once, it still falls with the screen's second";
    advance(0.6);
    EXPECT_EQ(stepped.shownText(), "00:00:01");
    // A 0 that waits for the next second ends the running count there and calls back; the counter
    // is shared with the first label, which stands still.
    stepped.count(0, CountdownLabel::Shown::AtNextSecond);
    advance(1);
    EXPECT_EQ(stepped.shownText(), "00:00:00");
    EXPECT_EQ(over, 2) << "a new count that ends one under way calls back at its second";
}

TEST_F(Toolkit, AScreensSecondsCatchUpAfterAStallForItsRecordsAsForItsLabels) {
    start();
    // A map's figure: hurt to 40 and fallen for ten seconds, its bar climbing back as its record counts down.
    Node& map = runningScene().add();
    int reviveLeft = 10, revived = 0;
    double life = 40;
    std::vector<int> ticks;
    everySecond(map, [&](int seconds) {
        ticks.push_back(seconds);
        // The climb has to come before the count is lowered, because it spreads what is missing
        // over the seconds still left. From 40 with 10 left it is 60 / 10 = 6 a second, giving 46.
        // Lowering first would divide by 9 instead. The check for more than 0 keeps a figure that
        // has risen out of it.
        if (reviveLeft > 0) life = climbed(life, 100, reviveLeft, seconds);
        // The answer is true for the one step that brings the count to 0, so later seconds do not
        // revive the figure again.
        if (lowerCount(reviveLeft, seconds)) ++revived;
    });
    // The label counts on its own and is not tied to the record. Keeping the step is what makes
    // both fall on the same seconds.
    auto& label = map.add<CountdownLabel>().keepingStep();
    label.count(10);

    advance(1.1);
    EXPECT_EQ(reviveLeft, 9);
    EXPECT_DOUBLE_EQ(life, 46);
    EXPECT_EQ(label.left(), reviveLeft);
    jump(4);
    EXPECT_EQ(reviveLeft, 5) << "a stall takes off every whole second that it passed over";
    // Four seconds at once add what four single ones would: 46 with 9 left climbs by 54 / 9 x 4 =
    // 24 to 70.
    EXPECT_DOUBLE_EQ(life, 70) << "and the bar climbs as far as those seconds take it";
    EXPECT_EQ(label.left(), reviveLeft) << "the label says what the record holds";
    advance(1);
    EXPECT_EQ(reviveLeft, 4);
    EXPECT_EQ(label.left(), reviveLeft);
    // Nine seconds pass with 4 left, so the count has to stop at 0 and the bar at 100 instead of
    // running past them.
    jump(9);
    EXPECT_EQ(reviveLeft, 0);
    EXPECT_DOUBLE_EQ(life, 100);
    EXPECT_EQ(revived, 1) << "a stall past the end ends the count once";
    EXPECT_FALSE(label.isCounting());
    advance(2);
    EXPECT_EQ(revived, 1);
    // The map's seconds go on after the count is over, and a stall arrives as one call with its
    // full number, not as several calls of 1.
    EXPECT_THAT(ticks, ElementsAreArray({1, 4, 1, 9, 1, 1}));
}

TEST(WheelPicker, SnapsWrapsAndHoldsToItsPositions) {
    struct Case {
        int position, count;
        double inView;
        bool isDownward;
        int landed;
    };
    // Upward, 0.4 past a whole position is enough to reach the next, so 2.4 lands on 3 and 2.39
    // falls back to 2. Downward, 2.5 seen from 3 moves to 2 while 2.6 returns to 3. Wrapping needs
    // a start at an end: 0.9 from 1 goes to 4, but 0.2 from 3 stops at 1 and 9 from 2 stops at 4.
    // A wheel of one position stays on it.
    for (const Case& c : {Case{1, 4, 0.9, true, 4},
                          {4, 4, 4.1, false, 1},
                          {2, 4, 2.4, false, 3},
                          {2, 4, 2.39, false, 2},
                          {2, 4, 3.45, false, 4},
                          {3, 4, 2.5, true, 2},
                          {3, 4, 2.6, true, 3},
                          {2, 4, 2, false, 2},
                          {3, 4, 0.2, true, 1},
                          {2, 4, 9, false, 4},
                          {1, 1, 0.4, true, 1},
                          {1, 1, 1.5, false, 1}}) {
        EXPECT_EQ(wheelPositionAfter(c.position, c.count, c.inView, c.isDownward), c.landed)
            << c.position << " of " << c.count << " seen at " << c.inView << (c.isDownward ? " down" : " up");
    }
}

TEST_F(Toolkit, AWheelFollowsTheFingerAndTurnsOnlyWhenItMay) {
    start();
    allowMissing("wheel/");
    std::vector<int> turns;
    auto& wheel = runningScene().add<WheelPicker>(std::vector<std::string>{"wheel/1.png", "wheel/2.png", "wheel/3.png"},
                                                  Size{40, 43}, 2, [&](int position) { turns.push_back(position); });
    wheel.at(220, 140);
    const Point middle = wheel.toScreen(wheel.size().center());
    // Moving 20 on a wheel 43 high is nearly half a position, over the 0.4 needed to go from 2 to
    // 3. The 5 and the 1 dragged next are far below that and turn the wheel only because it stands
    // at an end.
    drag(middle, middle + Point(0, 20));
    EXPECT_EQ(wheel.chosen(), 3) << "up by half a position moves on";
    drag(middle, middle + Point(0, 5));
    EXPECT_EQ(wheel.chosen(), 1) << "up from the last wraps";
    drag(middle, middle + Point(0, -1));
    EXPECT_EQ(wheel.chosen(), 3) << "down from the first wraps";
    wheel.setTurnable(false);
    drag(middle, middle + Point(0, -30));
    EXPECT_EQ(wheel.chosen(), 3);
    // The refused drag adds no entry, so the callback is heard for turns alone.
    EXPECT_EQ(turns, (std::vector{3, 1, 3}));
}

}  // namespace
}  // namespace ink::test

namespace ink::test {
namespace {

// Takes one dialog through every way to change its count, then through a refused and an accepted
// payment.
TEST_F(Toolkit, APurchaseDialogCountsWithinItsRangeAndPaysOnlyWhatIsHeld) {
    start();
    // Read through references by the offer, so a change made here later reaches the dialog that is
    // already open.
    double held = 95;
    std::vector<double> asked;
    std::vector<int> bought;
    const PurchaseOffer offer{.title = "buy",
                              .countWords = "count",
                              .unitWords = "each",
                              .totalWords = "total",
                              .currencyIcon = "UI/ui_4_2.png",
                              .unitPrice = 20,
                              .mostCount = 20,
                              .step = 5,
                              .held = [&] { return held; },
                              .colorsTotal = true,
                              .canPay =
                                  [&](double total) {
                                      asked.push_back(total);
                                      return total <= held;
                                  },
                              .confirmWords = "ok",
                              .cancelWords = "no",
                              .onConfirm = [&](int count) { bought.push_back(count); }};
    auto& dialog = runningScene().add<PurchaseDialog>(offer);
    EXPECT_TRUE(shows(text("20").in(dialog))) << "the unit price";
    tap(text("+5").in(dialog));
    // Starting from 1, two steps of 5 make 11, and 11 x 20 = 220 is more than the 95 held.
    tap(text("+5").in(dialog));
    EXPECT_EQ(dialog.count(), 11);
    EXPECT_EQ(waitFor(text("220").in(dialog)).color(), Color::RED) << "more than is held";
    tap(text("common.label.max").in(dialog));
    // 95 / 20 is 4.75, and a part of an item cannot be bought, so the most falls to 4, well below
    // the offer's own 20.
    EXPECT_EQ(dialog.count(), 4) << "as many as 95 pays for";
    tap(text("-5").in(dialog));
    // 4 - 5 would be -1, so the step is cut short at 1.
    EXPECT_EQ(dialog.count(), 1) << "never below the least";
    type(a<CountField>().in(dialog), "3");
    EXPECT_EQ(dialog.count(), 3);
    // The loop's counter hides the fixture's method of the same name, so the call has to go
    // through this. Five steps from 3 would reach 28 and are held to 20.
    for (int tap = 0; tap < 5; ++tap) this->tap(text("+5").in(dialog));
    EXPECT_EQ(dialog.count(), 20) << "never above the most";

    tap(text("ok").in(dialog));
    // The payment check receives the total, 20 x 20 = 400, and not the count.
    EXPECT_THAT(asked, testing::ElementsAre(400));
    EXPECT_TRUE(bought.empty()) << "refused: the dialog stays";
    held = 1000;
    tap(text("ok").in(dialog));
    EXPECT_THAT(bought, testing::ElementsAre(20));
    // The dialog closes after the confirm that was paid, as this offer does not ask it to stay.
    EXPECT_FALSE(shows(a<PurchaseDialog>()));
}

TEST_F(Toolkit, APurchaseDialogOnItsOwnLayoutFollowsTheMostAndRefusesNoCount) {
    start();
    // The offer reads this through a function, so the range can shrink while the dialog is open.
    int most = 30;
    std::vector<int> bought;
    const PurchaseOffer offer{.countWords = "count",
                              .unitPrice = 20,
                              .leastCount = 0,
                              .currentMost = [&] { return most; },
                              .firstCount = 0,
                              .zero = PurchaseOffer::Zero::Blank,
                              .keepsTotalWhileBlank = true,
                              .totalText = [](int count, double total) { return fmt::format("{}:{}", count, total); },
                              .noCountTip = "hunt.label.num",
                              .confirmWords = "ok",
                              .closesOnConfirm = false,
                              .onConfirm = [&](int count) { bought.push_back(count); }};
    const PurchaseLayout layout{.frame = {240, 160},
                                .countWords = PurchaseText{.at = {20, 100}},
                                .total = {.at = {20, 70}},
                                .count = {.at = {140, 100}, .size = {60, 20}, .digits = 4},
                                .max = PurchaseButton{.at = {200, 100}, .size = {44, 20}},
                                .confirm = {.at = {120, 30}}};
    auto& dialog = runningScene().add<PurchaseDialog>(offer, layout);
    EXPECT_EQ(dialog.countField().text(), "") << "a first count of 0 shows blank";
    EXPECT_TRUE(shows(text("0:0").in(dialog))) << "the first total, whatever the field holds";

    tap(text("ok").in(dialog));
    // A count of 0 is answered with the tip, and the confirm callback is not reached.
    EXPECT_TRUE(tipped("hunt.label.num"));
    EXPECT_TRUE(bought.empty());

    type(dialog.countField(), "500");
    // The keys pass through 5 and 50, and 50 is held to 30; a further 0 would make 300 and is held
    // again. The total follows as 30 x 20 = 600.
    EXPECT_EQ(dialog.count(), 30) << "typing stops at the most";
    EXPECT_TRUE(shows(text("30:600").in(dialog)));
    // Erasing goes digit by digit: 30 becomes 3, whose total is 60, and then nothing. The blank
    // field leaves that last total standing instead of showing 0:0.
    type(dialog.countField(), "");
    EXPECT_TRUE(shows(text("3:60").in(dialog))) << "a blank field keeps the total of the last digit erased";

    most = 7;
    tap(text("common.label.max").in(dialog));
    EXPECT_EQ(dialog.countField().text(), "7") << "the most as it is now, without a purse to divide";
    // Lowered with 7 still in the field and no key pressed, so the confirm itself has to apply the
    // range again before it hands the count over.
    most = 5;
    tap(text("ok").in(dialog));
    EXPECT_THAT(bought, testing::ElementsAre(5)) << "held again to the most at the confirm";
    EXPECT_TRUE(shows(a<PurchaseDialog>())) << "it stays open to buy again";
}

// Three counts, one in money and two in gold: a total for each currency, empty until a count is taken; a confirm with
// nothing counted tips; the question comes before the afford check, which names the first currency that falls short.
TEST_F(Toolkit, APurchaseDialogOfSeveralCountsTotalsEachCurrencyAndChecksThemInOrder) {
    start();
    // At first neither is enough for the totals to come. They are raised one at a time to show
    // which check refuses.
    double money = 20, gold = 50;
    std::vector<std::vector<double>> asked;
    std::vector<std::pair<std::size_t, int>> taken;
    std::vector<std::vector<int>> bought;
    PurchaseOffer offer{
        .noCountTip = "hunt.label.num",
        .confirmWords = "ok",
        .closesOnConfirm = false,
        .rows = {{.unitPrice = 10, .mostCount = 99},
                 {.unitPrice = 2.5, .mostCount = 99, .currency = 1},
                 {.currentPrice = [] { return 4.0; }, .mostCount = 99, .currency = 1}},
        .currencies =
            {{.holds = [&](double total) { return money >= total; },
              .canPay = [&](double total) { return canAffordFrom(money, total, "common.label.notEnoughMoney"); }},
             {.holds = [&](double total) { return gold >= total; },
              .canPay = [&](double total) { return canAffordFrom(gold, total, "common.label.notEnoughGold"); }}},
        .totalsWaitForACount = true,
        .payableColor = Color::YELLOW,
        .onCount = [&](std::size_t row, int count) { taken.emplace_back(row, count); },
        .askFirst =
            [&](const std::vector<double>& totals, const std::function<void()>& goAhead) {
                // Notes the totals put to the question and goes ahead at once, as a player would
                // who agrees. The afford checks run when it goes ahead, so a refused payment still
                // leaves an entry here.
                asked.push_back(totals);
                goAhead();
            },
        .onConfirmRows = [&](const std::vector<int>& counts) { bought.push_back(counts); }};
    offer.colorsTotal = true;
    // The places for the totals match the currencies by index: the first is money, the second
    // gold.
    PurchaseLayout layout{
        .frame = {300, 200}, .totals = {{.at = {20, 60}}, {.at = {120, 60}}}, .confirm = {.at = {150, 30}}};
    // Adds one place for each row of the offer, from the top down. Rows and places are matched by
    // index, so their numbers and order must agree.
    for (const double y : {160, 130, 100}) {
        layout.rows.push_back(
            {.count = {.at = {100, y}, .size = {60, 20}}, .max = PurchaseButton{.at = {200, y}, .size = {44, 20}}});
    }
    auto& dialog = runningScene().add<PurchaseDialog>(offer, layout);
    // A total waits as an empty line and not as 0, since no count has been taken yet.
    EXPECT_EQ(dialog.totalLine(0).text(), "");
    EXPECT_EQ(dialog.totalLine(1).text(), "");

    tap(text("ok").in(dialog));
    EXPECT_TRUE(tipped("hunt.label.num")) << "every count is 0";
    // The check for an empty order comes before the question, so nobody is asked to confirm
    // nothing.
    EXPECT_TRUE(asked.empty());

    type(dialog.countField(0), "3");
    type(dialog.countField(1), "4");
    // All three rows have a button with the same words, so the index picks the third row's.
    tap(text("common.label.max").in(dialog).nth(2));
    // The count goes to 99 although 50 gold at 4 each would pay for no more than 12: here the
    // button fills the row and leaves affording to the confirm.
    EXPECT_EQ(dialog.count(2), 99) << "the row's most";
    EXPECT_EQ(dialog.totalLine(0).text(), "30");
    EXPECT_EQ(dialog.totalLine(1).text(), "406") << "both gold rows, 4 x 2.5 + 99 x 4";
    EXPECT_EQ(dialog.totalLine(0).color(), Color::RED);
    EXPECT_EQ(dialog.totalLine(1).color(), Color::RED);
    // Each change is reported with its row, once and in the order made, whether it was typed or
    // came from the button.
    EXPECT_THAT(taken, testing::ElementsAre(std::pair<std::size_t, int>{0, 3}, std::pair<std::size_t, int>{1, 4},
                                            std::pair<std::size_t, int>{2, 99}));

    tap(text("ok").in(dialog));
    EXPECT_TRUE(tipped("common.label.notEnoughMoney"));
    EXPECT_FALSE(tipped("common.label.notEnoughGold")) << "money is checked first";
    // Exactly 30 pays a total of 30, as the holding may equal the price, so the next refusal comes
    // from gold.
    money = 30;
    tap(text("ok").in(dialog));
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_TRUE(bought.empty());
    // Every confirm asked with the same two totals, so a refusal leaves the counts as they were.
    EXPECT_THAT(asked, testing::Each(testing::ElementsAre(30, 406)));

    gold = 500;
    // Taking the second row back to 0 removes its 10 gold and leaves 99 x 4 = 396, which the 500
    // now held covers.
    type(dialog.countField(1), "0");
    EXPECT_EQ(dialog.totalLine(1).text(), "396");
    EXPECT_EQ(dialog.totalLine(0).color(), Color::YELLOW) << "what is held pays it";
    tap(text("ok").in(dialog));
    // The list has one entry for each row, zeros included, so whoever receives it can match counts
    // to rows by index.
    EXPECT_THAT(bought, testing::ElementsAre(testing::ElementsAre(3, 0, 99)));
    EXPECT_TRUE(shows(a<PurchaseDialog>()));
}

}  // namespace
}  // namespace ink::test
