#pragma once

#include <span>

#include "game/formulas/Attributes.h"
#include "game/tables/xml_suitStone.h"

namespace ink {

inline constexpr int SUIT_STONE_TOP_LEVEL = 9;
inline constexpr int FULL_STONE_SET = 8;

/// A stone as the server names it: the model in the upper byte, the level in the lower.
struct SuitStoneId {
    int model{};
    /// From 0; screens show one more.
    int level{};

    static constexpr SuitStoneId unpacked(int id) { return {id >> 8, id & 0xFF}; }
    constexpr int packed() const { return model * 256 + level; }
    constexpr int shownLevel() const { return level + 1; }

    /// Null when the table lacks the model or the level.
    const SuitStoneLevel* findLevel() const;

    auto operator<=>(const SuitStoneId&) const = default;
};

/// The stones of one model on one hero.
struct StoneSet {
    int count{};
    int levelSum{};
};

/// By model.
std::map<int, StoneSet> stoneSetsOf(std::span<const SuitStoneId> stones);

/// The active bonuses of one set. Of two that name one attribute, the one for more stones counts.
AttrMap stoneSetGains(const SuitStoneConfig& stone, StoneSet set);

/// The bonuses of all sets among the stones on a hero's equipment.
AttrMap suitStoneGains(std::span<const SuitStoneId> stones);

/// The set popup lists the bonuses up to this many stones: the active ones and the next.
int shownStoneSetSize(int count);

/// The crystals that setting a stone back to level 0 returns.
CrystalAmount degradeRefund(const SuitStoneConfig& stone, int level);

}  // namespace ink
