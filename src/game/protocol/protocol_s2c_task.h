#pragma once

#include "game/protocol/RewardEntries.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_GET_CURRENT_TASK_RESULT = S2C_TASK_SEGMENT + 0;
inline constexpr MessageType S2C_GET_REWARD_RESULT = S2C_TASK_SEGMENT + 1;
inline constexpr MessageType S2C_TASK_COUNTER_NTF = S2C_TASK_SEGMENT + 2;
inline constexpr MessageType S2C_GET_FIRST_UNREWARD_RESULT = S2C_TASK_SEGMENT + 3;

enum class TaskStatus : std::int8_t { NotAccepted = -1, Running = 0, Finished = 1 };

struct Packet_S2C_TaskCurrentResult {
    static constexpr MessageType MESSAGE = S2C_GET_CURRENT_TASK_RESULT;
    /// Chapter 0: the role has no quest yet.
    std::int16_t chapter_id{}, task_id{};
    /// For a running fight task, the kill count instead.
    std::int8_t task_step{};
    TaskStatus task_status{};

    void fields(Wire& wire) { wire(chapter_id, task_id, task_step, task_status); }
};

struct Packet_S2C_GetRewardResult {
    static constexpr MessageType MESSAGE = S2C_GET_REWARD_RESULT;
    static constexpr std::size_t MAX_ITEM_COUNT = 10;
    std::int32_t money{}, antecedent{}, xiuwei{};
    std::vector<HeroExpGain> hero;
    /// Only for show: the items come in the bag's own messages.
    std::vector<WonItem> item;

    void fields(Wire& wire) {
        wire(money, antecedent, xiuwei);
        wire.list<std::int8_t>(hero, MAX_ARRAY_MEMBER_COUNT);
        wire.lastList<std::uint8_t>(item, MAX_ITEM_COUNT);
    }
};

struct Packet_S2C_TaskCounterNtf {
    static constexpr MessageType MESSAGE = S2C_TASK_COUNTER_NTF;
    std::int32_t npc_id{};
    std::int16_t count{};

    void fields(Wire& wire) { wire(npc_id, count); }
};

/// The client has no use for it.
struct Packet_S2C_GetFirstUnrewardResult {
    static constexpr MessageType MESSAGE = S2C_GET_FIRST_UNREWARD_RESULT;
    std::int16_t chapter_id{};

    void fields(Wire& wire) { wire(chapter_id); }
};

}  // namespace ink
