/*
 * Turns source text into numbers, lists and pieces, and reads unusable text as 0, an empty value
 * or a shorter list. The integer and real readers share one lenient prefix parser, which the digit
 * list also uses for its items, while the whole-text reader goes through `parseNumber`.
 */
#include "converter/Readings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/Numbers.h"

namespace ink::convert {
namespace {

template <typename Number>
Number leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\v\f"), text.size()));
    // One sign at most: the parser takes a '-' but no '+', so "+-3" must not reach it as "-3".
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return {};
    }
    // The parser leaves the number untouched when it finds none or one out of range, so both cases
    // give this 0.
    Number number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

std::int64_t asInteger(std::string_view text) {
    return leadingNumber<std::int64_t>(text);
}

double asReal(std::string_view text) {
    const auto real = static_cast<double>(leadingNumber<float>(text));
    // The parser also accepts words such as "inf" and "nan", which become 0 here.
    return std::isfinite(real) ? real : 0;
}

TableValue asNumber(std::string_view text) {
    const std::optional<double> number = parseNumber(text);
    return number ? TableValue(*number) : TableValue();
}

TableValue digitList(std::string_view text) {
    TableValue list = TableValue::table();
    for (std::int64_t position = 1;; ++position) {
        const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
        if (digits == 0) return list;
        list.set(position, asInteger(text));
        text.remove_prefix(digits);
        // Only one comma is skipped, so "50,,100" gives just 50.
        if (text.starts_with(',')) text.remove_prefix(1);
    }
}

std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        // Without a further separator the rest is the last piece: "a,,b" gives "a", "" and "b",
        // while "a," gives only "a".
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + separator.size());
    }
    return pieces;
}

std::string withoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

}  // namespace ink::convert
