#pragma once

#include "game/protocol/ChatMessage.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/TipLayer.h"

namespace ink {

/// A column of the channels from the first to `last`.
class ChannelPopup : public FloatingBox {
public:
    /// A touch on `opener` leaves the popup open, so that the opener's tap can close it.
    ChannelPopup(ChatChannel last, Handle<Node> opener);

    /// A tap picks a channel and closes the popup.
    void offerChoice(const std::function<void(ChatChannel)>& onChosen);
    /// A tap stops the server's lines of a channel, or lets them in again.
    void offerFilter();

private:
    Claim onTouchBegan(const Touch& touch) override;

    std::vector<std::pair<ChatChannel, Handle<Button>>> buttons;
    Handle<Node> opener;
};

}  // namespace ink
