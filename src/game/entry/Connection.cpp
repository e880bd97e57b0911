#include "game/entry/Connection.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "game/channel/ChannelRecord.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/LoginTicket.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/state/LoginState.h"
#include "game/toolkit/Download.h"
#include "game/toolkit/Requests.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/engine/Callback.h"
#include "platform/engine/Scheduler.h"
#include "platform/net/GameConnection.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Settings.h"

namespace ink {
namespace {

constexpr double KEEP_LIVE_SECONDS = 30;
/// How long the server may take to open the conversation once connected, and to answer the login.
constexpr double ANSWER_PATIENCE = 30;
constexpr std::int16_t RELAY_COMMAND = 2;
constexpr std::int32_t RELAY_KIND = 1;
constexpr std::int32_t PREAMBLE = 2;
/// Messages are handled one a frame, as the game paces them, until more than a second's worth of them wait.
constexpr std::size_t PACED_BACKLOG = 60;
/// Then a frame handles those beyond it for up to this share of the frame, in seconds: a server that sends faster
/// than 60 a second is kept up with, in order, and a lost link is seen soon after it is lost, while the picture moves.
constexpr double MESSAGES_SHARE_OF_A_FRAME = 0.004;

// The anti-addiction states that leave the player free.
constexpr int UNREPORTED = 0;
constexpr int ADULT = 3;

/// Owns the dispatcher's timer and the keep-alive's.
auto& timers = runStore<std::unique_ptr<Owner>>();
/// Whether a message has been handled since the last keep-alive went out. Under a burst the keep-alive's answer waits
/// behind the backlog, which is worked off over several frames, so a connection that delivers is alive.
auto& heardSinceKeepLive = runStore<bool>();
/// Owns the time-out of the gate notice or of the login's answer, whichever is awaited.
auto& answerTimeout = runStore<std::unique_ptr<Owner>>();

std::string relayHeader(const std::string& host, int port) {
    const std::string target = fmt::format("{}:{}", host, port);
    ProtocolPacket rest;
    rest.writeInt(RELAY_KIND);
    rest.writeShort(static_cast<std::int16_t>(target.size()));
    rest.writeString(target);

    ProtocolPacket header;
    header.writeShort(RELAY_COMMAND);
    header.writeInt(static_cast<std::int32_t>(rest.size()));
    header.JoinPacket(rest);
    return header.buffer();
}

std::string preamble() {
    ProtocolPacket bytes;
    bytes.writeInt(PREAMBLE);
    return bytes.buffer();
}

void loseConnection() {
    timers.reset();
    answerTimeout.reset();
    connectionLost.emit();
}

/// A server that accepts and then says nothing is as lost as one that hangs up: the player is offered to try again.
void awaitAnswer(bool (*stillWaiting)()) {
    answerTimeout = std::make_unique<Owner>();
    scheduler().after(*answerTimeout, ANSWER_PATIENCE, [stillWaiting] {
        if (!stillWaiting()) return;
        GAME_LOG("the game server has not answered for {} seconds", ANSWER_PATIENCE);
        GameConnection::closeGameConnection();
        loseConnection();
    });
}

/// Handles the messages that wait, in order: one a frame, and the backlog beyond a second's worth for a share of the
/// frame at most, so that a burst of replies can neither stall the picture nor put the client ever further behind.
void receive_and_dispatch_all_Packet() {
    // On a driven clock no time passes within a frame, so there a frame works off all of the backlog at once.
    const double end = Clock::now() + MESSAGES_SHARE_OF_A_FRAME;
    GameConnection* connection = nullptr;
    do {
        // A handler may have ended the connection, or changed the scene that the next message is meant for.
        applySceneChanges();
        connection = GameConnection::sharedGameConnection();
        if (!connection) return timers.reset();
        if (isLost(connection->getState())) return loseConnection();
        std::optional<ProtocolPacket> packet = connection->getPacket();
        if (!packet) return;
        heardSinceKeepLive = true;
        s2c_dispatch_all.dispatch(std::move(*packet));
        connection = GameConnection::sharedGameConnection();
    } while (connection && connection->traffic().packetsWaiting > PACED_BACKLOG && Clock::now() < end && timers);
}

void keepLive() {
    const bool delivering = std::exchange(heardSinceKeepLive, false);
    if (g_isLoginInGame && g_keepLiveTimeOut && !delivering) {
        GAME_LOG("the game server has not answered for {} seconds", KEEP_LIVE_SECONDS);
        return loseConnection();
    }
    send(Packet_C2S_KeepLive{});
    g_keepLiveTimeOut = true;
}

}  // namespace

bool isLimitedByAntiAddiction() {
    const std::int64_t state = preferences().getInteger(pref::ANTI_ADDICTION);
    return state != UNREPORTED && state != ADULT;
}

void connectServer() {
    const Preferences& stored = preferences();
    const std::string host = stored.getString(pref::SER_HOST);
    const auto port = static_cast<int>(stored.getInteger(pref::SER_PORT));

    GameConnection& connection = GameConnection::create(host, port);
    connection.connect();
    connection.start();
    if (stored.getString(pref::SER_WALL) == "1") connection.sendRawData(relayHeader(host, port));
    connection.sendRawData(preamble());

    // The timers and subscriptions of the screens shown so far end with those screens, so the connect has none of
    // theirs to stop; only the chunks of a reply that the old connection left half sent are forgotten.
    s2c_dispatch_all.forgetChunks();
    // Nor will this connection answer the logins sent on the one before.
    pendingLogin = {};
    g_keepLiveTimeOut = false;
    heardSinceKeepLive = false;
    g_awaitingGate = true;
    awaitAnswer([] { return g_awaitingGate; });
    timers = std::make_unique<Owner>();
    scheduler().everyFrame(*timers, [](double) { receive_and_dispatch_all_Packet(); });
    scheduler().every(*timers, KEEP_LIVE_SECONDS, keepLive);
    connectionBegun.emit();
}

void connectUnderLoginIndicator() {
    ProgressHUD::showForever();
    connectServer();
}

void connectAndWaitForLogin(double timeout) {
    waitFor<Packet_S2C_LoginResult>({.timeout = timeout});
    connectServer();
}

void disconnectServer() {
    timers.reset();
    answerTimeout.reset();
    GameConnection::closeGameConnection();
}

void userLogin() {
    resetAllResource();
    initAllShareData();
    const Preferences& stored = preferences();
    Packet_C2S_Login login{
        .loginname = stored.getString(pref::LOGIN_ID),
        .serverid = stored.getString(pref::SER_ID),
        .timestamp = static_cast<std::uint32_t>(Clock::seconds()),
        .fcm = isLimitedByAntiAddiction(),
        .accountId = std::max<std::int64_t>(stored.getInteger(pref::ROLE_ID), 0),
    };
    if (login.loginname.empty()) return;

    login.ticket = loginTicket(login, settings().text("loginSalt"));
    if (pendingLogin.begin(login)) {
        send(login);
        awaitAnswer([] { return pendingLogin.peek() != nullptr; });
    }
    g_loginUserID = login.loginname;
}

namespace {

const ReplyListener<Packet_S2C_GateState> gateOpen{[](const Packet_S2C_GateState&) {
    if (!g_platform.isTestBuild()) userLogin();
}};

}  // namespace

void askForRoleRecord() {
    if (pendingRoleRecord.begin({})) send(Packet_C2S_GetRoleInfo{});
}

}  // namespace ink
