#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The one chapter that the call screen shows.
inline constexpr int RARE_TREASURE_CHAPTER = 2;

enum class RareTreasureNeedType { Item = 1, PetSuit = 2 };

struct RareTreasureNeed {
    RareTreasureNeedType type{};
    int itemId{};
    int count{};
    int petSuitId{};
    /// The icon of a suit; an item shows its own.
    int iconId{};
    /// Where it is obtained.
    std::string sourceTips;
};

struct RareTreasure {
    /// The item whose `petSuitId` is the suit that the treasure calls.
    int itemId{};
    /// The section of the list: 1 or 2.
    int rareLevel{};
    List<RareTreasureNeed> exchangeItem;
};

struct RareTreasureChapter {
    int id{};
    std::string name;
    List<RareTreasure> item;
};

struct RareTreasureTable {
    TableMap<RareTreasureChapter> chapter;
};

extern const Table<RareTreasureTable> g_rareTreasureConfig;

}  // namespace ink
