#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/ProtocolPacket.h"

namespace ink {

enum class ConnectionState { Idle = 0, Connecting = 1, Connected = 2, Failed = 3, Closed = 4 };

constexpr bool isLost(ConnectionState state) {
    return state == ConnectionState::Failed || state == ConnectionState::Closed;
}

/// The one persistent link to the game server. No call blocks, and none reports a failure: a loss shows in getState.
class GameConnection {
public:
    static constexpr ConnectionState CONNECTION_STATE_CLOSED = ConnectionState::Closed;

    /// Makes a new connection the current one, closing the one before it.
    static GameConnection& create(std::string host, int port);
    /// The current connection; null before the first one and after closeGameConnection.
    static GameConnection* sharedGameConnection();
    static void closeGameConnection();

    GameConnection(std::string host, int port);
    GameConnection(const GameConnection&) = delete;
    GameConnection& operator=(const GameConnection&) = delete;
    ~GameConnection();

    void connect();
    /// Starts receiving, as soon as the link is up.
    void start();

    /// Whatever is handed over before the link is up goes out first, in order.
    void sendPacket(const ProtocolPacket& packet);
    void sendRawData(std::string_view bytes);

    /// A loss shows only once every message that arrived before it has been taken: a server says why it hangs up.
    ConnectionState getState();
    std::optional<ProtocolPacket> getPacket();

    /// The state of the transport, by which a peer in the same process can tell that nothing is in flight.
    struct Traffic {
        ConnectionState link = ConnectionState::Idle;
        int localPort = 0;
        std::uint64_t bytesSent = 0;
        std::uint64_t bytesReceived = 0;
        std::uint64_t packetsReceived = 0;
        std::size_t packetsWaiting = 0;
    };
    Traffic traffic();

private:
    class Link;
    std::shared_ptr<Link> link;
};

/// Sends on the current connection; with none, the message goes nowhere.
void sendPacket(const ProtocolPacket& packet);

}  // namespace ink
