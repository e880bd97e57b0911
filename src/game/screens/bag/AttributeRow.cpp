#include "game/screens/bag/AttributeRow.h"

#include "platform/engine/TextLayout.h"

namespace ink {
namespace {

constexpr double INSET = 4;
/// Enough for a value of six digits.
constexpr double VALUE_ROOM = 32;

double nameRoom(double width) {
    return width - VALUE_ROOM - 3 * INSET;
}

}  // namespace

bool AttributeRow::fitsOnOneLine(std::string_view name, double width) {
    return textWidth(name, NAME_SIZE) <= nameRoom(width);
}

double AttributeRow::twoLineHeight() {
    return 2 * NAME_SIZE * LINE_HEIGHT + INSET;
}

AttributeRow::AttributeRow(Rect area, std::string_view name, std::string_view text, Color color)
    : DynamicScale9Sprite("UI/ui_13_730.png", area.size()) {
    const double middle = area.height / 2;
    at(area.center());

    // A long name breaks into two lines where the strip is high enough for them; otherwise it shrinks on its one line,
    // leaving the value its room, as two lines would shrink it further.
    Label& caption = add<Label>(name, NAME_SIZE, Color{255, 255, 162}).anchored(Anchor::Left).at(INSET, middle);
    const double room = nameRoom(area.width);
    if (fitsOnOneLine(name, area.width) || area.height < twoLineHeight()) {
        caption.fitted(room);
    } else {
        caption.wrapped(room);
    }
    const double valueRoom = area.width - caption.width() - 3 * INSET;
    label = add<Label>(text, 10, color).anchored(Anchor::Right).at(area.width - INSET, middle).fitted(valueRoom);
}

}  // namespace ink
