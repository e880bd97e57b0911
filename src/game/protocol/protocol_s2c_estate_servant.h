/*
 * Describes the replies to the raises of the servant's level and to the three actions with her,
 * each as a message number and a list of fields. Every packet passes its fields to the wire in one
 * call, with no early return on a refusal, so a handler has to look at the result itself before it
 * reports success. The order and width of the fields are the wire format.
 */
#pragma once

#include <cstdint>

#include "game/protocol/EstateRecords.h"
#include "game/protocol/protocol_c2s_estate_servant.h"

namespace ink {

// The servant's answers. Each carries all its fields whatever the result; the totals are those after the action.

inline constexpr MessageType S2C_ESTATE_SERVANT_MONEY_UPDATE = S2C_ESTATE_SEGMENT + 58;
inline constexpr MessageType S2C_ESTATE_SERVANT_MASSAGE = S2C_ESTATE_SEGMENT + 59;
inline constexpr MessageType S2C_ESTATE_SERVANT_DANCE = S2C_ESTATE_SEGMENT + 60;
inline constexpr MessageType S2C_ESTATE_SERVANT_MOLEST = S2C_ESTATE_SEGMENT + 61;
inline constexpr MessageType S2C_ESTATE_SERVANT_GOLD_UPDATE = S2C_ESTATE_SEGMENT + 65;

struct Packet_s2c_EstateServantMoneyUpdate {
    static constexpr MessageType MESSAGE = S2C_ESTATE_SERVANT_MONEY_UPDATE;
    EstateResult result{};
    // 16 bits here, but 8 in the estate's record and in the visit's reply; the widths are not
    // interchangeable.
    std::uint16_t servantLvl{};
    std::uint32_t curMoney{};

    void fields(Wire& wire) { wire(result, servantLvl, curMoney); }
};

struct Packet_s2c_EstateServantGoldUpdate {
    static constexpr MessageType MESSAGE = S2C_ESTATE_SERVANT_GOLD_UPDATE;
    EstateResult result{};
    std::uint16_t servantLvl{};
    // The one difference from the raise for money: this total is the gold.
    std::uint32_t curGold{};

    void fields(Wire& wire) { wire(result, servantLvl, curGold); }
};

struct Packet_s2c_EstateServantMassage {
    static constexpr MessageType MESSAGE = S2C_ESTATE_SERVANT_MASSAGE;
    EstateResult result{};
    /// The whole stamina, the free part included.
    std::int16_t curStamina{};

    void fields(Wire& wire) { wire(result, curStamina); }
};

struct Packet_s2c_EstateServantDance {
    static constexpr MessageType MESSAGE = S2C_ESTATE_SERVANT_DANCE;
    EstateResult result{};
    std::uint32_t curXiuwei{};

    void fields(Wire& wire) { wire(result, curXiuwei); }
};

struct Packet_s2c_EstateServantMolest {
    static constexpr MessageType MESSAGE = S2C_ESTATE_SERVANT_MOLEST;
    EstateResult result{};
    /// Not read: the report tells who won.
    std::int8_t pkResult{};
    ReportID reportID{};
    // Signed, while the raise for money sends its total as unsigned.
    std::int32_t curMoney{};

    // The unused pkResult has to stay in the list: without it, reportID and curMoney would be read
    // from the wrong place.
    void fields(Wire& wire) { wire(result, pkResult, reportID, curMoney); }
};

}  // namespace ink
