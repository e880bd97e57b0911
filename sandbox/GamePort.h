#pragma once

#include <memory>
#include <vector>

namespace ink::sandbox {

class Sandbox;
class Session;

/// The listening socket, and the carrier of bytes between each client's socket and its session. It never blocks.
class GamePort {
public:
    explicit GamePort(Sandbox& home);
    ~GamePort();

    int port() const;
    void poll();

    /// Oldest first. Closed ones stay, so a reference to a session lasts as long as the sandbox.
    const std::vector<std::unique_ptr<Session>>& sessions() const { return all; }

    /// While true, new connections are hung up on at once.
    bool refusing = false;

private:
    struct Sockets;
    struct Client;

    void accept();
    static void read(Client& client);
    static void write(Client& client);

    Sandbox& sandbox;
    std::vector<std::unique_ptr<Session>> all;
    std::unique_ptr<Sockets> sockets;
};

}  // namespace ink::sandbox
