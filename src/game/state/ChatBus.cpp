/*
 * Sends the player's chat to the server and turns arriving lines and local notices into stored,
 * coloured parts. Everything shown passes through chatMsgNTF, which parses the line, puts it in
 * the bounded g_chatMsg and then emits chatLineArrived. The sending functions store nothing.
 */
#include "game/state/ChatBus.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_chat.h"
#include "game/state/Notices.h"
#include "platform/shell/MarkupParser.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

// The receiver is filled in for the private channel alone; on the others it goes out empty.
void sendLine(ChatChannel channel, std::string message, bool isMarkup) {
    send(Packet_C2S_ChatMsg{.serverID = preferences().getString(pref::SER_ID),
                            .channel_id = channel,
                            .is_html = isMarkup,
                            .receiveUser = channel == ChatChannel::Private ? g_lastPrivateTalkName : "",
                            .message = std::move(message)});
}

/// A code that the texts do not know yet still tells the player that the line was refused, rather than nothing.
std::string refusalText(std::int8_t code) {
    return commonText(refusalKey("chat.tip.msgRetType", code));
}

}  // namespace

Color channelColor(ChatChannel channel) {
    switch (channel) {
        case ChatChannel::CC_SYSTEM: return {255, 91, 91};
        case ChatChannel::CC_ALL_SERVER: return {255, 255, 0};
        case ChatChannel::World: return {252, 255, 169};
        case ChatChannel::Gang: return {21, 234, 218};
        case ChatChannel::Alliance: return {51, 176, 244};
        case ChatChannel::Private: return {236, 124, 206};
    }
    return Color::WHITE;
}

Color drawnColor(const ChatMessagePart& part, ChatChannel channel) {
    if (part.color.empty()) return channelColor(channel);
    return colorToccc3Type(part.color).value_or(channelColor(channel));
}

// The first of equal names counts: a match at index 2 gives rank 3.
std::optional<int> findTitleName(std::string_view name) {
    const auto found = std::ranges::find(g_chatTitle, name, &ChatTitleEntry::name);
    if (found == g_chatTitle.end()) return std::nullopt;
    return static_cast<int>(found - g_chatTitle.begin()) + 1;
}

void chatMsgNTF(ChatMessage line) {
    // A refused line ends here as a tip: it is neither stored nor emitted.
    if (line.ret_type != 0) return raiseTipText(refusalText(line.ret_type));

    if (!line.is_html) {
        line.is_html = true;
        line.message =
            fmt::format("<font color='{}'>{}</font>", colorToHex(channelColor(line.channel_id)), line.message);
    }
    // The parts come from `message` alone; any that the line already carried would otherwise
    // appear beside them.
    line.msg.clear();
    for (ChatCont& piece : parseMarkup(line.message)) {
        line.msg.push_back({std::move(piece.text), std::move(piece.href), std::move(piece.color)});
    }

    // Dropping the oldest line before adding keeps the count at 25 when it is full.
    if (g_chatMsg.size() >= MAX_CHAT_MSG_COUNT) g_chatMsg.pop_front();
    g_chatMsg.push_back(line);
    // Emitted after storing, so a listener that reads g_chatMsg finds this line last. The
    // reference is to the local copy and ends with this call.
    chatLineArrived.emit(line);
}

void postNotice(ChatChannel channel, const Markup& text) {
    chatMsgNTF({.channel_id = channel, .message = text.str()});
}

// Marked as markup already, so chatMsgNTF adds no channel colour around it; drawnColor supplies
// that for parts without their own.
void postPlayerNotice(const Markup& text, std::int16_t innerForceLevel, std::int32_t innerForceRound) {
    chatMsgNTF({.channel_id = ChatChannel::CC_SYSTEM,
                .is_html = true,
                .sender_type = ChatSender::Nobody,
                .if_lvl = innerForceLevel,
                .innerForceRound = innerForceRound,
                .message = text.str()});
}

void sendChatText(std::string typed) {
    sendLine(g_lastChannelID, std::move(typed), false);
}

// The channel given serves this line only and leaves g_lastChannelID as it was.
void sendChatMarkup(const Markup& line, ChatChannel channel) {
    sendLine(channel, line.str(), true);
}

}  // namespace ink
