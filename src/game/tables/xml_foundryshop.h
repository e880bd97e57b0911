/*
 * Declares the foundry's shop levels, held as one table, and their top level.
 */
#pragma once

#include "game/tables/EstateShop.h"
#include "game/tables/Table.h"

namespace ink {

inline constexpr int FOUNDRY_TOP_LEVEL = 61;

struct FoundryConfig {
    EstateShopLevels level;
};

extern const Table<FoundryConfig> g_foundryshop;

}  // namespace ink
