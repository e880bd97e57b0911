/*
 * Trims, splits, replaces and checks text byte by byte; trim and split return views that live only
 * as long as the text they were given.
 */
#include "platform/base/Strings.h"

namespace ink {

std::string_view trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    // The rest after the last separator is a piece too: "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 without end. Replaced text is not searched again, so "a"
    // to "aa" ends.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool isDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace ink
