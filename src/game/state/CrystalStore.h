#pragma once

#include <map>

#include "game/state/Store.h"

namespace ink {

/// How many crystals of each kind the player holds.
inline auto& g_crystal = roleStore<std::map<int, int>>();

/// Adds a signed change; a gain gets a tip, which names kind 1 alone.
void updateCrystalByID(int kind, int change);
/// The same without the tip, for a gain that is booked where the player no longer waits for it.
void bookCrystalByID(int kind, int change);

}  // namespace ink
