/*
 * Typed requests for the daily consume, exchange, rebate, accumulated charge and weapon suppress
 * events, plus one that asks after all of them together. Each type ties its body to a message
 * number through MESSAGE. The queries declare no body, so the number alone says what is asked; the
 * three requests that take something add a gift_id, laid out by fields().
 */
#pragma once

#include "game/protocol/protocol_base.h"

/// The events that the server lists by status. Their messages came late to the protocol and have no segment: each
/// reply's number is its request's number plus 2048.
namespace ink {

// By the rule above, the reply to 7834 is 9882. The number falls between the blocks that start at
// 7825 and 7865, so the charge event's numbers can grow from 7827 only as far as 7833.
inline constexpr MessageType C2S_ALL_CHECK_STATUS = 7834;

// The blocks of the events start at 7765, 7785, 7805, 7825 and 7865, and the numbers within a
// block are consecutive. They are literals, so a new one must be checked by hand against the rest.
inline constexpr MessageType C2S_DAILY_CONSUME_QUERY_INFOS = 7765;
inline constexpr MessageType C2S_DAILY_CONSUME_QUERY_CONSUME = 7766;
inline constexpr MessageType C2S_DAILY_CONSUME_GET_GIFT = 7767;
inline constexpr MessageType C2S_EXCHANGE_ACTIVITY_QUERY_INFOS = 7785;
inline constexpr MessageType C2S_EXCHANGE_ACTIVITY_QUERY_STATE = 7786;
inline constexpr MessageType C2S_EXCHANGE_ACTIVITY_EXCHANGE = 7787;
inline constexpr MessageType C2S_REBATE_QUERY_INFOS = 7805;
inline constexpr MessageType C2S_REBATE_QUERY_SELL_NUM = 7806;
inline constexpr MessageType C2S_ACCRE_CHARGE_QUERY_INFOS = 7825;
inline constexpr MessageType C2S_ACCRE_CHARGE_GET_GIFT = 7826;
inline constexpr MessageType C2S_ACCRE_CHARGE_QUERY = 7827;
inline constexpr MessageType C2S_GOD_WEAPON_SUPPRESS_QUERY_INFOS = 7865;
inline constexpr MessageType C2S_GOD_WEAPON_SUPPRESS_QUERY = 7866;

/// The claimable state of every event listed by status.
struct Packet_c2s_All_Check_Status {
    static constexpr MessageType MESSAGE = C2S_ALL_CHECK_STATUS;
};

struct Packet_c2s_Daily_Consume_Query_Consume {
    static constexpr MessageType MESSAGE = C2S_DAILY_CONSUME_QUERY_CONSUME;
};
struct Packet_c2s_Daily_Consume_Query_Infos {
    static constexpr MessageType MESSAGE = C2S_DAILY_CONSUME_QUERY_INFOS;
};
struct Packet_c2s_Daily_Consume_Get_Gift {
    // The bodies of the three gift requests are alike, so this number alone tells the server which
    // event gift_id belongs to.
    static constexpr MessageType MESSAGE = C2S_DAILY_CONSUME_GET_GIFT;
    std::int32_t gift_id{};

    void fields(Wire& wire) { wire(gift_id); }
};

// Despite its name, this sends the state query, 7786.
struct Packet_c2s_ExchangeActivity_Query_Reharge {
    static constexpr MessageType MESSAGE = C2S_EXCHANGE_ACTIVITY_QUERY_STATE;
};
struct Packet_c2s_ExChangeActivity_Query_Infos {
    static constexpr MessageType MESSAGE = C2S_EXCHANGE_ACTIVITY_QUERY_INFOS;
};
struct Packet_c2s_ExChangeActivity_Exchange {
    static constexpr MessageType MESSAGE = C2S_EXCHANGE_ACTIVITY_EXCHANGE;
    std::int32_t gift_id{};

    void fields(Wire& wire) { wire(gift_id); }
};

struct Packet_c2s_Rebate_Query_SellNum {
    static constexpr MessageType MESSAGE = C2S_REBATE_QUERY_SELL_NUM;
};
struct Packet_c2s_Rebate_Query_Infos {
    static constexpr MessageType MESSAGE = C2S_REBATE_QUERY_INFOS;
};

struct Packet_c2s_AccreCharege_Query {
    static constexpr MessageType MESSAGE = C2S_ACCRE_CHARGE_QUERY;
};
struct Packet_c2s_AccreCharege_Query_Infos {
    static constexpr MessageType MESSAGE = C2S_ACCRE_CHARGE_QUERY_INFOS;
};
struct Packet_c2s_AccreCharege_Get_Gift {
    static constexpr MessageType MESSAGE = C2S_ACCRE_CHARGE_GET_GIFT;
    std::int32_t gift_id{};

    void fields(Wire& wire) { wire(gift_id); }
};

struct Packet_c2s_GodWeaponSuppress_Query {
    static constexpr MessageType MESSAGE = C2S_GOD_WEAPON_SUPPRESS_QUERY;
};
struct Packet_c2s_GodWeaponSuppress_Query_Infos {
    static constexpr MessageType MESSAGE = C2S_GOD_WEAPON_SUPPRESS_QUERY_INFOS;
};

}  // namespace ink
