#pragma once

#include "game/protocol/MaskedFields.h"
#include "game/protocol/protocol_base.h"

namespace ink {

// The groups of a player's record stand outside it. Nested in it, their default initialisers would be read only
// once the record is complete, but each optional of a group asks before then whether the group can be made with
// no arguments: clang answers no, keeps that answer for the whole file, and then rejects the optional's emplace().
struct PlayerInnerForce {
    std::int16_t innerForceLvl{};
    std::int8_t innerForceRound{};

    void fields(Wire& wire) { wire(innerForceLvl, innerForceRound); }
};

struct PlayerPet {
    std::int32_t pet_suit_id{}, pet_id{};
    std::int16_t pet_lvl{};

    void fields(Wire& wire) { wire(pet_suit_id, pet_id, pet_lvl); }
};

struct PlayerPlace {
    std::int16_t x{}, y{};

    void fields(Wire& wire) { wire(x, y); }
};

struct PlayerHealth {
    std::int8_t hp{}, dead{};

    void fields(Wire& wire) { wire(hp, dead); }
};

struct PlayerCooldowns {
    std::uint8_t revive_cd{}, atk_cd{}, recover_cd{};

    void fields(Wire& wire) { wire(revive_cd, atk_cd, recover_cd); }
};

struct PlayerGang {
    std::int32_t gang_id{};
    std::string totems;

    void fields(Wire& wire) {
        wire(gang_id);
        wire.text<std::int8_t>(totems);
    }
};

struct PlayerTitle {
    std::int16_t title_id{}, type_id{};

    void fields(Wire& wire) { wire(title_id, type_id); }
};

/// The bit of each group in a player's record mask; the field list reads the groups in this order.
inline constexpr int PLAYER_INFO_SERVER = 0;
inline constexpr int PLAYER_INFO_HERO = 1;
inline constexpr int PLAYER_INFO_INNERFORCE = 2;
inline constexpr int PLAYER_INFO_NAME = 3;
inline constexpr int PLAYER_INFO_ALLI = 4;
inline constexpr int PLAYER_INFO_PET = 5;
inline constexpr int PLAYER_INFO_POS = 6;
inline constexpr int PLAYER_INFO_DST = 7;
inline constexpr int PLAYER_INFO_EVIL = 8;
inline constexpr int PLAYER_INFO_SUIT = 9;
inline constexpr int PLAYER_INFO_POTENTIAL = 10;
inline constexpr int PLAYER_INFO_HP = 11;
inline constexpr int PLAYER_INFO_CD = 12;
inline constexpr int PLAYER_INFO_GANG = 13;
inline constexpr int PLAYER_INFO_TITLE = 14;
inline constexpr int PLAYER_INFO_FASHION = 15;

/// What a map tells of one player. Only the groups that changed are present.
struct BroadcastPlayerInfo {
    std::int64_t charac_id{};
    std::optional<std::string> serverName;
    std::optional<std::int32_t> hero_id;
    std::optional<PlayerInnerForce> innerForce;
    std::optional<std::string> name;
    std::optional<std::int8_t> league_id;
    std::optional<PlayerPet> pet;
    std::optional<PlayerPlace> src, dst;
    std::optional<std::int32_t> evil_val;
    std::optional<std::int16_t> suit_effect;
    std::optional<std::int32_t> potential;
    std::optional<PlayerHealth> health;
    std::optional<PlayerCooldowns> cooldowns;
    std::optional<PlayerGang> gang;
    std::optional<CountedList<std::int8_t, PlayerTitle>> titles;
    std::optional<std::int8_t> fashion_id;

    void fields(Wire& wire) {
        wire(charac_id);
        maskedFields<std::int32_t>(wire, serverName, hero_id, innerForce, name, league_id, pet, src, dst, evil_val,
                                   suit_effect, potential, health, cooldowns, gang, titles, fashion_id);
    }
};

}  // namespace ink
