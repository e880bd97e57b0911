/*
 * Lays out the server's chat messages: a chat line, a wrapped broadcast, a shared fight report, an
 * equipment display and a list of titles. Each packet ties its message type to a `fields` method,
 * which hands the members to the `Wire` in the order they travel. That one method serves both
 * reading and writing, so reordering its calls changes the format in both directions.
 */
#pragma once

#include <algorithm>
#include <string>

#include "game/protocol/ChatMessage.h"

namespace ink {

inline constexpr MessageType S2C_CHAT_MSG_RESULT = S2C_CHAT_SEGMENT + 0;
inline constexpr MessageType S2C_CHAT_SHOW_EQUIP = S2C_CHAT_SEGMENT + 1;
inline constexpr MessageType S2C_CHAT_MSG_DATA_RESULT = S2C_CHAT_SEGMENT + 2;
inline constexpr MessageType S2C_CHAT_FIGHT_REPORT = S2C_CHAT_SEGMENT + 3;
inline constexpr MessageType S2C_EQUIP_UPDATE_SHOW = S2C_CHAT_SEGMENT + 4;
inline constexpr MessageType S2C_CHAT_TITLE_NTF = S2C_CHAT_SEGMENT + 5;

inline constexpr std::size_t ITEM_ATTRS_STR_LEN = 512;

struct Packet_S2C_ChatMsg {
    static constexpr MessageType MESSAGE = S2C_CHAT_MSG_RESULT;
    ChatMessage line{};

    void fields(Wire& wire) { wire(line); }
};

/// Wraps a broadcast of the gangs or the boss ladder; see ChatBroadcasts.h.
struct Packet_S2C_ChatMsgData {
    static constexpr MessageType MESSAGE = S2C_CHAT_MSG_DATA_RESULT;
    ChatChannel channel{};
    std::int32_t innerType{};
    std::vector<char> body;

    void fields(Wire& wire) {
        wire(channel, innerType);
        // The body has no count of its own: it takes the bytes that remain, undecoded, so it has
        // to stay the last field.
        wire.restList(body);
    }
};

struct Packet_S2C_ChatFightReport {
    static constexpr MessageType MESSAGE = S2C_CHAT_FIGHT_REPORT;
    ReportID report_id{};
    ChatChannel channel{};
    std::string sender_name, atk_name, atked_name;

    void fields(Wire& wire) {
        wire(report_id, channel);
        wire.text(sender_name);
        wire.text(atk_name);
        wire.text(atked_name);
    }
};

struct Update_S2C_Show_Equip {
    static constexpr MessageType MESSAGE = S2C_EQUIP_UPDATE_SHOW;
    std::string role_name;
    std::int32_t need_lvl{}, price{}, model_id{};
    std::int64_t equip_id{};
    std::int8_t quality{};
    std::int32_t equip_lvl{};
    std::string attrs;

    void fields(Wire& wire) {
        wire.text(role_name);
        wire(need_lvl, price, model_id, equip_id, quality, equip_lvl);
        // A longer length is read as the limit: no more than that follows it, whatever the length says.
        auto attrs_len = static_cast<std::int16_t>(std::min(attrs.size(), ITEM_ATTRS_STR_LEN));
        // When writing, this sends the capped length, so 600 characters go out as 512; when
        // reading, it replaces the value with the sender's.
        wire(attrs_len);
        // Must come before the cast below: -1 as a `size_t` would be huge, and `min` would turn it
        // into 512.
        if (attrs_len < 0) throw WireError("message 8004: an attribute length of " + std::to_string(attrs_len));
        wire.fixedText(attrs, std::min(static_cast<std::size_t>(attrs_len), ITEM_ATTRS_STR_LEN));
    }
};

// Carries no rank of its own; the entry's place in `titles` gives it.
struct ChatTitleEntry {
    std::int16_t if_lvl{};
    std::int32_t innerForceRound{};
    std::string name;

    void fields(Wire& wire) {
        wire(if_lvl, innerForceRound);
        wire.text(name);
    }
};

struct Packet_S2C_ChatTitleNtf {
    static constexpr MessageType MESSAGE = S2C_CHAT_TITLE_NTF;
    /// In the order of their ranks.
    std::vector<ChatTitleEntry> titles;

    void fields(Wire& wire) { wire.list<std::int8_t>(titles); }
};

}  // namespace ink
