/*
 * Checks the turning of Unix seconds into local calendar fields, formatted text and day numbers,
 * and the reading of date texts back into seconds. Each test first sets a zone with inZone,
 * because its expected values hold only there. Most cases are offsets from one instant, 02:00 UTC
 * on 6 May 2014, which is 10:00 in the zone CST-8.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/LocalTime.h"
#include "tests/support/TimeZone.h"

namespace ink {
namespace {

class LocalTime : public test::TimeZoneTest {};

// 2014-05-06 02:00:00 UTC.
constexpr std::int64_t MAY_6_2014_0200_UTC = 1'399'341'600;
constexpr std::int64_t HOUR = 3600, DAY = 24 * HOUR;

TEST_F(LocalTime, ShowsAnInstantOnTheZonesCalendar) {
    // A POSIX zone text counts hours west of Greenwich, so CST-8 lies eight hours ahead of UTC.
    inZone("CST-8");
    const LocalDateTime local = localDateTime(MAY_6_2014_0200_UTC);
    EXPECT_EQ((std::array{local.year, local.month, local.day, local.hour, local.minute, local.second}),
              (std::array{2014, 5, 6, 10, 0, 0}));
    EXPECT_EQ(formatLocalTime(MAY_6_2014_0200_UTC + 65, "%Y/%m/%d %H:%M:%S"), "2014/05/06 10:01:05");
    // Unclamped, -1 would show as 07:59; 08:00 is what second 0 shows in this zone.
    EXPECT_EQ(formatLocalTime(-1, "%Y-%m-%d %H:%M"), "1970-01-01 08:00") << "held to 1970";
    for (const auto& [pattern, shown] : std::vector<std::pair<std::string, std::string>>{
             {"%Y/%-m/%-d %H:%M", "2014/5/6 10:01"}, {"%-d.%-m", "6.5"}, {"100%% %-m%%-d", "100% 5%-d"}}) {
        EXPECT_EQ(formatLocalTime(MAY_6_2014_0200_UTC + 65, pattern), shown) << pattern;
    }
    EXPECT_EQ(formatLocalTime(MAY_6_2014_0200_UTC + 200 * DAY, "%-m/%-d"), "11/22") << "two digits stay";
    EXPECT_EQ(localDateTime(std::numeric_limits<std::int64_t>::max()).year, 9999);
}

TEST_F(LocalTime, CountsCalendarDaysAtLocalMidnight) {
    inZone("CST-8");
    // 16:00 UTC is midnight in the zone.
    const std::int64_t lastSecondOfMay6 = MAY_6_2014_0200_UTC + 14 * HOUR - 1;
    // The two instants are 10:00:00 and 23:59:59 on the same local day, and one second more begins
    // 7 May.
    EXPECT_TRUE(isSameLocalDay(MAY_6_2014_0200_UTC, lastSecondOfMay6));
    EXPECT_FALSE(isSameLocalDay(lastSecondOfMay6, lastSecondOfMay6 + 1));
    EXPECT_EQ(localDayNumber(lastSecondOfMay6 + 1) - localDayNumber(lastSecondOfMay6), 1);
    EXPECT_EQ(localDayNumber(0), 0);
    EXPECT_EQ(localDayNumber(MAY_6_2014_0200_UTC), 16196);
}

TEST_F(LocalTime, ReadsADateTimeTextAsStandardTime) {
    inZone("CST-8");
    EXPECT_EQ(parseLocalDateTime("2014-05-06 10:00:00"), MAY_6_2014_0200_UTC);
    EXPECT_EQ(parseLocalDateTime("2014-5-6 10:0:5"), MAY_6_2014_0200_UTC + 5);
    EXPECT_EQ(parseLocalDateTime("2016-02-29 23:59:59"), parseLocalDateTime("2016-03-01 00:00:00").value() - 1);

    // In summer this zone moves its clocks an hour on; the text is read as though it did not.
    inZone("EST5EDT,M3.2.0,M11.1.0");
    // Ten o'clock at five hours behind UTC is 15:00 UTC, 13 hours after the constant's 02:00.
    // Reading it as daylight time would give 12.
    EXPECT_EQ(parseLocalDateTime("2014-05-06 10:00:00"), MAY_6_2014_0200_UTC + 13 * HOUR);
    // From 6 January to 6 May is 120 days, with the same 13 hours, as both texts are read at one
    // offset.
    EXPECT_EQ(parseLocalDateTime("2014-01-06 10:00:00"), MAY_6_2014_0200_UTC + 13 * HOUR - 120 * DAY);
}

TEST_F(LocalTime, ReadsNothingFromATextOfAnotherForm) {
    inZone("CST-8");
    for (const char* text :
         {"", "2014-05-06", "2014-05-06 10:00", "2014-05 10:00:00", "2014-05-06 10:00:00:00", "2014-05-06  10:00:00",
          "2014-05-06T10:00:00", "2014-05-06 10:00:00 x", "2014-05-0x 10:00:00", "2014-05-06 -1:00:00",
          "2014-05-06 10:00:99999999999",
          // Dates and times that do not exist, which the calendar would carry over.
          "2026-13-45 25:61:61", "2026-00-10 10:00:00", "2026-04-31 10:00:00", "2026-02-29 10:00:00",
          "2026-05-00 10:00:00", "2026-05-06 24:00:00", "2026-05-06 10:60:00", "2026-05-06 10:00:60"}) {
        EXPECT_EQ(parseLocalDateTime(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace ink
