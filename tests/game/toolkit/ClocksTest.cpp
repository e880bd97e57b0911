/*
 * Tests the three helpers that follow a running Countdown: one writes it into a run of a label,
 * one onto buttons, and one only calls back when it is over. Each helper reads the count through a
 * function, and the tests give it a reference to a local variable, so assigning that variable
 * moves the count under a running helper. Time passes only through advance, after a first step to
 * the middle of a clock second, so that the whole-second texts are predictable.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/toolkit/Buttons.h"
#include "game/toolkit/Clocks.h"
#include "platform/base/Clock.h"
#include "platform/engine/Director.h"
#include "platform/shell/InkColorLabel.h"
#include "tests/game/toolkit/ToolkitTest.h"

namespace ink::test {
namespace {

/// The time to half way through a whole second of the clock, so that no frame's rounding meets one.
double toHalfASecond() {
    // Lands on the half of the next whole second: at 12.3 the result is 1.2 and at 12.9 it is 0.6,
    // and both lead to 13.5.
    return 1.5 - std::fmod(Clock::now(), 1.0);
}

std::string runText(const Label& line, std::size_t run) {
    return line.runs().at(run).text;
}

TEST_F(Toolkit, ACountdownRunCountsInItsRunOfTheLineAndLeavesTheOthers) {
    start();
    advance(toHalfASecond());
    auto& line = runningScene().add<InkColorLabel>(std::vector<TextRun>{{"left: ", Color::YELLOW}, {"", Color::RED}});
    Countdown stored = Countdown::startingNow(3);
    int over = 0;
    // The 1 picks the second run of the line, so the run before it must keep its text.
    CountdownRun run(
        line, 1, [&] { return stored; }, [](int seconds) { return std::to_string(seconds) + "s"; });
    run.whenOver([&] { ++over; });
    EXPECT_EQ(runText(line, 1), "") << "it shows nothing before it is asked to";
    run.showNow();
    EXPECT_EQ(runText(line, 1), "3s");
    advance(1);
    EXPECT_EQ(runText(line, 1), "2s");
    EXPECT_EQ(runText(line, 0), "left: ");
    EXPECT_EQ(line.runs().at(1).color, Color::RED);

    // Only the variable changes here, and nothing tells the run, so it sees the new count at its
    // next tick.
    stored = Countdown::startingNow(5);
    EXPECT_EQ(runText(line, 1), "2s") << "a moved count shows at the next second";
    advance(1);
    EXPECT_EQ(runText(line, 1), "4s");
    advance(4);
    EXPECT_EQ(runText(line, 1), "0s");
    // Keeps the clock going past the end, to show that further ticks at zero do not call again.
    advance(2);
    EXPECT_EQ(over, 1) << "the end calls once";

    stored = Countdown::startingNow(2);
    // Holding changes only the text: the count still ends within these three seconds, and the call
    // for its end still comes.
    run.heldAtLastSecond().showNow();
    advance(3);
    EXPECT_EQ(runText(line, 1), "1s") << "a held one keeps its last second";
    EXPECT_EQ(over, 2);
}

TEST_F(Toolkit, ACountdownCaptionDisablesItsButtonsWhileItCountsAndGivesThemBackAtTheEnd) {
    start();
    advance(toHalfASecond());
    Countdown stored{};
    int idles = 0;
    auto& first = runningScene().add<TextButton>("apply", [] {}).at(100, 100);
    auto& second = runningScene().add<TextButton>("found", [] {}).at(200, 100);
    CountdownCaption caption(
        {&first, &second}, [&] { return stored; },
        {.words = [](int seconds) { return std::to_string(seconds); }, .fontSize = 14},
        [&] {
            ++idles;
            first.captioned("apply");
            first.setEnabled(true);
        });
    caption.showNow();
    // A default Countdown is not running, so showNow goes straight to the idle function.
    EXPECT_EQ(idles, 1) << "without a count the buttons are the screen's";
    EXPECT_TRUE(first.isEnabled());
    advance(2);
    EXPECT_EQ(idles, 1) << "and it tells the screen only once";

    stored = Countdown::startingNow(2);
    caption.showNow();
    for (TextButton* button : {&first, &second}) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->caption().text(), "2");
        EXPECT_EQ(button->caption().color(), Color::RED);
    }
    EXPECT_TRUE(caption.isCounting());
    advance(1);
    EXPECT_EQ(second.caption().text(), "1");
    advance(1);
    EXPECT_EQ(idles, 2) << "the end gives them back";
    EXPECT_EQ(first.caption().text(), "apply");
    EXPECT_TRUE(first.isEnabled());
    EXPECT_EQ(second.caption().text(), "1") << "a button that the screen leaves alone keeps what it showed";
    EXPECT_FALSE(caption.isCounting());
}

TEST_F(Toolkit, ACountdownEndCallsAtTheFirstSecondOfItsStepAtWhichTheCountIsOver) {
    start();
    advance(toHalfASecond());
    // A quarter of a second past the clock's whole second, so that the count ends between two seconds of the step.
    advance(0.25);
    // Taken after the extra quarter second, so the recorded times count from the moment at which
    // the step starts.
    const double began = Clock::now();
    std::vector<double> calls;
    Countdown stored = Countdown::startingNow(2);
    auto& owner = runningScene().add();
    CountdownEnd end;
    end.start(
        owner, [&] { return stored; }, [&] { calls.push_back(Clock::now() - began); });
    EXPECT_TRUE(end.isWaiting());
    advance(1.5);
    EXPECT_TRUE(calls.empty());
    stored = Countdown::startingNow(3);
    // The count moves while the helper is still waiting, so the first end must pass without a
    // call.
    end.moved();
    advance(5);
    // The count ended 4.25 seconds after the start: the step's fifth second is the first at which it reads over.
    using testing::DoubleNear, testing::ElementsAre;
    EXPECT_THAT(calls, ElementsAre(DoubleNear(5, 0.05)));
    EXPECT_FALSE(end.isWaiting()) << "and then it stops";

    // The clock is now 6.5 seconds past the start. The call is expected at 7 and not at 7.5, so
    // the step keeps the seconds of its first start.
    stored = Countdown{};
    end.moved();
    advance(1.2);
    EXPECT_THAT(calls, ElementsAre(DoubleNear(5, 0.05), DoubleNear(7, 0.05)))
        << "one over at once ends at its next second";

    stored = Countdown::startingNow(1);
    end.moved();
    end.cancel();
    // After an end that was reached, moved sets the helper waiting again, as above; after cancel
    // it must not.
    end.moved();
    advance(2);
    EXPECT_EQ(calls.size(), 2U) << "a cancelled one stays so";

    // The stored count runs out during the wait before this, so a helper that outlived its owner
    // would call within the next two seconds.
    end.start(
        owner, [&] { return stored; }, [&] { calls.push_back(Clock::now() - began); });
    owner.removeFromParent();
    advance(2);
    EXPECT_EQ(calls.size(), 2U) << "it ends with its owner";
}

}  // namespace
}  // namespace ink::test
