#pragma once

#include "game/toolkit/TipLayer.h"

namespace ink {

struct ItemConfig;

/// The small description of an item: name, icon, text, level and price. `showItemInfoTip` opens that of a model.
/// It is as high as its lines, or `leastHeight` where that is more.
class ItemInfoTip : public FloatingBox {
public:
    /// `whiteHeader` bands the header of a white item too, as every other quality is.
    ItemInfoTip(const ItemConfig& item, int quality, double leastHeight = 0, bool whiteHeader = false);
};

}  // namespace ink
