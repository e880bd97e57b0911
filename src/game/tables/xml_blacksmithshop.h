#pragma once

#include "game/tables/EstateShop.h"
#include "game/tables/Table.h"

namespace ink {

inline constexpr int BLACKSMITH_TOP_LEVEL = 80;

/// A piece of equipment that the blacksmith builds.
struct BlacksmithProduct {
    int id{};
    int exp{};
    /// Unread.
    int needlvl{};
    /// The materials; a build takes one of each.
    List<int> good;
};

struct WorkshopMaterial {
    int id{};
    /// Where the material is obtained, with markup and the indentation of its source.
    std::string text;
    /// Unread, as `type` and `value`.
    int count{};
    int type{};
    int value{};

    /// The first line of `text`, for the material's tip.
    std::string sourceHint() const;
};

struct BlacksmithConfig {
    /// By the use level of the equipment.
    TableMap<ProduceGrade> produce_level;
    /// By item model.
    TableMap<BlacksmithProduct> produce_item;
    TableMap<WorkshopMaterial> produce_good;
    EstateShopLevels upgrade_level;
};

extern const Table<BlacksmithConfig> g_blacksmithshop;

}  // namespace ink
