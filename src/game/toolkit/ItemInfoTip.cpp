#include "game/toolkit/ItemInfoTip.h"

#include <algorithm>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/tables/Texts.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Style.h"

namespace ink {
namespace {

constexpr double WIDTH = 134;
/// Of the frame's picture, 135 by 266, all but this middle keeps its shape.
constexpr Rect FRAME_MIDDLE{2, 2, 130, 262};

/// Each text is shrunk to end before what follows it on the line: the coin at 70, and the frame's edge.
void addTerms(Node& content, const ItemConfig& item, double y) {
    if (item.useLevel > 0) {
        const std::string level = joinWords({commonText("common.label.needLevel"), ":", item.useLevel});
        content.add<Label>(level, 9).anchored(Anchor::Left).at(6, y).fitted(56);
    }
    if (item.sellPrice > 0) {
        content.add<DynamicSprite>("UI/ui_4_17.png").sized(14, 14).at(70, y - 2);
        content.add<Label>(std::to_string(item.sellPrice), 9).anchored(Anchor::Left).at(80, y).fitted(50);
    }
}

}  // namespace

ItemInfoTip::ItemInfoTip(const ItemConfig& item, int quality, double leastHeight, QualityStrip::White white) {
    auto& content = add().z(1);
    content.add<QualityStrip>(quality, white).anchored(Anchor::Top).at(WIDTH / 2, -1);
    // A long name wraps short of the icon, which stands at 83.
    content.add<Label>(item.itemName, 10, qualityColor(quality))
        .anchored(Anchor::TopLeft)
        .at(5, -5)
        .boxed({76, 42}, Align::Left, VerticalAlign::Top);
    content.add<QualityFrame>(quality).anchored(Anchor::TopLeft).at(83, -3).addPictureAsItComes(item.iconPath());
    content.add<DynamicSprite>("UI/ui_13_25.png").sized(135, 1).at(67, -52);
    // Wrapped to the box: a description breaks its lines where they are full, since the words of Vietnamese are
    // written apart and a break at every blank would give a word to a line.
    const Label& description =
        content.add<Label>(item.description, 9, TEXT_DESCRIPTION).anchored(Anchor::TopLeft).at(6, -56).wrapped(120);

    const double lastLine = -56 - description.height() - 15;
    addTerms(content, item, lastLine);
    Node::setSize({WIDTH, std::max(leastHeight, 10 - lastLine)});
    content.setY(height());
    // The frame stands half a unit above the box that takes the touches.
    add<DynamicScale9Sprite>("UI/ui_13_72.png", Size{WIDTH, height() + 0.5})
        .anchored(Anchor::BottomLeft)
        .setStretchedPart(FRAME_MIDDLE);
}

}  // namespace ink
