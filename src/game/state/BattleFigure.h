#pragma once

#include "game/protocol/BattleReport.h"
#include "platform/base/Color.h"

namespace ink {

struct BuffState {
    /// Rounds left. A buff that arrives with none stays for the whole fight.
    int count{};
    /// Nothing for a buff that the table lacks: it works, but is not shown.
    std::optional<int> icon;
    std::string name;
    std::vector<std::string> info;
    BuffValues values;
};

/// What a fighter's buffs do to its life at the start of its turn.
struct BuffTick {
    std::int64_t lifeGained{}, lifeLost{};
};

/// A fighter during a playback. It starts as the report lists it, and changes only by the report's records.
struct BattleFigure {
    /// `position` must be occupied.
    BattleFigure(const SingleReport& report, int position);

    bool isAlive() const { return life > 0; }
    BattleSide side() const { return sideOfPosition(index); }
    /// The animations' paths up to their suffix; empty for a fighter that no table knows.
    std::string model() const;

    /// A loss below 0 heals. False when nothing happens: the dead are neither hurt nor healed.
    bool loseLife(std::int64_t loss);
    void receiveBuff(const PKBuff& record, int skillLevel);
    /// Counts every buff down, and books its anger.
    BuffTick tickBuffs();

    int index{};
    int id{};
    std::string name;
    int quality{}, level{};
    std::int64_t life{}, max_life{}, anger{};
    int item_hp_restore{};
    std::string modelID, headID;
    int innerForceRound{};
    bool godHero{};
    /// By buff id.
    std::map<int, BuffState> buff;
};

struct BattlePet {
    /// Nothing when the tables lack the pet or its suit.
    static std::optional<BattlePet> of(int slot, const PKPet& listed);

    int slot{};
    std::string name, model, sound, skill_name;
    Color color;
    int level{}, speed{}, skill_lvl{};
    /// The action value, and the one that fills the bar.
    int value{}, max_value{};
};

/// The side that the role of this name fought on; nothing for a spectator.
std::optional<BattleSide> sideOfRole(const SingleReport& report, std::string_view roleName);
/// A draw goes to the defender, and a spectator sees the attacker's view.
bool isWinFor(const PKResult& result, std::optional<BattleSide> side);
/// The fighter that a side goes by in chat and share texts: its last role, or else its last fighter.
std::optional<BattleFigure> spokesmanOf(const SingleReport& report, BattleSide side);

}  // namespace ink
