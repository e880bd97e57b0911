#pragma once

#include "game/protocol/ChatMessage.h"
#include "game/toolkit/Buttons.h"

namespace ink {

/// A button with a channel's name in the channel's colour.
class ChannelButton : public TextButton {
public:
    static constexpr Size SIZE{66, 24};

    ChannelButton(ChatChannel channel, Callback onTap);

    void showChannel(ChatChannel channel);
};

}  // namespace ink
