/*
 * Cuts a pattern into lines at its breaks, fills each line's placeholders with escaped values, and
 * only then parses the line into coloured pieces. The plain form takes the same path and joins the
 * words, so both read a pattern alike.
 */
#include "game/state/VillaTexts.h"

#include <algorithm>

#include "game/formulas/Colors.h"
#include "game/state/ChatMarkup.h"
#include "game/tables/Texts.h"
#include "platform/shell/MarkupParser.h"

namespace ink {

namespace {

constexpr std::string_view BREAK = "<br>";

}  // namespace

std::vector<std::vector<VillaPiece>> villaPieces(std::string_view pattern, std::initializer_list<std::string> values) {
    std::vector<std::string> escaped;
    escaped.reserve(values.size());
    for (const std::string& value : values) escaped.push_back(Markup(value).str());
    std::vector<std::vector<VillaPiece>> lines;
    std::size_t start = 0;
    // `<=` gives the empty rest a line of its own: an empty pattern yields one empty line, and
    // "a<br>" yields two.
    while (start <= pattern.size()) {
        const std::size_t end = std::min(pattern.find(BREAK, start), pattern.size());
        // One pass over the table's own text: a value is never read as a placeholder or as markup.
        std::string line;
        for (const TextPiece& piece : cutAtPlaceholders(pattern.substr(start, end - start))) {
            if (piece.valueIndex == TextPiece::WORDING) {
                line += piece.text;
            } else if (static_cast<std::size_t>(piece.valueIndex) < escaped.size()) {
                // A placeholder whose index has no value adds nothing.
                line += escaped[static_cast<std::size_t>(piece.valueIndex)];
            }
        }
        std::vector<VillaPiece>& pieces = lines.emplace_back();
        for (const ChatCont& part : parseMarkup(line)) {
            pieces.push_back({part.text, part.color.empty() ? std::nullopt : colorToccc3Type(part.color)});
        }
        // After the last line `end` is the pattern's size, so this step passes it and ends the
        // loop.
        start = end + BREAK.size();
    }
    return lines;
}

std::string villaPlainText(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (const std::vector<VillaPiece>& line : villaPieces(pattern, values)) {
        // Breaks leave no space behind: "a<br>b" becomes "ab".
        for (const VillaPiece& piece : line) text += piece.text;
    }
    return text;
}

}  // namespace ink
