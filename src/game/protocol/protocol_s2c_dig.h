#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_DIG_QUERY_RESULT = S2C_DIG_SEGMENT + 0;
inline constexpr MessageType S2C_DIG_GENERATE_RESULT = S2C_DIG_SEGMENT + 1;
inline constexpr MessageType S2C_DIG_RECEIVE_RESULT = S2C_DIG_SEGMENT + 2;
inline constexpr MessageType S2C_DIG_NORMAL_GROW_RESULT = S2C_DIG_SEGMENT + 3;
/// Answers a request that the client never sends; nothing reads it, and it is dropped.
inline constexpr MessageType S2C_DIG_ADV_GROW_RESULT = S2C_DIG_SEGMENT + 4;
inline constexpr MessageType S2C_DIG_ITEM_GROW_RESULT = S2C_DIG_SEGMENT + 5;

/// Shared by every digging reply. None has a text: a refusal shows nothing.
enum class DigResult : std::int8_t {
    Ok = 0,
    DIG_ERROR_NOT_EXIST_ITEM = 2,
    DIG_ERROR_IN_FCM = 3,
    DIG_ERROR_NO_ENOUGH_LEVEL = 4,
    DIG_ERROR_NO_ENOUGH_TASK = 5,
    DIG_ERROR_NO_ENOUGH_MONEY = 6,
    DIG_ERROR_NO_ENOUGH_GOLD = 7,
    DIG_ERROR_EXCEED_RECEIVE_LIMIT = 8,
    DIG_ERROR_ADD_ITEM = 9,
    DIG_ERROR_NO_ENOUGH_VIP = 10,
    DIG_ERROR_NORMAL_GROW_LIMIT = 11,
    DIG_ERROR_GROW_TOP_LEVEL = 12,
    DIG_ERROR_EXIST_ITEM = 13,
};

/// The crystal being dug, if any, and the pick-ups so far. A refusal means that there is no crystal.
struct Packet_S2C_DigQueryResult {
    static constexpr MessageType MESSAGE = S2C_DIG_QUERY_RESULT;
    DigResult cResult{};
    /// Sent whatever the result.
    std::int32_t iObtainCount{};
    /// The crystal's item model, which names its level.
    std::int32_t iItemId{};
    // Value before level here, unlike the other replies.
    std::int32_t iCurValue{}, iBegLvl{}, iCurLvl{};

    void fields(Wire& wire) {
        wire(cResult, iObtainCount);
        if (cResult != DigResult::Ok) return;
        wire(iItemId, iCurValue, iBegLvl, iCurLvl);
    }
};

struct Packet_S2C_DigGenerateResult {
    static constexpr MessageType MESSAGE = S2C_DIG_GENERATE_RESULT;
    DigResult cResult{};
    std::int32_t iItemId{}, iCurLvl{}, iCurValue{};
    /// The money left after paying.
    double fMoney{};

    void fields(Wire& wire) {
        wire(cResult);
        if (cResult != DigResult::Ok) return;
        wire(iItemId, iCurLvl, iCurValue, fMoney);
    }
};

struct Packet_S2C_DigReceiveResult {
    static constexpr MessageType MESSAGE = S2C_DIG_RECEIVE_RESULT;
    DigResult cResult{};
    std::int32_t iItemId{};

    void fields(Wire& wire) {
        wire(cResult);
        if (cResult != DigResult::Ok) return;
        wire(iItemId);
    }
};

struct Packet_S2C_DigNormalGrowResult {
    static constexpr MessageType MESSAGE = S2C_DIG_NORMAL_GROW_RESULT;
    DigResult cResult{};
    std::int32_t iItemId{}, iCurLvl{}, iCurValue{};
    /// The gold left after paying.
    double fGold{};

    void fields(Wire& wire) {
        wire(cResult);
        if (cResult != DigResult::Ok) return;
        wire(iItemId, iCurLvl, iCurValue, fGold);
    }
};

struct Packet_S2C_DigItemGrowResult {
    static constexpr MessageType MESSAGE = S2C_DIG_ITEM_GROW_RESULT;
    DigResult cResult{};
    std::int32_t iItemId{}, iCurLvl{}, iCurValue{};
    /// The stack that lost one item.
    std::int64_t iUseItemId{};

    void fields(Wire& wire) {
        wire(cResult);
        if (cResult != DigResult::Ok) return;
        wire(iItemId, iCurLvl, iCurValue, iUseItemId);
    }
};

}  // namespace ink
