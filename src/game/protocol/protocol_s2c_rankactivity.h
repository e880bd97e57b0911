#pragma once

#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_RANK_ACTIVITY_SEGMENT = S_2_C_BASE + 7500;
inline constexpr MessageType S2C_RANK_ACTIVITY_QUERY_INFOS = S2C_RANK_ACTIVITY_SEGMENT + 0;
inline constexpr MessageType S2C_RANK_ACTIVITY_QUERY_RANK = S2C_RANK_ACTIVITY_SEGMENT + 1;
inline constexpr MessageType S2C_RANK_ACTIVITY_GET_REWARD = S2C_RANK_ACTIVITY_SEGMENT + 2;
inline constexpr MessageType S2C_RANK_ACTIVITY_CHECK_REWARD = S2C_RANK_ACTIVITY_SEGMENT + 3;

/// What each day of the activity ranks; day d ranks type d.
enum RankActivityType : std::int8_t {
    RANK_LVL = 1,
    RANK_INNERFORCE = 2,
    RANK_CULTURE = 3,
    RANK_PET = 4,
    RANK_XINFA = 5,
    RANK_MERIDIAN = 6,
    RANK_HERO = 7,
};

/// A ranked player: the common fields, then those of the day's type. A type that is not listed adds none.
struct RankActivityPlayer {
    std::int16_t rank{};
    std::string playerName;
    std::int32_t heroID{};
    std::int16_t innerRound{};
    std::int32_t innerLvl{};
    std::int32_t lvl{}, exp{};
    std::int32_t innerExp{};
    std::int32_t culture_exp{};
    std::int32_t pet_lvl{}, pet_exp{};
    std::int32_t max_xinfa_id{}, xinfa_lvl{}, xiuwei{};
    std::int32_t ant{};
    std::int32_t red_hero_num{}, orange_hero_num{}, purple_hero_num{};
    std::int64_t purple_hero_time{};

    void fields(Wire& wire, std::int8_t type) {
        wire(rank);
        wire.text(playerName);
        wire(heroID, innerRound, innerLvl);
        switch (type) {
            case RANK_LVL: wire(lvl, exp); break;
            case RANK_INNERFORCE: wire(innerExp); break;
            case RANK_CULTURE: wire(culture_exp); break;
            case RANK_PET: wire(pet_lvl, pet_exp); break;
            case RANK_XINFA: wire(max_xinfa_id, xinfa_lvl, xiuwei); break;
            case RANK_MERIDIAN: wire(ant); break;
            case RANK_HERO: wire(red_hero_num, orange_hero_num, purple_hero_num, purple_hero_time); break;
            default: break;
        }
    }
};

/// One day: its type and its players in the order sent.
struct RankActivityDayInfo {
    /// The client goes by `type`, never by this.
    std::int8_t day_id{};
    std::int8_t type{};
    std::vector<RankActivityPlayer> rankPlayers;

    void fields(Wire& wire) {
        wire(day_id, type);
        wire.list<std::int16_t>(rankPlayers, Wire::UNBOUNDED,
                                [&](RankActivityPlayer& player) { player.fields(wire, type); });
    }
};

struct Packet_s2c_RankActivity_Query_Infos {
    static constexpr MessageType MESSAGE = S2C_RANK_ACTIVITY_QUERY_INFOS;
    /// From 1; above the number of days once every day is over.
    std::int8_t cur_day{};
    /// The start of day 1, in seconds since 1970.
    std::int32_t start{};
    std::int32_t dateEnd{};
    std::vector<RankActivityDayInfo> days;

    void fields(Wire& wire) {
        const std::size_t dayCount = wire.count<std::int8_t>(days);
        wire(cur_day, start, dateEnd);
        wire.rows(days, dayCount);
    }
};

struct RankRewardStatus {
    /// The player's own place that day; 0 when not placed.
    std::int16_t ranks{};
    /// 0 while the reward is not claimed.
    std::int8_t status{};

    void fields(Wire& wire) { wire(ranks, status); }
};

struct Packet_s2c_RankActivity_CheckReward {
    static constexpr MessageType MESSAGE = S2C_RANK_ACTIVITY_CHECK_REWARD;
    std::int8_t result{};
    /// Day 1 first.
    std::vector<RankRewardStatus> rewardStats;

    void fields(Wire& wire) {
        wire(result);
        wire.list<std::int16_t>(rewardStats);
    }
};

/// One day's whole ranking, which comes in chunks.
struct Packet_s2c_RankActivity_QueryRank {
    static constexpr MessageType MESSAGE = S2C_RANK_ACTIVITY_QUERY_RANK;
    static constexpr Chunking CHUNKING = Chunking::Joined;
    std::int8_t result{};
    std::int8_t day_id{};
    RankActivityDayInfo info;

    void fields(Wire& wire) { wire(result, day_id, info); }
};

enum class RankActivityClaimResult : std::int8_t { Claimed = 0, Refused = 1 };

struct Packet_s2c_RankActivity_GetReward {
    static constexpr MessageType MESSAGE = S2C_RANK_ACTIVITY_GET_REWARD;
    RankActivityClaimResult result{};
    std::int8_t day_id{};
    /// The day's new claim status.
    std::int8_t rank_type{};

    void fields(Wire& wire) { wire(result, day_id, rank_type); }
};

}  // namespace ink
