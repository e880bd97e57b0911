/*
 * Tests the sandbox server from the client's end with a small pair of messages, Spend and Balance,
 * whose handler draws on a Purse kept in the role's state. connect opens a game connection and
 * feeds it an opening; spend sends a request and reads back the balances that came, while get asks
 * the web side and gathers the replies. Traffic moves when carryTraffic or settle runs, and time
 * when a test advances the clock, so each test decides what has happened before a check.
 */
#include <fmt/format.h>

#include "platform/base/Clock.h"
#include "platform/net/GameConnection.h"
#include "platform/net/HttpClient.h"
#include "sandbox/art/Art.h"
#include "tests/support/Journey.h"
#include "tests/support/Traffic.h"

namespace ink::test {
namespace {

using namespace std::string_literals;
using sandbox::Session;
using testing::ElementsAre;
using testing::IsEmpty;

// The message number is a template argument, so Spend and Balance share a layout and are still two
// types, told apart by MESSAGE.
template <MessageType Type>
struct Amount {
    static constexpr MessageType MESSAGE = Type;
    std::int32_t amount{};
    void fields(Wire& wire) { wire(amount); }
};
using Spend = Amount<60001>;
using Balance = Amount<60002>;

// The tests' figures follow from this start: a veteran who spends 1 and then 2 has 999 and 997
// left, a new role who spends 3 has 7.
struct Purse {
    explicit Purse(sandbox::Role& role) : coins(role.isVeteran() ? 1000 : 10) {}
    int coins;
};

// The s suffix keeps the three zero bytes; read as a plain C string, the opening would end after
// its first byte.
const std::string PREAMBLE = "\2\0\0\0"s;

/// Talks to the sandbox through a bare connection, with no game logic in between.
class SandboxTest : public Journey {
protected:
    SandboxTest() {
        launchBare();
        server.on([](Session& session, const Spend& request) {
            session.send(Balance{session.state<Purse>().coins -= request.amount});
        });
    }

    GameConnection& connect(const std::string& opening = PREAMBLE) {
        GameConnection& connection = GameConnection::create("127.0.0.1", server.gamePort());
        connection.connect();
        connection.start();
        // Each byte goes out alone with traffic carried after it, so the server has to piece the
        // opening together.
        for (const char byte : opening) {
            connection.sendRawData({&byte, 1});
            carryTraffic(server);
        }
        return connection;
    }

    /// Takes what has come, and keeps the balances among it.
    std::vector<int> balances() {
        carryTraffic(server);
        std::vector<int> amounts;
        // Empties the connection's queue: packets of another type are dropped here, and a later
        // call does not find them.
        while (const auto packet = GameConnection::sharedGameConnection()->getPacket()) {
            if (packet->type() == Balance::MESSAGE) amounts.push_back(decode<Balance>(*packet).amount);
        }
        return amounts;
    }

    std::vector<int> spend(int amount) {
        sendPacket(encode(Spend{amount}));
        return balances();
    }

    void get(const std::string& url, int priority = 0) {
        httpClient().send(runningScene(), {.url = url, .priority = priority}, [this](const HttpResponse& response) {
            // A reply without a body still ends in the blank between the two parts, as in "503 ".
            replies.push_back(fmt::format("{} {}", response.status, response.body));
        });
    }

