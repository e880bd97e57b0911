#pragma once

#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/TipLayer.h"

namespace ink {

struct ItemConfig;

/// The small description of an item: name, icon, text, level and price. `showItemInfoTip` opens that of a model.
/// It is as high as its lines, or `leastHeight` where that is more; `white` says whether a white item's name is banded.
class ItemInfoTip : public FloatingBox {
public:
    ItemInfoTip(const ItemConfig& item, int quality, double leastHeight = 0,
                QualityStrip::White white = QualityStrip::White::Plain);
};

}  // namespace ink
