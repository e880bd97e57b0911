#pragma once

#include <algorithm>

#include "game/protocol/BattleReport.h"
#include "game/protocol/protocol_base.h"

/// The server's answers to the god-weapon window and the grave. The owned weapons and the broadcast of a won one
/// arrive with the replies at the start of play (protocol_s2c_start.h).
namespace ink {

inline constexpr MessageType S2C_SUPPRESS_GOD_WEAPON = 9513;
inline constexpr MessageType S2C_SACRIFICE_GOD_WEAPON = 9514;
inline constexpr MessageType S2C_GOD_WEAPON_FOLLOW = 9515;
inline constexpr MessageType S2C_QUERY_GOD_WEAPON_GRAVE = 9516;
inline constexpr MessageType S2C_OPEN_GOD_WEAPON_GRAVE = 9517;
inline constexpr MessageType S2C_GOD_WEAPON_QUERY_STRATEGY = 9518;

inline constexpr std::size_t MAX_WEAPON_STRATEGY_COUNT = 30;

enum class SuppressResult : std::int8_t { Done = 0, NotEnoughGold = 1 };

struct SuppressedWeapon {
    std::int32_t god_weapon_id{}, god_weapon_level{}, god_weapon_exp{}, current_gold{}, suppress_count{};

    void fields(Wire& wire) { wire(god_weapon_id, god_weapon_level, god_weapon_exp, current_gold, suppress_count); }
};

struct Packet_S2C_SuppressGodWeapon {
    static constexpr MessageType MESSAGE = S2C_SUPPRESS_GOD_WEAPON;
    SuppressResult result{};
    std::optional<SuppressedWeapon> weapon;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result == SuppressResult::Done, weapon);
    }
};

enum class SacrificeResult : std::int8_t { Done = 0, NotEnoughItems = 6 };

struct SacrificedWeapon {
    std::int32_t god_weapon_id{}, god_weapon_level{}, cost_item_id{}, cost_item_count{};
    /// How many of the items struck twice.
    std::int32_t crit_cout{};
    std::int32_t add_exp{}, god_weapon_current_exp{};

    void fields(Wire& wire) {
        wire(god_weapon_id, god_weapon_level, cost_item_id, cost_item_count, crit_cout, add_exp,
             god_weapon_current_exp);
    }
};

struct Packet_S2C_SacrificeGodWeapon {
    static constexpr MessageType MESSAGE = S2C_SACRIFICE_GOD_WEAPON;
    SacrificeResult result{};
    std::optional<SacrificedWeapon> weapon;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result == SacrificeResult::Done, weapon);
    }
};

struct Packet_S2C_GodWeaponFollow {
    static constexpr MessageType MESSAGE = S2C_GOD_WEAPON_FOLLOW;
    /// The weapon followed now; 0 for none.
    std::int32_t god_weapon_id{};

    void fields(Wire& wire) { wire(god_weapon_id); }
};

struct Packet_S2C_QueryGodWeaponGrave {
    static constexpr MessageType MESSAGE = S2C_QUERY_GOD_WEAPON_GRAVE;
    /// The weapon in the grave, and how many of its seals are broken.
    std::int32_t god_weapon_id{}, seal_level{};

    void fields(Wire& wire) { wire(god_weapon_id, seal_level); }
};

enum class GraveFightResult : std::int8_t { Fought = 0 };

struct GraveFight {
    BattleResult battle_result{};
    ReportID report_id{};
    /// After a won pull-out, the next weapon of the grave at seal level 0.
    std::int32_t god_weapon_id{}, seal_level{};

    void fields(Wire& wire) { wire(battle_result, report_id, god_weapon_id, seal_level); }
};

struct Packet_S2C_OpenGodWeaponGrave {
    static constexpr MessageType MESSAGE = S2C_OPEN_GOD_WEAPON_GRAVE;
    GraveFightResult result{};
    std::optional<GraveFight> fight;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result == GraveFightResult::Fought, fight);
    }
};

/// Someone's fight against a seal.
struct GraveStrategy {
    std::string name;
    std::int16_t role_lvl{}, if_lvl{};
    std::int32_t innerForceRound{};
    ReportID report_id{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(role_lvl, if_lvl, innerForceRound, report_id);
    }
};

struct GraveStrategyList {
    std::int32_t weapon_item_id{}, seal_level{};
    /// As received; rows past `MAX_WEAPON_STRATEGY_COUNT` stay unread.
    std::int8_t player_count{};
    std::vector<GraveStrategy> plays;

    void fields(Wire& wire) {
        wire(weapon_item_id, seal_level, player_count);
        const auto announced = static_cast<std::size_t>(std::max<std::int8_t>(player_count, 0));
        wire.rows(plays, std::min(announced, MAX_WEAPON_STRATEGY_COUNT));
    }
};

struct Packet_S2C_GodWeaponQueryStrategy {
    static constexpr MessageType MESSAGE = S2C_GOD_WEAPON_QUERY_STRATEGY;
    GraveStrategyList strategies;

    void fields(Wire& wire) { wire(strategies); }
};

}  // namespace ink
