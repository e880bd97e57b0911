/*
 * Converts between doubles, texts and integers, and draws random numbers. Conversions to an
 * integer share one template that floors and clamps, and both parsers share another that must use
 * up the whole trimmed text. The random functions draw from one engine per thread.
 */
#include "platform/base/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include <fmt/format.h>

#include "platform/base/Strings.h"

namespace ink {
namespace {

template <typename Integer>
Integer floorTo(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // As a double, the 64-bit maximum rounds up to 2^63, which no longer fits the type, so a value
    // equal to it must be clamped too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(std::floor(value));
}

template <typename Number, typename... Base>
std::optional<Number> parseWholeText(std::string_view text, Base... base) {
    text = trim(text);
    // from_chars takes a minus sign but no plus, so one plus is removed here. "+-5" keeps its plus
    // and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::mt19937& generator() {
    thread_local std::mt19937 engine{std::random_device()()};
    return engine;
}

}  // namespace

int floorToInt(double value) {
    return floorTo<int>(value);
}

std::int64_t floorToInt64(double value) {
    return floorTo<std::int64_t>(value);
}

std::string formatNumber(double value) {
    return fmt::format("{:.14g}", value);
}

std::string formatWhole(double value) {
    return std::to_string(floorToInt64(value));
}

std::optional<double> parseNumber(std::string_view text) {
    const auto number = parseWholeText<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::int64_t floorDiv(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t quotient = dividend / divisor;
    // -5 / 86400 truncates to 0 with remainder -5; the signs differ, so the result is -1.
    return quotient - (dividend % divisor != 0 && (dividend < 0) != (divisor < 0) ? 1 : 0);
}

std::int64_t floorMod(std::int64_t dividend, std::int64_t divisor) {
    return dividend - floorDiv(dividend, divisor) * divisor;
}

std::optional<std::int64_t> parseInteger(std::string_view text, int base) {
    return parseWholeText<std::int64_t>(text, base);
}

int randomInt(int lowest, int highest) {
    // The distribution requires lowest <= highest, so a reversed range gives lowest.
    return highest <= lowest ? lowest : std::uniform_int_distribution(lowest, highest)(generator());
}

double randomFraction() {
    return std::uniform_real_distribution()(generator());
}

void seedRandom(std::uint32_t seed) {
    // Reseeds the engine of the calling thread only.
    generator().seed(seed);
}

}  // namespace ink
