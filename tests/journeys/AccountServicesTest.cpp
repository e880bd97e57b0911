// The service clients and the checks of the stored account, against the sandbox.
#include "game/channel/ChannelRecord.h"
#include "game/channel/MakerService.h"
#include "game/channel/PublisherApi.h"
#include "game/channel/Reports.h"
#include "game/channel/ServerLists.h"
#include "game/state/AccountChecks.h"
#include "game/state/ServerChoice.h"
#include "game/state/StoredAccount.h"
#include "game/tables/Texts.h"
#include "platform/base/Digest.h"
#include "platform/shell/Credentials.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Settings.h"
#include "sandbox/Accounts.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::HasSubstr;

class AccountServices : public Journey {
protected:
    static constexpr const char* PASSWORD = "a&b#c^123";

    void SetUp() override {
        channel = CHANNEL_APPSTORE;
        launchBare();
        server.state<sandbox::MakerAccounts>().byName["li"].password = PASSWORD;
        server.state<sandbox::PublisherAccounts>().add("li", md5(PASSWORD));
    }

    /// Sends a request and waits for its verdict.
    template <typename Request, typename... Args>
    std::optional<AccountReply> ask(Request request, const Args&... args) {
        std::optional<std::optional<AccountReply>> answer;
        request(owner, args..., [&](const auto& reply) { answer.emplace(reply); });
        waitUntil([&] { return answer.has_value(); });
        return *answer;
    }

    /// The check's message; empty when all is well.
    std::string check(AccountType type, const std::string& password, const std::string& serverID) {
        preferences().setString(pref::USER_ID, "li");
        storeAccountType(type);
        storePassword(type, password);
        SaveServerInfoToLocal(ServerEntry{.id = serverID, .name = "S", .host = "h", .port = 1, .iswalled = "stale"});

        std::optional<std::string> verdict;
        const auto run =
            type == AccountType::Maker ? checkAccountAndServerIsInvalid : checkDromelAccountAndServerIsInvalid;
        run(owner, [&](bool usable, const std::string& message) { verdict = usable ? "" : "no: " + message; }, {});
        waitUntil([&] { return verdict.has_value(); });
        return *verdict;
    }

    Owner owner;
};

