#pragma once

#include <string>
#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_base.h"

/// The replies of the events listed by status: their states, their contents as chunked JSON, and the claims of the
/// daily consumption, exchange and accumulated recharge events.
namespace ink {

/// The events that the events window knows by id. The table events 1 to 10 have no names: 1 is the seven-day event,
/// the others are common ones.
inline constexpr int SEVEN_DAY_ACTIVITY = 1;
inline constexpr int DAY_CONSUMPTION_ACTIVITY = 17;
inline constexpr int CHANGE_ACTIVITY = 18;
inline constexpr int DISCOUNT_CONSUMPTION = 19;
inline constexpr int GRAND_TOTAL_ACTIVITY = 21;
inline constexpr int GODWEAPONSUPPRESS_ID = 22;

inline constexpr MessageType STATUS_EVENT_REPLY_OFFSET = 2048;

inline constexpr MessageType S2C_ALL_CHECK_STATUS = 7834 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_DAILY_CONSUME_CONTENT = 7765 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_DAILY_CONSUME_QUERY_CONSUME = 7766 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_DAILY_CONSUME_GET_GIFT = 7767 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_EXCHANGE_ACTIVITY_CONTENT = 7785 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_EXCHANGE_ACTIVITY_QUERY_STATE = 7786 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_EXCHANGE_ACTIVITY_EXCHANGE = 7787 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_REBATE_CONTENT = 7805 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_REBATE_QUERY_SELL_NUM = 7806 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_ACCRE_CHARGE_CONTENT = 7825 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_ACCRE_CHARGE_GET_GIFT = 7826 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_ACCRE_CHARGE_QUERY = 7827 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_GOD_WEAPON_SUPPRESS_CONTENT = 7865 + STATUS_EVENT_REPLY_OFFSET;
inline constexpr MessageType S2C_GOD_WEAPON_SUPPRESS_QUERY = 7866 + STATUS_EVENT_REPLY_OFFSET;

/// One event listed by status.
struct EventStatusEntry {
    std::int32_t activity_id{};
    /// Stored and never shown.
    std::int32_t end_time{};
    /// 1 while the player has something to claim in it.
    std::int8_t state{};

    void fields(Wire& wire) { wire(activity_id, end_time, state); }
};

struct Packet_s2c_All_Check_Status {
    static constexpr MessageType MESSAGE = S2C_ALL_CHECK_STATUS;
    std::vector<EventStatusEntry> infos;

    void fields(Wire& wire) { wire.list<std::int32_t>(infos); }
};

/// A tier and its state: 0 not reached, 1 claimable, 2 claimed.
struct GiftState {
    std::int32_t id{};
    std::int32_t gift_state{};

    void fields(Wire& wire) { wire(id, gift_state); }
};

/// The daily consumption event's progress.
struct Packet_s2c_Daily_Consume_Query_Consume {
    static constexpr MessageType MESSAGE = S2C_DAILY_CONSUME_QUERY_CONSUME;
    std::int32_t consume_gold{};
    std::vector<GiftState> infos;

    void fields(Wire& wire) {
        wire(consume_gold);
        wire.list<std::int32_t>(infos);
    }
};

/// The exchange event's rows.
struct Packet_s2c_ExchangeActivity_Query_Reharge {
    static constexpr MessageType MESSAGE = S2C_EXCHANGE_ACTIVITY_QUERY_STATE;
    /// Carried, not used.
    std::int8_t result{};
    std::vector<GiftState> infos;

    void fields(Wire& wire) {
        wire(result);
        wire.list<std::int32_t>(infos);
    }
};

struct RebateSold {
    std::int32_t model_id{};
    std::int32_t selled{};

    void fields(Wire& wire) { wire(model_id, selled); }
};

/// How many of each discounted good are sold.
struct Packet_s2c_Rebate_Query_SellNum {
    static constexpr MessageType MESSAGE = S2C_REBATE_QUERY_SELL_NUM;
    std::vector<RebateSold> infos;

