#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ink {

/// Whole days until a war starts, for the gang's notices: nothing when it starts within a day, whose hour names it.
std::optional<int> daysBeforeWar(std::int64_t start, std::int64_t now);

/// How the city war's panel tells a wait: the hour on the day itself, else whole days, at least 1.
struct WarWait {
    bool today{};
    int days{};
};
WarWait panelWait(std::int64_t start, std::int64_t now);

/// "20:05": the start's local hour and minute.
std::string warStartClock(std::int64_t start);

}  // namespace ink
