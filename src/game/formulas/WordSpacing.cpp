/*
 * Joins pieces of text so that they read properly in the edition's script. Unless the edition is
 * Vietnamese, pieces are joined as they are and letter case is left alone. In Vietnamese,
 * spaceWords goes through the pieces in order and lets `meet` mend each seam, looking just at the
 * last letter on the left and the first on the right. The caption and colon helpers build on the
 * same rules, so a change in `meet` reaches them all.
 */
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
    // A UTF-8 character has at most four bytes, so these hold the first one whole.
    const std::u32string letters = toCodePoints(text.substr(0, 4));
    return letters.empty() ? U'\0' : letters.front();
}

char32_t lastLetter(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
    // The loop steps back over continuation bytes, leaving `start` just after the lead byte. For
    // "né" it goes from 3 to 2, and the character is read from byte 1. It is 0 for an empty text.
    return start == 0 ? U'\0' : toCodePoints(text.substr(start - 1)).front();
}

void trimEnd(std::string& text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

/// Mends the end of `left` for `right` to follow it.
void meet(std::string& left, std::string_view right) {
    const char32_t next = firstLetter(right);
    // The right side brings its own mark or blank, so blanks on the left would be too many: "Vàng
    // " before "," becomes "Vàng".
    if (isClosing(next) || next == ' ') return trimEnd(left);
    const char32_t last = lastLetter(left);
    const bool apart = isWordPart(next) || next == '(' || next == '[';
    // Two digits that meet stay one number, "1" and "5" giving "15", while "30" and "Vàng" are set
    // apart. After a closing mark a digit does get its space: ":" and "5" give ": 5". A left side
    // that already ends in a blank gets no second one.
    const bool afterWord = isWordPart(last) && !(isDigit(last) && isDigit(next));
    if (apart && (afterWord || isClosing(last))) left += ' ';
}

/// The other case of a letter of Vietnamese, or the letter itself: `toCapital` picks the way.
char32_t otherCase(char32_t letter, bool toCapital) {
    const auto pair = [&](char32_t capital) -> char32_t {
        if (toCapital && letter == capital + 1) return capital;
        if (!toCapital && letter == capital) return capital + 1;
        return letter;
    };
    if (letter < 0x80) {
        const int ascii = static_cast<int>(letter);
        return static_cast<char32_t>(toCapital ? std::toupper(ascii) : std::tolower(ascii));
    }
    // À to Ý and à to ý, but for × and ÷.
    if (letter >= 0xC0 && letter <= 0xFE && letter != 0xD7 && letter != 0xF7) {
        // The two cases lie 0x20 apart here, À at 0xC0 and à at 0xE0. ß at 0xDF fits neither test
        // and stays as it is.
        if (toCapital && letter >= 0xE0) return letter - 0x20;
        if (!toCapital && letter <= 0xDE) return letter + 0x20;
        return letter;
    }
    // Ă, Đ, Ĩ, Ũ, Ơ, Ư, and the letters with tone marks from Ạ to Ỹ: each capital just before its small letter.
    for (const char32_t capital : {U'\u0102', U'\u0110', U'\u0128', U'\u0168', U'\u01A0', U'\u01AF'}) {
        // These are listed singly because parity doesn't tell the case: Ă is at an even number, Ư
        // at an odd one.
        if (letter == capital || letter == capital + 1) return pair(capital);
    }
    // In this block the capitals have even numbers: ạ, 0x1EA1, has offset 1 and so leads back to
    // Ạ, 0x1EA0.
    if (letter >= 0x1EA0 && letter <= 0x1EF9) return pair(letter - (letter - 0x1EA0) % 2);
    return letter;
}

bool isCapital(char32_t letter) {
    // The last test rules out letters for which otherCase knows no small form; they come back
    // unchanged both ways.
    return isLatinLetter(letter) && otherCase(letter, true) == letter && otherCase(letter, false) != letter;
}

std::string withFirstLetter(std::string_view text, bool toCapital) {
    std::u32string letters = toCodePoints(text);
    if (letters.empty() || !isLatinLetter(letters.front())) return std::string(text);
    // A second capital marks an abbreviation: "VIP" must not become "vIP".
    if (!toCapital && letters.size() > 1 && isCapital(letters[1])) return std::string(text);
    letters.front() = otherCase(letters.front(), toCapital);
    return toUtf8(letters);
}

}  // namespace

