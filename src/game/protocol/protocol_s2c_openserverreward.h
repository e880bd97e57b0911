#pragma once

#include <algorithm>
#include <vector>

#include "game/protocol/protocol_c2s_openserverreward.h"

namespace ink {

inline constexpr MessageType S2C_OPENSERVERREWARD_MAIN_INFOS = S2C_OPENSERVERREWARD_SEGMENT + 0;
inline constexpr MessageType S2C_OPENSERVERREWARD_START = S2C_OPENSERVERREWARD_SEGMENT + 1;

/// What a reward of the lottery is: a currency or score, or from 6 on an item.
enum class LotteryPrize : std::int8_t {
    Money = 0,
    Gold = 1,
    Antecedent = 2,
    Prestige = 3,
    Xiuwei = 4,
    Exp = 5,
    Item = 6
};

struct OpenServerReward {
    std::int16_t reward_id{};
    LotteryPrize type{};
    std::int32_t count{};
    /// The item's model.
    std::int32_t id{};
    std::int32_t quality{};
    /// 0 while it is in the pool, 1 once won.
    std::int8_t status{};

    bool isItem() const { return type >= LotteryPrize::Item; }
    bool isWon() const { return status == 1; }
    void fields(Wire& wire) { wire(reward_id, type, count, id, quality, status); }
};

struct OpenServerRewardInfos {
    std::int32_t cost_gold{};
    /// Not shown: the activity's status counts down.
    std::int32_t left_time{};
    /// By `reward_id`, smallest first.
    std::vector<OpenServerReward> reward;

    void fields(Wire& wire) {
        wire(cost_gold, left_time);
        wire.list<std::int16_t>(reward);
        if (wire.reading()) std::ranges::stable_sort(reward, {}, &OpenServerReward::reward_id);
    }
};

struct Packet_s2c_OpenServerReward_Infos {
    static constexpr MessageType MESSAGE = S2C_OPENSERVERREWARD_MAIN_INFOS;
    OpenServerRewardInfos infos;

    void fields(Wire& wire) { wire(infos); }
};

enum class OpenServerDrawResult : std::int8_t { Won = 0 };

struct Packet_s2c_OpenServerReward_Start {
    static constexpr MessageType MESSAGE = S2C_OPENSERVERREWARD_START;
    OpenServerDrawResult result{};
    std::int16_t reward_id{};

    void fields(Wire& wire) { wire(result, reward_id); }
};

}  // namespace ink
