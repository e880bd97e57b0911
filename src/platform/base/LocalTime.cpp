/*
 * Converts between instants and the calendar of the machine's zone. The outward direction runs
 * through localCalendar, which clamps the instant, so formatting and day numbers share the same
 * limits. Parsing goes the other way and checks the written fields itself before mktime sees them,
 * since mktime would normalise impossible ones instead of refusing them.
 */
#include "platform/base/LocalTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

std::tm localCalendar(std::int64_t time) {
    constexpr std::int64_t END_OF_YEAR_9999 = 253'402'214'400;
    // Negative instants become 0, which in zones west of Greenwich still falls on 31 December
    // 1969.
    return fmt::localtime(static_cast<std::time_t>(std::clamp<std::int64_t>(time, 0, END_OF_YEAR_9999)));
}

/// The numbers between the separators, or nothing unless there are exactly `N` and each is a plain decimal one.
template <std::size_t N>
std::optional<std::array<int, N>> numbers(std::string_view text, char separator) {
    const std::vector<std::string_view> pieces = split(text, separator);
    if (pieces.size() != N) return std::nullopt;
    std::array<int, N> values{};
    for (std::size_t index = 0; index < N; ++index) {
        const auto value = isDigits(pieces[index]) ? parseInteger(pieces[index]) : std::nullopt;
        // The limit makes the cast to int lossless.
        if (!value || *value > 99'999) return std::nullopt;
        values[index] = static_cast<int>(*value);
    }
    return values;
}

}  // namespace

LocalDateTime localDateTime(std::int64_t time) {
    const std::tm local = localCalendar(time);
    return {1900 + local.tm_year, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string formatLocalTime(std::int64_t time, std::string_view pattern) {
    // The formatter knows no unpadded fields, so those become their numbers first.
    std::string fields;
    const LocalDateTime local = localDateTime(time);
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
        const char field = at + 2 < pattern.size() ? pattern[at + 2] : '\0';
        // For 6 May 2014, "%Y/%-m/%-d" becomes "%Y/5/6" here, and the formatter fills in the year.
        if (pattern[at] == '%' && next == '-' && (field == 'm' || field == 'd')) {
            fields += std::to_string(field == 'm' ? local.month : local.day);
            at += 2;
        } else if (pattern[at] == '%' && next != '\0') {
            // The pair is copied whole so that its second character is not read as a new start: in
            // "%%-m" the second percent sign does not begin a "%-m".
            fields += pattern.substr(at, 2);
            ++at;
        } else {
            fields += pattern[at];
        }
    }
    // The fields become the format specification itself, as in "{:%Y/5/6}", hence the runtime
    // format string.
    return fmt::format(fmt::runtime(fmt::format("{{:{}}}", fields)), localCalendar(time));
}

std::int64_t localDayNumber(std::int64_t time) {
    using namespace std::chrono;
    const LocalDateTime local = localDateTime(time);
    const year_month_day date{year{local.year}, month{static_cast<unsigned>(local.month)},
                              day{static_cast<unsigned>(local.day)}};
    // Counts the local date as if it were a UTC one, so days of 23 or 25 hours around a clock
    // change still count as one.
    return sys_days{date}.time_since_epoch().count();
}

bool isSameLocalDay(std::int64_t first, std::int64_t second) {
    return localDayNumber(first) == localDayNumber(second);
}

std::optional<std::int64_t> parseLocalDateTime(std::string_view text) {
    const std::vector<std::string_view> halves = split(text, ' ');
    if (halves.size() != 2) return std::nullopt;
    const auto date = numbers<3>(halves[0], '-');
    const auto clock = numbers<3>(halves[1], ':');
    if (!date || !clock) return std::nullopt;
    // The calendar would carry a 45th day or a 61st minute over into the next month or hour, so a date that names no
    // real moment would count down to one that nobody meant.
    const std::chrono::year_month_day named{std::chrono::year{(*date)[0]},
                                            std::chrono::month{static_cast<unsigned>((*date)[1])},
                                            std::chrono::day{static_cast<unsigned>((*date)[2])}};
    // ok() knows the month lengths and leap years: 2015-02-29 is refused, 2016-02-29 passes. A
    // leap second written as 60 is refused.
    if (!named.ok() || (*clock)[0] > 23 || (*clock)[1] > 59 || (*clock)[2] > 59) return std::nullopt;

    std::tm local{};
    local.tm_year = (*date)[0] - 1900;
    local.tm_mon = (*date)[1] - 1;
    local.tm_mday = (*date)[2];
    local.tm_hour = (*clock)[0];
    local.tm_min = (*clock)[1];
    local.tm_sec = (*clock)[2];
    // Zero declares the fields to be standard time: where summer time adds an hour, "10:00:00" in
    // July is the moment local clocks show 11:00.
    local.tm_isdst = 0;
    const std::time_t instant = std::mktime(&local);
    // mktime reports failure as -1, so the real instant one second before 1970 is refused as well.
    if (instant == -1) return std::nullopt;
    return static_cast<std::int64_t>(instant);
}

}  // namespace ink
