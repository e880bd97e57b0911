#include "game/formulas/gangWars.h"

#include <algorithm>
#include <cmath>

#include "platform/base/LocalTime.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {
constexpr std::int64_t DAY = std::int64_t{24} * 3600;
}

std::optional<int> daysBeforeWar(std::int64_t start, std::int64_t now) {
    const double days = std::ceil(static_cast<double>(start - now) / 3600 / 24);
    if (days <= 1) return std::nullopt;
    return static_cast<int>(days);
}

WarWait panelWait(std::int64_t start, std::int64_t now) {
    if (isSameLocalDay(start, now)) return {.today = true, .days = 0};
    // A start already past on an earlier day (a camp whose state the server has not moved on yet, or a device clock
    // that runs ahead) reads as one day off, not as a count below zero; the gang's own line then tells the same wait
    // as the camp's, in days.
    return {.today = false, .days = static_cast<int>(std::max<std::int64_t>(floorDiv(start - now, DAY), 1))};
}

std::string warStartClock(std::int64_t start) {
    return formatLocalTime(start, "%H:%M");
}

}  // namespace ink
