/*
 * Runs a TCP connection without blocking: handlers run only inside runReadyHandlers, on the thread
 * of whoever calls sendRawData, getPacket, getState or traffic, so the link makes progress only
 * while one of these keeps being called. Outgoing bytes pass from outbox through sending to the
 * socket. Incoming bytes pass from chunk through frames into inbox, which getPacket empties.
 * Reading needs both an established link and a call to start, in either order. Nothing here locks,
 * so calls belong on one thread.
 */
#include "platform/net/GameConnection.h"

#include <array>
#include <deque>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "platform/base/Log.h"
#include "platform/net/Framing.h"

namespace ink {
namespace {

using asio::ip::tcp;

constexpr int MAX_PORT = 65535;
/// Reading pauses beyond this, so a server that outruns the dispatcher cannot fill the memory.
constexpr std::size_t MAX_WAITING_BYTES = 16 * MAX_FRAME_BODY_SIZE;

struct Network {
    /// Outlives each connection, so that closing one never waits for its name lookup.
    asio::io_context io;
    // Declared after io, so it is destroyed first and its socket closes while the io context still
    // exists.
    std::unique_ptr<GameConnection> current;
};

Network& network() {
    static Network instance;
    return instance;
}

void runReadyHandlers() {
    // A context that has run out of work counts as stopped, and poll would run nothing until it is
    // restarted.
    network().io.restart();
    network().io.poll();
}

}  // namespace

/// The socket and its queues. Pending operations share it, so they may finish after the connection has gone.
class GameConnection::Link : public std::enable_shared_from_this<Link> {
public:
    Link(std::string hostName, int portNumber) : host(std::move(hostName)), port(portNumber) {}

    void connect() {
        if (traffic.link != ConnectionState::Idle) return;
        traffic.link = ConnectionState::Connecting;
        // The port is still an int here, so 70000 is refused rather than wrapped to 4464 in 16
        // bits.
        if (host.empty() || port <= 0 || port > MAX_PORT) return lose(ConnectionState::Failed, "no valid address");

        resolver.async_resolve(host, std::to_string(port),
                               [self = shared_from_this()](std::error_code error, const Endpoints& endpoints) {
                                   if (self->survives(error)) self->connectTo(endpoints);
                               });
    }

    void start() {
        started = true;
        receive();
    }

    void send(std::string_view bytes) {
        if (isLost(traffic.link)) return;
        outbox += bytes;
        // Counts bytes accepted for sending, which may still be queued in outbox.
        traffic.bytesSent += bytes.size();
        flush();
    }

    std::optional<ProtocolPacket> take() {
        if (inbox.empty()) return std::nullopt;
        ProtocolPacket packet = std::move(inbox.front());
        inbox.pop_front();
        waitingBytes -= weightOf(packet);
        // Taking a packet may bring waitingBytes back within the limit, so a paused read resumes
        // here.
        receive();
        return packet;
    }

    // Cancelled operations still complete later with an error; the state set here makes survives
    // ignore them. The inbox is kept, so messages that arrived earlier can still be taken.
    void close(ConnectionState state) {
        traffic.link = state;
        resolver.cancel();
        std::error_code ignored;
        socket.close(ignored);
    }

    Traffic snapshot() const {
        Traffic result = traffic;
        result.packetsWaiting = inbox.size();
        return result;
    }

private:
    using Endpoints = tcp::resolver::results_type;

    // Counting the object itself gives messages without a body a weight too, so many of them also
    // reach the limit.
    static std::size_t weightOf(const ProtocolPacket& packet) { return sizeof(packet) + packet.size(); }

    void connectTo(const Endpoints& endpoints) {
        asio::async_connect(socket, endpoints, [self = shared_from_this()](std::error_code error, const auto&) {
            if (self->survives(error)) self->connected();
        });
    }

    void connected() {
        std::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        traffic.localPort = socket.local_endpoint(ignored).port();
        traffic.link = ConnectionState::Connected;
        flush();
        receive();
    }

