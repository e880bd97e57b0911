/*
 * Carries bytes between loopback sockets and sessions without blocking. Each poll accepts, then
 * reads, then writes, so answers that a session puts in its outbox while receiving can leave in
 * the same poll.
 */
#include "sandbox/GamePort.h"

#include <array>
#include <list>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "sandbox/Session.h"

namespace ink::sandbox {

using asio::ip::tcp;

struct GamePort::Client {
    tcp::socket socket;
    Session& session;
};

struct GamePort::Sockets {
    asio::io_context io;
    // Port 0 lets the system choose a free one, which `port` reports. `io` is declared first
    // because the sockets below need it until they are destroyed.
    tcp::acceptor listener{io, {asio::ip::address_v4::loopback(), 0}, /*reuse_addr=*/false};
    std::list<Client> clients;
};

GamePort::GamePort(Sandbox& home) : sandbox(home), sockets(std::make_unique<Sockets>()) {
    sockets->listener.non_blocking(true);
}

GamePort::~GamePort() = default;

int GamePort::port() const {
    return sockets->listener.local_endpoint().port();
}

void GamePort::poll() {
    accept();
    for (Client& client : sockets->clients) read(client);
    for (Client& client : sockets->clients) write(client);
    // A closed session keeps its socket until its last bytes are sent.
    sockets->clients.remove_if(
        [](const Client& client) { return !client.session.isOpen() && client.session.outbox.empty(); });
}

void GamePort::accept() {
    while (true) {
        std::error_code error;
        tcp::socket socket(sockets->io);
        tcp::endpoint peer;
        sockets->listener.accept(socket, peer, error);
        // Usually just means that nobody else is waiting.
        if (error) return;

        socket.non_blocking(true, error);
        socket.set_option(tcp::no_delay(true), error);
        Session& session = *all.emplace_back(std::make_unique<Session>(sandbox, peer.port()));
        sockets->clients.push_back({std::move(socket), session});
        if (refusing) session.close();
    }
}

void GamePort::read(Client& client) {
    std::array<char, 16384> chunk{};
    while (true) {
        std::error_code error;
        const std::size_t size = client.socket.read_some(asio::buffer(chunk), error);
        if (error == asio::error::would_block) return;
        if (error) return client.session.close();
        // Bytes for a closed session are still read, but dropped.
        if (client.session.isOpen()) client.session.receive({chunk.data(), size});
    }
}

void GamePort::write(Client& client) {
    std::string& outbox = client.session.outbox;
    if (outbox.empty()) return;

    std::error_code error;
    // Only what the socket took is erased; the rest waits for the next poll.
    outbox.erase(0, client.socket.write_some(asio::buffer(outbox), error));
    if (error && error != asio::error::would_block) {
        // Unsendable bytes would otherwise keep the client listed.
        outbox.clear();
        client.session.close();
    }
}

}  // namespace ink::sandbox
