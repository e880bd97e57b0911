#pragma once

#include "game/protocol/EstateRecords.h"
#include "game/protocol/protocol_c2s_estate.h"

namespace ink {

inline constexpr MessageType S2C_CREATE_VISITOR_RELATION_RESULT = S2C_ESTATE_SEGMENT + 25;
inline constexpr MessageType S2C_VISITOR_MESSAGE_INFO_NTF = S2C_ESTATE_SEGMENT + 26;
inline constexpr MessageType S2C_PROCESS_VISITOR_MESSAGE_RESULT = S2C_ESTATE_SEGMENT + 28;
inline constexpr MessageType S2C_ESTATE_SERVANT_CARD_UPDATE = S2C_ESTATE_SEGMENT + 75;

/// The oldest message from another estate that the player has not answered.
struct VisitorMessage {
    std::int16_t message_count{};
    VisitorMessageType message_type{};
    std::int64_t visitor_id{};
    std::string visitor_name;

    void fields(Wire& wire) {
        wire(message_count);
        if (message_count == 0) return;
        wire(message_type, visitor_id);
        roleName(wire, visitor_name);
    }
};

struct Packet_S2C_VisitorMessageInfoNtf {
    static constexpr MessageType MESSAGE = S2C_VISITOR_MESSAGE_INFO_NTF;
    VisitorMessage message;

    void fields(Wire& wire) { wire(message); }
};

enum class VisitorMessageResult : std::int8_t {
    ESTATE_RESULT_OK = 0,
    ESTATE_IS_MY_VISITOR = 41,
    ESTATE_TARGET_VISITOR_FULL = 43,
    ESTATE_MY_MASTER_FULL = 44,
    ESTATE_IS_MY_MASTER = 47,
};

struct Packet_S2C_ProcessVisitorMessageResult {
    static constexpr MessageType MESSAGE = S2C_PROCESS_VISITOR_MESSAGE_RESULT;
    VisitorMessageResult result{};

    void fields(Wire& wire) { wire(result); }
};

enum class VisitorRelationResult : std::int8_t {
    ESTATE_RESULT_OK = 0,
    ESTATE_VISITOR_REQ_WAIT = 40,
    ESTATE_IS_MY_VISITOR = 41,
    ESTATE_TARGET_MASTER_FULL = 42,
    ESTATE_MY_VISITOR_FULL = 45,
    ESTATE_TARGET_ESTATE_CLOSED = 46,
};

/// The answer to an invitation to be a guest: 0 when it has been sent, else one of the relations' codes.
struct Packet_S2C_CreateVisitorRelationResult {
    static constexpr MessageType MESSAGE = S2C_CREATE_VISITOR_RELATION_RESULT;
    VisitorRelationResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// A servant's level raised with a card from the bag: `ESTATE_OK`, or a refusal such as `ESTATE_ERR_NO_ITEM` or
/// `ESTATE_ERR_SERVANT_LEVEL_LIMIT`.
struct Packet_s2c_EstateServantCardUpdate {
    static constexpr MessageType MESSAGE = S2C_ESTATE_SERVANT_CARD_UPDATE;
    EstateResult result{};
    /// The card's item.
    std::int64_t id{};
    std::uint16_t servantLvl{};
    /// The cards of that stack left after the use.
    std::uint32_t curCard{};

    void fields(Wire& wire) { wire(result, id, servantLvl, curCard); }
};

}  // namespace ink
