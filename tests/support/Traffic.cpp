/*
 * Pumps the sandbox and the client's HTTP transfers in turn until game link and web are both at
 * rest, and tells whether anything delivered still waits for the client to handle it.
 */
#include "tests/support/Traffic.h"

#include <algorithm>

#include "platform/net/GameConnection.h"
#include "platform/net/HttpClient.h"
#include "platform/shell/CallQueue.h"

namespace ink::test {
namespace {

using namespace std::chrono_literals;

/// Only ever reached by a client that talks to someone else than the sandbox.
constexpr auto PATIENCE = 120s;

bool gameLinkIsQuiet(const sandbox::Sandbox& server) {
    GameConnection* connection = GameConnection::sharedGameConnection();
    const auto traffic = connection ? connection->traffic() : GameConnection::Traffic{};
    switch (traffic.link) {
        case ConnectionState::Connecting: return false;
        case ConnectionState::Connected:
            return server.isLevelWith(traffic.localPort, traffic.bytesSent, traffic.bytesReceived);
        // Without a link on the client's side, rest also requires that the server has no clients
        // left.
        default: return !server.hasClients();
    }
}

bool webIsQuiet(const sandbox::WebHost& web) {
    const std::vector<std::string> urls = httpClient().activeUrls();
    // A request that the host is holding counts as at rest, or the loop would wait for it until
    // the deadline. With no active requests this is true.
    return std::ranges::all_of(urls, [&web](const std::string& url) { return web.isHolding(url); });
}

}  // namespace

void carryTraffic(sandbox::Sandbox& server) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    // The first pass does not wait, so traffic already at rest returns at once; later passes wait
    // up to 1 ms.
    for (auto wait = 0ms;; wait = 1ms) {
        server.poll();
        httpClient().transfer(wait);
        const bool webQuiet = webIsQuiet(server.web);
        if (gameLinkIsQuiet(server) && webQuiet) return;
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the traffic never came to rest");
        if (webQuiet) server.poll(wait);
    }
}

bool clientHasWork() {
    GameConnection* connection = GameConnection::sharedGameConnection();
    const bool messagesWait = connection && connection->traffic().packetsWaiting > 0;
    return messagesWait || httpClient().hasCompletions() || !shellCalls().empty();
}

}  // namespace ink::test
