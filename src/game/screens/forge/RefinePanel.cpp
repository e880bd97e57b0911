/*
 * Draws a table of attributes under fixed headings. Callers empty it with `clear` and then add
 * rows from the top down; each row finds its height from the number already there. The headings
 * stay, because the rows live under a node of their own.
 */
#include "game/screens/forge/RefinePanel.h"

#include "game/formulas/Attributes.h"
#include "game/formulas/Colors.h"
#include "game/formulas/itemAttributes.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Style.h"
#include "platform/engine/Label.h"

namespace ink {

namespace {

constexpr double FONT_SIZE = 9;
// Eight rows fit: the eighth stands at 124 - 7 * 16 = 12, a ninth would fall below the panel's
// foot.
constexpr double HEADING_ROW = 141, FIRST_ROW = 124, ROW_PITCH = 16;
constexpr double NAME_LEFT = 5, VALUE_RIGHT = 92, MAXIMUM_RIGHT = 123, END = 133;
constexpr double NAME_WIDTH = 56, NUMBER_WIDTH = 28;
// A marked row gives its mark the room between a narrower name and a narrower value.
constexpr double MARK_SIDE = 11, MARK_CENTER = 59.5, MARKED_NAME_WIDTH = 48, MARKED_NUMBER_WIDTH = 26;
constexpr int ORANGE_QUALITY = 4;

}  // namespace

RefinePanel::RefinePanel(std::string_view titleKey) : DynamicSprite("UI/forge_well.png") {
    sized(SIZE);
    add<Label>(commonText(titleKey), 10, TEXT_HEADING).anchored(Anchor::Left).at(NAME_LEFT, HEADING_ROW).fitted(84);
    add<Label>(commonText("equip.replace.maximum"), FONT_SIZE, TEXT_DESCRIPTION)
        .anchored(Anchor::Right)
        .at(MAXIMUM_RIGHT, HEADING_ROW)
        .fitted(NUMBER_WIDTH);
    rows = add();
}

void RefinePanel::clear() {
    rows->removeAllChildren();
}

Node& RefinePanel::addRow(const ItemConfig& model, int type, double value, const char* mark) {
    // Counted before the new row is added, so the first stands at 124 and the third at 92.
    const double y = FIRST_ROW - ROW_PITCH * static_cast<double>(rows->children().size());
    Node& row = rows->add().at(0, y);
    const auto addNumber = [&](double number, Color color, double right, double width) {
        row.add<Label>(formatAttrValue(type, number), FONT_SIZE, color)
            .anchored(Anchor::Right)
            .at(right, 0)
            .fitted(width);
    };

    row.add<Label>(attrName(type), FONT_SIZE, TEXT_PLAIN)
        .anchored(Anchor::Left)
        .at(NAME_LEFT, 0)
        .fitted(mark ? MARKED_NAME_WIDTH : NAME_WIDTH);
    // The mark covers 54 to 65, between a name that ends by 53 and a value that begins at 66 or
    // later.
    if (mark) row.add<DynamicSprite>(mark).sized(MARK_SIDE, MARK_SIDE).at(MARK_CENTER, 0);
    addNumber(value, Color::WHITE, VALUE_RIGHT, mark ? MARKED_NUMBER_WIDTH : NUMBER_WIDTH);
    // An attribute without bounds in the item's model leaves the maximum column empty.
    if (const AttributeBounds* bounds = model.bounds.find(type)) {
        addNumber(bounds->max, qualityColor(ORANGE_QUALITY), MAXIMUM_RIGHT, NUMBER_WIDTH);
    }
    return row.add().at(END, 0);
}

}  // namespace ink
