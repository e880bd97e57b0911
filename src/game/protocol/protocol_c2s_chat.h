/*
 * Describes what the client sends to talk and to link an item or a fight report in a channel. A
 * record ties its message number to a `fields` method, which names the members in wire order and
 * serves both writing and reading, so that order is the format.
 */
#pragma once

#include "game/protocol/ChatMessage.h"

namespace ink {

inline constexpr MessageType C2S_CHAT_MSG = C2S_CHAT_SEGMENT + 0;
inline constexpr MessageType C2S_SHOW_EQUIPMENT = C2S_CHAT_SEGMENT + 1;
inline constexpr MessageType C2S_CHAT_FIGHT_REPORT = C2S_CHAT_SEGMENT + 2;

struct Packet_C2S_ChatMsg {
    static constexpr MessageType MESSAGE = C2S_CHAT_MSG;
    std::string serverID;
    ChatChannel channel_id{};
    bool is_html{};
    /// The partner in private talk, else empty.
    std::string receiveUser;
    std::string message;

    void fields(Wire& wire) {
        // Steps over a two-byte place ahead of the server id; without it the later fields would
        // sit two bytes early.
        wire.skip(sizeof(std::int16_t));
        wire.fixedText(serverID, MAX_PEER_ID_LEN);
        wire(channel_id);
        // The flag travels as one signed byte, not as a `bool`.
        wire.as<std::int8_t>(is_html);
        wire.paddedText<std::int8_t>(receiveUser, MAX_ACCOUNT_NAME_LEN);
        wire.text(message);
    }
};

// No screen sends the next two: item and report links travel as markup in a chat line.

struct Packet_C2S_ShowEquipment {
    static constexpr MessageType MESSAGE = C2S_SHOW_EQUIPMENT;
    ChatChannel channel{};
    std::int64_t itemId{};

    void fields(Wire& wire) { wire(channel, itemId); }
};

struct Packet_C2S_ChatFightReport {
    static constexpr MessageType MESSAGE = C2S_CHAT_FIGHT_REPORT;
    ReportID report_id{};
    ChatChannel channel{};
    std::string sender_name, atk_name, atked_name;

    void fields(Wire& wire) {
        wire(report_id, channel);
        wire.paddedText(sender_name, MAX_ACCOUNT_NAME_LEN);
        wire.paddedText(atk_name, MAX_ACCOUNT_NAME_LEN);
        wire.paddedText(atked_name, MAX_ACCOUNT_NAME_LEN);
    }
};

}  // namespace ink
