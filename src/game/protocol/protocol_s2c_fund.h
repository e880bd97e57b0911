#pragma once

#include <vector>

#include "game/protocol/protocol_c2s_fund.h"

namespace ink {

inline constexpr MessageType S2C_FUND_MAIN_INFOS = S2C_FUND_SEGMENT + 0;
inline constexpr MessageType S2C_FUND_BUY = S2C_FUND_SEGMENT + 1;
inline constexpr MessageType S2C_FUND_GET_REWARD = S2C_FUND_SEGMENT + 2;
inline constexpr MessageType S2C_FUND_CHECK_REWARD = S2C_FUND_SEGMENT + 3;

enum class FundDayStatus : std::int8_t { Due = 0, Taken = 1, NotYetDue = 2 };

/// One day of a fund's pay-out.
struct FundReward {
    /// The number shown on the day's line.
    std::int16_t day_id{};
    FundDayStatus status{};
    std::int32_t gold{}, money{};

    void fields(Wire& wire) { wire(day_id, status, gold, money); }
};

struct FundDayInfo {
    std::int32_t fund_id{};
    /// The price in gold.
    std::int32_t cost_gold{};
    /// The pay-out day reached.
    std::int16_t current_day_id{};
    /// The pay-out days, listed from 1; their count is the fund's number of days.
    std::vector<FundReward> dailyReward;

    int dayCount() const { return static_cast<int>(dailyReward.size()); }

    void fields(Wire& wire) {
        wire(fund_id, cost_gold, current_day_id);
        wire.list<std::int16_t>(dailyReward);
    }
};

struct Packet_s2c_Fund_Infos {
    static constexpr MessageType MESSAGE = S2C_FUND_MAIN_INFOS;
    /// The position of the bought fund, or 0.
    std::int8_t buy_fund_id{};
    /// A fund's position in the list, from 1, is its number on the screen and in the requests.
    std::vector<FundDayInfo> fund;

    void fields(Wire& wire) {
        wire(buy_fund_id);
        wire.list<std::int8_t>(fund);
    }
};

/// Failures run from 1 to 11, each with its own text.
enum class FundResult : std::int8_t { Done = 0 };

struct Packet_s2c_Fund_Buy {
    static constexpr MessageType MESSAGE = S2C_FUND_BUY;
    FundResult result{};
    /// Narrower than the request's.
    std::int8_t fund_id{};
    std::int32_t cost_gold{};

    void fields(Wire& wire) { wire(result, fund_id, cost_gold); }
};

struct Packet_s2c_Fund_GetReward {
    static constexpr MessageType MESSAGE = S2C_FUND_GET_REWARD;
    FundResult result{};
    std::int8_t fund_id{};
    std::int32_t gold{}, money{};

    void fields(Wire& wire) { wire(result, fund_id, gold, money); }
};

enum class FundRewardStatus : std::int8_t { NothingBought = 0, Taken = 1, Waiting = 2 };

struct Packet_s2c_Fund_CheckReward {
    static constexpr MessageType MESSAGE = S2C_FUND_CHECK_REWARD;
    FundRewardStatus reward_status{};

    void fields(Wire& wire) { wire(reward_status); }
};

}  // namespace ink
