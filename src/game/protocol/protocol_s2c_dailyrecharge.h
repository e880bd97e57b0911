#pragma once

#include <vector>

#include "game/protocol/protocol_c2s_dailyrecharge.h"

namespace ink {

inline constexpr MessageType S2C_DAILY_RECHARGE_INFOS = S_2_C_BASE + 7600;
inline constexpr MessageType S2C_DAILY_RECHARGE_GET_REWARD = S_2_C_BASE + 7601;
inline constexpr MessageType S2C_DAILY_RECHARGE_WATER = S_2_C_BASE + 7602;
inline constexpr MessageType S2C_DAILY_RECHARGE_GET_TREE_REWARD = S_2_C_BASE + 7603;

/// The whole state of the daily recharge and its money tree. Rewards are ids of the daily recharge table's rows.
struct Packet_s2c_DailyRecharge_Infos {
    static constexpr MessageType MESSAGE = S2C_DAILY_RECHARGE_INFOS;
    /// Seconds until today's reward is renewed.
    std::int32_t rewardCD{};
    /// Seconds until the tree is ripe; 0 or less when it is.
    std::int32_t treeCD{};
    /// Non-zero once the player has recharged today, and once today's reward is taken.
    std::int8_t has_charge{}, has_reward{};
    std::int8_t treeLvl{};
    /// Waterings left.
    std::int32_t waterCnt{};
    std::vector<std::int8_t> rewards;
    std::vector<std::int8_t> tree_rewards;

    void fields(Wire& wire) {
        wire(rewardCD, treeCD, has_charge, has_reward, treeLvl, waterCnt);
        wire.list<std::int8_t>(rewards);
        wire.list<std::int8_t>(tree_rewards);
    }
};

enum class DailyRechargeResult : std::int8_t { Done = 0 };

struct Packet_s2c_DailyRecharge_GetReward {
    static constexpr MessageType MESSAGE = S2C_DAILY_RECHARGE_GET_REWARD;
    DailyRechargeResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_DailyRecharge_Water {
    static constexpr MessageType MESSAGE = S2C_DAILY_RECHARGE_WATER;
    DailyRechargeResult result{};
    /// Seconds until the tree is ripe, after this watering.
    std::int32_t treeCD{};
    /// What this watering drew; not shown.
    std::int8_t rewardID{};

    void fields(Wire& wire) { wire(result, treeCD, rewardID); }
};

struct Packet_s2c_DailyRecharge_GetTreeReward {
    static constexpr MessageType MESSAGE = S2C_DAILY_RECHARGE_GET_TREE_REWARD;
    DailyRechargeResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
