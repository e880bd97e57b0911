#pragma once

#include "game/tables/Table.h"

namespace ink {

struct FishConfig {
    /// The item model.
    int id{};
    std::string name;
    int quality{};
    /// What feeding one fish gives to the pet, to its skill and to its halo.
    int pet_exp{};
    int skill_exp{};
    int group_attr{};
    std::string iconID;
    /// "{0}" is emptied; "{1}" to "{3}" take the three gains.
    std::string tips;
    /// Unread.
    int value{};
};

enum class BaitCurrency { Money = 1, Gold = 2 };

struct BaitConfig {
    /// The item model.
    int type{};
    std::string name;
    /// The list price; `baitPrice` gives what is charged.
    double price{};
    BaitCurrency price_type{};
    /// Unread, as `description`.
    int time{};
    int description{};
};

/// The baits in display order.
struct BaitTable : List<BaitConfig> {
    /// The fishing rules; points are separated by "<br>".
    std::string text;
    /// The number of baits offered: the list holds the rows up to it.
    int count{};
    /// Unread.
    double ratio{};
};

extern const Table<List<FishConfig>> g_fish;
extern const Table<BaitTable> g_bait;

}  // namespace ink