bool isLatinLetter(char32_t letter) {
    // isalpha is asked about ASCII alone, as its result is undefined for values beyond an unsigned
    // char.
    return (letter < 0x80 && std::isalpha(static_cast<int>(letter))) || (letter >= 0xC0 && letter <= 0x24F) ||
           (letter >= 0x1E00 && letter <= 0x1EFF);
}

bool writesWordsApart() {
    return textEdition() == Edition::Vietnamese;
}

std::string joinWords(TextValues pieces) {
    std::vector<std::string> texts;
    texts.reserve(pieces.size());
    // The texts are copied because spaceWords changes the pieces it is given.
    for (const TextValue& piece : pieces) texts.push_back(piece.text);
    return joinWordsOf(std::move(texts));
}

std::string joinWordsOf(std::vector<std::string> pieces) {
    spaceWords(pieces);
    std::string joined;
    for (const std::string& piece : pieces) joined += piece;
    // The last piece has no right neighbour to trim it, so its trailing blanks go here.
    if (writesWordsApart()) trimEnd(joined);
    return joined;
}

void spaceWords(std::vector<std::string>& pieces) {
    if (!writesWordsApart()) return;
    // Points at the last piece that wasn't empty, so an empty one between two words doesn't hide
    // their seam. The pointer holds because the vector never changes size in the loop; callers can
    // also rely on each piece keeping its index.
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
        // Spaces are added to or taken from the piece on the left. With "a", " " and ",", the
        // comma empties the blank piece, and the joined text is "a,".
        if (left) meet(*left, piece);
        left = &piece;
    }
}

bool spaceBetween(std::string_view left, std::string_view right) {
    if (!writesWordsApart() || left.empty() || right.empty()) return false;
    std::string spaced(left);
    meet(spaced, right);
    // Only growth counts: `meet` may also shorten the left side, which means no space belongs
    // there.
    return spaced.size() > left.size();
}

std::string captionBeforeValue(std::string_view caption) {
    std::string text(caption);
    // "0" stands in for a value that starts with a digit: "Cấp" becomes "Cấp ", but a caption
    // ending in a digit gets no space.
    if (writesWordsApart() && !text.empty() && text.back() != ' ') meet(text, "0");
    return text;
}

std::string inBrackets(std::string_view name) {
    const auto [opening, closing] = nameBrackets();
    return std::string(opening).append(name).append(closing);
}

std::pair<std::string_view, std::string_view> nameBrackets() {
    // Both views are of literals, so they outlive the call.
    if (writesWordsApart()) return {"[", "]"};
    return {"【", "】"};
}

std::string withColon(std::string_view caption) {
    if (caption.ends_with(':') || caption.ends_with("：")) return std::string(caption);
    // The wide colon is a piece of its own, so spaceWords makes it ":" in Vietnamese and removes
    // blanks before it; otherwise it stays wide.
    return joinWords({caption, "："});
}

std::string withPlainColon(std::string_view caption) {
    if (caption.ends_with(':') || caption.ends_with("：")) return std::string(caption);
    // The narrow colon is used in every edition.
    return joinWords({caption, ":"});
}

std::string withoutColon(std::string_view caption) {
    while (caption.ends_with(' ')) caption.remove_suffix(1);
    // Blanks must be gone first, or ends_with would miss the colon in "Cấp : ". The second
    // trimming then removes the blank that stood before it.
    if (caption.ends_with("：")) caption.remove_suffix(std::string_view("：").size());
    if (caption.ends_with(':')) caption.remove_suffix(1);
    while (caption.ends_with(' ')) caption.remove_suffix(1);
    return std::string(caption);
}

std::string capitalized(std::string_view text) {
    if (!writesWordsApart()) return std::string(text);
    const std::size_t start = text.find_first_not_of(' ');
    // Leading blanks are dropped, so a text of blanks becomes empty; uncapitalized keeps them.
    return start == std::string_view::npos ? std::string() : withFirstLetter(text.substr(start), true);
}

std::string uncapitalized(std::string_view text) {
    if (!writesWordsApart()) return std::string(text);
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::string(text);
    // The blanks are put back in front, since withFirstLetter changes nothing unless the text
    // starts with a letter.
    return std::string(text.substr(0, start)) + withFirstLetter(text.substr(start), false);
}

}  // namespace ink
