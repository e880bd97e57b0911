#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/protocol/MessageCatalogue.h"
#include "platform/base/Owner.h"
#include "platform/net/GameConnection.h"

namespace ink {

/// Sends a request on the game connection; with none, it goes nowhere.
template <typename Message>
void send(const Message& message) {
    sendPacket(kindOf<Message>().write(&message));
}

/// Parses each reply once, then hands it to its handlers and after them to its listeners.
class DispatchTable {
public:
    /// Adds a handler for the whole run; the type comes from its parameter. When a reply concerns several features
    /// each may add one, but they run in no fixed order.
    template <typename Message>
    void on(void (*handler)(const Message&)) {
        add<Message>(Stage::Handler, Owner::forever(), handler);
    }

    /// While `owner` lives, `call` gets the reply after the handlers have booked it. This is how a screen follows one.
    template <typename Message, typename Call>
    void listen(const Owner& owner, Call call) {
        add<Message>(Stage::Listener, owner, std::move(call));
    }

    /// While `owner` lives, `call()` runs on each chunk of a reply that comes in chunks, as it arrives and before the
    /// reply is whole: for what answers the first chunk, such as a busy indicator. For other replies it runs on each.
    template <typename Message, typename Call>
    void listenChunks(const Owner& owner, Call call) {
        add(kindOf<Message>(), {Stage::Chunk, Witness(owner), [call = std::move(call)](const void*) { call(); }});
    }

    /// While `owner` lives, `call` runs in place of the handlers. The newest replacement holds.
    template <typename Message, typename Call>
    void replace(const Owner& owner, Call call) {
        add<Message>(Stage::Replacement, owner, std::move(call));
    }

    /// A type without an entry is dropped; a body that cannot be read is logged and dropped.
    void dispatch(ProtocolPacket packet);

    /// Handles a reply as if it had arrived.
    template <typename Message>
    void deliver(const Message& message) {
        for (ProtocolPacket& packet : packetsOf(message)) dispatch(std::move(packet));
    }

    /// Drops unfinished chunked replies, which a new connection will not continue.
    void forgetChunks();

private:
    enum class Stage { Handler, Replacement, Listener, Chunk };

    struct Receiver {
        Stage stage;
        Witness owner;
        std::function<void(const void* record)> call;
    };

    struct DispatchEntry {
        const MessageKind* kind = nullptr;
        ChunkAssembly chunks;
        std::vector<Receiver> receivers;

        std::vector<Receiver> callOrder() const;
        std::vector<Receiver> chunkReceivers() const;
    };

    template <typename Message, typename Call>
    void add(Stage stage, const Owner& owner, Call call) {
        auto typed = [call = std::move(call)](const void* record) { call(*static_cast<const Message*>(record)); };
        add(kindOf<Message>(), {stage, Witness(owner), std::move(typed)});
    }

    void add(const MessageKind& kind, Receiver receiver);

    std::map<MessageType, DispatchEntry> entries;
};

inline DispatchTable s2c_dispatch_all;

/// A transaction file registers itself with one of these at its end:
///     const Handlers handlers{transaction_ArenaInfoResult, transaction_ArenaPKResult};
struct Handlers {
    template <typename... Messages>
    Handlers(void (*... handlers)(const Messages&)) {
        (s2c_dispatch_all.on(handlers), ...);
    }
};

/// A screen's file opens its screen on a reply with one of these, after the handlers have booked it:
///     const ReplyListener<Packet_S2C_ArenaRankResult> showRanks{[](const auto& reply) { RankLayer::show(reply.ranks);
///     }};
template <typename Message>
struct ReplyListener {
    template <typename Call>
    explicit ReplyListener(Call call) {
        s2c_dispatch_all.listen<Message>(Owner::forever(), std::move(call));
    }
};

}  // namespace ink
