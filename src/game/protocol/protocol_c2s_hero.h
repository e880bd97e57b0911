/*
 * Declares the requests that concern a player's heroes: recruiting, placing in the formation,
 * dismissing, looking up and upgrading, along with two purchases. A sender fills a packet's
 * members; MESSAGE gives its number, and fields hands the members to the Wire in the order that
 * makes up the layout. Types without a fields method are complete with their number alone.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_ALL_HERO = C2S_HERO_SEGMENT + 0;
inline constexpr MessageType C2S_HERO_RECRUIT = C2S_HERO_SEGMENT + 1;
inline constexpr MessageType C2S_HERO_UP_FORMATION_NTF = C2S_HERO_SEGMENT + 2;
inline constexpr MessageType C2S_HERO_DOWN_FORMATION_NTF = C2S_HERO_SEGMENT + 3;
inline constexpr MessageType C2S_HERO_FIRE_NTF = C2S_HERO_SEGMENT + 4;
inline constexpr MessageType C2S_EXCHANGE_HERO_POS_NTF = C2S_HERO_SEGMENT + 5;
// The offsets are not contiguous: they step from 5 to 8, then 10, 12 and 20. Each value is written
// out instead of being counted, so adding a constant between two others shifts nothing.
inline constexpr MessageType C2S_BUY_STAMINA = C2S_HERO_SEGMENT + 8;
inline constexpr MessageType C2S_HERO_INVITE_NTF = C2S_HERO_SEGMENT + 10;
inline constexpr MessageType C2S_GET_TARGET_HEROES_DETAIL_BYNAME = C2S_HERO_SEGMENT + 12;
inline constexpr MessageType C2S_BUY_TOP_VIP = C2S_HERO_SEGMENT + 20;
inline constexpr MessageType C2S_UPGRADE_HERO = C2S_HERO_SEGMENT + 21;

struct Packet_C2S_GetAllHero {
    static constexpr MessageType MESSAGE = C2S_GET_ALL_HERO;
};

/// For a hero that the roster already holds.
struct Packet_C2S_HeroRecruit {
    static constexpr MessageType MESSAGE = C2S_HERO_RECRUIT;
    std::int32_t hero_id{};

    void fields(Wire& wire) { wire(hero_id); }
};

// No reply follows the next four: the sender changes the roster itself.

struct Packet_C2S_HeroUpFormationNtf {
    static constexpr MessageType MESSAGE = C2S_HERO_UP_FORMATION_NTF;
    std::int32_t hero_id{};
    // Eight bits wide, against 32 for the hero id before it. Swapping the two in fields would
    // still compile but would change the layout.
    std::int8_t pos{};

    void fields(Wire& wire) { wire(hero_id, pos); }
};

struct Packet_C2S_HeroDownFormationNtf {
    static constexpr MessageType MESSAGE = C2S_HERO_DOWN_FORMATION_NTF;
    std::int8_t pos{};

    void fields(Wire& wire) { wire(pos); }
};

struct Packet_C2S_HeroFireNtf {
    static constexpr MessageType MESSAGE = C2S_HERO_FIRE_NTF;
    std::int32_t hero_id{};

    void fields(Wire& wire) { wire(hero_id); }
};

struct Packet_C2S_ExchangeHeroPosNtf {
    static constexpr MessageType MESSAGE = C2S_EXCHANGE_HERO_POS_NTF;
    // Both ends are formation positions, not hero ids, so the packet's meaning depends on the
    // formation as it stands when the message is handled.
    std::int8_t from_pos{}, to_pos{};

    void fields(Wire& wire) { wire(from_pos, to_pos); }
};

// Carries no amount and no price, so the sender can state neither.
struct Packet_C2S_BuyStamina {
    static constexpr MessageType MESSAGE = C2S_BUY_STAMINA;
};

/// A hero's first recruitment.
struct Packet_C2S_HeroInviteNtf {
    static constexpr MessageType MESSAGE = C2S_HERO_INVITE_NTF;
    std::int32_t hero_id{};
    /// The stack of order tokens that pays, or 0.
    std::int64_t item_id{};

    void fields(Wire& wire) { wire(hero_id, item_id); }
};

struct Packet_C2S_GetTargetHeroesDetailByName {
    static constexpr MessageType MESSAGE = C2S_GET_TARGET_HEROES_DETAIL_BYNAME;
    std::string charac_name;

    void fields(Wire& wire) {
        // Skips the room of a two-byte length plus MAX_PEER_ID_LEN characters, the same shape that
        // Packet_C2S_Login gives its serverid. Without the skip the name would start that many
        // bytes too early.
        wire.skip(sizeof(std::int16_t) + MAX_PEER_ID_LEN);  // an empty server id
        wire.paddedText(charac_name, MAX_ACCOUNT_NAME_LEN);
    }
};

struct Packet_C2S_BuyTopVip {
    static constexpr MessageType MESSAGE = C2S_BUY_TOP_VIP;
    /// The card.
    std::int32_t id{};

    void fields(Wire& wire) { wire(id); }
};

// The explicit underlying type makes this four bytes, unlike the one-byte GoldEggCost, and so is
// part of the message layout. The zero value is CardsOnly, so gold is spent only when the sender
// sets it.
enum class HeroUpgradePayment : std::int32_t { CardsOnly = 0, GoldForMissingCards = 1 };

struct Packet_C2S_UpgradeHero {
    static constexpr MessageType MESSAGE = C2S_UPGRADE_HERO;
    // Two ids of the same type: passing them in the wrong order compiles and reverses the upgrade.
    std::int32_t from_hero_id{}, to_hero_id{};
    HeroUpgradePayment upgrade_type{};

    void fields(Wire& wire) { wire(from_hero_id, to_hero_id, upgrade_type); }
};

}  // namespace ink
