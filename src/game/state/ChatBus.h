#pragma once

#include <deque>
#include <set>

#include "game/protocol/protocol_s2c_chat.h"
#include "game/state/ChatMarkup.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline constexpr std::size_t MAX_CHAT_MSG_COUNT = 25;

/// The newest lines of all channels, oldest first.
inline auto& g_chatMsg = roleStore<std::deque<ChatMessage>>();
inline Signal<const ChatMessage&> chatLineArrived;

/// The channels whose lines from the server the player has switched off.
inline auto& g_filterChannelList = roleStore<std::set<ChatChannel>>();
inline auto& g_chatTitle = roleStore<std::vector<ChatTitleEntry>>();

// Where the player left the chat window: its tab, the channel to send on, the private partner, the typed text.
inline auto& g_lastTopTapChannelID = roleStore<ChatChannel>(ChatChannel::CC_ALL_SERVER);
inline auto& g_lastChannelID = roleStore<ChatChannel>(ChatChannel::World);
inline auto& g_lastPrivateTalkName = roleStore<std::string>();
inline auto& g_lastTalkContent = roleStore<std::string>();

Color channelColor(ChatChannel channel);
/// The colour that the chat draws a run of a line in: its own, or the line's channel colour when it has none or one
/// that cannot be read.
Color drawnColor(const ChatMessagePart& part, ChatChannel channel);

/// The rank, from 1, of the title that a player holds.
std::optional<int> findTitleName(std::string_view name);

/// The one way by which a line reaches the player. Its `message` is read as markup, whatever `is_html` says.
void chatMsgNTF(ChatMessage line);

/// Posts a local line with no sender: `postNotice(ChatChannel::Gang, markupText(key, ChatNameLink(name, level)))`.
void postNotice(ChatChannel channel, const Markup& text);
/// Posts a system line about another player, which carries that player's inner force.
void postPlayerNotice(const Markup& text, std::int16_t innerForceLevel, std::int32_t innerForceRound);

// Send on the channel that the player chose last. The line shows when the server delivers it.
void sendChatText(std::string typed);
void sendChatMarkup(const Markup& line, ChatChannel channel = g_lastChannelID);

}  // namespace ink
