#pragma once

#include "game/tables/Table.h"

namespace ink {

struct CostumeConfig {
    /// The number of the look in the names of the figure's animations.
    int modal{};
    /// Seconds from the moment of use; -1 for ever.
    int time{};
    /// By attribute, a fraction: 0.1 is 10 %.
    TableMap<double> attries;
    /// Where the costume is obtained.
    std::string info;
    /// Unread, as `iconfemale`.
    std::string iconmale;
    std::string iconfemale;
};

extern const IdTable<CostumeConfig> g_fashion;

}  // namespace ink
