/*
 * Declares the general requests a client sends to the server as plain structs. Each struct names
 * its message type in MESSAGE, and those with a payload pass their members to a Wire in fields, in
 * a fixed order. A request without fields, such as the keep-alive, is told apart by its type
 * alone.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_KEEP_LIVE = 0;
inline constexpr MessageType C2S_GET_ALL_CDTIME = C2S_CDTIME_SEGMENT + 0;
inline constexpr MessageType C2S_CLEAR_CDTIME = C2S_CDTIME_SEGMENT + 1;
inline constexpr MessageType C2S_AVOID_SYSTEM_AUTH = C2S_COMMON_SEGMENT + 0;
inline constexpr MessageType C2S_EXTERNAL_ACCOUNT_GIFT_PAY = C2S_COST_SEGMENT + 0;

inline constexpr int MAX_IDCARD_LEN = 18;

struct Packet_C2S_KeepLive {
    static constexpr MessageType MESSAGE = C2S_KEEP_LIVE;
};

struct Packet_C2S_GetAllCDTime {
    static constexpr MessageType MESSAGE = C2S_GET_ALL_CDTIME;
};

struct Packet_C2S_ClearCDTime {
    static constexpr MessageType MESSAGE = C2S_CLEAR_CDTIME;
    std::int32_t cd_id{};
    /// The price that the player was shown.
    std::uint32_t gold{};

    // The cooldown goes first and the price second; swapping them would still compile but change
    // the layout.
    void fields(Wire& wire) { wire(cd_id, gold); }
};

struct Packet_C2S_AvoidSystemAuth {
    static constexpr MessageType MESSAGE = C2S_AVOID_SYSTEM_AUTH;
    std::string name, idcard;

    void fields(Wire& wire) {
        wire.paddedText(name, MAX_LOGIN_NAME_LEN);
        wire.paddedText(idcard, MAX_IDCARD_LEN);
    }
};

struct Packet_C2S_ExternalAccountGiftPay {
    static constexpr MessageType MESSAGE = C2S_EXTERNAL_ACCOUNT_GIFT_PAY;
    std::string gift_ticket;

    void fields(Wire& wire) { wire.fixedText(gift_ticket, MAX_GIFT_TICKET_LEN); }
};

}  // namespace ink
