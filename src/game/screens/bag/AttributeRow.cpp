#include "game/screens/bag/AttributeRow.h"

namespace ink {

AttributeRow::AttributeRow(Rect area, std::string_view name, std::string_view text, Color color)
    : DynamicScale9Sprite("UI/ui_13_730.png", area.size()) {
    constexpr double INSET = 4;
    /// Enough for a value of six digits.
    constexpr double VALUE_ROOM = 32;
    const double middle = area.height / 2;
    at(area.center());

    // A long name shrinks on its one line, leaving the value its room: broken into two lines it would shrink further.
    Label& caption = add<Label>(name, 9, Color{255, 255, 162})
                         .anchored(Anchor::Left)
                         .at(INSET, middle)
                         .fitted(area.width - VALUE_ROOM - 3 * INSET);
    const double valueRoom = area.width - caption.width() - 3 * INSET;
    label = add<Label>(text, 10, color).anchored(Anchor::Right).at(area.width - INSET, middle).fitted(valueRoom);
}

}  // namespace ink