    void flush() {
        if (traffic.link != ConnectionState::Connected || writing) return;
        // A pending write reads from sending, so new bytes gather in outbox meanwhile. Swapping
        // only when sending is empty keeps the order: if 600 of 1000 bytes went out, the other 400
        // go before anything in outbox.
        if (sending.empty()) sending.swap(outbox);
        if (sending.empty()) return;

        writing = true;
        socket.async_write_some(asio::buffer(sending), [self = shared_from_this()](auto error, std::size_t size) {
            // A broken link is left for the reader to report, which first takes what did arrive.
            if (error) return;
            self->writing = false;
            self->sending.erase(0, size);
            self->flush();
        });
    }

    void receive() {
        // One read at a time, since each fills the same chunk.
        if (traffic.link != ConnectionState::Connected || !started || reading) return;
        if (waitingBytes > MAX_WAITING_BYTES) return;

        reading = true;
        socket.async_read_some(asio::buffer(chunk), [self = shared_from_this()](auto error, std::size_t size) {
            self->reading = false;
            if (self->survives(error)) self->received({self->chunk.data(), size});
        });
    }

    void received(std::string_view bytes) {
        traffic.bytesReceived += bytes.size();
        frames.append(bytes);
        try {
            // One read may complete several messages or none; a partial one stays in frames for
            // the next read.
            while (auto packet = frames.next()) {
                // Weighed before the move, which may empty the packet, so that take later
                // subtracts the same amount.
                waitingBytes += weightOf(*packet);
                inbox.push_back(std::move(*packet));
                ++traffic.packetsReceived;
            }
        } catch (const FrameError& error) {
            return lose(ConnectionState::Failed, error.what());
        }
        receive();
    }

    // Tells a handler whether to go on. The first loss decides the state; handlers that complete
    // after it change nothing.
    bool survives(std::error_code error) {
        if (isLost(traffic.link)) return false;
        if (error) lose(error == asio::error::eof ? ConnectionState::Closed : ConnectionState::Failed, error.message());
        return !error;
    }

    void lose(ConnectionState state, std::string_view reason) {
        GAME_LOG("game connection lost: {}", reason);
        close(state);
    }

    std::string host;
    int port;
    tcp::resolver resolver{network().io};
    tcp::socket socket{network().io};
    Traffic traffic;
    bool started = false;

    std::string outbox;
    std::string sending;
    bool writing = false;

    std::array<char, 16384> chunk{};
    FrameReader frames;
    std::deque<ProtocolPacket> inbox;
    std::size_t waitingBytes = 0;
    bool reading = false;
};

GameConnection& GameConnection::create(std::string host, int port) {
    // The new connection is built before the old one is destroyed; earlier references and pointers
    // to the old one dangle afterwards.
    network().current = std::make_unique<GameConnection>(std::move(host), port);
    return *network().current;
}

GameConnection* GameConnection::sharedGameConnection() {
    return network().current.get();
}

void GameConnection::closeGameConnection() {
    network().current.reset();
}

GameConnection::GameConnection(std::string host, int port) : link(std::make_shared<Link>(std::move(host), port)) {}

GameConnection::~GameConnection() {
    link->close(ConnectionState::Closed);
}

void GameConnection::connect() {
    link->connect();
}

void GameConnection::start() {
    link->start();
}

void GameConnection::sendPacket(const ProtocolPacket& packet) {
    sendRawData(encodeFrame(packet));
}

void GameConnection::sendRawData(std::string_view bytes) {
    link->send(bytes);
    runReadyHandlers();
}

ConnectionState GameConnection::getState() {
    const Traffic now = traffic();
    // With the link closed and two packets waiting, this reports Connected until both are taken,
    // then Closed.
    return now.packetsWaiting > 0 ? ConnectionState::Connected : now.link;
}

std::optional<ProtocolPacket> GameConnection::getPacket() {
    // Handlers run first, so a message that has just arrived can be returned by this same call.
    runReadyHandlers();
    return link->take();
}

GameConnection::Traffic GameConnection::traffic() {
    runReadyHandlers();
    return link->snapshot();
}

void sendPacket(const ProtocolPacket& packet) {
    if (GameConnection* connection = GameConnection::sharedGameConnection()) connection->sendPacket(packet);
}

}  // namespace ink