    std::vector<std::string> replies;
};

TEST_F(SandboxTest, NoTwoFeaturesAnswerOneRequest) {
    EXPECT_THAT(server.contested(), IsEmpty());
}

TEST_F(SandboxTest, KeepsARolesStateAcrossConnections) {
    server.playerKind = sandbox::RoleKind::Veteran;
    connect();
    EXPECT_THAT(spend(1), ElementsAre(999));
    connect();
    EXPECT_THAT(spend(2), ElementsAre(997));
    server.session().logInAs(server.createRole(sandbox::RoleKind::New));
    EXPECT_THAT(spend(3), ElementsAre(7));

    EXPECT_EQ(server.count<Spend>(), 3);
    EXPECT_EQ(server.received<Spend>().front().amount, 1);
    EXPECT_EQ(server.last<Spend>().amount, 3);
}

TEST_F(SandboxTest, AcknowledgesTheRelayHeaderAndHangsUpOnAnyOtherOpening) {
    GameConnection& relayed = connect("\2\0\x14\0\0\0\1\0\0\0\x0e\0"s + "127.0.0.1:8000" + PREAMBLE);
    EXPECT_EQ(relayed.getPacket().value().type(), 6);
    EXPECT_EQ(server.session().relayTarget(), "127.0.0.1:8000");
    EXPECT_THAT(spend(1), ElementsAre(9));

    EXPECT_TRUE(isLost(connect("GET / HTTP").getState()));
}

TEST_F(SandboxTest, LetsATestOverrideHoldDelayAndDrop) {
    GameConnection& connection = connect();
    server.answerWith<Spend>(Balance{-1});
    EXPECT_THAT(spend(1), ElementsAre(-1));
    server.restore<Spend>();

    // A held reply has already been worked out: the purse pays 1 of its 10 coins while the answer
    // waits. The override above took nothing from it, so 9 comes out, ahead of the pushed 50.
    server.holdReplies();
    EXPECT_THAT(spend(1), IsEmpty());
    server.push(Balance{50});
    server.releaseReplies();
    EXPECT_THAT(balances(), ElementsAre(9, 50));

    server.session().after(60, [](Session& session) { session.send(Balance{60}); });
    Clock::advance(59);
    EXPECT_THAT(balances(), IsEmpty());
    // 59 and 2 make 61, past the timer's 60. Carrying the traffic before the drop puts the balance
    // in the client's queue, where it can still be read after the connection is lost.
    Clock::advance(2);
    carryTraffic(server);
    server.dropConnections();
    EXPECT_THAT(balances(), ElementsAre(60));
    EXPECT_TRUE(isLost(connection.getState()));

    server.refuseConnections();
    EXPECT_TRUE(isLost(connect().getState()));
}

TEST_F(SandboxTest, ServesEveryHostByTheMostSpecificRoute) {
    server.web.route("/test/*", [](const sandbox::WebRequest& request) { return request.path; });
    server.web.route("/test/report", [](const sandbox::WebRequest& request) { return request.param("id"); });
    server.web.fail("broken", 503);
    allowMissing("/nowhere");
    // The second address matches both routes, and the exact one wins over the wildcard: the reply
    // is the id, 7, and not the path.
    for (const char* url :
         {"a.example/test/x", "b.example:9152/test/report?id=7", "a.example/test/broken", "a.example/nowhere"}) {
        get(url);
    }
    settle();
    EXPECT_THAT(replies, ElementsAre("200 /test/x", "200 7", "503 ", "404 "));
    EXPECT_EQ(server.web.count("/test/"), 3);

    // A long run forgets what has come, or the record grows with every request.
    server.forgetReceived();
    EXPECT_EQ(server.web.count(""), 0);
}

TEST_F(SandboxTest, ServesEachEditionsArt) {
    const std::string path = sandbox::Art(sandbox::contentFolder()).samplePaths("common").front();
    for (const char* folder : {"/ink/inkm/", "/ink/VI/"}) get(server.web.address() + folder + path);
    settle();
    EXPECT_THAT(replies, ElementsAre(testing::StartsWith("200 "), testing::StartsWith("200 ")));
}

TEST_F(SandboxTest, HeldRequestsWaitByPriorityUntilReleasedOrTimedOut) {
    server.web.route("/test/*", [](const auto&) { return "late"; });
    server.web.hold("/test/");
    // Request 7 goes ahead with priority -1, and 0, 1 and 2 fill the other places open to usual
    // requests. At 30 these four end with status 0; 3 to 6 then take their turn and are answered
    // on release.
    for (int index = 0; index < 8; ++index) get(fmt::format("a.example/test/{}", index), index == 7 ? -1 : 0);
    advance(29);
    EXPECT_THAT(replies, IsEmpty());
    // The usual ones leave two of the six slots free for those ahead of them.
    EXPECT_EQ(server.web.count("/test/7"), 1);
    EXPECT_EQ(server.web.count("/test/2"), 1);
    EXPECT_EQ(server.web.count("/test/3"), 0);

    advance(1);
    EXPECT_EQ(replies, std::vector<std::string>(4, "0 "));
    replies.clear();
    server.web.release();
    settle();
    EXPECT_EQ(replies, std::vector<std::string>(4, "200 late"));
}

}  // namespace
}  // namespace ink::test
