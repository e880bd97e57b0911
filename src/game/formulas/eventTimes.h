#pragma once

#include <cstdint>
#include <string>

/// The countdowns of the server's events.
namespace ink {

/// A span in whole days, hours, minutes and seconds, floored: -5 s is -1 day, 23 hours, 59 minutes and 55 seconds.
struct DaySpan {
    std::int64_t days{}, hours{}, minutes{}, seconds{};
};

DaySpan daySpan(std::int64_t from, std::int64_t to);

/// The span from `time1` to `time2` as the events window words it: "1 day 2h3m4s", in the edition's units.
std::string common_getDateDiff(std::int64_t time1, std::int64_t time2);

}  // namespace ink
