#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_FISH_BUY_BAIT = S2C_FISH_SEGMENT + 0;
inline constexpr MessageType S2C_FISH_START = S2C_FISH_SEGMENT + 1;
inline constexpr MessageType S2C_FISH_END = S2C_FISH_SEGMENT + 2;
inline constexpr MessageType S2C_FISH_STOP = S2C_FISH_SEGMENT + 3;
inline constexpr MessageType S2C_FISH_INFO_BAIT = S2C_FISH_SEGMENT + 4;
inline constexpr MessageType S2C_FISH_INFO_FISH = S2C_FISH_SEGMENT + 5;
inline constexpr MessageType S2C_PET_QUERY_INFO_RESULT = S2C_FISH_SEGMENT + 6;
inline constexpr MessageType S2C_PET_FEED_FISH_RESULT = S2C_FISH_SEGMENT + 7;
inline constexpr MessageType S2C_PET_AUTO_FEED_FISH_RESULT = S2C_FISH_SEGMENT + 8;
inline constexpr MessageType S2C_PET_SUIT_INFO_RESULT = S2C_FISH_SEGMENT + 9;
inline constexpr MessageType S2C_BUY_PET_SUIT_RESULT = S2C_FISH_SEGMENT + 10;
inline constexpr MessageType S2C_FISHING_SPEEDUP_RESULT = S2C_FISH_SEGMENT + 11;
inline constexpr MessageType S2C_FISHING_OFFLINE_HANGUP = S2C_FISH_SEGMENT + 12;
// The rare-treasure exchange and the broadcast of a rare treasure have numbers of their own, outside every segment.
inline constexpr MessageType S2C_RARE_TREASURE_EXCHANGE = S_2_C_BASE + 6200;
inline constexpr MessageType S2C_RARE_TREASURE_BROADCAST = S_2_C_BASE + 6201;

/// Reads the first `max` of `count` rows, for a list that ends its message: the count stays as sent. Writes as many
/// rows as the count says, up to `max`.
template <typename Row>
void firstRows(Wire& wire, std::vector<Row>& rows, std::int64_t count, int max) {
    wire.rows(rows, static_cast<std::size_t>(std::clamp<std::int64_t>(count, 0, max)));
}

/// The fishing replies answer 1 for success.
enum class FishResult : std::int8_t {
    Failed = 0,
    Ok = 1,
    /// Starting: too little bait. A catch: the run is over.
    NoBait = 4,
    /// Stopping: the run had already ended.
    Over = 5,
};

/// The pet and suit replies answer 0 for success.
enum class PetResult : std::int8_t { Ok = 0 };

/// A kind of bait or fish and how many of it.
struct FishStock {
    std::int32_t type{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(type, count); }
    bool operator==(const FishStock&) const = default;
};

/// One combat pet. Every ten pet levels make one stage.
struct PetInfo {
    std::int32_t pet_id{};
    std::int16_t pet_lvl{};
    std::int32_t pet_exp{};
    std::int16_t skill_lvl{};
    std::int32_t skill_exp{};
    std::int16_t halo_lvl{};
    std::int32_t halo_exp{};

    void fields(Wire& wire) { wire(pet_id, pet_lvl, pet_exp, skill_lvl, skill_exp, halo_lvl, halo_exp); }
    bool operator==(const PetInfo&) const = default;
};

/// The player's pets, as the pet query answers them.
struct CombatPetInfo {
    /// Anything but Ok means that the player has no pet, whatever follows.
    PetResult result{};
    /// The pet in use; 0 when there is none.
    std::int32_t used_pet_id{};
    /// As the server counts them, even above the one record that is kept.
    std::int16_t pet_count{};
    std::map<int, PetInfo> pet_info;

    void fields(Wire& wire) {
        wire(result, used_pet_id, pet_count);
        std::vector<PetInfo> pets;
        pets.reserve(pet_info.size());
        for (const auto& [id, pet] : pet_info) pets.push_back(pet);
        firstRows(wire, pets, pet_count, MAX_PET_COUNT);
        if (wire.reading()) {
            pet_info.clear();
            for (const PetInfo& pet : pets) pet_info.try_emplace(pet.pet_id, pet);
        }
    }
};

struct OwnedPetSuit {
    std::int32_t suit_id{};
    /// The upgrade level; a bought suit has none and carries 0.
    std::int8_t suit_lvl{};

    void fields(Wire& wire) { wire(suit_id, suit_lvl); }
    bool operator==(const OwnedPetSuit&) const = default;
};

/// The suits that the player owns, worn or not.
struct PetSuitCollection {
    /// 0 when the pet wears none.
    std::int32_t dressed_pet_suit{};
    std::int32_t suit_count{};
    std::vector<OwnedPetSuit> own_pet_suits;

    void fields(Wire& wire) {
        wire(dressed_pet_suit, suit_count);
        firstRows(wire, own_pet_suits, suit_count, MAX_PET_SUIT_COUNT);
    }
};

struct Packet_s2c_FishBuyBait {
    static constexpr MessageType MESSAGE = S2C_FISH_BUY_BAIT;
    FishResult result{};
    /// What the purchase spent.
    std::int32_t money_cost{}, gold_cost{};

    void fields(Wire& wire) { wire(result, money_cost, gold_cost); }
};

struct Packet_s2c_FishStart {
    static constexpr MessageType MESSAGE = S2C_FISH_START;
    FishResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// One catch, made with one bait.
struct Packet_s2c_FishEnd {
    static constexpr MessageType MESSAGE = S2C_FISH_END;
    FishResult result{};
    /// The item models of the fish caught and of the bait used.
    std::int32_t fish_id{}, bait_type{};
    /// 1 while the run goes on.
    std::int8_t iscontinue{};

