#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_RECHARGE_STATUS_NTF = S2C_RECHARGE_SEGMENT + 0;
inline constexpr MessageType S2C_RECHARGE_PICK_REWARD_RESULT = S2C_RECHARGE_SEGMENT + 1;
inline constexpr MessageType S2C_RECHARGE_ACCOUNT_INFO_NTF = S2C_RECHARGE_SEGMENT + 2;
inline constexpr MessageType S2C_RECHARGE_REWARD_NTF = S2C_RECHARGE_SEGMENT + 3;
/// The answer to the payment event's query; it has no name of its own among the replies.
inline constexpr MessageType S2C_QUERY_PAYMENT_ACTIVITY_INFO = 8412;

/// The stages of the first-recharge gift: 0 and 1 are open, 2 and above are done.
inline constexpr int FIRST_RECHARGE_FIRST_STAGE = 0;
inline constexpr int FIRST_RECHARGE_SECOND_STAGE = 1;

/// The first-recharge stage that is open now.
struct Packet_S2C_RechargeStatusNtf {
    static constexpr MessageType MESSAGE = S2C_RECHARGE_STATUS_NTF;
    std::int8_t status{};

    void fields(Wire& wire) { wire(status); }
};

enum class FirstRechargeTakeResult : std::int8_t { Taken = 0, Refused = 1 };

struct Packet_S2C_RechargePickRewardResult {
    static constexpr MessageType MESSAGE = S2C_RECHARGE_PICK_REWARD_RESULT;
    FirstRechargeTakeResult result{};
    /// Carried, and read by nothing.
    std::int16_t times{};

    void fields(Wire& wire) { wire(result, times); }
};

/// What a recharge changed: the new totals, the sum paid so far and the VIP level that it reaches.
struct Packet_S2C_RechargeAccountInfoNtf {
    static constexpr MessageType MESSAGE = S2C_RECHARGE_ACCOUNT_INFO_NTF;
    std::int32_t gold{};
    /// The gold paid in all, against which the VIP levels are reached.
    std::int32_t cash{};
    double money{};
    std::int16_t vip_lvl{};

    void fields(Wire& wire) { wire(gold, cash, money, vip_lvl); }
};

/// Another player has taken a first-recharge gift.
struct Packet_S2C_RechargeRewardNtf {
    static constexpr MessageType MESSAGE = S2C_RECHARGE_REWARD_NTF;
    std::string name;
    std::int16_t if_lvl{};
    std::int32_t innerForceRound{};
    /// The stage reached: 0 the first recharge, 1 the second.
    std::int16_t times{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(if_lvl, innerForceRound, times);
    }
};

/// The bonus of each recharge package while a payment event runs, as JSON text in chunks.
struct Packet_S2C_QueryPaymentActivityINfo {
    static constexpr MessageType MESSAGE = S2C_QUERY_PAYMENT_ACTIVITY_INFO;
    static constexpr Chunking CHUNKING = Chunking::Joined;
    std::string json;

    void fields(Wire& wire) { wire.restText(json); }
};

}  // namespace ink
