/*
 * Asks for the estate, its workshop and its hall, and handles the dealings between a host and
 * visitors. Messages about visitors are fetched by one request and answered one at a time by
 * another. The segment is shared with the booth, commodity and hall headers, so a new offset must
 * be free in all of them.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_ESTATE_INFO = C2S_ESTATE_SEGMENT + 0;
inline constexpr MessageType C2S_GET_WORKSHOP_INFO = C2S_ESTATE_SEGMENT + 4;
inline constexpr MessageType C2S_GET_HALL_INFO = C2S_ESTATE_SEGMENT + 22;
inline constexpr MessageType C2S_CREATE_VISITOR_RELATION = C2S_ESTATE_SEGMENT + 24;
inline constexpr MessageType C2S_VISITOR_MESSAGE = C2S_ESTATE_SEGMENT + 25;
inline constexpr MessageType C2S_PROCESS_VISITOR_MESSAGE = C2S_ESTATE_SEGMENT + 26;
inline constexpr MessageType C2S_ESTATE_SERVANT_CARD_UPDATE = C2S_ESTATE_SEGMENT + 66;

struct Packet_C2S_GetEstateInfo {
    static constexpr MessageType MESSAGE = C2S_GET_ESTATE_INFO;
};

struct Packet_C2S_GetWorkshopInfo {
    static constexpr MessageType MESSAGE = C2S_GET_WORKSHOP_INFO;
};

struct Packet_C2S_GetHallInfo {
    static constexpr MessageType MESSAGE = C2S_GET_HALL_INFO;
};

struct Packet_C2S_VisitorMessage {
    static constexpr MessageType MESSAGE = C2S_VISITOR_MESSAGE;
};

// The values travel as one byte, so their numbers must stay fixed even if names are added or
// reordered.
enum class VisitorMessageType : std::int8_t { Request = 0, GuestMade = 1, Silent = 2, GuestEnded = 3, MasterEnded = 4 };

struct Packet_C2S_ProcessVisitorMessage {
    static constexpr MessageType MESSAGE = C2S_PROCESS_VISITOR_MESSAGE;
    std::int64_t visitor_id{};
    VisitorMessageType message_type{};
    /// 1 agrees or acknowledges, 0 refuses.
    std::int8_t result{};

    // Agreeing to a request from visitor 500 writes 500, then 0 for the type, then 1 for the
    // result.
    void fields(Wire& wire) { wire(visitor_id, message_type, result); }
};

struct Packet_C2S_EstateServantCardUpdate {
    static constexpr MessageType MESSAGE = C2S_ESTATE_SERVANT_CARD_UPDATE;
    /// The server takes only the lower half of the item's id here.
    std::int32_t item_id{};

    // Sends 32 bits where item ids elsewhere have 64: an id of 4294967301, which is 2 to the power
    // 32 plus 5, goes out as 5.
    void fields(Wire& wire) { wire(item_id); }
};

struct Packet_C2S_CreateVisitorRelation {
    static constexpr MessageType MESSAGE = C2S_CREATE_VISITOR_RELATION;
    std::int64_t visitor_id{};

    void fields(Wire& wire) { wire(visitor_id); }
};

}  // namespace ink
