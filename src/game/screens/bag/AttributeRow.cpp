#include "game/screens/bag/AttributeRow.h"

namespace ink {

AttributeRow::AttributeRow(Rect area, std::string_view name, std::string_view text, Color color)
    : DynamicScale9Sprite("UI/ui_13_730.png", area.size()) {
    constexpr double INSET = 4;
    const double middle = area.height / 2;
    const double nameRoom = area.width * 0.56;
    at(area.center());

    Label& caption = add<Label>(name, 9, Color{255, 255, 162}).anchored(Anchor::Left).at(INSET, middle);
    if (caption.width() > nameRoom) caption.boxed({nameRoom, area.height - 3}, Align::Left);
    const double valueRoom = area.width - caption.width() - 3 * INSET;
    label = add<Label>(text, 10, color).anchored(Anchor::Right).at(area.width - INSET, middle).fitted(valueRoom);
}

}  // namespace ink
