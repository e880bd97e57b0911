/*
 * Lays out the server's replies about heroes, stamina and the top card. Each struct names its
 * message number in MESSAGE and hands its members to the Wire in fields, so the order of the
 * arguments there is the order on the wire. Most replies carry the same members whatever their
 * result; only the hero upgrade changes its tail with it. The two lists that can grow long also
 * declare a Chunking.
 */
#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/OtherPlayer.h"
#include "game/protocol/OwnedHero.h"
#include "game/protocol/protocol_c2s_hero.h"

namespace ink {

// The offsets have gaps (2, 5, 6 and 9 to 19 are not defined here), so a number cannot be worked
// out from a constant's place in the list.
inline constexpr MessageType S2C_GET_ALL_HERO_RESULT = S2C_HERO_SEGMENT + 0;
inline constexpr MessageType S2C_HERO_RECRUIT_RESULT = S2C_HERO_SEGMENT + 1;
inline constexpr MessageType S2C_UPDATE_STAMINA_NTF = S2C_HERO_SEGMENT + 3;
inline constexpr MessageType S2C_BUY_STAMINA_RESULT = S2C_HERO_SEGMENT + 4;
inline constexpr MessageType S2C_GET_TARGET_HEROES_INFO_RESULT = S2C_HERO_SEGMENT + 7;
inline constexpr MessageType S2C_GET_TARGET_HEROES_ITEMS_RESULT = S2C_HERO_SEGMENT + 8;
inline constexpr MessageType S2C_BUY_TOP_VIP_RESULT = S2C_HERO_SEGMENT + 20;
inline constexpr MessageType S2C_UPGRADE_HERO_RESULT = S2C_HERO_SEGMENT + 21;

struct Packet_S2C_GetAllHeroResult {
    static constexpr MessageType MESSAGE = S2C_GET_ALL_HERO_RESULT;
    // Unlike the paged item list below, this reply has no PacketSegmentHeader among its fields,
    // only the counted list.
    static constexpr Chunking CHUNKING = Chunking::Joined;
    std::vector<OwnedHero> heroes;

    void fields(Wire& wire) { wire.list<std::int8_t>(heroes); }
};

enum class RecruitResult : std::int8_t { Recruited = 0, Failed = 1 };

struct Packet_S2C_HeroRecruiteResult {
    static constexpr MessageType MESSAGE = S2C_HERO_RECRUIT_RESULT;
    RecruitResult ret{};
    std::int32_t hero_id{}, recruited_time{};

    void fields(Wire& wire) { wire(ret, hero_id, recruited_time); }
};

struct Packet_S2C_UpdateStaminaNtf {
    static constexpr MessageType MESSAGE = S2C_UPDATE_STAMINA_NTF;
    std::int32_t iCurStamina{};

    void fields(Wire& wire) { wire(iCurStamina); }
};

struct Packet_S2C_BuyStaminaResult {
    static constexpr MessageType MESSAGE = S2C_BUY_STAMINA_RESULT;
    /// What was bought, and what was paid.
    std::int16_t stamina{}, gold{};
    std::int8_t res{};

    // The result comes last here, after both amounts, so they are taken before it is known.
    void fields(Wire& wire) { wire(stamina, gold, res); }
};

struct Packet_S2C_GetTargetHeroesInfoResult {
    static constexpr MessageType MESSAGE = S2C_GET_TARGET_HEROES_INFO_RESULT;
    OtherPlayerHeroes player{};

    void fields(Wire& wire) { wire(player); }
};

struct Packet_S2C_GetTargetHeroesItemsResult {
    static constexpr MessageType MESSAGE = S2C_GET_TARGET_HEROES_ITEMS_RESULT;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<OtherPlayerItem> items;

    // The header has to come first, and the rows take up what is left, so a member added after
    // them would have nothing to read.
    void fields(Wire& wire) {
        wire(header);
        wire.restList(items);
    }
};

enum class BuyTopVipResult : std::int8_t { Bought = 0, Failed = 1 };

struct Packet_S2C_BuyTopVipResult {
    static constexpr MessageType MESSAGE = S2C_BUY_TOP_VIP_RESULT;
    BuyTopVipResult result{};
    /// The total after the purchase.
    double gold{};
    /// The seconds until the card runs out.
    std::int32_t end_time{};

    void fields(Wire& wire) { wire(result, gold, end_time); }
};

// The reverse of RecruitResult and BuyTopVipResult: 0 is the failure here, so a fresh packet
// stands at Failed.
enum class UpgradeHeroResult : std::int32_t { Failed = 0, Upgraded = 1 };

struct Packet_S2C_UpgradeHeroResult {
    static constexpr MessageType MESSAGE = S2C_UPGRADE_HERO_RESULT;
    std::int32_t from_hero_id{}, to_hero_id{};
    HeroUpgradePayment upgrade_type{};
    UpgradeHeroResult result{};
    /// What was spent: gold, and so many cards of an item model.
    std::int32_t need_golds{}, card_type{}, card_count{};
    std::int32_t failed_reason{};

    void fields(Wire& wire) {
        wire(from_hero_id, to_hero_id, upgrade_type, result);
        // Needs the result wired above. With 1 the three costs follow and failed_reason stays 0;
        // with 0, or a value the enum does not name such as 2, only failed_reason follows and the
        // costs stay 0.
        if (result == UpgradeHeroResult::Upgraded) {
            wire(need_golds, card_type, card_count);
        } else {
            wire(failed_reason);
        }
    }
};

}  // namespace ink
