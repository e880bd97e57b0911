#pragma once

#include <algorithm>
#include <vector>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_FISH_BUY_BAIT = C2S_FISH_SEGMENT + 0;
inline constexpr MessageType C2S_FISH_START = C2S_FISH_SEGMENT + 1;
inline constexpr MessageType C2S_FISH_STOP = C2S_FISH_SEGMENT + 2;
inline constexpr MessageType C2S_FISH_INFO_BAIT = C2S_FISH_SEGMENT + 3;
inline constexpr MessageType C2S_FISH_INFO_FISH = C2S_FISH_SEGMENT + 4;
inline constexpr MessageType C2S_PET_QUERY_INFO = C2S_FISH_SEGMENT + 5;
inline constexpr MessageType C2S_PET_FEED_FISH = C2S_FISH_SEGMENT + 6;
inline constexpr MessageType C2S_PET_AUTO_FEED_FISH = C2S_FISH_SEGMENT + 7;
inline constexpr MessageType C2S_DRESS_PET_SUIT = C2S_FISH_SEGMENT + 8;
inline constexpr MessageType C2S_RESET_PET_SUIT = C2S_FISH_SEGMENT + 9;
inline constexpr MessageType C2S_PET_SUIT_INFO = C2S_FISH_SEGMENT + 10;
inline constexpr MessageType C2S_BUY_PET_SUIT = C2S_FISH_SEGMENT + 11;
inline constexpr MessageType C2S_ENTER_COMBATPET = C2S_FISH_SEGMENT + 12;
inline constexpr MessageType C2S_LEAVE_COMBATPET = C2S_FISH_SEGMENT + 13;
inline constexpr MessageType C2S_FISHING_SPEEDUP = C2S_FISH_SEGMENT + 14;
inline constexpr MessageType C2S_FISHING_OFFLINE_HANGUP = C2S_FISH_SEGMENT + 15;
/// The rare-treasure exchange has a number of its own, outside every segment.
inline constexpr MessageType C2S_RARE_TREASURE_EXCHANGE = C_2_S_BASE + 6200;

/// One kind of bait and how many of it to buy.
struct BaitPurchase {
    std::int32_t bait_type{};
    std::uint32_t buy_count{};

    void fields(Wire& wire) { wire(bait_type, buy_count); }
    bool operator==(const BaitPurchase&) const = default;
};

/// The count goes as the caller gives it, and a pair follows for every entry, whatever their number. A batch keeps an
/// entry that the player set back to 0, which travels with a count of 0.
struct Packet_c2s_FishBuyBait {
    static constexpr MessageType MESSAGE = C2S_FISH_BUY_BAIT;
    std::int16_t bait_type_count{};
    std::vector<BaitPurchase> baits;

    void fields(Wire& wire) {
        wire(bait_type_count);
        const std::size_t pairs =
            wire.reading() ? static_cast<std::size_t>(std::max<std::int16_t>(bait_type_count, 0)) : baits.size();
        wire.rows(baits, pairs);
    }
};

struct Packet_c2s_FishStart {
    static constexpr MessageType MESSAGE = C2S_FISH_START;
    /// 0 for one catch, 1 to fish on until the baits run out.
    std::int8_t is_continue{};
    std::int32_t bait_type{};

    void fields(Wire& wire) { wire(is_continue, bait_type); }
};

struct Packet_c2s_FishStop {
    static constexpr MessageType MESSAGE = C2S_FISH_STOP;
};

/// The server knows these stock queries, but nothing in the client asks them.
struct Packet_c2s_FishInfoBait {
    static constexpr MessageType MESSAGE = C2S_FISH_INFO_BAIT;
};
struct Packet_c2s_FishInfoFish {
    static constexpr MessageType MESSAGE = C2S_FISH_INFO_FISH;
};

struct Packet_c2s_PetQueryInfo {
    static constexpr MessageType MESSAGE = C2S_PET_QUERY_INFO;
};

/// Feeds fish of one kind; the pet screen feeds one at a time.
struct Packet_C2S_PetFeedFish {
    static constexpr MessageType MESSAGE = C2S_PET_FEED_FISH;
    std::int32_t pet_id{};
    /// The fish's item model.
    std::int32_t type{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(pet_id, type, count); }
};

struct Packet_C2S_PetAutoFeedFish {
    static constexpr MessageType MESSAGE = C2S_PET_AUTO_FEED_FISH;
    std::int32_t pet_id{};

    void fields(Wire& wire) { wire(pet_id); }
};

/// Has no reply: the client books the dressed suit itself.
struct Packet_C2S_DressPetSuit {
    static constexpr MessageType MESSAGE = C2S_DRESS_PET_SUIT;
    std::int32_t pet_suit_id{};

    void fields(Wire& wire) { wire(pet_suit_id); }
};

/// Takes the suit off. Has no reply.
struct Packet_c2s_ResetPetSuit {
    static constexpr MessageType MESSAGE = C2S_RESET_PET_SUIT;
};

struct Packet_c2s_PetSuitInfo {
    static constexpr MessageType MESSAGE = C2S_PET_SUIT_INFO;
};

struct Packet_C2S_BuyPetSuit {
    static constexpr MessageType MESSAGE = C2S_BUY_PET_SUIT;
    std::int32_t pet_suit_id{};

    void fields(Wire& wire) { wire(pet_suit_id); }
};

/// The pet screen opened or closed. Neither has a reply.
struct Packet_c2s_EnterCombatpet {
    static constexpr MessageType MESSAGE = C2S_ENTER_COMBATPET;
};
struct Packet_c2s_LeaveCombatpet {
    static constexpr MessageType MESSAGE = C2S_LEAVE_COMBATPET;
};

/// Finishes the running fishing at once, for gold.
struct Packet_c2s_fish_speedUp {
    static constexpr MessageType MESSAGE = C2S_FISHING_SPEEDUP;
};

/// Asks what the fishing that ran while the player was away has left to catch.
struct Packet_c2s_finish_offline_hangup {
    static constexpr MessageType MESSAGE = C2S_FISHING_OFFLINE_HANGUP;
};

/// Calls a rare treasure, the item model wanted, in exchange for what it asks.
struct Packet_c2s_exchange_item {
    static constexpr MessageType MESSAGE = C2S_RARE_TREASURE_EXCHANGE;
    std::int32_t itemID{};

    void fields(Wire& wire) { wire(itemID); }
};

}  // namespace ink
