#pragma once

#include "game/tables/Table.h"

namespace ink {

struct StoneCost {
    double money{};
    double gold{};
};

struct CrystalAmount {
    /// The crystal kind.
    int crystal{};
    int count{};
};

struct StoneUpgradeCost : CrystalAmount, StoneCost {};

struct SuitStoneLevel {
    /// The price of the next level; all 0 at the top.
    StoneUpgradeCost upgrade;
    /// What resolving a stone of this level returns.
    CrystalAmount resolve;
};

struct SuitStoneBonus {
    /// The attribute.
    int id{};
    /// By the level sum of the stones.
    List<double> value;
};

struct SuitStoneSetEffect {
    /// A key of the table's `effects`.
    int id{};
    int needCount{};
};

struct SuitStoneConfig {
    std::string name;
    /// The name of the set.
    std::string description;
    /// How the stone is obtained.
    std::string tip;
    int quality{};
    /// Unread.
    int type{};
    StoneCost inlayCost;
    StoneCost removeCost;
    /// By level, from 0.
    TableMap<SuitStoneLevel> levels;
    /// By the number of stones needed.
    TableMap<SuitStoneBonus> conditions;
    /// By the level sum needed.
    TableMap<SuitStoneSetEffect> effects;
};

struct CrystalConfig {
    std::string name;
    /// The picture below "suitStone/".
    std::string source;
};

struct SetEffectConfig {
    /// The animation below "Effect/".
    std::string source;
};

struct SuitStoneAdvance {
    /// The model that the stone becomes, at level 0.
    int postid{};
    int itemid{};
    int need_count{};
};

struct SuitStoneTable {
    TableMap<SuitStoneConfig> stones;
    TableMap<CrystalConfig> crystals;
    TableMap<SetEffectConfig> effects;
    /// By the model that advances.
    TableMap<SuitStoneAdvance> advances;
};

extern const Table<SuitStoneTable> g_suitStone;

}  // namespace ink
