#pragma once

#include "game/tables/Table.h"

namespace ink {

/// A skill stone. Its id is that of the level-1 stone of its kind, plus its level, minus 1.
struct ReelStone {
    std::string name, icon, tipinfo;
    int level{};
    int quality{};
    /// The sub-skill slot that it fits.
    int index{};
    /// Added to the sub-skill's probability.
    double probability{};
    /// The stone of the next level, or 0, and how many of this one it takes.
    int compsiteid{}, levelupcount{};
    /// Its value in scroll score.
    int exchange{};
    int buddle{};
};

struct ReelSettings {
    std::string tricktipname;
    /// The words for the slots and for the qualities, separated by commas.
    std::string trickindexstr, trickqualitystr;
    int exchange_max_lv{}, exchange_page_count{}, trick_bag_count{};
    std::string exchange_base_item_name, no_select_item_string, exchange_info;
};

struct ReelExchange {
    std::string name;
    /// The level-1 stone of each slot.
    List<int> items;
};

struct ReelTable {
    TableMap<ReelStone> items;
    ReelSettings config;
    TableMap<ReelExchange> exchanges;
};

extern const Table<ReelTable> g_reel;

}  // namespace ink
