#include "game/formulas/WordSpacing.h"

#include <algorithm>
#include <cctype>

#include "game/tables/TextEdition.h"
#include "platform/base/Utf8.h"

namespace ink {
namespace {

bool isDigit(char32_t letter) {
    return letter >= '0' && letter <= '9';
}

bool isWordPart(char32_t letter) {
    return isDigit(letter) || isLatinLetter(letter);
}

/// Marks that end what stands before them: no space before them, one after them.
constexpr std::u32string_view CLOSING = U",.:;!?)]";

bool isClosing(char32_t letter) {
    return CLOSING.find(letter) != std::u32string_view::npos;
}

char32_t firstLetter(std::string_view text) {
    const std::u32string letters = toCodePoints(text.substr(0, 4));
    return letters.empty() ? U'\0' : letters.front();
}

char32_t lastLetter(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    return start == 0 ? U'\0' : toCodePoints(text.substr(start - 1)).front();
}

/// The capital of a small letter of the alphabet, with the accented ones of Vietnamese; any other letter as it is.
char32_t capitalOf(char32_t letter) {
    if (letter >= 'a' && letter <= 'z') return letter - 0x20;
    if (letter >= 0xE0 && letter <= 0xFE && letter != 0xF7) return letter - 0x20;
    // Capital and small letter take turns here: ă, đ, ĩ, ũ, ơ, ư and the letters with a tone mark.
    const bool paired = (letter >= 0x100 && letter <= 0x137) || (letter >= 0x14A && letter <= 0x177) ||
                        letter == 0x1A1 || (letter >= 0x1EA0 && letter <= 0x1EF9);
    if (paired && letter % 2 == 1) return letter - 1;
    if (letter == 0x1B0) return 0x1AF;
    return letter;
}

/// The small letter of a capital; any other letter as it is.
char32_t smallOf(char32_t letter) {
    if ((letter >= 'A' && letter <= 'Z') || (letter >= 0xC0 && letter <= 0xDE && letter != 0xD7)) return letter + 0x20;
    // Where capital and small letter take turns, and for ư.
    if (capitalOf(letter + 1) == letter) return letter + 1;
    return letter;
}

void trimEnd(std::string& text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

/// Mends the end of `left` for `right` to follow it.
void meet(std::string& left, std::string_view right) {
    const char32_t next = firstLetter(right);
    if (isClosing(next) || next == ' ') return trimEnd(left);
    const char32_t last = lastLetter(left);
    const bool apart = isWordPart(next) || next == '(' || next == '[';
    const bool afterWord = isWordPart(last) && !(isDigit(last) && isDigit(next));
    if (apart && (afterWord || isClosing(last))) left += ' ';
}

}  // namespace

bool isLatinLetter(char32_t letter) {
    return (letter < 0x80 && std::isalpha(static_cast<int>(letter))) || (letter >= 0xC0 && letter <= 0x24F) ||
           (letter >= 0x1E00 && letter <= 0x1EFF);
}

bool writesWordsApart() {
    return textEdition() == Edition::Vietnamese;
}

std::string joinWords(TextValues pieces) {
    std::vector<std::string> texts;
    texts.reserve(pieces.size());
    for (const TextValue& piece : pieces) texts.push_back(piece.text);
    return joinWordsOf(std::move(texts));
}

std::string joinWordsOf(std::vector<std::string> pieces) {
    spaceWords(pieces);
    std::string joined;
    for (const std::string& piece : pieces) joined += piece;
    if (writesWordsApart()) trimEnd(joined);
    return joined;
}

void spaceWords(std::vector<std::string>& pieces) {
    if (!writesWordsApart()) return;
    std::string* left = nullptr;
    for (std::string& piece : pieces) {
        if (piece.empty()) continue;
        // The wide marks of Chinese, as a piece of their own, are written as the alphabet's: the colon, the comma and
        // the stop, and the question and exclamation marks too.
        if (piece == "：") piece = ":";
        if (piece == "，" || piece == "、") piece = ",";
        if (piece == "。") piece = ".";
        if (piece == "？") piece = "?";
        if (piece == "！") piece = "!";
        // Blanks between pieces are one space, however many the pieces give.
        if (piece.find_first_not_of(' ') == std::string::npos) piece = " ";
        if (left) meet(*left, piece);
        left = &piece;
    }
}

bool spaceBetween(std::string_view left, std::string_view right) {
    if (!writesWordsApart() || left.empty() || right.empty()) return false;
    std::string spaced(left);
    meet(spaced, right);
    return spaced.size() > left.size();
}

std::string captionBeforeValue(std::string_view caption) {
    std::string text(caption);
    if (writesWordsApart() && !text.empty() && text.back() != ' ') meet(text, "0");
    return text;
}

std::string inBrackets(std::string_view name) {
    const auto [opening, closing] = nameBrackets();
    return std::string(opening).append(name).append(closing);
}

std::pair<std::string_view, std::string_view> nameBrackets() {
    if (writesWordsApart()) return {"[", "]"};
    return {"【", "】"};
}

std::string asSentence(std::string_view text) {
    if (!writesWordsApart()) return std::string(text);
    std::u32string letters = toCodePoints(text.substr(std::min(text.find_first_not_of(' '), text.size())));
    if (!letters.empty()) letters.front() = capitalOf(letters.front());
    return toUtf8(letters);
}

std::string withinSentence(std::string_view word) {
    std::u32string letters = toCodePoints(word);
    if (!writesWordsApart() || letters.empty()) return std::string(word);
    letters.front() = smallOf(letters.front());
    return toUtf8(letters);
}

std::string withColon(std::string_view caption) {
    if (caption.ends_with(':') || caption.ends_with("：")) return std::string(caption);
    return joinWords({caption, "："});
}

}  // namespace ink