TEST_F(AccountServices, TheChecksClearWhatIsStaleAndNothingElse) {
    using enum AccountType;
    const std::string noServer = "no: " + commonText("server.tip.noServer");
    const struct {
        AccountType type;
        std::string password, serverID, message;
        bool keepsAccount, keepsServer;
    } cases[] = {
        {Maker, PASSWORD, "1", "", true, true},
        {Maker, "wrong1", "1", "no: 账号或密码错误", false, false},
        {Maker, PASSWORD, "2", "no: 服务器维护中", true, true},
        {Maker, PASSWORD, "3", "no: 请先更新客户端", true, false},
        {Maker, PASSWORD, "9", noServer, false, false},
        {Publisher, PASSWORD, "1", "", true, true},
        {Publisher, "wrong1", "1", "no: 账号或密码错误", false, false},
        {Publisher, PASSWORD, "3", "no: 请先更新客户端", false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        EXPECT_EQ(check(each.type, each.password, each.serverID), each.message);
        EXPECT_EQ(!storedUserID().empty() && !readCredential().empty(), each.keepsAccount);
        EXPECT_EQ(preferences().getInteger(pref::SER_PORT), each.keepsServer ? 1 : -1);
        EXPECT_EQ(preferences().getString(pref::SER_WALL), each.keepsServer ? "0" : "");
    }

    // A server listed twice is judged by its first entry; a closed one keeps everything.
    auto& listed = server.state<sandbox::GameServers>().list;
    listed.insert(listed.begin(),
                  {.id = "1", .name = "S1", .host = "h", .iswalled = "1", .state = 1, .message = "维护"});
    EXPECT_EQ(check(Maker, PASSWORD, "1"), "no: 维护");
    EXPECT_EQ(preferences().getString(pref::SER_WALL), "1");
    EXPECT_EQ(preferences().getInteger(pref::SER_PORT), 1);

    const auto proxyPage = [](const sandbox::WebRequest&) { return "<html>Please sign in to the Wi-Fi</html>"; };
    server.web.route("/restnew/mobileserverex", proxyPage);
    EXPECT_EQ(check(Maker, PASSWORD, "1"), noServer);
    EXPECT_EQ(storedServerID(), "1");
    server.web.route("/restnew/player2", proxyPage);
    EXPECT_EQ(check(Maker, PASSWORD, "1"), "no: " + commonText("network.tip.error1"));
    EXPECT_EQ(readCredential(), PASSWORD);
}

// With nothing to ask the answer comes inside the call, unless a channel that lets nobody in without an account lacks
// it; and a server choice missing any of its parts, or with no usable port, is no choice.
TEST_F(AccountServices, AskingNothingAnswersAtOnceUnlessTheAccountIsIncomplete) {
    const auto checkNothing = [this] {
        std::optional<std::string> verdict;
        checkAccountAndServerIsInvalid(
            owner, [&](bool usable, const std::string& message) { verdict = usable ? "" : "no: " + message; },
            {.account = false, .server = false});
        return verdict;
    };
    g_platform.isHaveGuest = g_platform.isHaveLoginSDK = false;
    preferences().setString(pref::USER_ID, "li");
    storePassword(AccountType::Maker, PASSWORD);
    const ServerEntry stored{.id = "1", .name = "S", .host = "h", .port = 1};
    SaveServerInfoToLocal(stored);
    server.web.forgetRequests();
    EXPECT_EQ(checkNothing(), "");
    EXPECT_EQ(server.web.requests().size(), 0U);
    EXPECT_FALSE(isServerDataInvalid());

    for (const auto& [key, empty] : {std::pair{pref::SER_HOST, ""},
                                     {pref::SER_ID, ""},
                                     {pref::SER_NAME, ""},
                                     {pref::SER_PORT, "0"},
                                     {pref::SER_PORT, "-1"}}) {
        SaveServerInfoToLocal(stored);
        preferences().setString(key, empty);
        EXPECT_TRUE(isServerDataInvalid()) << key << " " << empty;
    }

    SaveServerInfoToLocal(stored);
    storePassword(AccountType::Maker, "");
    EXPECT_EQ(checkNothing(), "no: " + commonText("account.tip.wrongData"));
    EXPECT_TRUE(storedUserID().empty());
    EXPECT_EQ(preferences().getInteger(pref::SER_PORT), -1);
}

TEST_F(AccountServices, TypedTextCannotChangeARequest) {
    EXPECT_TRUE(ask(curl_vesk_register, "wang", PASSWORD).value().accepted);
    EXPECT_EQ(server.web.requests("/restnew/player?").at(0).body, "name=wang&password=a%26b%23c%5E123");

    EXPECT_FALSE(ask(curl_vesk_change_pwd, "..", PASSWORD, "other1"));
    EXPECT_EQ(server.web.count("agent="), 1);
    curl_get_phone_code(owner, "li", "1/../2?x", [](const auto&) {});
    settle();
    EXPECT_EQ(server.web.count("/restnew/getPhoneCode/username/li/mobile/1%2F..%2F2%3Fx"), 1);
}

TEST_F(AccountServices, SilenceChangesAPasswordOnlyWhenTheTransportSucceeded) {
    server.web.fail("playerEx");
    EXPECT_FALSE(ask(curl_vesk_change_pwd, "li", PASSWORD, "other1"));
    server.web.release();
    EXPECT_FALSE(ask(curl_vesk_change_pwd, "li", "wrong1", "other1").value().accepted);
    EXPECT_TRUE(ask(curl_vesk_change_pwd, "li", PASSWORD, "other1").value().accepted);
    EXPECT_TRUE(ask(curl_vesk_login, "li", "other1").value().accepted);
    // A login has no body, and still says what kind of body it has.
    const auto login = server.web.requests("/restnew/player2?").back();
    EXPECT_EQ(login.header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_THAT(login.target, HasSubstr("&recommond=0"));

    EXPECT_TRUE(ask(curl_dromel_change_pwd, "li", PASSWORD, "other1").value().accepted);
    EXPECT_TRUE(ask(curl_dromel_login, "li", md5("other1")).value().accepted);
}

TEST_F(AccountServices, AnyWordsAgainstAPasswordChangeAreARefusalToldInTheirOwnWords) {
    const struct {
        std::string body, info;
    } cases[] = {
        {R"({"info":"old password wrong"})", "old password wrong"},
        {R"({"status":0,"info":"locked"})", "locked"},
        {"busy", ""},
    };
    for (const auto& each : cases) {
        server.web.route("/restnew/playerEx/*", [&](const auto&) { return each.body; });
        const std::optional<AccountReply> reply = ask(curl_vesk_change_pwd, "li", PASSWORD, "other1");
        ASSERT_TRUE(reply) << each.body;
        EXPECT_FALSE(reply->accepted) << each.body;
        EXPECT_EQ(reply->info, each.info) << each.body;
    }
}

TEST_F(AccountServices, ASocialLoginBindsByItsProofAndAWrongKeyIsRefused) {
    preferences().setString(pref::SNS_ID, "qq");
    EXPECT_TRUE(ask(curl_vesk_bind, "sandbox_player", "", "login", "1").value().accepted);
    const auto socialBind = server.web.requests("serverEx/1?").at(0);
    EXPECT_EQ(socialBind.header("signature") + socialBind.header("content-type"), "");
    EXPECT_NE(socialBind.header("authorization"), "");
    const auto& bound = server.state<sandbox::MakerAccounts>().byName["sandbox_player"].bindings;
    ASSERT_EQ(bound.size(), 1U);
    EXPECT_EQ(bound[0].loginName, "login") << "the service reads the form all the same";
    // The role list carries the same proof, on either of its paths.
    for (const bool singleUser : {false, true}) {
        g_platform.isSingleUser = singleUser;
        curl_role_list(owner, "1", "sandbox_player", "127.0.0.1", [](const auto&) {});
        settle();
        EXPECT_THAT(server.web.requests("getRoleInfo").back().target,
                    testing::ContainsRegex("&(username|loginname)=sandbox_player&oauth=1&sign=[^&]+$"));
    }
    g_platform.isSingleUser = false;

    for (const char* key : {"socialSigningKey", "requestSigningKey", "publisherSigningKey"})
        settings().set(key, std::string("forged"));
    EXPECT_FALSE(ask(curl_vesk_bind, "sandbox_player", "", "login", "1").value().accepted);
    EXPECT_EQ(ask(curl_vesk_login, "li", PASSWORD).value().info, "签名错误");
    EXPECT_EQ(ask(curl_dromel_login, "li", md5(PASSWORD)).value().info, "签名错误");
}

TEST_F(AccountServices, ReportsAreSignedAndLeaveOnlyTheirOwnBuilds) {
    const auto sendAll = [this] {
        curl_domon_register();
        curl_app_activity();
        settle();
    };
    const std::string& key = server.secret("activationKey");
    sendAll();
    EXPECT_TRUE(isSigned(server.web.requests("/domob/client").at(0), {"appid", "mac", "idfa"}, key));
    EXPECT_TRUE(isSigned(server.web.requests("IosDeviceVerifyEx/").at(0), {"mac_a", "guid", "timestamp"}, key));

    settings().set("appVersion", std::string("1.1.5.5"));
    curl_app_activity();
    g_platform.id = CHANNEL_KUAIYONG;
    sendAll();
    EXPECT_EQ(server.web.count("/domob/") + server.web.count("IosDeviceVerifyEx/"), 2);
    EXPECT_TRUE(
        isSigned(server.web.requests("ByCPS").at(0), {"mac_a", "guid", "appId", "actimestamp", "channel"}, key));

    storeSandboxLogin();
    reportLevelReached(12);
    settle();
    const auto state = server.web.requests("/state.php").at(0);
    EXPECT_THAT(state.target, HasSubstr("?name=journey_player&step=112&rolename=&platform="));
    EXPECT_TRUE(isSigned(state, {"name", "platform", "step", "source"}, server.secret("gameStateKey")));
}

TEST_F(AccountServices, ListRequestsCarryTheirKeysInOrder) {
    using testing::ContainsRegex;
    const auto nothing = [](const auto&) {};
    const auto targetOf = [this](std::string_view part) {
        settle();
        const auto sent = server.web.requests(part);
        return sent.empty() ? std::string("(not sent)") : sent.back().target;
    };
    preferences().setString(pref::USER_ID, "li");
    preferences().setString(pref::LOGIN_ID, "login7");

    storeAccountType(AccountType::Maker);
    curl_server_list(owner, nothing);
    EXPECT_THAT(targetOf("mobileserverex"), HasSubstr("&recommond=0&login_name=login7&"));
    curl_recommended_server(owner, nothing);
    EXPECT_THAT(targetOf("mobileserverex"), HasSubstr("&recommond=1&login_name=login7&"));
    // The single-login role list names the first game's code whatever the build's; the other names the build's own.
    g_platform.game = "ink2";
    g_platform.isSingleUser = true;
    curl_role_list(owner, "1", "login7", "127.0.0.1", nothing);
    EXPECT_THAT(targetOf("getRoleInfo"),
                HasSubstr("/restnew/getRoleInfoFromServerIdByLoginName?game=ink&serverid=1&loginname=login7"));
    g_platform.isSingleUser = false;
    curl_role_list(owner, "1", "li", "127.0.0.1", nothing);
    EXPECT_THAT(targetOf("getRoleInfo"),
                HasSubstr("/restnew/getRoleInfoFromServerIdEx?game=ink2&serverid=1&username=li"));
    g_platform.game = "ink";

    storeAccountType(AccountType::Publisher);
    curl_recommended_server(owner, nothing);
    const std::string first = targetOf("mobileapi/servers");
    EXPECT_THAT(first, ContainsRegex("&username=li&time=[0-9]+&rows=1&page=1&version="));
    curl_server_list(owner, nothing);
    const std::string whole = targetOf("mobileapi/servers");
    EXPECT_THAT(whole, ContainsRegex("&username=li&time=[0-9]+&version="));
    EXPECT_THAT(whole, testing::Not(HasSubstr("rows=")));
    curl_role_list(owner, "9", "someone-else", "127.0.0.1", nothing);
    EXPECT_THAT(targetOf("account_query"), HasSubstr("/loginname?name=login7&type=1&include_all=1"));

    g_platform.aid = 0;
    EXPECT_TRUE(ask(curl_dromel_register, "zhao", PASSWORD).value().accepted);
    EXPECT_THAT(server.web.requests("/mobileapi/register").at(0).body,
                ContainsRegex("^appid=1&username=zhao&password=[0-9a-f]{32}&time=[0-9]+&sign=[0-9a-f]{32}&aid=0$"));
}

}  // namespace
}  // namespace ink::test
