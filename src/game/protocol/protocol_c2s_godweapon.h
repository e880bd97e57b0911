#pragma once

#include "game/protocol/protocol_base.h"

/// What the god-weapon window and the grave ask of the server. The query of the owned weapons goes out at the start
/// of play (protocol_c2s_start.h).
namespace ink {

inline constexpr MessageType C2S_SUPPRESS_GOD_WEAPON = 7465;
inline constexpr MessageType C2S_SACRIFICE_GOD_WEAPON = 7466;
inline constexpr MessageType C2S_GOD_WEAPON_FOLLOW = 7467;
inline constexpr MessageType C2S_QUERY_GOD_WEAPON_GRAVE = 7468;
inline constexpr MessageType C2S_OPEN_GOD_WEAPON_GRAVE = 7469;
inline constexpr MessageType C2S_GOD_WEAPON_QUERY_STRATEGY = 7470;

/// The one item that a god weapon takes in.
inline constexpr std::int32_t SACRIFICE_ITEM_ID = 401032;
/// The seal level that pulls the weapon out of the grave once its four seals are broken.
inline constexpr std::int32_t GRAVE_PULL_OUT = 5;

struct c2S_SuppressGodWeapon {
    static constexpr MessageType MESSAGE = C2S_SUPPRESS_GOD_WEAPON;
    std::int32_t god_weapon_id{};

    void fields(Wire& wire) { wire(god_weapon_id); }
};

struct c2S_SacrificeGodWeapon {
    static constexpr MessageType MESSAGE = C2S_SACRIFICE_GOD_WEAPON;
    std::int32_t god_weapon_id{};
    std::int32_t item_id = SACRIFICE_ITEM_ID;
    std::int32_t sacrifice_count{};

    void fields(Wire& wire) { wire(god_weapon_id, item_id, sacrifice_count); }
};

/// Follows the weapon, or stops following it when it is the followed one.
struct c2S_GodWeaponFollow {
    static constexpr MessageType MESSAGE = C2S_GOD_WEAPON_FOLLOW;
    std::int32_t god_weapon_id{};

    void fields(Wire& wire) { wire(god_weapon_id); }
};

struct c2S_QueryGodWeaponGrave {
    static constexpr MessageType MESSAGE = C2S_QUERY_GOD_WEAPON_GRAVE;
};

/// Fights the seal after the broken ones, or pulls the weapon out at `GRAVE_PULL_OUT`.
struct c2S_OpenGodWeaponGrave {
    static constexpr MessageType MESSAGE = C2S_OPEN_GOD_WEAPON_GRAVE;
    std::int32_t god_weapon_id{}, seal_level{};

    void fields(Wire& wire) { wire(god_weapon_id, seal_level); }
};

/// Other players' fights against the seal after the broken ones.
struct c2S_GodWeaponQueryStrategy {
    static constexpr MessageType MESSAGE = C2S_GOD_WEAPON_QUERY_STRATEGY;
    std::int32_t weapon_item_id{}, seal_level{};

    void fields(Wire& wire) { wire(weapon_item_id, seal_level); }
};

}  // namespace ink
