/*
 * Turns times, dates and amounts into the text the player reads, and cuts table texts into pieces.
 * Countdowns store the clock at receipt and work out the rest on each call, so nothing has to
 * tick. Amounts and dates take their words from commonText and mostly pass through joinWords,
 * which decides on the spaces for the edition. The splitting functions differ in what they do with
 * separators and empty pieces, so they can't be swapped freely.
 */
#include "game/formulas/Formatting.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/tables/Texts.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

namespace ink {

int CDTime(std::int64_t seconds, std::int64_t timeStamp) {
    // 60 seconds received at clock 1000 give -15 at clock 1075; Countdown::left turns that into 0.
    return floorToInt(static_cast<double>(seconds) - static_cast<double>(Clock::seconds() - timeStamp));
}

Countdown Countdown::startingNow(std::int64_t seconds) {
    return {seconds, Clock::seconds()};
}

int Countdown::left() const {
    return std::max(CDTime(seconds, timeStamp), 0);
}

std::string dateFormate(std::int64_t seconds, ClockFormat format) {
    seconds = std::max<std::int64_t>(seconds, 0);
    const std::string minutes = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    // Hours don't wrap at a day: 90000 seconds read "25:00:00". In the short form whole hours are
    // lost, so 3725 seconds read "02:05".
    return format == ClockFormat::MinutesSeconds ? minutes : fmt::format("{:02}:{}", seconds / 3600, minutes);
}

std::vector<std::string> splitAtBreaks(const std::string& text) {
    constexpr std::string_view BREAK = "<br>";
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find(BREAK); at != std::string::npos; at = text.find(BREAK, start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + BREAK.size();
    }
    // The rest is added even when empty, so an empty text gives one empty line, and "a<br>" gives
    // "a" and an empty one.
    lines.push_back(text.substr(start));
    return lines;
}

std::string wordedDate(std::int64_t time, DateStyle style) {
    constexpr std::string_view SHAPES[2][2]{{"common.date.monthDay", "common.date.yearMonthDay"},
                                            {"common.date.monthDayNumbers", "common.date.yearMonthDayNumbers"}};
    // The year is passed even to the texts without one, so that month and day are the second and
    // third values for all four.
    const std::string date = commonText(SHAPES[style.numbers][style.withYear], formatLocalTime(time, "%Y"),
                                        formatLocalTime(time, style.padded ? "%m" : "%-m"),
                                        formatLocalTime(time, style.padded ? "%d" : "%-d"));
    if (!style.withTime) return date;
    const std::string clock = formatLocalTime(time, "%H:%M");
    return style.timeApart ? joinWords({date, " ", clock}) : commonText("common.date.atTime", date, clock);
}

std::string displayNum(double amount) {
    // The largest unit is tested first, since an amount that reaches it also passes the smaller
    // tests.
    if (amount >= 1e8) return amountInUnit(amount, 1e8, "common.label.yi");
    if (amount >= 1e7) return amountInUnit(amount, 1e7, "common.label.qianwan");
    if (amount >= 1e4) return amountInUnit(amount, 1e4, "estate.label.wan");
    // A share of the estate's income may leave a fraction of a coin, which is not shown.
    return formatWhole(amount);
}

std::string amountInUnit(double amount, double unitWorth, std::string_view unitKey) {
    // `word` is a view into this string, which must therefore live until the join.
    const std::string unit = commonText(unitKey);
    std::string_view word = unit;
    while (word.starts_with('0')) {
        word.remove_prefix(1);
        unitWorth /= 10;
    }
    // With "0 triệu" worth 1e7, the loop leaves " triệu" worth 1e6, so 15 million counts 15. The
    // blank left in front of the word serves as the space.
    return joinWords({formatWhole(std::floor(amount / unitWorth)), word});
}

std::string amountWithUnit(double amount, std::string_view unit) {
    return joinWords({formatWhole(amount), unit});
}

std::string amountOfUnit(double amount, std::string_view unitKey) {
    return amountWithUnit(amount, uncapitalized(commonText(unitKey)));
}

double roundOff(double number, int digits) {
    if (digits == 0) return number;
    // Positive digits count from 1 and negative ones from -1, hence the uneven exponent: 3 gives a
    // step of 100, -2 one of 0.01. So 1250 with 3 digits becomes 1300, and -2.5 with 1 digit
    // becomes -2, as a half goes up.
    const double step = std::pow(10.0, digits > 0 ? digits - 1 : digits);
    return std::floor(number / step + 0.5) * step;
}

std::vector<std::string> compomentsSepByString(std::string_view text, std::string_view separatorPattern) {
    // A percent sign makes the character after it plain, as "%." for a full stop; every other character of the
    // separator stands for itself.
    std::string separator;
    for (std::size_t at = 0; at < separatorPattern.size(); ++at) {
        // A percent sign at the very end has nothing to make plain and stands for itself.
        if (separatorPattern[at] == '%' && at + 1 < separatorPattern.size()) ++at;
        separator += separatorPattern[at];
    }
    std::vector<std::string> pieces;
    while (!text.empty()) {
        // An empty separator would be found at once without moving on, and the loop would never
        // end; the whole text is one piece instead. With a full stop, "a..b." gives "a", an empty
        // piece and "b".
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + separator.size());
    }
    return pieces;
}

std::vector<std::string> linesAfterCommas(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t narrow = text.find(',');
        const std::size_t wide = text.find("，");
        // A comma that is not found is npos, the largest value, so the minimum is the nearer one
        // that exists.
        const std::size_t comma = std::min(narrow, wide);
        // The wide comma takes three bytes in UTF-8, and both kinds stay on their line: "a, b，c"
        // gives "a,", "b，" and "c".
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma + (comma == wide ? 3 : 1);
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        // When nothing but blanks is left the search gives npos; the limit then removes them all
        // and the loop ends.
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    }
    return lines;
}

std::vector<std::string> splitString(std::string_view text) {
    const auto pieces = split(text, ',');
    return {pieces.begin(), pieces.end()};
}

}  // namespace ink
