#pragma once

#include "game/protocol/ItemRecords.h"
#include "game/toolkit/TipLayer.h"

namespace ink {

/// The popup of one of the player's items, with a button that posts it in the chat. Any other touch closes it.
class EquipDetailInfoLayer : public FloatingBox {
public:
    /// Closes the popup if it is open. `level` is that of the hero who would use the item.
    static void show(std::int64_t id, int level);

    EquipDetailInfoLayer(const ItemInstance& item, int level);
};

}  // namespace ink
