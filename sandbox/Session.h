#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/protocol/Chunks.h"
#include "game/tables/Edition.h"
#include "platform/base/Owner.h"
#include "platform/net/Framing.h"
#include "platform/net/Wire.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// One connection of a client. As an owner it ends when the connection does.
class Session : public Owner {
public:
    Session(Sandbox& home, int port) : sandbox(home), clientPort(port) {}

    /// A joined reply leaves in its chunks.
    template <typename Message>
    void send(const Message& message) {
        for (const ProtocolPacket& packet : packetsOf(message)) send(packet);
    }
    void send(const ProtocolPacket& packet);

    /// The role that logged in here; until one has, the sandbox's player.
    Role& role();
    /// Also makes it the sandbox's player.
    void logInAs(Role& chosen);

    /// Short for `role().state<T>()`.
    template <typename T>
    T& state() {
        return role().state<T>();
    }

    /// Calls back after that many seconds of `Clock`, unless the connection has ended.
    void after(double seconds, std::function<void(Session&)> callback);
    /// The same for each session that plays this one's role when the time comes, so that what the world has set in
    /// motion reaches the player across a new login too.
    void afterForRole(double seconds, std::function<void(Session&)> callback);

    /// Hangs up, after what has been sent so far.
    void close() { expire(); }
    bool isOpen() const { return !expired(); }

    /// The "host:port" of the relay header; empty for a direct connection.
    const std::string& relayTarget() const { return relay; }

    Sandbox& sandbox;
    const int clientPort;
    /// That of the game server that the login names, as its list gave it: the language of what the session is sent.
    Edition edition = Edition::Chinese;

private:
    friend class GamePort;
    friend class Sandbox;

    void receive(std::string_view bytes);
    bool readOpening();
    void release();

    Role* loggedIn = nullptr;
    std::string relay;
    /// The bytes before the preamble's end; nothing once messages flow.
    std::optional<std::string> opening{std::in_place};
    FrameReader frames;
    std::string held;
    std::string outbox;
    std::uint64_t bytesReceived = 0;
    std::uint64_t bytesSent = 0;
};

}  // namespace ink::sandbox
