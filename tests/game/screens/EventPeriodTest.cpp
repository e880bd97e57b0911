/*
 * Checks the text of an event's countdown while it runs, once it is over, and when its end cannot
 * be read. Each test passes the end as a string, adds a period to the running scene and reads its
 * time left as time advances.
 */
#include "game/formulas/eventTimes.h"
#include "game/screens/events/EventPanel.h"
#include "game/tables/Texts.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "platform/engine/Scene.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class EventPeriodTest : public Journey {
protected:
    EventPeriodTest() { launchBare(); }

    EventPeriod& period(const std::string& end) { return runningScene().add<EventPeriod>("2014-05-06 10:00:00", end); }

    // Counts from the present clock, so a negative number gives an end already past: -3600 is an
    // hour ago.
    static std::string inSeconds(std::int64_t seconds) {
        return formatLocalTime(Clock::seconds() + seconds, "%Y-%m-%d %H:%M:%S");
    }
};

TEST_F(EventPeriodTest, CountsDownEachSecondAndStopsAtTheEnd) {
    auto& shown = period(inSeconds(2));
    EXPECT_EQ(shown.timeLeft().text(), common_getDateDiff(0, 2));
    advance(1);
    EXPECT_EQ(shown.timeLeft().text(), common_getDateDiff(0, 1));
    advance(1);
    EXPECT_EQ(shown.timeLeft().text(), commonText("MOUNTAIN_VILLA_24")) << "at zero it is over";
    advance(5);
    EXPECT_EQ(shown.timeLeft().text(), commonText("MOUNTAIN_VILLA_24")) << "and it never runs below";

    // An end that has passed before the page opens reads as over at once.
    EXPECT_EQ(period(inSeconds(-3600)).timeLeft().text(), commonText("MOUNTAIN_VILLA_24"));
}

TEST_F(EventPeriodTest, AnEndThatIsNoEventTimeShowsNoCountdown) {
    // In turn: nothing, no time of day, no seconds, the parts in the wrong order, letters for the
    // month.
    for (const char* end : {"", "2014-05-06", "2014-05-06 10:00", "10:00:00 2014-05-06 x", "2014-ab-06 10:00:00"}) {
        auto& shown = period(end);
        // Lets a second pass, so that an update after the first drawing must leave the text empty
        // too.
        advance(1);
        EXPECT_EQ(shown.timeLeft().text(), "") << end;
    }
}

}  // namespace
}  // namespace ink::test
