#include "game/toolkit/VillaText.h"

#include <algorithm>

#include "game/formulas/Colors.h"
#include "game/state/ChatMarkup.h"
#include "game/tables/Texts.h"
#include "platform/base/Strings.h"
#include "platform/shell/MarkupParser.h"

namespace ink {

namespace {

constexpr std::string_view BREAK = "<br>";
constexpr double LINE_GAP = 2;

}  // namespace

std::vector<std::vector<TextRun>> villaLines(std::string_view pattern, std::initializer_list<std::string> values,
                                             Color plain) {
    std::vector<TextValue> escaped;
    for (const std::string& value : values) escaped.emplace_back(Markup(value).str());
    std::vector<std::vector<TextRun>> lines;
    std::size_t start = 0;
    while (start <= pattern.size()) {
        const std::size_t end = std::min(pattern.find(BREAK, start), pattern.size());
        std::string line;
        // One pass over the table's own text: a value is never read as a placeholder or as markup.
        const std::vector<TextPiece> pieces = cutAtPlaceholders(pattern.substr(start, end - start));
        for (const TextPiece& piece : pieces) {
            if (piece.valueIndex == TextPiece::WORDING) {
                line += piece.text;
            } else if (static_cast<std::size_t>(piece.valueIndex) < escaped.size()) {
                line += escaped[static_cast<std::size_t>(piece.valueIndex)].text;
            }
        }
        std::vector<TextRun>& runs = lines.emplace_back();
        for (const ChatCont& part : parseMarkup(line)) {
            const std::optional<Color> color = part.color.empty() ? std::nullopt : colorToccc3Type(part.color);
            runs.push_back({part.text, color.value_or(plain)});
        }
        start = end + BREAK.size();
    }
    return lines;
}

std::string villaPlainText(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (const std::vector<TextRun>& line : villaLines(pattern, values)) {
        for (const TextRun& run : line) text += run.text;
    }
    return text;
}

std::unique_ptr<Node> villaLabel(std::string_view pattern, std::initializer_list<std::string> values, double fontSize,
                                 double width, Color plain) {
    std::vector<std::unique_ptr<Label>> labels;
    double height = 0;
    for (std::vector<TextRun>& line : villaLines(pattern, values, plain)) {
        auto& label = *labels.emplace_back(std::make_unique<Label>(std::move(line), fontSize));
        label.wrapped(width, Align::Center);
        height += label.height() + LINE_GAP;
    }
    auto column = std::make_unique<Node>(Size{width, std::max(0.0, height - LINE_GAP)});
    double top = column->height();
    for (std::unique_ptr<Label>& label : labels) {
        const double tall = label->height();
        column->addChild(std::move(label)).at(width / 2, top - tall / 2);
        top -= tall + LINE_GAP;
    }
    return column;
}

}  // namespace ink
