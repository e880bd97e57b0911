#pragma once

#include <functional>
#include <map>

#include "game/protocol/MessageCatalogue.h"
#include "game/protocol/protocol_s2c_chat.h"

namespace ink {

/// The handlers of the broadcasts that arrive wrapped in a chat packet. A broadcast's `MESSAGE` is its inner type.
inline std::map<int, std::function<void(ProtocolPacket body, ChatChannel channel)>> chatBroadcastHandlers;

/// A transaction file registers its broadcasts with one of these. A handler gets the channel to post its line on.
struct BroadcastHandlers {
    template <typename... Broadcasts>
    BroadcastHandlers(void (*... handlers)(const Broadcasts&, ChatChannel)) {
        (add(handlers), ...);
    }

private:
    template <typename Broadcast>
    static void add(void (*handler)(const Broadcast&, ChatChannel)) {
        chatBroadcastHandlers[kindOf<Broadcast>().type] = [handler](ProtocolPacket body, ChatChannel channel) {
            handler(decode<Broadcast>(std::move(body)), channel);
        };
    }
};

/// The sender's side.
template <typename Broadcast>
Packet_S2C_ChatMsgData wrapBroadcast(ChatChannel channel, const Broadcast& broadcast) {
    const std::string body = encode(broadcast).buffer();
    return {channel, Broadcast::MESSAGE, {body.begin(), body.end()}};
}

}  // namespace ink
