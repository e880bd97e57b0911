#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// What is left now of the `seconds` that were left when the clock read `timeStamp`. It goes below 0.
int CDTime(std::int64_t seconds, std::int64_t timeStamp);

/// A server's countdown: the seconds left at receipt, with the clock at receipt.
struct Countdown {
    std::int64_t seconds{};
    std::int64_t timeStamp{};

    static Countdown startingNow(std::int64_t seconds);

    /// Never below 0.
    int left() const;
    bool isRunning() const { return left() > 0; }
};

enum class ClockFormat { HoursMinutesSeconds, MinutesSeconds };

/// "00:02:05", or "02:05" with the hours dropped. A negative time counts as 0.
std::string dateFormate(std::int64_t seconds, ClockFormat format = ClockFormat::HoursMinutesSeconds);

/// A rules text of the tables cut into its lines, which "<br>" separates.
std::vector<std::string> splitAtBreaks(const std::string& text);

/// How a date in the edition's words is written. The edition's texts give the order of its parts: Chinese writes the
/// year first, Vietnamese the day.
struct DateStyle {
    /// "03月07日", or "3月7日".
    bool padded = true;
    bool withYear = true;
    /// Numbers and slashes alone, "2026/03/07" and "07/03/2026", in place of the edition's words.
    bool numbers = false;
    bool withTime = true;
    /// A space between the day and the time of day, in both editions.
    bool timeApart = false;
};

/// A date and its time of day in the edition's words: "2026年03月07日08:05", "07/03/2026 08:05".
std::string wordedDate(std::int64_t time, DateStyle style = {});

/// An amount rounded down, in whole ten-thousands, ten-millions or hundred-millions once it reaches them.
std::string displayNum(double amount);

/// An amount counted in the unit of the text at `unitKey`, which is worth `unitWorth`, rounded down. Where the text
/// starts with zeros, as "0 triệu" for ten millions, they are digits of the count: the word after them counts a tenth
/// of the unit for each, so that 15 million reads "15 triệu" and not "1" with "0 triệu" after it.
std::string amountInUnit(double amount, double unitWorth, std::string_view unitKey);

/// An amount before the name of its unit: "30元宝", but "30 Vàng", since a word of an alphabet stands apart.
std::string amountWithUnit(double amount, std::string_view unit);

/// An amount before the unit that the text at `unitKey` names, inside a sentence or a row: "30元宝", and "30 vàng",
/// since Vietnamese writes a unit after its number in small letters, where the text alone, a caption, has a capital.
std::string amountOfUnit(double amount, std::string_view unitKey);

/// Rounds half up: `digits` 1 to a whole number, 3 to hundreds, -2 to hundredths; 0 leaves the number as it is.
double roundOff(double number, int digits);

/// The pieces between the separators. An empty last piece is left out, so an empty text has none. In the separator a
/// percent sign makes the next character plain: "%." splits at full stops.
std::vector<std::string> compomentsSepByString(std::string_view text, std::string_view separatorPattern);
/// The lines of a text cut after each comma, narrow or wide: each keeps its comma, and a blank after it goes.
std::vector<std::string> linesAfterCommas(std::string_view text);
/// The pieces between the commas, every one.
std::vector<std::string> splitString(std::string_view text);

}  // namespace ink
