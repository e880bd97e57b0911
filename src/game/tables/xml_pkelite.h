#pragma once

#include "game/tables/ResourceReward.h"
#include "game/tables/Table.h"

namespace ink {

struct FameDifficulty {
    int id{};
    /// The share of an elite's strength.
    int percent{};
};

struct FameReward {
    int id{};
    double money{};
    List<ItemReward, 0> items;
};

struct FameScoreReward : FameReward {
    int score{};
};

/// The hall of fame.
struct PkEliteConfig {
    List<FameDifficulty> levels;
    /// For beating one elite: all elites of the first difficulty, then those of the next.
    List<FameReward> single_rewards;
    /// Claimed in order.
    List<FameScoreReward> pk_rewards;
    int worshipMax{};
    /// Unread, as `worshipPercent` and `mapid`.
    int freeWorship{};
    int worshipPercent{};
    int mapid{};
};

extern const Table<PkEliteConfig> g_pkelite;

}  // namespace ink
