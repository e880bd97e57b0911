#pragma once

#include "game/formulas/itemAttributes.h"
#include "game/state/ChatMarkup.h"

namespace ink {

/// The attributes of an owned item at its level. Empty for an id that is not in the store.
EquipProperty getEquipProperty(std::int64_t id);
double getEquipPotential(std::int64_t id);

/// Posts an owned item's link on the channel that the player chose last, or tips that the last one is too recent.
void showEquipToChat(std::int64_t id);

/// Whether a link, which any player can forge, names an item that could exist.
bool isPlausible(const LinkedItem& link);

}  // namespace ink
