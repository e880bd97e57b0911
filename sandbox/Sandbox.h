#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <variant>
#include <vector>

#include "platform/base/Signal.h"
#include "sandbox/GamePort.h"
#include "sandbox/Session.h"
#include "sandbox/WebHost.h"

namespace ink::sandbox {

/// The sample content, as the build links it beside the app package.
std::filesystem::path contentFolder();

/// A file of sandbox/features defines one of these, and every sandbox installs it:
///     const Feature arena([](Sandbox& sandbox) { sandbox.on(answerChallenge); });
struct Feature {
    explicit Feature(std::function<void(Sandbox&)> install);
};

/// The loopback stand-in for the game server and the HTTP hosts. All its work happens inside `poll`.
class Sandbox : public Owner {
public:
    using Setting = std::variant<std::string, std::int64_t>;

    /// Takes free ports and installs every feature.
    Sandbox();

    /// Carries bytes, answers requests and runs due timers, idling at most `wait` first.
    void poll(std::chrono::milliseconds wait = {});

    // For features. A handler is anything callable as `void(Session&, const Packet_C2S_X&)`.

    /// Answers the request that the handler takes. One feature answers each.
    template <typename Handler>
    void on(Handler handler) {
        addAnswer(typed(std::function(handler)));
    }
    /// Runs after the answer, for a feature that keeps count of another's requests.
    template <typename Handler>
    void alsoOn(Handler handler) {
        followers.insert(typed(std::function(handler)));
    }
    /// A client has sent its preamble, and waits for the server to speak first.
    Signal<Session&> connected;

    /// Calls back after that many seconds of `Clock`.
    void after(double seconds, std::function<void()> callback);

    /// What a feature keeps for the whole world: made on first use, by `T(Sandbox&)` if there is one.
    template <typename T>
    T& state() {
        return states.get<T>(*this);
    }

    /// The role that is played: the last to log in, or else one of `playerKind`, made on first use.
    Role& player();
    void setPlayer(Role& role) { played = &role; }
    Role& createRole(RoleKind kind);
    RoleKind playerKind = RoleKind::New;
    /// Whether the veteran starts as the chairman of his gang; without it he belongs to none and may found one at once.
    bool veteranInGang = true;
    /// Whether each role starts under the play-time rules for players who have not given their real name.
    bool rolesUnverified = false;
    /// Whether the role data tells a role's first login of the day, on which the login rewards open by themselves.
    bool tellsFirstLogins = false;

    /// Sends to every connected client.
    template <typename Message>
    void push(const Message& message) {
        for (const auto& each : game.sessions()) each->send(message);
    }
    /// Runs `call(session)` for every connected client.
    template <typename Call>
    void forEachSession(Call call) {
        for (const auto& each : game.sessions()) call(*each);
    }

    WebHost web;
    int gamePort() const { return game.port(); }

    /// What the client is told in settings.json.
    std::map<std::string, Setting> settings;
    /// The random text that both sides know under this key; asking for it adds it to the settings.
    const std::string& secret(const std::string& key);
    void writeSettings(const std::filesystem::path& file) const;

    // For tests

    /// Puts a handler in the place of the feature's, until `restore`.
    template <typename Handler>
    void answer(Handler handler) {
        auto [type, replacement] = typed(std::function(handler));
        overrides[type] = std::move(replacement);
    }
    template <typename Request, typename Reply>
    void answerWith(Reply reply) {
        overrides[Request::MESSAGE] = [reply](Session& from, const ProtocolPacket&) { from.send(reply); };
    }
    template <typename Request>
    void ignore() {
        overrides[Request::MESSAGE] = [](Session&, const ProtocolPacket&) {};
    }
    template <typename Request>
    void restore() {
        overrides.erase(Request::MESSAGE);
    }

    /// Requests are still answered, but nothing leaves until the release.
    void holdReplies() { holding = true; }
    void releaseReplies();
    bool holdsReplies() const { return holding; }

    void dropConnections();
    void refuseConnections(bool refuse = true) { game.refusing = refuse; }
    /// The newest connection. Throws when there has been none.
    Session& session();

    /// The requests of one type that have come, oldest first.
    template <typename Request>
    std::vector<Request> received() const {
        std::vector<Request> requests;
        for (const ProtocolPacket& packet : history) {
            if (packet.type() == Request::MESSAGE) requests.push_back(decode<Request>(packet));
        }
        return requests;
    }
    /// Throws when none has come.
    template <typename Request>
    Request last() const {
        return decode<Request>(lastOf(Request::MESSAGE));
    }
    template <typename Request>
    int count() const {
        return countOf(Request::MESSAGE);
    }
    std::vector<MessageType> receivedTypes() const;
    /// Forgets the requests that have come, the web host's with them.
    void forgetReceived() {
        history.clear();
        web.forgetRequests();
    }

    /// The request types that more than one feature answers.
    const std::vector<MessageType>& contested() const { return contestedTypes; }

    /// Whether the client at this port is the only one connected, and each side has all that the other sent.
    bool isLevelWith(int clientPort, std::uint64_t clientSent, std::uint64_t clientReceived) const;
    bool hasClients() const;

private:
    friend class Session;

    using PacketHandler = std::function<void(Session&, const ProtocolPacket&)>;
    using TypedHandler = std::pair<MessageType, PacketHandler>;

    template <typename Request>
    static TypedHandler typed(std::function<void(Session&, const Request&)> handler) {
        return {Request::MESSAGE,
                [handler](Session& from, const ProtocolPacket& packet) { handler(from, decode<Request>(packet)); }};
    }

    void addAnswer(const TypedHandler& handler);
    void serve(Session& from, const ProtocolPacket& packet);
    void runDueTimers();
    const ProtocolPacket& lastOf(MessageType type) const;
    int countOf(MessageType type) const;

    GamePort game{*this};
    States states;
    std::list<Role> roles;
    Role* played = nullptr;

    std::map<MessageType, PacketHandler> answers;
    std::map<MessageType, PacketHandler> overrides;
    std::multimap<MessageType, PacketHandler> followers;
    std::vector<MessageType> contestedTypes;
    std::multimap<double, std::function<void()>> timers;
    std::vector<ProtocolPacket> history;
    bool holding = false;
};

}  // namespace ink::sandbox
