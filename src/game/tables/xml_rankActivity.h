#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct RankActivityDay {
    /// The day, which is also its ranking type.
    int id{};
    std::string name;
    /// Lines are separated by "<br>".
    std::string description;
};

struct RankActivityPlace {
    /// Nothing where the source holds no number: such a row matches no place.
    std::optional<int> rank;
    ResourceReward reward;
};

struct RankActivityRewards {
    int type{};
    List<RankActivityPlace> rewards;
};

/// The ranking activity of a new server, in file order.
struct RankActivityConfig {
    List<RankActivityDay> day;
    List<RankActivityRewards> rankReward;
};

extern const Table<RankActivityConfig> g_rankActivity;

}  // namespace ink
