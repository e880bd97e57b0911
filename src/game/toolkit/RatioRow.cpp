/*
 * Lays out labels side by side in columns sized by ratio. The constructor places each label at the
 * fraction `middleOf` gives and fits it to its column's share less a margin on both sides.
 */
#include "game/toolkit/RatioRow.h"

#include <algorithm>
#include <numeric>

#include "game/toolkit/DynamicSprite.h"

namespace ink {

RatioRow::RatioRow(const std::string& background, Size size, const std::vector<Column>& columns, double fontSize) {
    setSize(size);
    setAnchor(Anchor::Center);
    if (!background.empty()) add<DynamicScale9Sprite>(background, size).at(size.width / 2, size.height / 2);
    const double total = std::accumulate(columns.begin(), columns.end(), 0.0,
                                         [](double sum, const Column& column) { return sum + column.ratio; });
    // On a background the first and last texts keep off its border, as the others keep off each other.
    const double margin = background.empty() ? 1 : 4;
    for (int column = 1; column <= static_cast<int>(columns.size()); ++column) {
        const Column& each = columns[column - 1];
        // In a width of 109 with ratios 3 and 4, the first column gets about 46.7, and its text
        // 38.7 over a background.
        const double room = total > 0 ? size.width * each.ratio / total : 0;
        labels.emplace_back(add<Label>(each.text, fontSize, each.color)
                                .tagged(column)
                                .at(size.width * middleOf(columns, column), size.height / 2)
                                .fitted(std::max(room - 2 * margin, 1.0)));
    }
}

Label& RatioRow::label(int column) {
    // A column of 0 or past the last one throws.
    return *labels.at(column - 1);
}

double RatioRow::middleOf(const std::vector<Column>& columns, int column) {
    double before = 0, total = 0;
    for (int at = 1; at <= static_cast<int>(columns.size()); ++at) {
        const double ratio = columns[at - 1].ratio;
        if (at < column) before += ratio;
        // Ratios 3 and 4 put the second middle at (3 + 2) / 7, about 0.71.
        if (at == column) before += ratio / 2;
        total += ratio;
    }
    return total > 0 ? before / total : 0.5;
}

}  // namespace ink
