/*
 * Takes a button's caption from the channel's number and its colour from channelColor;
 * construction and later changes both go through showChannel, so they look alike.
 */
#include "game/screens/chat/ChannelButton.h"

#include "game/state/ChatBus.h"

namespace ink {

ChannelButton::ChannelButton(ChatChannel channel, Callback onTap)
    : TextButton(buttonPair("UI/chat_channel"), "", std::move(onTap), SIZE) {
    showChannel(channel);
}

void ChannelButton::showChannel(ChatChannel channel) {
    constexpr double FONT_SIZE = 10.5;
    captioned(numberedText("chat.label.channel", static_cast<int>(channel)), FONT_SIZE, channelColor(channel));
}

}  // namespace ink
