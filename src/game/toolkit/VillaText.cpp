/*
 * Turns a pattern into coloured runs line by line, and stacks those lines as labels in one node. A
 * label's height is known only once it has wrapped, so one pass builds and measures the labels and
 * a second places them from the top down.
 */
#include "game/toolkit/VillaText.h"

#include <algorithm>

namespace ink {

namespace {

constexpr double LINE_GAP = 2;

}  // namespace

std::vector<std::vector<TextRun>> villaLines(std::string_view pattern, std::initializer_list<std::string> values,
                                             Color plain) {
    std::vector<std::vector<TextRun>> lines;
    for (const std::vector<VillaPiece>& pieces : villaPieces(pattern, values)) {
        std::vector<TextRun>& runs = lines.emplace_back();
        runs.reserve(pieces.size());
        for (const VillaPiece& piece : pieces) runs.push_back({piece.text, piece.color.value_or(plain)});
    }
    return lines;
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
    // The sum has a gap after the last line too, taken off here: two lines of 10 sum to 24 and
    // give 22. Without lines, the maximum turns -2 into 0.
    auto column = std::make_unique<Node>(Size{width, std::max(0.0, height - LINE_GAP)});
    double top = column->height();
    for (std::unique_ptr<Label>& label : labels) {
        // Kept for the step down below, since the label's pointer is given away first. In that
        // column of 22 the middles fall at 17 and 5.
        const double tall = label->height();
        column->addChild(std::move(label)).at(width / 2, top - tall / 2);
        top -= tall + LINE_GAP;
    }
    return column;
}

}  // namespace ink
