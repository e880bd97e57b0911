/*
 * Builds an item's cell from a button's two faces and an icon in its middle, then lays marks and a
 * count over the icon, placed from the cell's centre.
 */
#include "game/toolkit/ItemCell.h"

#include <fmt/format.h>

#include "game/state/SuitStones.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/ItemIcon.h"
#include "platform/engine/Label.h"

namespace ink {

ItemCell::ItemCell(const ItemInstance& item, const Callback& onTap)
    : ItemCell(item.model_id, item.qnt_type, item.stone_id, onTap) {}

ItemCell::ItemCell(int modelId, int quality, int stoneId, const Callback& onTap, bool glowsWithStone) : Button(onTap) {
    setTouchEnabled(onTap != nullptr);
    addFace<Node>(Face::Normal, SIZE);
    // At 52 across on a cell of 40, the selection frame reaches 6 units past each edge.
    addFace<Node>(Face::Selected, SIZE).add<DynamicSprite>("UI/ui_4_19.png").sized(52, 52).at(SIZE.center());

    if (const ItemConfig* model = g_items.find(modelId)) {
        middle().add<CommonItemIcon>(quality, *model, glowsWithStone && stoneId != NO_STONE);
    } else {
        // A model that the table lacks still shows its quality, and below its stone.
        middle().add<QualityFrame>(quality);
    }
    if (stoneId != NO_STONE) {
        stoneMark = addMark(fmt::format("suitStone/stone_{}_18.png", SuitStoneId::unpacked(stoneId).model),
                            Anchor::BottomRight);
    }
}

void ItemCell::putStoneOnBadge() {
    constexpr Size BADGE{10, 10};
    if (!stoneMark) return;
    // Read before the mark is anchored anew, for the badge takes over this corner. With the corner
    // at (19, -19), the picture's centre goes to (14, -14), the middle of the 10 by 10 badge.
    const Point corner = stoneMark->position();
    middle().add<DynamicSprite>("UI/ui_13_413.png").sized(BADGE).anchored(Anchor::BottomRight).at(corner);
    stoneMark->anchored(Anchor::Center).at(corner + Point{-BADGE.width / 2, BADGE.height / 2}).z(1);
}

void ItemCell::addCount(std::string_view text) {
    middle().add<Label>(text, 8).anchored(Anchor::BottomRight).at(17, -18).fitted(34);
}

Node& ItemCell::addMark(const std::string& path, Point corner) {
    // One unit short of the edge on each side: a corner's mark stands 19 from the centre, not 20.
    constexpr double INNER = SIZE.width - 2;
    return middle().add<DynamicSprite>(path).anchored(corner).at((corner - Anchor::Center) * INNER);
}

}  // namespace ink
