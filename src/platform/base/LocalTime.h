#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Instants, in whole seconds since 1970, seen on the calendar of the machine's time zone.
namespace ink {

struct LocalDateTime {
    int year{}, month{}, day{};
    int hour{}, minute{}, second{};
};

/// An instant's local date and time. Instants before 1970 or after the year 9999 are held to those ends.
LocalDateTime localDateTime(std::int64_t time);

/// An instant's local time in a pattern of strftime fields, such as "%Y/%m/%d %H:%M:%S". "%-m" and "%-d" are the month
/// and the day without a leading zero: "%Y/%-m/%-d" gives "2014/5/6".
std::string formatLocalTime(std::int64_t time, std::string_view pattern);

/// The instant's local date as a count of days since 1 January 1970: the same for two instants of one day, one apart
/// for two days in a row.
std::int64_t localDayNumber(std::int64_t time);
bool isSameLocalDay(std::int64_t first, std::int64_t second);

/// A local date and time written "2014-05-06 10:00:00", read as standard time: daylight saving is never applied.
/// Nothing when a piece is missing, is left over or is not a number, or when the date or the time does not exist.
std::optional<std::int64_t> parseLocalDateTime(std::string_view text);

}  // namespace ink
