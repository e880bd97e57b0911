#pragma once

#include <string>
#include <vector>

#include "game/toolkit/Style.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace ink {

/// A row of texts in columns whose widths keep the given ratios, over a stretched background. Each label sits in
/// the middle of its column and is fitted to it; labels count from 1 and are tagged so.
///
///     panel().add<RatioRow>("UI/ui_13_36.png", Size{109, 18},
///                           std::vector<RatioRow::Column>{{caption, 3, TEXT_HEADING}, {value, 4}})
///         .at(60, 200);
class RatioRow : public Node {
public:
    struct Column {
        std::string text;
        double ratio = 1;
        Color color = TEXT_PLAIN;
    };

    /// An empty background leaves the row bare.
    RatioRow(const std::string& background, Size size, const std::vector<Column>& columns, double fontSize = 10);

    /// The label of a column, from 1.
    Label& label(int column);
    /// The middle of a column, from 1, as a fraction of the row's width.
    static double middleOf(const std::vector<Column>& columns, int column);

private:
    std::vector<Handle<Label>> labels;
};

}  // namespace ink
