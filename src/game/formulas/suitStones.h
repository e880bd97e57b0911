#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/formulas/Attributes.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/SuitStoneRecords.h"
#include "game/tables/xml_suitStone.h"

namespace ink {

inline constexpr int FULL_STONE_SET = 8;

/// Null when the table lacks the model.
const SuitStoneConfig* findStoneModel(SuitStoneId stone);
/// Null when the table lacks the model or the level.
const SuitStoneLevel* findStoneLevel(SuitStoneId stone);

// The loose stones, an entry per id with a count of at least 1.

/// 0 for an id without an entry.
int heldStones(const std::vector<StoneStack>& stacks, SuitStoneId stone);
/// One fewer; the entry goes with its last stone. False, and nothing changed, for an id without an entry.
bool takeStone(std::vector<StoneStack>& stacks, SuitStoneId stone);
/// More, in a new entry at the end when there was none. A count below 1 adds nothing.
void addStones(std::vector<StoneStack>& stacks, SuitStoneId stone, int count = 1);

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
/// The stones on the items that the hero wears, in the order of the items.
template <typename Item>
std::vector<SuitStoneId> stonesWorn(const std::vector<Item>& items, int heroId) {
    std::vector<SuitStoneId> stones;
    for (const Item& item : items) {
        if (item.hero_id == heroId && item.stone_id != NO_STONE) stones.push_back(SuitStoneId::unpacked(item.stone_id));
    }
    return stones;
}

/// Those that reach a hero's attributes: every attribute up to `ATTR_AVOID_DAMAGE` is present, 0 when no set gives it.
AttrMap wornStoneBonuses(std::span<const SuitStoneId> stones);

/// The set popup lists the bonuses up to this many stones: the active ones and the next.
int shownStoneSetSize(int count);

/// "+2.5%" for the attack and defence shares, "+120" for the others: a set bonus's value.
std::string stoneBonusText(int attribute, double value);
/// "4/8" and whether it is active.
std::string stoneBonusStatus(int stones, StoneSet set);
/// A set's name with the levels of its stones, and how many of the set's stones are inlaid where `worn` is given:
/// "青岩套(LV.8)  (4/8)", which Vietnamese writes "Bộ Thanh Nham (LV.8) (4/8)".
std::string stoneSetTitle(std::string_view setName, int levelSum, std::optional<int> worn = std::nullopt);

/// The crystals that setting a stone back to level 0 returns.
CrystalAmount degradeRefund(const SuitStoneConfig& stone, int level);

}  // namespace ink
