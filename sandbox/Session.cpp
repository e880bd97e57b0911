/*
 * Turns a connection's bytes into packets for the sandbox, and replies back into bytes. `receive`
 * gathers the opening first, which is an optional relay header and then the preamble, and
 * afterwards feeds the frame reader. Replies pass from `held` to `outbox`, and wait in `held`
 * while the sandbox holds replies. A runtime error on the way in closes the connection.
 */
#include "sandbox/Session.h"

#include <utility>

#include "platform/base/Log.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::int32_t PREAMBLE = 2;
constexpr std::int16_t RELAY_COMMAND = 2;
constexpr std::int32_t RELAY_KIND = 1;
constexpr std::size_t RELAY_HEAD_SIZE = 6;
constexpr std::int32_t MAX_RELAY_LENGTH = 512;
constexpr MessageType RELAY_ACKNOWLEDGEMENT = 6;

/// Takes the relay header off the front of `bytes` and gives its target; nothing while it is incomplete.
std::optional<std::string> takeRelayHeader(std::string& bytes) {
    if (bytes.size() < RELAY_HEAD_SIZE) return std::nullopt;
    // Parsed from a copy, so `bytes` stays whole until the full header has come and can be tried
    // again.
    ProtocolPacket header(0, bytes);
    const bool isRelay = header.readShort() == RELAY_COMMAND;
    const std::int32_t length = header.readInt();
    if (!isRelay || length <= 0 || length > MAX_RELAY_LENGTH) throw WireError("neither a preamble nor a relay header");
    if (header.size() < static_cast<std::size_t>(length)) return std::nullopt;

    ProtocolPacket body(0, std::string(header.readBytes(length)));
    if (body.readInt() != RELAY_KIND) throw WireError("an unknown kind of relay header");
    std::string target = body.readString(body.readShort());
    // The two lengths must agree: a target of 6 characters needs a body of 4 + 2 + 6 = 12 bytes,
    // and 18 bytes are then erased with the head.
    if (body.size() != 0) throw WireError("the lengths of the relay header disagree");
    bytes.erase(0, RELAY_HEAD_SIZE + length);
    return target;
}

}  // namespace

void Session::send(const ProtocolPacket& packet) {
    if (!isOpen()) return;
    // Goes through `held` even when nothing is being held, so new replies cannot overtake older
    // ones.
    held += encodeFrame(packet);
    if (!sandbox.holdsReplies()) release();
}

void Session::release() {
    bytesSent += held.size();
    outbox += std::exchange(held, {});
}

Role& Session::role() {
    return loggedIn ? *loggedIn : sandbox.player();
}

void Session::logInAs(Role& chosen) {
    loggedIn = &chosen;
    sandbox.setPlayer(chosen);
}

void Session::after(double seconds, std::function<void(Session&)> callback) {
    sandbox.after(seconds, [this, callback = std::move(callback)] {
        if (isOpen()) callback(*this);
    });
}

void Session::afterForRole(double seconds, std::function<void(Session&)> callback) {
    // The role is fixed now, not when the timer fires, and the session itself is not captured, so
    // the call can reach the player's next connection.
    sandbox.after(seconds, [&sandbox = sandbox, &played = role(), callback = std::move(callback)] {
        sandbox.forEachSession([&](Session& each) {
            if (each.isOpen() && &each.role() == &played) callback(each);
        });
    });
}

void Session::receive(std::string_view bytes) {
    bytesReceived += bytes.size();
    try {
        if (!opening) {
            frames.append(bytes);
        } else if (*opening += bytes; !readOpening()) {
            return;
        }
        // Checked before each packet, since serving one may close the session; the frames after it
        // are then left unserved.
        while (isOpen()) {
            const auto packet = frames.next();
            if (!packet) break;
            sandbox.serve(*this, *packet);
        }
    } catch (const std::runtime_error& error) {
        logError("sandbox: hanging up: {}", error.what());
        close();
    }
}

bool Session::readOpening() {
    if (opening->size() < sizeof PREAMBLE) return false;
    if (ProtocolPacket(0, *opening).readInt() == PREAMBLE) {
        // Messages may follow the preamble in the same read, so the rest goes to the frame reader
        // before `opening` is dropped. They are served only after `connected` has been emitted.
        frames.append(opening->substr(sizeof PREAMBLE));
        opening.reset();
        sandbox.connected.emit(*this);
        return true;
    }

    if (!relay.empty()) throw WireError("no preamble after the relay header");
    const auto target = takeRelayHeader(*opening);
    if (!target) return false;
    relay = *target;
    send(ProtocolPacket(RELAY_ACKNOWLEDGEMENT));
    // The preamble may have arrived together with the header, so what is left is tried at once.
    return readOpening();
}

}  // namespace ink::sandbox