    void fields(Wire& wire) { wire.list<std::int32_t>(infos); }
};

struct AccumulatedGiftState {
    std::int32_t gift_id{};
    /// 0 not reached, 1 claimable, 2 claimed as often as it may be.
    std::int32_t state{};
    /// The claims made so far.
    std::int32_t number{};

    void fields(Wire& wire) { wire(gift_id, state, number); }
};

/// The accumulated recharge event's progress.
struct Packet_s2c_AccreCharege_Query {
    static constexpr MessageType MESSAGE = S2C_ACCRE_CHARGE_QUERY;
    std::int32_t recharge_gold{};
    std::vector<AccumulatedGiftState> infos;

    void fields(Wire& wire) {
        wire(recharge_gold);
        wire.list<std::int32_t>(infos);
    }
};

struct WeaponSuppressState {
    std::int32_t weapon_id{};
    std::int32_t suppress_count{};
    std::vector<GiftState> gifts;

    void fields(Wire& wire) {
        wire(weapon_id, suppress_count);
        wire.list<std::int32_t>(gifts);
    }
};

/// The god-weapon suppression event's weapons.
struct Packet_s2c_GodWeaponSuppress_Query {
    static constexpr MessageType MESSAGE = S2C_GOD_WEAPON_SUPPRESS_QUERY;
    std::vector<WeaponSuppressState> infos;

    void fields(Wire& wire) { wire.list<std::int32_t>(infos); }
};

/// An event's content: one JSON object, cut into chunks anywhere. One record for the five events, but each joined apart
/// by its own reply type: a buffer shared by the five would mix two contents whose chunks cross, as when a page is
/// left for another while its content still arrives.
template <MessageType Number>
struct EventContentReply {
    static constexpr MessageType MESSAGE = Number;
    static constexpr Chunking CHUNKING = Chunking::Joined;
    std::string json;

    void fields(Wire& wire) { wire.restText(json); }
};

using Packet_s2c_Daily_Consume_Content = EventContentReply<S2C_DAILY_CONSUME_CONTENT>;
using Packet_s2c_ExChangeActivity_Content = EventContentReply<S2C_EXCHANGE_ACTIVITY_CONTENT>;
using Packet_s2c_Rebate_Content = EventContentReply<S2C_REBATE_CONTENT>;
using Packet_s2c_AccreCharege_Content = EventContentReply<S2C_ACCRE_CHARGE_CONTENT>;
using Packet_s2c_GodWeaponSuppress_Content = EventContentReply<S2C_GOD_WEAPON_SUPPRESS_CONTENT>;

/// Success is 0; each claim tells its refusals apart in its own way.
enum class DailyConsumeClaimResult : std::int8_t { Claimed = 0 };
enum class ExchangeResult : std::int8_t { Exchanged = 0 };
enum class AccumulatedClaimResult : std::int8_t { Claimed = 0 };

struct Packet_s2c_Daily_Consume_Get_Gift {
    static constexpr MessageType MESSAGE = S2C_DAILY_CONSUME_GET_GIFT;
    DailyConsumeClaimResult result{};
    std::int32_t gift_id{};

    void fields(Wire& wire) { wire(result, gift_id); }
};

struct Packet_s2c_ExChangeActivity_Get_Gift {
    static constexpr MessageType MESSAGE = S2C_EXCHANGE_ACTIVITY_EXCHANGE;
    ExchangeResult result{};
    std::int32_t gift_id{};

    void fields(Wire& wire) { wire(result, gift_id); }
};

struct Packet_s2c_AccreCharege_Get_Gift {
    static constexpr MessageType MESSAGE = S2C_ACCRE_CHARGE_GET_GIFT;
    AccumulatedClaimResult result{};
    std::int32_t gift_id{};

    void fields(Wire& wire) { wire(result, gift_id); }
};

}  // namespace ink
