/*
 * One field list both reads and writes a chat message, so its order is the wire layout.
 */
#include "game/protocol/ChatMessage.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink {

int ChatMessage::serverNumber() const {
    constexpr std::size_t DIGITS = 4;
    constexpr int FIRST_ID = 1000;
    // The minimum keeps the start from wrapping below zero for a short id. A tail of "1005" gives
    // 5.
    const auto tail = std::string_view(serverId).substr(serverId.size() - std::min(DIGITS, serverId.size()));
    return isDigits(tail) ? static_cast<int>(*parseInteger(tail)) - FIRST_ID : 0;
}

void ChatMessage::fields(Wire& wire) {
    wire.text(serverId);
    wire(channel_id);
    wire.as<std::int8_t>(is_html);
    wire(ret_type, sender_type);
    wire.paddedText<std::int8_t>(sender_name, MAX_ACCOUNT_NAME_LEN);
    wire(if_lvl, innerForceRound);

    // Reading overwrites this flag from the wire.
    bool show_vip = vip.has_value();
    wire.as<std::int8_t>(show_vip);
    wire.when(show_vip, vip);

    bool is_mark = mark.has_value();
    wire.as<std::int8_t>(is_mark);
    // A fresh message being read has no mark yet, so one is created to read into.
    if (is_mark) wire.paddedText(mark ? *mark : mark.emplace(), MAX_CHAT_MARK_LEN);

    wire.text(message);
}

}  // namespace ink
