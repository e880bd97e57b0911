/*
 * Turns the seconds between two times into a countdown text: daySpan splits them by repeated
 * floored division, and common_getDateDiff joins the parts with the edition's unit texts.
 */
#include "game/formulas/eventTimes.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/tables/Texts.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {
constexpr std::int64_t DAY = 86400;
constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t MINUTE = 60;
}  // namespace

DaySpan daySpan(std::int64_t from, std::int64_t to) {
    const std::int64_t span = to - from;
    DaySpan parts;
    // Flooring leaves a remainder of 0 to 86399, so only the days can be negative. 90061 s gives 1
    // day, then 1 hour, 1 minute and 1 second.
    parts.days = floorDiv(span, DAY);
    parts.hours = floorDiv(span - parts.days * DAY, HOUR);
    parts.minutes = floorDiv(span - parts.days * DAY - parts.hours * HOUR, MINUTE);
    parts.seconds = span - parts.days * DAY - parts.hours * HOUR - parts.minutes * MINUTE;
    return parts;
}

std::string common_getDateDiff(std::int64_t time1, std::int64_t time2) {
    const DaySpan span = daySpan(time1, time2);
    return joinWords({span.days, commonText("APP_TIAN"), " ", span.hours, commonText("APP_H"), span.minutes,
                      commonText("APP_F"), span.seconds, commonText("APP_S")});
}

}  // namespace ink
