#pragma once

#include <vector>

#include "game/protocol/ArenaRecords.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_LOGIN_ARENA_RESULT = S2C_ARENA_SEGMENT + 0;
inline constexpr MessageType S2C_ARENA_PK_RESULT = S2C_ARENA_SEGMENT + 1;
inline constexpr MessageType S2C_ARENA_PK_RESULT_NTF = S2C_ARENA_SEGMENT + 2;
inline constexpr MessageType S2C_RECEIVE_RANK_REWARD_RESULT = S2C_ARENA_SEGMENT + 3;
inline constexpr MessageType S2C_ARENA_RANK_REWARD_REV_NTF = S2C_ARENA_SEGMENT + 4;
inline constexpr MessageType S2C_ARENA_RANK_REWARD_FORCE_REV_NTF = S2C_ARENA_SEGMENT + 5;
inline constexpr MessageType S2C_BUY_CHALLENGE_COUNT_RESULT = S2C_ARENA_SEGMENT + 7;
inline constexpr MessageType S2C_ARENA_EXCHANGE_PRESTIGE = S2C_ARENA_SEGMENT + 8;
inline constexpr MessageType S2C_QUERY_EPNUMBER = S2C_ARENA_SEGMENT + 9;

/// The challenges that every day brings; the rest of `max_pk_count` was bought.
inline constexpr int FREE_CHALLENGES = 10;

/// In the fights' `result`: the attacker won. Any other value is a loss for him.
inline constexpr std::int8_t ATTACKER_WON = 2;

/// The arena as it stands when it opens.
struct ArenaInfo {
    std::int32_t ranking{}, tail_ranking{}, win_count{};
    /// Not 0: a daily reward waits.
    std::int8_t day_reward_state{};
    /// That reward's prestige, not the player's total.
    std::int32_t prestige{};
    /// 10 and those bought today.
    std::int8_t max_pk_count{};
    std::int8_t pk_count{}, kill_count{};
    std::vector<ArenaPKReport> report_list;
    /// The ladder, in the order shown.
    std::vector<ArenaPKObject> receiver_list;
    std::vector<ArenaFirstReport> first_report_list;

    void fields(Wire& wire) {
        wire(ranking, tail_ranking, win_count, day_reward_state, prestige, max_pk_count, pk_count, kill_count);
        // Records beyond a cap are read past and dropped: the lists that follow start where they were sent, not inside
        // a record that was not kept.
        wire.list<std::int8_t>(report_list, AREAN_MAX_REPORT_COUNT);
        wire.list<std::int8_t>(receiver_list, AREAN_MAX_RECEIVER_COUNT);
        // The state ends its reply, so its last list is read no further than it keeps.
        wire.lastList<std::int8_t>(first_report_list, AREAN_MAX_FIRST_REPORT_COUNT);
    }
};

struct Packet_S2C_LoginArenaResult {
    static constexpr MessageType MESSAGE = S2C_LOGIN_ARENA_RESULT;
    ArenaInfo info;

    void fields(Wire& wire) { wire(info); }
};

enum class ArenaPKResult : std::int8_t { Fought = 0, CoolingDown = 1, CannotChallenge = 2 };

/// Every field travels, whatever the result.
struct Packet_S2C_ArenaPKResult {
    static constexpr MessageType MESSAGE = S2C_ARENA_PK_RESULT;
    ArenaPKResult op_result{};
    std::int32_t cd_id{};
    std::int8_t state{};
    std::int32_t cd_time{};
    /// The opponent's ranking.
    std::int32_t pk_position{};
    std::int8_t result{};
    ReportID report_id{};
    /// Gained by this fight.
    std::int32_t prestige{};
    std::int64_t target_id{};
    std::string target_name;
    /// Empty: the ladder stays as shown.
    std::vector<ArenaPKObject> receiver_list;

    void fields(Wire& wire) {
        wire(op_result, cd_id, state, cd_time, pk_position, result, report_id, prestige, target_id);
        wire.text<std::int8_t>(target_name);
        wire.lastList<std::int8_t>(receiver_list, AREAN_MAX_RECEIVER_COUNT);
    }
};

/// Someone challenged the player.
struct Packet_S2C_ArenaPKResultNtf {
    static constexpr MessageType MESSAGE = S2C_ARENA_PK_RESULT_NTF;
    /// The attacker's ranking before the fight.
    std::int32_t pk_position{};
    std::int8_t result{};
    /// A plain 64-bit integer here, the same bytes as the report id of the player's own fight.
    ReportID report_id{};
    std::int64_t target_id{};
    std::string target_name;
    std::vector<ArenaPKObject> receiver_list;

    void fields(Wire& wire) {
        wire(pk_position, result, report_id, target_id);
        wire.text<std::int8_t>(target_name);
        wire.lastList<std::int8_t>(receiver_list, AREAN_MAX_RECEIVER_COUNT);
    }
};

enum class ArenaRewardResult : std::int8_t { Claimed = 0, Failed = 1 };

struct Packet_S2C_ReceiveRankingRewardResult {
    static constexpr MessageType MESSAGE = S2C_RECEIVE_RANK_REWARD_RESULT;
    ArenaRewardResult result{};
    /// Gained.
    std::int32_t prestige{};

    void fields(Wire& wire) { wire(result, prestige); }
};

/// A daily reward can be claimed.
struct Packet_S2C_ArenaRankRewardRevNtf {
    static constexpr MessageType MESSAGE = S2C_ARENA_RANK_REWARD_REV_NTF;
    std::int32_t prestige{};

    void fields(Wire& wire) { wire(prestige); }
};

/// The server has granted the waiting reward itself.
struct Packet_S2C_ArenaRankRewardForceRevNtf {
    static constexpr MessageType MESSAGE = S2C_ARENA_RANK_REWARD_FORCE_REV_NTF;
    /// The new total.
    std::int32_t prestige{};

    void fields(Wire& wire) { wire(prestige); }
};

enum class ArenaBuyResult : std::int8_t { Bought = 0, Failed = 1 };

struct Packet_S2C_BuyChallengeCountResult {
    static constexpr MessageType MESSAGE = S2C_BUY_CHALLENGE_COUNT_RESULT;
    ArenaBuyResult result{};
    /// The new total.
    double gold{};

    void fields(Wire& wire) { wire(result, gold); }
};

enum class PrestigeExchangeResult : std::int8_t { Exchanged = 0, Failed = 1 };

struct Packet_S2C_ExchangePrestige {
    static constexpr MessageType MESSAGE = S2C_ARENA_EXCHANGE_PRESTIGE;
    PrestigeExchangeResult result{};
    /// The new total.
    std::int32_t prestige{};
    std::int32_t model_id{};
    /// Exchanges of that item left today.
    std::int32_t number{};

    void fields(Wire& wire) { wire(result, prestige, model_id, number); }
};

struct ExchangesLeft {
    std::int32_t model_id{}, number{};

    void fields(Wire& wire) { wire(model_id, number); }
    bool operator==(const ExchangesLeft&) const = default;
};

struct Packet_S2C_Query_EPNumber {
    static constexpr MessageType MESSAGE = S2C_QUERY_EPNUMBER;
    std::vector<ExchangesLeft> left;

    void fields(Wire& wire) { wire.list<std::int32_t>(left); }
};

}  // namespace ink
