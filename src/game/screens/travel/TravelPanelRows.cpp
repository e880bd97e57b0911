/*
 * Lays out the rows and the button that the side panels of the board share. A caller takes the row
 * that addTravelLine returns and fills it, for a holder through addTravelHolder, which reads the
 * row's current width as the place for the next piece.
 */
#include "game/screens/travel/TravelPanelRows.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr double LINE_FONT = 10, GAP = 2;
constexpr Size ACTION{64, 24};

}  // namespace

void addTravelHolder(Node& row, const std::string& name, int innerForceLvl, int innerForceRound, double fontSize) {
    // 20 units beside the names of the cells, which are of size 8.
    const Size badge{fontSize * 2.5, fontSize * 2.5};
    auto& label = row.add<Label>(name, fontSize, colorByInnerLevel(innerForceLvl)).anchored(Anchor::BottomLeft);
    label.at(row.width(), 0);
    row.setSize({row.width() + label.width(), std::max(row.height(), label.height())});
    if (innerForceRound == 0) return;
    row.add<DynamicSprite>(fmt::format("UI/ui_4_216_{}.png", innerForceRound))
        .sized(badge)
        .anchored(Anchor::BottomLeft)
        .at(row.width(), 0);
    // Grown only after the badge has taken the old width as its place: in an empty row at size 10,
    // a name 40 wide puts the badge at 40 and the row ends at 65.
    row.setSize({row.width() + badge.width, std::max(row.height(), badge.height)});
    // The name stands level with the middle of the badge, which is the taller.
    label.setPosition({label.position().x, (row.height() - label.height()) / 2});
}

Node& addTravelLine(Node& panel, double y, const std::string& caption) {
    const double middle = panel.width() / 2;
    // On a panel 348 wide the caption ends at 172 and is fitted to 150, so it keeps 22 clear at
    // the left; the value starts at 176.
    panel.add<Label>(caption, LINE_FONT).anchored(Anchor::Right).at(middle - GAP, y).fitted(middle - 24);
    return panel.add<Node>().anchored(Anchor::Left).at(middle + GAP, y);
}

Button& addTravelAction(Node& panel, std::string_view key, Button::Callback onTap) {
    auto& button =
        panel.add<PictureButton>(buttonPair("UI/ui_7_19"), ACTION, std::move(onTap)).at(panel.width() / 2, 24);
    button.captioned(commonText(key), 11);
    return button;
}

}  // namespace ink
