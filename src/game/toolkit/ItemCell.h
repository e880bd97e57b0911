#pragma once

#include "game/protocol/ItemRecords.h"
#include "platform/engine/Button.h"

namespace ink {

/// The cell of an item that someone owns, with its stone's badge, and a frame while it is selected.
/// Without a callback it takes no touches.
class ItemCell : public Button {
public:
    static constexpr Size SIZE{40, 40};

    explicit ItemCell(const ItemInstance& item, const Callback& onTap = {});
    /// `glowsWithStone` off: an inlaid stone shows by its picture in the corner alone.
    ItemCell(int modelId, int quality, int stoneId, const Callback& onTap = {}, bool glowsWithStone = true);

    /// Writes in the bottom right corner.
    void addCount(std::string_view text);
    /// A small picture in one corner, such as `Anchor::TopLeft`.
    Node& addMark(const std::string& path, Point corner);
    /// Sets the stone's picture on the small round badge that the forge's lists give it. Nothing without a stone.
    void putStoneOnBadge();

private:
    Handle<Node> stoneMark;
};

}  // namespace ink
