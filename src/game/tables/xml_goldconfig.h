#pragma once

#include "game/tables/Table.h"

namespace ink {

/// Gold prices, caps and price factors by price id. A feature names the ids that only it uses.
extern const IdTable<double> g_goldconfig;

inline constexpr int ARENA_BUY_PRICE = 204;
inline constexpr int FORCE_OPEN_BOX_PRICE = 207;
inline constexpr int BAG_CELL_PRICE = 213;
inline constexpr int BAG_CELL_MAX_PRICE = 214;
inline constexpr int STAMINA_BASE_PRICE = 215;
inline constexpr int INNER_FORCE_STEP_PRICE = 217;
inline constexpr int INNER_FORCE_MAX_PRICE = 218;
/// Add the card number, 1 to 3.
inline constexpr int TOP_VIP_CARD_PRICES = 309;
/// Add the number of locked attributes, 0 to 6.
inline constexpr int REROLL_PRICES = 2190;

}  // namespace ink
