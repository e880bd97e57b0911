#pragma once

#include "game/tables/Table.h"

namespace ink {

/// A time of the week: `day_of_week` 0 is Sunday.
struct ChampionWeekTime {
    int day_of_week{};
    int hour{};
    int min{};
    int sec{};
    /// Its words, where a stage gives them.
    std::string des;
};

struct ChampionNotice {
    std::string msg;
    /// Unread: the server sends the notice.
    ChampionWeekTime when;
};

/// The stages' times. Unread.
struct ChampionApplyStage {
    ChampionWeekTime applyStart;
    ChampionWeekTime applyEnd;
    std::string comment;
    int cost{};
};

struct ChampionEliminationStage {
    ChampionWeekTime eleminationStart;
    ChampionWeekTime eleminationInterval;
    std::string comment;
};

struct ChampionPromotionStage {
    ChampionWeekTime promotionStart;
    ChampionWeekTime promotionInterval;
    int player_count{};
    std::string comment;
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
    /// The length of `exchangeItems`, written from the list itself: the shop and the stock walk the list, which comes
    /// to the same rows and cannot run past its end.
    int exchangeItemsCount{};
    ChampionApplyStage apply;
    ChampionEliminationStage elemination;
    ChampionPromotionStage promotion;
};

extern const Table<ChampionConfig> g_championConfig;

}  // namespace ink
