#pragma once

#include "game/tables/EstateShop.h"
#include "game/tables/Table.h"

namespace ink {

inline constexpr int WORKSHOP_TOP_LEVEL = 80;

/// A resource that the workshop produces.
struct WorkshopProduct {
    int id{};
    int exp{};
    /// The workshop level needed.
    int needlvl{};
    double costmoney{};
    /// Seconds.
    int costtime{};
    bool can_filch{};
};

struct WorkshopConfig {
    TableMap<ProduceGrade> produce_level;
    /// By item model.
    TableMap<WorkshopProduct> produce_item;
    EstateShopLevels upgrade_level;
};

extern const Table<WorkshopConfig> g_workshop;

}  // namespace ink
