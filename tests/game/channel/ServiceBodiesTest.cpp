/*
 * Checks how the JSON bodies of the account services become servers, roles and accounts. Each
 * reader returns an optional: no value means that the body does not have the expected shape, while
 * a value with accepted false is a proper reply that says no. The services differ in layout and in
 * what their status numbers mean, so the readers are tested service by service with small literal
 * bodies.
 */
#include <gtest/gtest.h>

#include "game/channel/ServiceBodies.h"

namespace ink {
namespace {

// The bodies include JSON that is cut short and a status that is a word. A status that is a number
// in quotes does pass, as the played servers' test shows.
TEST(ServiceBodies, ABodyOfTheWrongShapeIsNoReply) {
    for (const char* body :
         {"", "<html>502</html>", "null", "0", "{}", R"({"status":"ok"})", R"({"status":0)", "[1]"}) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(readMakerReply(body));
        EXPECT_FALSE(readMakerRoles(body));
        EXPECT_FALSE(readPhoneState(body));
        EXPECT_FALSE(readPhoneCode(body));
        EXPECT_FALSE(readPublisherAccount(body));
        EXPECT_FALSE(readViServerList(body));
        for (const AccountType service : {AccountType::Maker, AccountType::Publisher}) {
            EXPECT_FALSE(readServerList(body, service));
            EXPECT_FALSE(readRecommendedServer(body, service));
        }
    }
    EXPECT_FALSE(readPublisherAccount(R"({"status":1,"data":{}})"));
    EXPECT_FALSE(readPublisherRoles("{}", "1", "me"));
    // The maker's recommendation may not be wrapped in a list, and the publisher's must be.
    EXPECT_FALSE(readRecommendedServer(R"([["1","a","h","9"]])", AccountType::Maker));
    EXPECT_FALSE(readRecommendedServer(R"(["1","a","h","9"])", AccountType::Publisher));
}

TEST(ServiceBodies, EachServiceHasItsOwnServerLayout) {
    const auto maker =
        readServerList(R"([["7","S7","h","9001","g","t","1","v","m","0",0,"shut","old",3],["8"]])", AccountType::Maker);
    // An assertion, since the lines below read through the optional. The row ["8"] is kept
    // although it holds only a number; its other fields stay empty.
    ASSERT_TRUE(maker && maker->size() == 2);
    EXPECT_EQ(maker->front().port, 9001);
    EXPECT_EQ(maker->front().iswalled, "1");
    // The row holds both "shut" and "old"; the later of the two is the one given here.
    EXPECT_EQ(maker->front().refusal(), "old");
    EXPECT_EQ(maker->front().originalID, "");
    const ServerEntry& carried = maker->front();
    EXPECT_EQ(std::tie(carried.game, carried.serverType, carried.version, carried.md5, carried.flag),
              std::make_tuple("g", "t", "v", "m", 3));
    EXPECT_EQ(maker->back().host, "");

    const auto publisher =
        readRecommendedServer(R"([["7","S7","h",9001,"g","t","0","v","m","0","0","M","70"]])", AccountType::Publisher);
    ASSERT_TRUE(publisher);
    EXPECT_EQ(publisher->port, 9001);
    EXPECT_EQ(publisher->refusal(), "M");
    EXPECT_EQ(publisher->originalID, "") << "a recommendation is read up to its message";
    const auto listed =
        readServerList(R"([["7","S7","h",9001,"g","t","0","v","m","0","0","M","70"]])", AccountType::Publisher);
    ASSERT_TRUE(listed && listed->size() == 1);
    // The thirteenth place is the original ID in the publisher's list, but holds a message in the
    // maker's.
    EXPECT_EQ(listed->front().originalID, "70");
    const ServerEntry& fromPublisher = listed->front();
    EXPECT_EQ(std::tie(fromPublisher.game, fromPublisher.serverType, fromPublisher.version, fromPublisher.md5,
                       fromPublisher.flag),
              std::make_tuple("g", "t", "v", "m", 0));
}

TEST(ServiceBodies, PlayedServersAreKeptOnceAndCountAsOpen) {
    const auto account = readPublisherAccount(R"({"status":"1","data":{"uid":12345,"username":"li","servers":[
        ["2","first","h","1","g","t","1","v","m","20"],["2","again"],["5","other"]]}})");
    // Server 2 comes twice and the first row wins, so two of the three rows remain. The user
    // number arrives as a JSON number and is kept as text.
    ASSERT_TRUE(account && account->accepted && account->servers.size() == 2);
    EXPECT_EQ(account->uid, "12345");
    EXPECT_EQ(account->servers[0].name, "first");
    // In a played server's row the original ID is in the tenth place, not the thirteenth.
    EXPECT_EQ(account->servers[0].originalID, "20");
    const ServerEntry& carried = account->servers[0];
    EXPECT_EQ(std::tie(carried.game, carried.serverType, carried.version, carried.md5),
              std::make_tuple("g", "", "v", "m"))
        << "the sixth place is not read";
    EXPECT_FALSE(account->servers[0].refusal());

    EXPECT_FALSE(readPublisherAccount(R"({"status":1,"data":{"username":"li"}})")) << "accepted without a user number";
    // Here 1 means accepted and 0 refused, whereas in the maker's role list 0 brings the roles.
    EXPECT_FALSE(readPublisherAccount(R"({"status":0,"info":"no"})").value().accepted);
}

TEST(ServiceBodies, RoleLists) {
    // Status 5 is an accepted reply from a player without roles, so it must not be taken for a
    // refusal like status 2.
    const auto none = readMakerRoles(R"({"status":5})");
    EXPECT_TRUE(none && none->accepted && none->roles.empty());
    EXPECT_FALSE(readMakerRoles(R"({"status":2,"info":"no"})").value().accepted);

    const RoleEntry maker = readMakerRoles(R"({"status":0,"data":[["1","id","Li",12,100002,3]]})").value().roles.at(0);
    EXPECT_EQ(std::tie(maker.serverID, maker.loginID, maker.name, maker.level, maker.heroID, maker.vip),
              std::make_tuple("1", "id", "Li", 12, 100002, 3));

    const auto body = R"([{"charac_name":"Li","lvl":"12","hero_id":100002,"charac_id":9007199254740993,
        "vip_lvl":"4","is_default_recharge":1}])";
    const RoleEntry publisher = readPublisherRoles(body, "4", "77").value().roles.at(0);
    // This is 2^53 + 1, which a double cannot hold: read as one, it would end in 992.
    EXPECT_EQ(publisher.roleID, 9007199254740993);
    // The body names neither server nor login; both are taken from the arguments "4" and "77". The
    // level arrives as the text "12" and is read as a number.
    EXPECT_EQ(std::tie(publisher.serverID, publisher.loginID, publisher.level), std::make_tuple("4", "77", 12));
    EXPECT_EQ(std::tie(publisher.vip, publisher.is_default_recharge), std::make_tuple(4, 1));
}

}  // namespace
}  // namespace ink
