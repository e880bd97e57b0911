#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/protocol/ChatMessage.h"

/// The rules for what a player types into the chat.
namespace ink {

/// In characters.
inline constexpr int MAX_CHAT_TEXT_LENGTH = 60;
inline constexpr int MAX_FACES_IN_A_LINE = 3;

/// The text key of the reason why this cannot be sent. `receiver` counts in private talk only.
std::optional<std::string_view> chatRefusal(ChatChannel channel, std::string_view receiver, std::string_view text);

/// The channel to send on once the player has gone from one tab to another.
ChatChannel channelAfterTab(ChatChannel tabBefore, ChatChannel tab, ChatChannel channel);

struct TextOrFace {
    std::string_view text;
    bool isFace{};

    bool operator==(const TextOrFace&) const = default;
};

/// Cuts a text at its face codes. The pieces point into it.
std::vector<TextOrFace> splitAtFaces(std::string_view text);
bool hasRoomForFace(std::string_view text);

}  // namespace ink
