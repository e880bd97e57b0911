#pragma once

#include "game/tables/Table.h"

namespace ink {

struct ChampionNotice {
    std::string msg;
};

/// The two currencies of the championship shop; each has its own tab.
enum class ChampionCurrency { ChampionPoints, SupremePoints };

struct ChampionGood {
    int item_id{};
    /// The stock until the server reports one.
    int count{};
    int quality{};
    int champion_cost{};
    int promotion_cost{};
    /// Not 0 when the server tells every player online of an exchange of it.
    int ntf{};

    /// Nothing for a good without a price, which is on neither tab.
    std::optional<ChampionCurrency> currency() const;
    int cost() const { return champion_cost > 0 ? champion_cost : promotion_cost; }
};

struct ChampionConfig {
    TableMap<ChampionNotice> ntfs;
    List<ChampionGood> exchangeItems;
};

extern const Table<ChampionConfig> g_championConfig;

}  // namespace ink
