#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/EstateRecords.h"
#include "game/protocol/protocol_c2s_estate_hall.h"

namespace ink {

// The hall's draw of money, its guests and the players whose guest the player is, the raise of its level, and the
// estate's log of events.

inline constexpr MessageType S2C_GET_ESTATE_REWARD_RESULT = S2C_ESTATE_SEGMENT + 2;
inline constexpr MessageType S2C_GET_ESTATE_EVENT_RESULT = S2C_ESTATE_SEGMENT + 17;
inline constexpr MessageType S2C_GET_HALL_INFO_RESULT = S2C_ESTATE_SEGMENT + 23;
inline constexpr MessageType S2C_VISITOR_INFO_NTF = S2C_ESTATE_SEGMENT + 27;
inline constexpr MessageType S2C_REWARD_CHANGE_NTF = S2C_ESTATE_SEGMENT + 29;
inline constexpr MessageType S2C_ESTATE_HALL_UPDATE_BY_MONEY = S2C_ESTATE_SEGMENT + 43;
inline constexpr MessageType S2C_ESTATE_HALL_UPDATE_BY_GOLD = S2C_ESTATE_SEGMENT + 44;

/// A draw of money. Every field comes whatever the result.
struct Packet_S2C_GetEstateRewardResult {
    static constexpr MessageType MESSAGE = S2C_GET_ESTATE_REWARD_RESULT;
    EstateResult result{};
    std::int32_t reward_money{};
    /// 0 for a free draw.
    std::int32_t cost_gold{};
    std::int16_t leftFreeCount{};
    /// Not used.
    std::int32_t timing{};
    /// The cooldown that the draw starts.
    std::int32_t cd_id{};
    std::int8_t state{};
    std::int32_t cd_time{};

    void fields(Wire& wire) { wire(result, reward_money, cost_gold, leftFreeCount, timing, cd_id, state, cd_time); }
};

struct Packet_S2C_GetHallInfoResult {
    static constexpr MessageType MESSAGE = S2C_GET_HALL_INFO_RESULT;
    std::int32_t reward_money{};
    std::int16_t leftFreeCount{};
    std::int16_t rewardGoldTimes{};

    void fields(Wire& wire) { wire(reward_money, leftFreeCount, rewardGoldTimes); }
};

/// What a draw gives has changed.
struct Packet_S2C_RewardChangeNtf {
    static constexpr MessageType MESSAGE = S2C_REWARD_CHANGE_NTF;
    std::int32_t reward_money{};

    void fields(Wire& wire) { wire(reward_money); }
};

/// A guest of the player's hall, or a player in whose hall the player is a guest.
struct HallRelation {
    std::int64_t roleId{};
    std::int32_t hero_model_id{};
    GuestPost position_type{};
    std::string name;

    void fields(Wire& wire) {
        wire(roleId, hero_model_id, position_type);
        roleName(wire, name);
    }
};

/// The guests and the masters, each list whole.
struct Packet_S2C_VisitorInfoNtf {
    static constexpr MessageType MESSAGE = S2C_VISITOR_INFO_NTF;
    std::vector<HallRelation> visitors, masters;

    void fields(Wire& wire) {
        wire.list<std::uint8_t>(visitors);
        wire.list<std::uint8_t>(masters);
    }
};

struct Packet_s2c_EstateHallUpdateByMoney {
    static constexpr MessageType MESSAGE = S2C_ESTATE_HALL_UPDATE_BY_MONEY;
    EstateResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// The raise of the hall for gold, which the server refuses only for want of gold.
struct Packet_s2c_EstateHallUpdateByGold {
    static constexpr MessageType MESSAGE = S2C_ESTATE_HALL_UPDATE_BY_GOLD;
    EstateResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// One entry of the estate's log.
struct EstateEvent {
    /// Seconds since 1970, UTC.
    std::int32_t eventTime{};
    std::int8_t event_type{};
    /// Pairs of a kind and a value, all split by "|".
    std::string param_string;

    void fields(Wire& wire) {
        wire(eventTime, event_type);
        wire.text(param_string);
    }
};

/// A page of the estate's log: the first replaces the log, the others add to it.
struct Packet_S2C_GetEstateEventResult {
    static constexpr MessageType MESSAGE = S2C_GET_ESTATE_EVENT_RESULT;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<EstateEvent> events;

    void fields(Wire& wire) {
        wire(header);
        wire.restList(events);
    }
};

}  // namespace ink
