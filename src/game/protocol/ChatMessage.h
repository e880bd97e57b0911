#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr int MAX_CHAT_MARK_LEN = 90;

enum class ChatChannel : std::int8_t {
    CC_SYSTEM = 0,
    CC_ALL_SERVER = 1,
    World = 2,
    Gang = 3,
    Alliance = 4,
    Private = 5
};

/// The two kinds of player line differ only in private talk: `Player` then names whom the own line went to.
enum class ChatSender : std::int8_t { Nobody = -1, System = 0, Player = 1, Whisperer = 2 };

/// One run of a line's text.
struct ChatMessagePart {
    std::string text;
    /// Empty when the run is no link.
    std::string href;
    /// As the markup has it; empty for the channel's colour.
    std::string color;

    bool operator==(const ChatMessagePart&) const = default;
};

/// One chat line, received or built locally.
struct ChatMessage {
    /// The sender's server id; `serverNumber` is what the displays show of it.
    std::string serverId;
    ChatChannel channel_id{};
    bool is_html{};
    /// Any value but 0 is the reason why the server refused the player's line.
    std::int8_t ret_type{};
    ChatSender sender_type{};
    std::string sender_name;
    std::int16_t if_lvl{};
    std::int32_t innerForceRound{};
    std::optional<std::int16_t> vip;
    /// The name of a picture under "UI/".
    std::optional<std::string> mark;
    std::string message;
    /// The bus fills this in on delivery.
    std::vector<ChatMessagePart> msg;

    bool hasSender() const { return sender_type == ChatSender::Player || sender_type == ChatSender::Whisperer; }
    /// 5 for a server id that ends in 1005; shown only when it is above 0.
    int serverNumber() const;

    void fields(Wire& wire);
};

}  // namespace ink
