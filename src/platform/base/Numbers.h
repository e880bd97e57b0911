#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ink {

/// The only way from a double to an integer: rounds down, holds to the type's range, and gives 0 for NaN.
int floorToInt(double value);
std::int64_t floorToInt64(double value);

/// Whole division that rounds toward minus infinity, as counts of days and hours do: -5 s is day -1. The remainder
/// that goes with it has the divisor's sign: -5 s is 86395 s into that day. The divisor must not be 0.
std::int64_t floorDiv(std::int64_t dividend, std::int64_t divisor);
std::int64_t floorMod(std::int64_t dividend, std::int64_t divisor);

/// A count after a change that came from outside, held to the range of its type.
inline int saturatingAdd(int count, std::int64_t change) {
    return floorToInt(count + static_cast<double>(change));
}

/// The same for a 64-bit count, added exactly: a double would round a count this large.
inline std::int64_t saturatingAdd64(std::int64_t count, std::int64_t change) {
    std::int64_t sum{};
    if (!__builtin_add_overflow(count, change, &sum)) return sum;
    return change > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

/// The difference of two counts, one of which at least came from outside, held to the range of an int: a total
/// from the server less the one held would otherwise wrap round when either lies near the ends of the range.
inline int saturatingDifference(std::int64_t count, std::int64_t less) {
    return floorToInt(static_cast<double>(count) - static_cast<double>(less));
}

/// A number with up to 14 significant digits, whatever the locale.
std::string formatNumber(double value);
/// A number rounded down, with all of its digits: how money and gold are shown.
std::string formatWhole(double value);

/// Nothing unless the whole text, white space around it aside, is one finite number.
std::optional<double> parseNumber(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text, int base = 10);

/// Chance for looks and idle behaviour; the server decides all outcomes. Both ends of the range can come up.
int randomInt(int lowest, int highest);
/// From 0 up to, but not including, 1.
double randomFraction();
void seedRandom(std::uint32_t seed);

}  // namespace ink
