/*
 * Lays out the server time, the role's money and gold, and the several forms in which rewards are
 * told. GetReward carries what is to be booked, while the notice and the second broadcast share
 * RewardNotice, which is only announced. Both forms put a bit mask before their values, so the
 * order of the arguments to maskedFields is the wire format itself. The first broadcast uses no
 * mask and sends a list of typed items instead.
 */
#pragma once

#include "game/protocol/MaskedFields.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_SERVER_TIME_RESULT = S2C_UTIL_SEGMENT + 0;
inline constexpr MessageType S2C_ROLE_STATUS_NTF = S2C_UTIL_SEGMENT + 1;
inline constexpr MessageType S2C_GET_REWARD = S2C_UTIL_SEGMENT + 2;
// Offset 3 is skipped, so the numbers do not simply count up; each constant keeps its own offset.
inline constexpr MessageType S2C_GET_REWARD_NTF = S2C_UTIL_SEGMENT + 4;
inline constexpr MessageType S2C_GET_REWARD_BROADCAST = S2C_UTIL_SEGMENT + 5;
inline constexpr MessageType S2C_GET_REWARD_BROADCAST_2 = S2C_UTIL_SEGMENT + 6;

struct Packet_S2C_ServerTimeResult {
    static constexpr MessageType MESSAGE = S2C_SERVER_TIME_RESULT;
    std::uint32_t server_time{};

    void fields(Wire& wire) { wire(server_time); }
};

struct Packet_S2C_RoleStatusNtf {
    static constexpr MessageType MESSAGE = S2C_ROLE_STATUS_NTF;
    double money{};
    std::int32_t gold{};

    void fields(Wire& wire) { wire(money, gold); }
};

// Type comes before count here, the reverse of RewardTypeItem, so the two cannot stand in for each
// other although both are a pair of 32-bit numbers.
struct CrystalGain {
    std::int32_t type{}, count{};

    void fields(Wire& wire) { wire(type, count); }
};

/// So many skill scrolls of one model.
struct ScrollStack {
    std::int32_t modelID{}, count{};

    void fields(Wire& wire) { wire(modelID, count); }
};

/// The five currencies and `foob` are new totals; the rest are gains.
struct Packet_S2C_GetReward {
    static constexpr MessageType MESSAGE = S2C_GET_REWARD;
    std::int16_t reward_type{};
    // Absent means that the bit was not set, which differs from a new total of 0: an absent total
    // must leave the role's value alone. The two lists are not optional, so one that was not sent
    // looks the same as an empty one.
    std::optional<double> money;
    std::optional<std::int32_t> gold, antecedents, prestige, xiuwei, exp, gangContris;
    CountedList<std::int32_t, CrystalGain> crystalList;
    std::optional<std::int32_t> scrollscore;
    CountedList<std::int32_t, ScrollStack> info;
    std::optional<std::int32_t> championScore, promotionScore, foob;

    void fields(Wire& wire) {
        wire(reward_type);
        // Bit n belongs to the n-th argument, from money at 0 to foob at 13. A mask of 513 (bits 0
        // and 9) therefore brings money and then scrollscore. UnusedBit holds the place of bit 8;
        // without it scrollscore and all after it would move down by one bit.
        maskedFields<std::int16_t>(wire, money, gold, antecedents, prestige, xiuwei, exp, gangContris, crystalList,
                                   UnusedBit{}, scrollscore, info, championScore, promotionScore, foob);
    }
};

struct RewardTypeItem {
    std::int32_t num{}, type{};

    void fields(Wire& wire) { wire(num, type); }
};

struct RewardEquipItem {
    std::int32_t num{}, id{}, quality{};

    void fields(Wire& wire) { wire(num, id, quality); }
};

/// Gains that are only announced, not booked.
struct RewardNotice {
    // Plain numbers, not optionals: for an announcement, a gain that was not sent is simply 0.
    std::int32_t money{}, gold{}, antecedents{}, prestige{}, xiuwei{}, exp{}, gangContris{};
    CountedList<std::int32_t, RewardTypeItem> crystals;
    CountedList<std::int32_t, RewardEquipItem> items;
    std::int32_t subSkillScore{};
    CountedList<std::int32_t, RewardTypeItem> skills;

    /// `further` are the fields of the bits from 11 on.
    template <typename... Further>
    void fieldsWith(Wire& wire, Further&... further) {
        // Bits 0 to 10 are taken here, which leaves 11 to 15 of the 16-bit mask for `further`.
        // Those fields must come in through this call, since one mask covers them all. Bit 8 is
        // the item list here, whereas GetReward has nothing there.
        maskedFields<std::uint16_t>(wire, money, gold, antecedents, prestige, xiuwei, exp, gangContris, crystals, items,
                                    subSkillScore, skills, further...);
    }
};

// Names only the sources that are told apart; other values still fit. 711 is too large for one
// byte, hence the 16 bits.
enum class RewardSource : std::int16_t { OpenedItem = 6, GoldEgg = 711 };

struct OpenedItem {
    RewardEquipItem item{};
    std::int32_t hero_id{};

    void fields(Wire& wire) { wire(item, hero_id); }
};

struct Packet_s2c_GetRewardNtf {
    static constexpr MessageType MESSAGE = S2C_GET_REWARD_NTF;
    RewardSource reward_type{};
    RewardNotice reward{};
    std::optional<std::int32_t> championScore, promotionScore;
    std::optional<OpenedItem> opened;

    void fields(Wire& wire) {
        wire(reward_type);
        // Puts championScore on bit 11 and promotionScore on bit 12.
        reward.fieldsWith(wire, championScore, promotionScore);
        // The opened item has no bit in the mask, so it comes after everything that the mask
        // covers and has to stay last.
        wire.trailing(opened);
    }
};

struct RewardWinner {
    std::string name;
    std::int16_t innerForceLevel{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(innerForceLevel, innerForceRound);
    }
};

struct CommonRewardItem {
    /// 0 to 5 are money, gold, antecedents, prestige, xiuwei and experience. Any other type is the item `id`.
    std::int8_t type{};
    std::int32_t count{}, id{}, quality{};

    // All four values are sent for each type. An entry of type 3 with count 50 is 50 prestige, and
    // its id and quality, though present, say nothing about it.
    void fields(Wire& wire) { wire(type, count, id, quality); }
};

struct Packet_s2c_GetRewardBroadcast {
    static constexpr MessageType MESSAGE = S2C_GET_REWARD_BROADCAST;
    RewardSource reward_type{};
    RewardWinner winner{};
    std::vector<CommonRewardItem> items;

    void fields(Wire& wire) {
        wire(reward_type, winner);
        wire.list<std::int16_t>(items);
    }
};

struct Packet_s2c_GetRewardBroadcast2 {
    static constexpr MessageType MESSAGE = S2C_GET_REWARD_BROADCAST_2;
    RewardSource reward_type{};
    RewardWinner winner{};
    RewardNotice reward{};

    void fields(Wire& wire) {
        wire(reward_type, winner);
        // Nothing is passed for the bits from 11 on, so this broadcast has no place for the
        // champion and promotion scores.
        reward.fieldsWith(wire);
    }
};

}  // namespace ink