    void fields(Wire& wire) { wire(result, fish_id, bait_type, iscontinue); }
};

struct Packet_s2c_FishStop {
    static constexpr MessageType MESSAGE = S2C_FISH_STOP;
    FishResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// The stocks of bait and of fish, which the client reads and lets go.
struct Packet_s2c_BaitInfo {
    static constexpr MessageType MESSAGE = S2C_FISH_INFO_BAIT;
    std::int16_t bait_count{};
    std::vector<FishStock> bait_info;

    void fields(Wire& wire) {
        wire(bait_count);
        firstRows(wire, bait_info, bait_count, MAX_FISH_BAIT_COUNT);
    }
};

struct Packet_s2c_FishInfo {
    static constexpr MessageType MESSAGE = S2C_FISH_INFO_FISH;
    std::int16_t fish_type_count{};
    std::vector<FishStock> fish_info;

    void fields(Wire& wire) {
        wire(fish_type_count);
        firstRows(wire, fish_info, fish_type_count, MAX_FISH_TYPE_COUNT);
    }
};

struct Packet_S2C_PetQueryInfoResult {
    static constexpr MessageType MESSAGE = S2C_PET_QUERY_INFO_RESULT;
    CombatPetInfo info;

    void fields(Wire& wire) { wire(info); }
};

/// The three gains that a feeding gave.
struct PetGains {
    std::int32_t pet_exp{}, skill_exp{}, halo_exp{};

    void fields(Wire& wire) { wire(pet_exp, skill_exp, halo_exp); }
    bool none() const { return pet_exp == 0 && skill_exp == 0 && halo_exp == 0; }
};

enum class PetFeedResult : std::int8_t { Ok = 0 };

struct Packet_S2C_PetFeedFishResult {
    static constexpr MessageType MESSAGE = S2C_PET_FEED_FISH_RESULT;
    PetFeedResult result{};
    std::int32_t pet_id{};
    /// The fish used up.
    std::int32_t fish_cost_count{};
    PetGains gains;

    void fields(Wire& wire) {
        wire(result);
        if (result != PetFeedResult::Ok) return;
        wire(pet_id, fish_cost_count, gains);
    }
};

struct Packet_S2C_PetAutoFeedFishResult {
    static constexpr MessageType MESSAGE = S2C_PET_AUTO_FEED_FISH_RESULT;
    PetFeedResult result{};
    /// The fish of each kind used up, one row per kind. A longer list keeps its first rows, but every row is read:
    /// the pet's fields follow the list, and read after the kept rows alone they would be taken from a fish's.
    std::vector<FishStock> fish_info;
    std::int32_t pet_id{};
    PetGains gains;

    void fields(Wire& wire) {
        wire(result);
        if (result != PetFeedResult::Ok) return;
        wire.list<std::int32_t>(fish_info, MAX_FEED_COUNT);
        wire(pet_id, gains);
    }
};

struct Packet_S2C_PetSuitInfoResult {
    static constexpr MessageType MESSAGE = S2C_PET_SUIT_INFO_RESULT;
    PetSuitCollection suits;

    void fields(Wire& wire) { wire(suits); }
};

enum class BuyPetSuitResult : std::int8_t {
    Ok = 0,
    NotOpen = 1,
    AlreadyOwned = 2,
    NotEnoughGold = 3,
    Limit = 4,
    Unknown = 5,
};

struct Packet_S2C_BuyPetSuitResult {
    static constexpr MessageType MESSAGE = S2C_BUY_PET_SUIT_RESULT;
    BuyPetSuitResult result{};
    /// The player's new gold total.
    double gold{};

    void fields(Wire& wire) {
        wire(result);
        if (result != BuyPetSuitResult::Ok) return;
        wire(gold);
    }
};

struct Packet_s2c_Fishing_SpeedUp_Result {
    static constexpr MessageType MESSAGE = S2C_FISHING_SPEEDUP_RESULT;
    FishResult result{};
    /// The gold spent; sent whatever the result.
    std::int32_t gold{};

    void fields(Wire& wire) { wire(result, gold); }
};

/// What the fishing that ran while the player was away still has to catch.
struct OfflineFishingResult {
    std::int32_t left_count{};

    void fields(Wire& wire) { wire(left_count); }
};

struct Packet_s2c_Fishing_Offline_Hangup {
    static constexpr MessageType MESSAGE = S2C_FISHING_OFFLINE_HANGUP;
    OfflineFishingResult offline;

    void fields(Wire& wire) { wire(offline); }
};

enum class ExchangeItemResult : std::int8_t { Ok = 0 };

struct Packet_s2c_exchange_item {
    static constexpr MessageType MESSAGE = S2C_RARE_TREASURE_EXCHANGE;
    ExchangeItemResult result{};
    /// The item model obtained.
    std::int32_t item_id{};

    void fields(Wire& wire) {
        wire(result);
        if (result != ExchangeItemResult::Ok) return;
        wire(item_id);
    }
};

/// Someone has obtained a rare treasure.
struct Packet_s2c_rare_treasure_broadcast {
    static constexpr MessageType MESSAGE = S2C_RARE_TREASURE_BROADCAST;
    std::string role_name;
    /// The role's inner-force level, which colours the name.
    std::int16_t if_lvl{};
    std::int32_t innerForceRound{};
    std::int32_t item_model_id{}, count{}, quality{};

    void fields(Wire& wire) {
        wire.text(role_name);
        wire(if_lvl, innerForceRound, item_model_id, count, quality);
    }
};

}  // namespace ink
