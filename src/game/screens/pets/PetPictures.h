#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace ink {

/// The size of an item's cell on the pet screens.
inline constexpr Size ITEM_CELL{40, 40};

/// An item's icon, "Equipment/" and `icon`, in the two frames of its quality, centred on the parent's size.
void addFramedIcon(Node& parent, int quality, const std::string& icon);
/// The same for an item model, by its quality and icon in the item table.
void addFramedItem(Node& parent, int modelId);

}  // namespace ink
