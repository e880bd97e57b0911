#pragma once

#include <map>

#include "game/state/Store.h"

namespace ink {

/// What the player holds in the book house. Its own screen fills it; forgetting a book's skill gives back its price.
struct BookHouseInfo {
    /// By resource kind, 1 to 8.
    std::map<int, int> kReses;
};

inline auto& g_pBookshouseInfo = roleStore<BookHouseInfo>();

}  // namespace ink
