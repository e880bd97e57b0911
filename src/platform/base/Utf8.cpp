/*
 * Converts between UTF-8 and code points, and cuts text without splitting a character. Lengths and
 * positions count code points, so the functions that use them decode the text first.
 */
#include "platform/base/Utf8.h"

#include <algorithm>

#include <utf8cpp/utf8.h>

namespace ink {

std::u32string toCodePoints(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        // Decodes the valid run before the first bad byte, puts one replacement character for that
        // byte, and goes on behind it.
        const auto invalid = utf8::find_invalid(text.begin(), text.end());
        utf8::unchecked::utf8to32(text.begin(), invalid, std::back_inserter(codePoints));
        if (invalid == text.end()) break;
        codePoints += U'\uFFFD';
        text = {invalid + 1, text.end()};
    }
    return codePoints;
}

std::string toUtf8(std::u32string_view codePoints) {
    return utf8::utf32to8(codePoints);
}

int ink_stringLength(std::string_view text) {
    return static_cast<int>(toCodePoints(text).size());
}

std::string ink_subString(std::string_view text, int start, int count) {
    const std::u32string codePoints = toCodePoints(text);
    // substr throws for a start past the end, and a negative count would turn into a huge one, so
    // both are held in range.
    const int first = std::clamp(start, 0, static_cast<int>(codePoints.size()));
    return toUtf8(std::u32string_view(codePoints).substr(first, std::max(count, 0)));
}

std::string_view cutToBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[maxBytes] is the first byte left out. If it continues a character, the cut moves back:
    // "aé" cut to 2 bytes becomes "a".
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (maxBytes > 0 && continuesCharacter(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

std::string boundedText(std::string_view text, std::size_t maxCharacters, std::size_t maxLines) {
    constexpr std::size_t LONGEST_CHARACTER = 4;
    const std::string_view head = cutToBytes(text, maxCharacters * LONGEST_CHARACTER);
    std::u32string characters = toCodePoints(head);
    std::size_t end = std::min(characters.size(), maxCharacters);
    std::size_t lines = 1;
    for (std::size_t index = 0; index < end; ++index) {
        // Setting `end` stops the loop and drops the line break itself: with one line allowed,
        // "a\nb" becomes "a…".
        if (characters[index] == U'\n' && ++lines > maxLines) end = index;
    }
    // The sizes are compared too, because the head can hold exactly the allowed characters while
    // the text goes on: three 4-byte characters with a limit of 2.
    if (end == characters.size() && head.size() == text.size()) return std::string(text);
    characters.resize(end);
    return toUtf8(characters) + "…";
}

}  // namespace ink
