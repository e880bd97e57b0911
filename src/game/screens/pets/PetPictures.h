#pragma once

#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace ink {

/// The size of an item's cell on the pet screens.
inline constexpr Size ITEM_CELL{40, 40};

/// An item's icon, "Equipment/" and `icon`, in the two frames of its quality, centred on the parent's size.
void addFramedIcon(Node& parent, int quality, const std::string& icon);
/// The same for an item model, by its quality and icon in the item table.
void addFramedItem(Node& parent, int modelId);

/// A rules text of the tables cut into its lines, which "<br>" separates.
std::vector<std::string> splitAtBreaks(const std::string& text);

}  // namespace ink
