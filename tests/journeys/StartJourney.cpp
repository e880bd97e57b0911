#include "game/channel/AccountReply.h"
#include "game/channel/ChannelRecord.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/screens/accounts/LoginAccountLayer.h"
#include "game/screens/accounts/RegisterAccountLayer.h"
#include "game/screens/accounts/ServerListLayer.h"
#include "game/screens/accounts/ServerRoleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/login/MultiRoleLayer.h"
#include "game/screens/login/RegisterLayer.h"
#include "game/screens/settings/AccountInfoLayer.h"
#include "game/screens/start/AppStartLayer.h"
#include "game/screens/start/StartLayer.h"
#include "game/screens/start/TestStartLayer.h"
#include "game/state/LoginState.h"
#include "game/state/RoleStore.h"
#include "game/state/ServerChoice.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Digest.h"
#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/DesktopBridge.h"
#include "platform/shell/Folders.h"
#include "platform/shell/InkAlertLayer.h"
#include "platform/shell/InkColorLabel.h"
#include "platform/shell/NativeProgress.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Settings.h"
#include "sandbox/Accounts.h"
#include "sandbox/Belongings.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/RoleRegistry.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

using testing::Not;

constexpr const char* PASSWORD = "s3cret&pass#";
constexpr const char* SDK_ACCOUNT = "sandbox_player";
constexpr const char* RECOMMENDATION = "recommond=1";
constexpr const char* NEW_ROLE_CARD = "UI/ui_7_221_1.png";
constexpr Point SERVER_NAME{405, 308};
constexpr int CHANNEL_INT = 1, CHANNEL_EXT = 2, CHANNEL_91 = 20001, CHANNEL_LENOVO = 20036, CHANNEL_360 = 20007,
              CHANNEL_DROMEL = 20012, CHANNEL_SOCIAL = 20033, CHANNEL_MEIZU = 20035, CHANNEL_VESK = 20002,
              CHANNEL_360SNS = 20032;

class StartJourney : public Journey {
protected:
    static Target loginButton() { return picture("UI/ui_7_35_1.png"); }

    void openStartScreen() {
        launch();
        waitFor(loginButton());
    }

    void openStartScreen(int channelId) {
        channel = channelId;
        openStartScreen();
    }

    /// The account exists at both services.
    void logInThroughTheForm() {
        server.state<sandbox::MakerAccounts>().byName["li"].password = PASSWORD;
        server.state<sandbox::PublisherAccounts>().add("li", md5(PASSWORD));
        if (!shows(a<LoginAccountLayer>())) tap(containing("【"));
        fill<LoginAccountLayer>({"li", PASSWORD});
        tap(picture("UI/078.png").in(a<LoginAccountLayer>()));
        waitUntilGone(a<LoginAccountLayer>());
    }

    void createRole(const std::string& name) {
        type(a<EditBox>().in(a<RegisterLayer>()), name);
        tap("login.label.create");
    }

    /// As "tester", on the sandbox's first server of the edition, with the port typed after `portPrefix`.
    void logInOnTestBuild(int channelId, const std::string& portPrefix = "") {
        openStartScreen(channelId);
        preferences().setString(pref::SER_ID, serverId());
        fill<TestStartLayer>({"127.0.0.1", portPrefix + std::to_string(server.gamePort()), "", "tester"});
        tap(loginButton());
    }

    sandbox::GameServer& recommendedServer() { return server.state<sandbox::GameServers>().list.back(); }
    int logins() { return server.count<Packet_C2S_Login>(); }

    static auto sdkRequests(const std::string& request) {
        return std::ranges::count(dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance()).requests(), request);
    }

    void report(BridgeEvent event) {
        InkChannel_Help::sharedInstance().report(event);
        settle();
    }
};

class EveryChannel : public StartJourney, public testing::WithParamInterface<int> {};

TEST_P(EveryChannel, LeadsFromItsStartScreenToTheLoginRequest) {
    openStartScreen(GetParam());
    advance(0.5);
    screenshot("start/channel-" + std::to_string(GetParam()));
    ASSERT_EQ(logins(), 0);
    if (shows(a<TestStartLayer>())) {
        fill<TestStartLayer>({"127.0.0.1", std::to_string(server.gamePort()), "", "tester"});
    } else if (g_platform.startScreen == StartScreen::Dromel || g_platform.id == CHANNEL_KUAIYONG) {
        logInThroughTheForm();
    }

    if (g_platform.isVi()) {
        tap(server.state<sandbox::GameServers>().viList.back().name);
    } else if (g_platform.id == CHANNEL_XY) {
        tap(picture(NEW_ROLE_CARD));
    } else {
        tap(loginButton());
    }
    waitFor<RegisterLayer>();
    EXPECT_EQ(server.last<Packet_C2S_Login>().loginname, storedLoginID());
}

INSTANTIATE_TEST_SUITE_P(Start, EveryChannel, testing::ValuesIn(allChannelIds()), testing::PrintToStringParamName());

// The greeting, the account's name and the offer to change it are one line: Chinese writes its wide comma, and
// Vietnamese the alphabet's with a space after it.
// A test build lists the account's roles; with two or more the player picks one by rolling it into the middle.
TEST_BOTH_EDITIONS(StartJourney, ATestBuildPicksOneOfSeveralRolesInTheMiddleOfTheList) {
    constexpr int CHANNEL_EXT_VI = 3;
    // The last of them is of no role type, and so shows the usual head.
    const std::vector<std::pair<std::string, int>> held = {{worded("青衫客", "Thanh Sam"), 100001},
                                                           {worded("白衣侠", "Bach Y"), 100002},
                                                           {worded("紫电剑", "Tu Dien"), 100165}};
    std::vector<sandbox::Role*> roles;
    for (const auto& [name, heroId] : held) {
        sandbox::Role& role = server.createRole(sandbox::RoleKind::New);
        auto& record = role.state<sandbox::RoleRecord>();
        record.rolename = name;
        record.hero_id = heroId;
        server.state<sandbox::RoleRegistry>().add("tester", serverId(), role);
        roles.push_back(&role);
    }
    // The sandbox marks the role that it plays as the account's default.
    server.setPlayer(*roles[1]);
    logInOnTestBuild(edition == Edition::Vietnamese ? CHANNEL_EXT_VI : CHANNEL_INT);
    waitFor<MultiRoleLayer>();
    const Target display = picture("UI/ui_13_597.png");
    EXPECT_TRUE(shows(text(held[1].first).in(display))) << "it opens on the default role";
    EXPECT_TRUE(shows(text("LOGIN_12").in(display)));
    EXPECT_TRUE(shows(picture("RoleHeads/1030084.png")));
    screenshot("start/several-roles");

    const Target list = a<ScrollView>().in(a<MultiRoleLayer>());
    drag(list, {0, 300});
    waitUntil([&] { return shows(text(held[2].first).in(display)); });
    EXPECT_FALSE(shows(text("LOGIN_12").in(display)));
    drag(list, {0, -300});
    waitUntil([&] { return shows(text(held[0].first).in(display)); });
    drag(list, {0, 66});
    advance(1);
    EXPECT_TRUE(shows(text(held[1].first).in(display))) << "a drag that ends between rows goes to the nearer";

    // A flick coasts on once the finger has left: the display keeps the finger's row until the list comes to rest.
    auto& view = const_cast<ScrollView&>(  // NOLINT(cppcoreguidelines-pro-type-const-cast)
        dynamic_cast<const ScrollView&>(waitFor(list)));
    const Owner watching;
    bool changedWhileCoasting = false;
    view.scrolled.connect(watching, [&] {
        if (!view.isDragging() && view.isMoving() && !shows(text(held[1].first).in(display)))
            changedWhileCoasting = true;
    });
    flick(list, {0, 20});
    advance(1);
    EXPECT_FALSE(changedWhileCoasting);
    EXPECT_TRUE(shows(text(held[2].first).in(display)));
    drag(list, {0, -60});
    ASSERT_TRUE(shows(text(held[1].first).in(display)));

    tap(picture("UI/499.png"));
    waitUntil([&] { return server.count<Packet_C2S_Login>() == 1; });
    EXPECT_EQ(server.last<Packet_C2S_Login>().accountId, roles[1]->id);
    EXPECT_EQ(preferences().getInteger(pref::ROLE_ID), roles[1]->id);
}

// A test build offers a name for a new role, in the words of the server's edition.
TEST_BOTH_EDITIONS(StartJourney, ATestBuildOffersANewRoleANameOfItsEdition) {
    constexpr int CHANNEL_EXT_VI = 3;
    logInOnTestBuild(edition == Edition::Vietnamese ? CHANNEL_EXT_VI : CHANNEL_INT);
    waitFor<RegisterLayer>();
    const EditBox& nameBox = waitFor<EditBox>();
    waitUntil([&] { return !nameBox.text().empty(); });
    EXPECT_EQ(nameBox.text(), worded("叶小舟", "Hạo"));
}

// An Android build shows the name's entry, its box and the box's backdrop, lower than the buttons in its row.
TEST_F(StartJourney, AnAndroidBuildShowsTheNameEntryLower) {
    openStartScreen(CHANNEL_INT);
    g_platform.type = "android";
    preferences().setString(pref::SER_ID, serverId());
    fill<TestStartLayer>({"127.0.0.1", std::to_string(server.gamePort()), "", "tester"});
    tap(loginButton());
    waitFor<RegisterLayer>();
    const double box = waitFor<EditBox>().position().y;
    const double backdrop = waitFor(picture("UI/ui_13_237.png")).position().y;
    const double create = waitFor(text("login.label.create")).findAncestor<Button>()->position().y;
    EXPECT_DOUBLE_EQ(box, backdrop);
    EXPECT_DOUBLE_EQ(create - box, 8);
}

TEST_F(StartJourney, ATestBuildLogsInWithAnAccountsOnlyRoleAtOnce) {
    sandbox::Role& role = server.createRole(sandbox::RoleKind::New);
    server.state<sandbox::RoleRegistry>().add("tester", serverId(), role);
    logInOnTestBuild(CHANNEL_INT, "00");
    waitUntil([&] { return server.count<Packet_C2S_Login>() == 1; });
    EXPECT_EQ(server.last<Packet_C2S_Login>().accountId, role.id);
    EXPECT_FALSE(shows(a<MultiRoleLayer>()));
    // The typed port is stored as typed, leading zeros and all, and still read as its number by the connection.
    EXPECT_THAT(readFile(preferences().path()).value(),
                testing::HasSubstr(fmt::format("\"ink_ser_port\": \"00{}\"", server.gamePort())));
}

// Only the list that the gate's query asked for leads on: one that comes unasked, once the login is under way,
// neither opens the chooser nor logs in again.
TEST_F(StartJourney, ATestBuildTakesNoRoleListThatItDidNotAskFor) {
    sandbox::Role& role = server.createRole(sandbox::RoleKind::New);
    server.state<sandbox::RoleRegistry>().add("tester", serverId(), role);
    logInOnTestBuild(CHANNEL_INT);
    waitUntil([&] { return logins() == 1; });

    const Packet_S2C_QueryRoleResult unasked{.roles = {{.name = "a", .id = 1}, {.name = "b", .id = 2}}};
    for (const auto& page : cutIntoPages(unasked, &Packet_S2C_QueryRoleResult::roles, 2)) server.push(page);
    advance(1);
    EXPECT_FALSE(shows(a<MultiRoleLayer>()));
    EXPECT_EQ(logins(), 1);
}

TEST_BOTH_EDITIONS(StartJourney, TheWelcomeLineGreetsTheAccountByName) {
    launchBare();
    auto& start = runningScene().add<StartLayer>(
        StartLayer::Options{}, [] {}, [] {});
    start.welcomeBack("Giang", [] {});
    start.showServer(withColon(commonText("common.label.cmdServer")), worded("一服 初入江湖", "S1 Trường Giang"));
    advance(0.1);
    const bool vietnamese = edition == Edition::Vietnamese;
    EXPECT_TRUE(shows(containing(vietnamese ? "Mừng trở lại, Giang" : "欢迎回来，Giang")));
    screenshot("start/welcome-back");
    if (vietnamese) {
        EXPECT_THAT(scriptFaults(start), testing::IsEmpty());
    }
}

// A long account name pushes the green link past the line's least tap width; a tap on the link's end still counts.
TEST_BOTH_EDITIONS(StartJourney, TheWelcomeLinksEndTakesATapHoweverLongTheName) {
    launchBare();
    for (const double leastWidth : {160.0, 190.0, 220.0}) {
        auto& start = runningScene().add<StartLayer>(
            StartLayer::Options{.welcomeWidth = leastWidth}, [] {}, [] {});
        bool tapped = false;
        const auto tapTheLinksEnd = [&] {
            advance(0.1);
            const Rect drawn = a<InkColorLabel>().in(start).find()->screenBounds();
            tapAt({drawn.x + drawn.width - 2, drawn.y + drawn.height / 2});
            return std::exchange(tapped, false);
        };
        start.welcomeBack(SDK_ACCOUNT, [&] { tapped = true; });
        EXPECT_TRUE(tapTheLinksEnd()) << "an account's link, at least " << leastWidth;
        screenshot(fmt::format("start/welcome-long-name-{}", leastWidth));
        start.welcomeGuest([&] { tapped = true; });
        EXPECT_TRUE(tapTheLinksEnd()) << "a guest's link, at least " << leastWidth;
        start.welcomeBack("Li", [&] { tapped = true; });
        advance(0.1);
        tapAt({12 + leastWidth - 2, SCREEN.height - 12});
        EXPECT_TRUE(tapped) << "a short line keeps its least width " << leastWidth;
        start.removeFromParent();
    }
}

TEST_F(StartJourney, ANewMakerAccountLogsInByItselfAfterARestart) {
    openStartScreen();
    screenshot("start/guest");
    tap(containing(commonText("login.label.loginAccount")));
    tap(picture("UI/255.png"));
    fill<RegisterAccountLayer>({"li", PASSWORD, PASSWORD});
    tap(picture("UI/255.png"));
    waitUntilGone(a<RegisterAccountLayer>());
    EXPECT_TRUE(shows(containing("li" + commonText("login.label.changeAccount"))));
    screenshot("start/account");

    server.web.fail("serverEx/");
    tap(loginButton());
    EXPECT_TRUE(shows("network.tip.error1"));
    EXPECT_EQ(storedLoginID(), "") << "it is not bound";
    server.web.release();
    tap("common.label.ok");
    // The service's own refusal of the bind is shown in its words.
    std::string& password = server.state<sandbox::MakerAccounts>().byName.at("li").password;
    const std::string registered = std::exchange(password, "changed");
    tap(loginButton());
    EXPECT_TRUE(shows("账号或密码错误"));
    EXPECT_EQ(storedLoginID(), "");
    tap("common.label.ok");
    password = registered;
    tap(loginButton());

    createRole("大侠外挂");
    EXPECT_TRUE(tipped("user.tip.invalidUserName"));
    // The box takes no more than the name that is sent, even while it is being typed; the refusal left "大侠" in it.
    const Target nameBox = a<EditBox>().in(a<RegisterLayer>());
    tap(nameBox);
    director().typeText("李寻风李寻风李寻风");
    EXPECT_EQ(dynamic_cast<const EditBox&>(*nameBox.find()).text(), "大侠李寻风李");
    createRole("李寻风");
    waitFor<SceneLayer>();

    restart();
    waitFor<SceneLayer>();
    EXPECT_EQ(g_leadHero.rolename, "李寻风");
    EXPECT_EQ(server.web.count("player2"), 1) << "the stored password was checked";
    EXPECT_EQ(server.web.count(RECOMMENDATION), 2) << "at the first start and after the registration";

    quit();
    EXPECT_THAT(readFile(dataFolder() / "inkblade.log").value(), Not(testing::IsEmpty()));
    for (const auto& file : std::filesystem::recursive_directory_iterator(dataFolder())) {
        const std::string content = file.is_regular_file() ? readFile(file.path()).value() : "";
        for (const std::string& form : {std::string("s3cret"), toBase64(std::string("li:") + PASSWORD)}) {
            EXPECT_EQ(content.find(form), std::string::npos) << file.path();
        }
    }
}

// A maker's build whose record lets no guest in greets nobody and sends the player to the account form: from the
// login button while no account is stored, and from the server's name while no server is. The account it stores is
// greeted a second later, as in any maker's build.
TEST_F(StartJourney, AMakersBuildWithoutGuestsAsksForAnAccountFirst) {
    channel = CHANNEL_VESK;
    server.web.fail(RECOMMENDATION);
    launch();
    g_platform.isHaveGuest = false;
    tap("common.label.ok");
    EXPECT_FALSE(shows(picture("UI/ui_4_69.png"))) << "the welcome line's icon";
    EXPECT_FALSE(shows(containing(commonText("login.label.welGuest"))));
    EXPECT_TRUE(shows(picture("UI/078.png")));
    screenshot("start/without-guests");
    tapAt(SERVER_NAME);
    waitFor<LoginAccountLayer>();
    EXPECT_FALSE(shows(a<ServerRoleLayer>()));
    tap(picture("UI/form_back.png").in(a<LoginAccountLayer>()));
    waitUntilGone(a<LoginAccountLayer>());

    server.web.release();
    tap(loginButton());
    waitFor(recommendedServer().name);
    tap(loginButton());
    waitFor<LoginAccountLayer>();
    EXPECT_EQ(storedLoginID(), "") << "no guest was made";
    logInThroughTheForm();
    EXPECT_FALSE(shows(picture("UI/ui_4_69.png")));
    advance(1.5);
    EXPECT_TRUE(shows(containing("li" + commonText("login.label.changeAccount"))));
    EXPECT_TRUE(shows(picture("UI/ui_4_69.png")));
    tap(containing(commonText("login.label.changeAccount")));
    waitFor<LoginAccountLayer>();
    tap(picture("UI/form_back.png").in(a<LoginAccountLayer>()));
    waitUntilGone(a<LoginAccountLayer>());
    tap(loginButton());
    waitFor<RegisterLayer>();
    EXPECT_EQ(logins(), 1);
}

// The maker's own builds greet an account a second after its form, and fetch no server for it; the kuaiyong build
// leaves the login to its SDK, and its SDK's account goes to the server with no list of roles.
TEST_F(StartJourney, TheOtherMakerBuildsGreetLateOrLeaveTheLoginToTheirSdk) {
    openStartScreen(CHANNEL_VESK);
    waitFor(recommendedServer().name);
    tap(containing(commonText("login.label.loginAccount")));
    logInThroughTheForm();
    EXPECT_TRUE(shows(containing(commonText("login.label.welGuest"))));
    advance(1);
    EXPECT_TRUE(shows(containing("li" + commonText("login.label.changeAccount"))));
    EXPECT_EQ(server.web.count(RECOMMENDATION), 1) << "no server is fetched for the account";

    preferences().setString(pref::USER_ID, "");
    preferences().flush();
    openStartScreen(CHANNEL_KUAIYONG);
    EXPECT_TRUE(shows(containing(commonText("login.label.welcomeBack"))));
    waitFor(recommendedServer().name);
    tap(loginButton());
    EXPECT_EQ(sdkRequests("login(0)"), 1);
    EXPECT_EQ(logins(), 0) << "no guest's login";

    preferences().setString(pref::ACCOUNT_TYPE, "1");
    preferences().setString(pref::SER_ID, "");
    preferences().setString(pref::SER_NAME, "Last");
    preferences().flush();
    // Its recommendation comes from the publisher's service.
    server.web.hold("rows=1");
    openStartScreen(CHANNEL_KUAIYONG);
    EXPECT_TRUE(shows(commonText("common.label.lastLogin") + ":  "));
    EXPECT_TRUE(shows("Last"));
    EXPECT_FALSE(shows(a<ProgressHUD>())) << "the SDK's account fetches with no busy indicator";
    server.web.release();
    waitFor(recommendedServer().name);
    tap(loginButton());
    EXPECT_EQ(sdkRequests("login(0)"), 1);
    tap(loginButton());
    waitFor<RegisterLayer>();
    EXPECT_EQ(logins(), 1);
    EXPECT_EQ(server.web.count("getRoleInfo") + server.web.count("account_query"), 0) << "no list of roles";
}

// The App Store build runs the maker's accounts alone: an account type of the publisher's, stored before, is written
// over at the start, and the stored account's server and roles are asked of the maker's service.
TEST_F(StartJourney, TheAppStoreScreenTakesAnyStoredAccountForTheMakers) {
    openStartScreen();
    server.state<sandbox::MakerAccounts>().byName["li"].password = PASSWORD;
    storeMakerAccount("li", PASSWORD);
    preferences().setString(pref::ACCOUNT_TYPE, "1");
    preferences().flush();
    const int recommendations = server.web.count(RECOMMENDATION);
    restart();
    waitFor(recommendedServer().name);
    EXPECT_EQ(preferences().getString(pref::ACCOUNT_TYPE), "");
    EXPECT_EQ(server.web.count(RECOMMENDATION), recommendations + 1);
    EXPECT_TRUE(shows(containing("li" + commonText("login.label.changeAccount"))));

    tap(loginButton());
    waitFor<RegisterLayer>();
    EXPECT_EQ(server.web.count("getRoleInfoFromServerIdEx"), 1);
    EXPECT_EQ(server.web.count("serverEx/"), 1) << "a new login id is bound to the account";
    EXPECT_EQ(server.web.count("/mobileapi/") + server.web.count("account_query"), 0) << "nothing of the publisher's";
}

TEST_F(StartJourney, AGuestKeepsTheirLoginIDThroughAClosedServerAndABadReply) {
    recommendedServer().state = 1;
    recommendedServer().message = "closed";
    openStartScreen();
    tap(picture("UI/417.png"));
    EXPECT_TRUE(shows("closed"));
    EXPECT_EQ(storedLoginID(), "");

    recommendedServer().state = 0;
    recommendedServer().isCompatible = false;
    recommendedServer().message = "too old";
    restart();
    tap(loginButton());
    EXPECT_TRUE(shows("too old"));
    EXPECT_EQ(storedLoginID(), "");

    recommendedServer().isCompatible = true;
    restart();
    tap(loginButton());
    const std::string guest = storedLoginID();
    tap("mail.label.cancel");
    tap(loginButton());
    EXPECT_EQ(logins(), 2);
    EXPECT_EQ(server.last<Packet_C2S_Login>().loginname, guest);

    tap("mail.label.cancel");
    waitFor(recommendedServer().name);
    tapAt(SERVER_NAME);
    tap(picture(NEW_ROLE_CARD));
    EXPECT_EQ(logins(), 3);
    EXPECT_EQ(server.last<Packet_C2S_Login>().loginname, guest);

    server.web.route("/restnew/mobileserverex", [](const sandbox::WebRequest&) { return "<html>"; });
    restart();
    tap("common.label.ok");
    EXPECT_TRUE(shows("server.tip.noServer")) << "the check runs again";
    EXPECT_EQ(storedLoginID(), guest);
    EXPECT_EQ(storedServerID(), serverId());
}

// A closed server whose service gives no reason is refused in the usual words, at the login button and at the check of
// a stored login alike.
TEST_F(StartJourney, AServerThatGivesNoReasonIsRefusedInTheUsualWords) {
    recommendedServer().state = 1;
    recommendedServer().message = "";
    openStartScreen();
    tap(picture("UI/417.png"));
    EXPECT_TRUE(shows("common.label.unknowError"));
    tap("common.label.ok");

    preferences().setString(pref::LOGIN_ID, "guest");
    preferences().flush();
    restart();
    waitFor("common.label.unknowError");
    EXPECT_EQ(logins(), 0);
}

// The roles of an account that come once the player has logged into another are not played.
TEST_F(StartJourney, ALateListOfRolesForTheAccountBeforeIsDropped) {
    auto& accounts = server.state<sandbox::MakerAccounts>().byName;
    accounts["li"].bindings = {{serverId(), "li_role"}};
    accounts["wang"] = {.password = PASSWORD, .bindings = {{serverId(), "wang_role"}}};
    for (const char* loginName : {"li_role", "wang_role"}) {
        server.state<sandbox::RoleRegistry>().add(loginName, serverId(), server.createRole(sandbox::RoleKind::New));
    }
    openStartScreen();
    logInThroughTheForm();
    waitFor(recommendedServer().name);

    server.web.hold("getRoleInfo");
    tap(loginButton());
    jump(21);
    ASSERT_FALSE(shows(a<ProgressHUD>()));
    tap(containing(commonText("login.label.changeAccount")));
    fill<LoginAccountLayer>({"wang", PASSWORD});
    tap(picture("UI/078.png").in(a<LoginAccountLayer>()));
    waitUntilGone(a<LoginAccountLayer>());
    server.web.release();
    advance(1);
    EXPECT_EQ(logins(), 0);
    EXPECT_NE(storedLoginID(), "li_role");

    tap(loginButton());
    waitUntil([this] { return logins() == 1; });
    EXPECT_EQ(server.last<Packet_C2S_Login>().loginname, "wang_role");
}

// Nor are those that come once the player, tired of waiting, has opened the chooser or the account form instead: in a
// maker's build or a publisher's.
TEST_F(StartJourney, ALateListOfRolesLeavesThePlayerInTheChooserOrTheForm) {
    auto& accounts = server.state<sandbox::MakerAccounts>().byName;
    accounts["li"].bindings = {{serverId(), "li_role"}};
    server.state<sandbox::RoleRegistry>().add("li_role", serverId(), server.createRole(sandbox::RoleKind::New));
    const std::pair<std::optional<int>, const char*> builds[] = {{std::nullopt, "getRoleInfo"},
                                                                 {CHANNEL_DROMEL, "account_query"}};
    for (const auto& [channelId, roleList] : builds) {
        SCOPED_TRACE(roleList);
        channel = channelId;
        if (channelId) clearStoredAccount();
        openStartScreen();
        logInThroughTheForm();
        waitFor(recommendedServer().name);
        const int before = logins();

        const auto waitThenGoOn = [&](const std::function<void()>& goOn, const std::function<void()>& leave) {
            server.web.hold(roleList);
            tap(loginButton());
            jump(21);
            goOn();
            server.web.release();
            advance(1);
            EXPECT_EQ(logins(), before);
            leave();
            advance(1);
            EXPECT_EQ(logins(), before);
        };
        waitThenGoOn([this] { tapAt(SERVER_NAME); }, [this] { tapClose(a<ServerRoleLayer>()); });
        waitThenGoOn([this] { tap(containing(commonText("login.label.changeAccount"))); },
                     [this] { tap(picture("UI/form_back.png")); });
        waitFor(recommendedServer().name);
        tap(loginButton());
        waitUntil([&] { return logins() == before + 1; });
    }
}

// The account's roles and the bind of a new login id, when they fail only after their wait has given up, tell nothing
// over the screen that the player has had back since: by the request's own time-out or by a late refusal. One that
// comes through late still enters.
TEST_F(StartJourney, AMakersLoginThatFailsAfterItsWaitTellsNothing) {
    openStartScreen();
    logInThroughTheForm();
    waitFor(recommendedServer().name);
    const auto waitOut = [this](const char* request, double seconds) {
        server.web.hold(request);
        tap(loginButton());
        jump(21);
        ASSERT_FALSE(shows(a<ProgressHUD>()));
        jump(seconds);
    };
    std::string& password = server.state<sandbox::MakerAccounts>().byName.at("li").password;
    waitOut("serverEx/", 0);
    password = "changed";
    server.web.release();
    advance(1);
    EXPECT_FALSE(shows("账号或密码错误")) << "refused";
    password = PASSWORD;
    for (const char* request : {"getRoleInfo", "serverEx/"}) {
        SCOPED_TRACE(request);
        waitOut(request, 10);
        EXPECT_FALSE(shows("network.tip.error1")) << "timed out";
        server.web.release();
    }
    EXPECT_EQ(storedLoginID(), "");
    EXPECT_EQ(logins(), 0);

    waitOut("serverEx/", 0);
    server.web.release();
    waitUntil([this] { return logins() == 1; });
}

TEST_F(StartJourney, ASlowRecommendationIsReportedAndStillTaken) {
    server.web.hold(RECOMMENDATION);
    openStartScreen();
    jump(31);
    EXPECT_TRUE(shows("network.tip.error1"));
    server.web.release();
    waitFor(recommendedServer().name);
}

// Its delay reported, a recommendation that then fails adds no second notice over the screen; one that fails while the
// player waits for it is told.
TEST_F(StartJourney, ARecommendationThatFailsAfterItsWaitTellsNothingMore) {
    server.web.hold(RECOMMENDATION);
    openStartScreen();
    jump(31);
    tap("common.label.ok");
    jump(30);
    EXPECT_FALSE(shows("server.tip.noServer"));
    server.web.release();

    server.web.fail(RECOMMENDATION);
    tap(loginButton());
    EXPECT_TRUE(shows("server.tip.noServer"));
    EXPECT_EQ(storedServerID(), "");
}

// A recommendation that comes once its wait has timed out and the player has gone on to the account form leaves the
// form's own wait alone, so the form's login button takes no second tap.
TEST_F(StartJourney, ALateRecommendationLeavesTheAccountFormsWaitAlone) {
    server.state<sandbox::MakerAccounts>().byName["li"].password = PASSWORD;
    server.web.hold(RECOMMENDATION);
    openStartScreen();
    jump(31);
    tap("common.label.ok");
    tap(containing("【"));
    fill<LoginAccountLayer>({"li", PASSWORD});
    server.web.hold("player2");
    tap(picture("UI/078.png").in(a<LoginAccountLayer>()));
    ASSERT_TRUE(shows(a<ProgressHUD>()));

    server.web.release();
    server.web.hold("player2");
    waitFor(recommendedServer().name);
    EXPECT_TRUE(shows(a<ProgressHUD>()));
    server.web.release();
    waitUntilGone(a<LoginAccountLayer>());
}

// The screen's own fetch, which no indicator covers, and the login button's are both under way: the first answer
// ends the button's wait.
TEST_F(StartJourney, AnyRecommendationEndsTheLoginButtonsWait) {
    server.web.hold(RECOMMENDATION);
    openStartScreen(CHANNEL_LENOVO);
    advance(2);
    const int before = server.web.count(RECOMMENDATION);
    tap(loginButton());
    ASSERT_EQ(server.web.count(RECOMMENDATION), before + 1);
    ASSERT_TRUE(shows(a<ProgressHUD>()));

    const std::string target = server.web.requests(RECOMMENDATION).back().target;
    const auto stamp = target.find("timestamp=");
    const std::string buttonsFetch = target.substr(stamp, target.find('&', stamp) - stamp + 1);
    server.web.release();
    server.web.hold(buttonsFetch);
    waitFor(recommendedServer().name);
    EXPECT_FALSE(shows(a<ProgressHUD>()));
    jump(31);
    EXPECT_FALSE(shows("network.tip.error1"));
    server.web.release();
}

TEST_F(StartJourney, ARecommendationThatComesOnceAConnectionHasBegunIsDropped) {
    server.web.hold(RECOMMENDATION);
    server.ignore<Packet_C2S_Login>();
    openStartScreen(CHANNEL_LENOVO);
    ASSERT_EQ(server.web.count(RECOMMENDATION), 1);
    tapAt(SERVER_NAME);
    tap(server.state<sandbox::GameServers>().list.front().name);
    tap(picture(NEW_ROLE_CARD));
    server.web.release();
    advance(1);
    EXPECT_TRUE(shows(a<StartLayer>()));
    EXPECT_EQ(storedServerID(), "4");
}

// With no server to offer, the maker's service answers nothing and the publisher's an empty list; both are reported.
TEST_F(StartJourney, EitherServiceWithNoServerToRecommendIsReported) {
    server.state<sandbox::GameServers>().list.clear();
    for (const int channelId : {CHANNEL_LENOVO, CHANNEL_360SNS}) {
        SCOPED_TRACE(channelId);
        openStartScreen(channelId);
        waitFor("server.tip.noServer");
        EXPECT_EQ(storedServerID(), "");
    }
}

TEST_F(StartJourney, OneServerEntryChannelTakesTheRelayFlagAndAnotherKeepsItsOwn) {
    recommendedServer().iswalled = "1";
    openStartScreen(CHANNEL_LENOVO);
    waitFor(recommendedServer().name);
    EXPECT_EQ(preferences().getString(pref::SER_WALL), "1");

    recommendedServer().iswalled = "0";
    openStartScreen(CHANNEL_MEIZU);
    waitFor(recommendedServer().name);
    EXPECT_EQ(preferences().getString(pref::SER_WALL), "1");
}

// Of the screens that show one recommended server, the App Store and kuaiyong screens take its relay flag; the maker's
// other builds and the SDK builds keep the one stored before.
TEST_F(StartJourney, OnlyTwoMakerScreensTakeTheRecommendedRelayFlag) {
    recommendedServer().iswalled = "1";
    const struct {
        int channelId;
        const char* relayFlag;
    } cases[] = {{CHANNEL_APPSTORE, "1"}, {CHANNEL_KUAIYONG, "1"}, {CHANNEL_VESK, "kept"}, {CHANNEL_360, "kept"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channelId);
        channel = c.channelId;
        launchBare();
        settings().set("bridge.account", std::string());
        preferences().setString(pref::SER_WALL, "kept");
        preferences().flush();
        AppStartLayer::show();
        waitFor(recommendedServer().name);
        EXPECT_EQ(preferences().getString(pref::SER_WALL), c.relayFlag);
    }
}

TEST_F(StartJourney, WdjEntersOnlyAnOpenServerRecommendedInThisRun) {
    recommendedServer().state = 1;
    recommendedServer().message = "closed";
    recommendedServer().iswalled = "1";
    openStartScreen(CHANNEL_WDJ);
    waitFor(recommendedServer().name);
    EXPECT_EQ(preferences().getInteger(pref::ROLE_ID), NO_ROLE);
    EXPECT_EQ(preferences().getString(pref::SER_WALL), "") << "it leaves the relay flag alone";
    tap(loginButton());
    EXPECT_TRUE(shows("closed"));
    tap("common.label.ok");

    // The server stored in the last run is not enough.
    recommendedServer().state = 0;
    server.web.fail(RECOMMENDATION);
    restart();
    waitFor("server.tip.noServer");
    advance(1);
    // The scene that the start built and the one that the SDK's answer built both asked, and each failure is told.
    EXPECT_EQ(countOf(a<InkAlertLayer>()), 2);
    while (shows(a<InkAlertLayer>())) tap("common.label.ok");
    tap(loginButton());
    advance(1);
    EXPECT_EQ(logins(), 0);
    EXPECT_FALSE(shows(a<InkAlertLayer>()));

    server.web.release();
    report(BridgeEvent::NotLogin);
    waitFor(recommendedServer().name);
    tap(loginButton());
    waitUntil([this] { return logins() == 1; });
}

TEST_F(StartJourney, BackingOutOfANewRoleReturnsToTheRoleThatWasPlayed) {
    auto& account = server.state<sandbox::MakerAccounts>().byName["li"];
    account = {.password = PASSWORD, .bindings = {{serverId(), "older"}, {serverId(), LOGIN_NAME}}};
    server.state<sandbox::RoleRegistry>().add("older", serverId(), server.createRole(sandbox::RoleKind::New));
    enterGame();
    storeMakerAccount("li", PASSWORD);
    ServerRoleLayer::Show(false, true);
    tap(picture(NEW_ROLE_CARD));
    tap("mail.label.cancel");
    waitFor<SceneLayer>();
    EXPECT_EQ(server.last<Packet_C2S_Login>().loginname, LOGIN_NAME);
}

TEST_F(StartJourney, APublisherAccountLogsInByItselfUntilItsPasswordIsRefused) {
    openStartScreen(CHANNEL_DROMEL);
    logInThroughTheForm();
    server.web.fail("account_query");
    tap(loginButton());
    EXPECT_TRUE(shows("server.tip.noRole"));
    server.web.release();
    tap("common.label.ok");
    tap(loginButton());
    createRole("李寻风");
    waitFor<SceneLayer>();

    restart();
    waitFor<SceneLayer>();
    EXPECT_EQ(server.last<Packet_C2S_Login>().accountId, g_leadHero.roleid);

    server.state<sandbox::PublisherAccounts>().byName.at("li").passwordDigest = "changed";
    restart();
    tap("common.label.ok");
    EXPECT_TRUE(shows(a<LoginAccountLayer>()));
}

// A publisher's list of roles that fails only after its wait has given up tells nothing over the screen that the
// player has had back since; one that comes through late still enters.
TEST_F(StartJourney, APublishersListOfRolesThatFailsAfterItsWaitTellsNothing) {
    openStartScreen(CHANNEL_DROMEL);
    logInThroughTheForm();
    waitFor(recommendedServer().name);
    server.web.hold("account_query");
    tap(loginButton());
    jump(21);
    ASSERT_FALSE(shows(a<ProgressHUD>()));
    jump(10);
    server.web.release();
    advance(1);
    EXPECT_FALSE(shows("server.tip.noRole"));
    EXPECT_EQ(logins(), 0);

    server.web.hold("account_query");
    tap(loginButton());
    jump(21);
    server.web.release();
    waitUntil([this] { return logins() == 1; });
}

// The publisher's (Chinese) build captions its server line with its wide colon and two blanks, the stored server
// until the recommendation comes and the recommended one after it.
TEST_F(StartJourney, APublisherScreenCaptionsItsServerWithTheEditionsColon) {
    openStartScreen(CHANNEL_DROMEL);
    logInThroughTheForm();
    waitFor(recommendedServer().name);
    EXPECT_TRUE(shows(withColon(commonText("common.label.cmdServer")) + "  "));

    server.web.hold("rows=1");
    restart();
    waitFor(loginButton());
    EXPECT_TRUE(shows(withColon(commonText("common.label.lastLogin")) + "  "));
    screenshot("start/publisher-last-server");
    server.web.release();
    waitFor(withColon(commonText("common.label.cmdServer")) + "  ");
}

// Were a publisher's record to let guests in, its button would invite them and its server's name would always open
// the chooser, as a maker's build does.
TEST_F(StartJourney, APublisherBuildThatLetsGuestsInOffersTheChooserWithoutAServer) {
    channel = CHANNEL_DROMEL;
    launchBare();
    g_platform.isHaveGuest = true;
    AppStartLayer::show();
    waitFor<LoginAccountLayer>();
    tap(picture("UI/form_back.png").in(a<LoginAccountLayer>()));
    waitUntilGone(a<LoginAccountLayer>());
    EXPECT_TRUE(shows(picture("UI/417.png")));
    tapAt(SERVER_NAME);
    waitFor<ServerRoleLayer>();
    EXPECT_FALSE(shows(a<LoginAccountLayer>()));
}

// An SDK build's server line takes the wide colon too, where a maker's build writes the narrow one.
// The SDK screens caption the server with the edition's colon; the maker's builds write the narrow one.
TEST_F(StartJourney, AnSdkScreenCaptionsItsServerWithTheEditionsColon) {
    for (const int channelId : {CHANNEL_360, CHANNEL_LENOVO}) {
        SCOPED_TRACE(channelId);
        openStartScreen(channelId);
        waitFor(recommendedServer().name);
        const std::string caption = withColon(commonText("common.label.cmdServer")) + "  ";
        EXPECT_TRUE(shows(caption));
        EXPECT_FALSE(shows(withPlainColon(commonText("common.label.cmdServer")) + "  "));
        // The caption keeps the size of the server's name, and ends where the name's box begins.
        const auto& tip = dynamic_cast<const Label&>(waitFor(caption));
        const auto& name = dynamic_cast<const Label&>(waitFor(recommendedServer().name));
        EXPECT_EQ(tip.layout().fontSize, 14);
        EXPECT_EQ(name.layout().fontSize, 14);
        EXPECT_EQ(tip.screenBounds().right(), SCREEN.width - 150);
        if (channelId == CHANNEL_360) screenshot("start/sdk-recommended-server");
    }
}

TEST_F(StartJourney, AMakersScreenCaptionsItsServerWithTheNarrowColon) {
    openStartScreen(CHANNEL_VESK);
    waitFor(recommendedServer().name);
    EXPECT_TRUE(shows(withPlainColon(commonText("common.label.cmdServer")) + "  "));
}

TEST_F(StartJourney, AnSdkChannelChecksItsServerAndComesBackAfterASignOut) {
    server.playerKind = sandbox::RoleKind::Veteran;
    recommendedServer().isCompatible = false;
    recommendedServer().message = "too old";
    openStartScreen(CHANNEL_91);
    tap(loginButton());
    EXPECT_TRUE(shows("too old"));

    recommendedServer().isCompatible = true;
    restart();
    waitFor<SceneLayer>();
    EXPECT_EQ(server.web.count(RECOMMENDATION), 1) << "the second start needed no screen";

    AccountInfoLayer::show();
    tap(picture("UI/322.png"));
    tap(loginButton());
    waitFor<SceneLayer>();
    EXPECT_EQ(logins(), 2);
}

// A stored server that fails the check after the SDK's login is reported; the report's button asks the SDK again, and
// where the build shows its screen at once it builds that anew too. The 91 build builds its screen and asks nothing.
TEST_F(StartJourney, AFailedCheckOfTheStoredServerLeadsEachSdkBuildBackItsOwnWay) {
    constexpr int BAIDU = 20003, XIAOMI = 20017;
    const struct {
        int channelId;
        int loginsAsked;
        bool showsScreen;
    } cases[] = {{BAIDU, 1, true}, {XIAOMI, 1, false}, {CHANNEL_91, 0, true}};
    auto& servers = server.state<sandbox::GameServers>().list;
    const auto stored = std::ranges::find(servers, serverId(), &sandbox::GameServer::id);
    ASSERT_NE(stored, servers.end());
    stored->state = 1;
    stored->message = "closed";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channelId);
        channel = c.channelId;
        launchBare();
        storeSandboxLogin();
        AppStartLayer::show();
        waitFor("closed");
        EXPECT_EQ(shows(a<StartLayer>()), c.channelId == BAIDU) << "only baidu shows its screen before the SDK answers";
        const auto asked = sdkRequests("login(0)");
        tap("common.label.ok");
        settle();
        EXPECT_EQ(sdkRequests("login(0)"), asked + c.loginsAsked);
        EXPECT_EQ(shows(a<StartLayer>()), c.showsScreen);
        EXPECT_EQ(logins(), 0);
    }
}

// The busy indicator over the check of the stored server gives up after a minute; the check's late answer still
// connects.
TEST_F(StartJourney, ACheckOfTheStoredServerThatOutlastsItsIndicatorStillConnects) {
    constexpr int XIAOMI = 20017;
    channel = XIAOMI;
    launchBare();
    storeSandboxLogin();
    server.web.hold("recommond=0");
    AppStartLayer::show();
    settle();
    EXPECT_TRUE(shows(a<ProgressHUD>()));
    advance(61);
    EXPECT_FALSE(shows(a<ProgressHUD>()));
    EXPECT_FALSE(shows(a<InkAlertLayer>())) << "it closes without a word";
    EXPECT_EQ(logins(), 0);

    server.web.release();
    waitUntil([&] { return logins() == 1; });
}

// Where the screen is there meanwhile, the player may open the chooser instead: the late answer then leaves him there,
// whether it lets him in or not.
TEST_F(StartJourney, ALateCheckOfTheStoredServerLeavesThePlayerInTheChooser) {
    constexpr int BAIDU = 20003;
    channel = BAIDU;
    auto& servers = server.state<sandbox::GameServers>().list;
    const auto stored = std::ranges::find(servers, serverId(), &sandbox::GameServer::id);
    ASSERT_NE(stored, servers.end());
    stored->message = "closed";
    for (const bool usable : {true, false}) {
        SCOPED_TRACE(usable);
        stored->state = usable ? 0 : 1;
        launchBare();
        storeSandboxLogin();
        server.web.hold("recommond=0");
        AppStartLayer::show();
        settle();
        advance(61);
        tapAt(SERVER_NAME);
        waitFor<ServerRoleLayer>();
        server.web.release();
        advance(3);
        EXPECT_EQ(logins(), 0);
        EXPECT_TRUE(shows(a<ServerRoleLayer>()));
        EXPECT_EQ(countOf(a<InkAlertLayer>()), usable ? 0 : 1) << "the chooser's own word on the closed server only";
    }
}

TEST_F(StartJourney, AGuardedSdkBuildForgetsTheAccountWhenTheSdkEndsWithout) {
    const struct {
        int channelId;
        AccountType accountType;
    } cases[] = {{CHANNEL_LENOVO, AccountType::Maker},
                 {CHANNEL_MEIZU, AccountType::Maker},
                 {CHANNEL_SOCIAL, AccountType::Publisher}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channelId);
        openStartScreen(c.channelId);
        waitFor(recommendedServer().name);
        storeAccountType(c.accountType == AccountType::Maker ? AccountType::Publisher : AccountType::Maker);
        report(BridgeEvent::NotLogin);
        EXPECT_EQ(storedLoginID(), "");
        EXPECT_EQ(storedAccountType(), c.accountType);
        EXPECT_TRUE(shows(recommendedServer().name)) << "the scene stays";
    }
}

TEST_F(StartJourney, TheGuardLetsOneTapThroughUntilTheSdkAnswers) {
    channel = CHANNEL_360;
    launchBare();
    AppStartLayer::show(true);
    settle();
    EXPECT_EQ(sdkRequests("login(0)"), 0);
    InkChannel_Help::sharedInstance().clearFuncForKey(BridgeEvent::NotLogin);
    settings().set("bridge.account", std::string());
    tap(loginButton());
    tap(loginButton());
    tap(recommendedServer().name);
    EXPECT_EQ(sdkRequests("login(0)"), 1);

    channel = CHANNEL_SOCIAL;
    openStartScreen();
    InkChannel_Help::sharedInstance().report(SnsEvent::SNS_BIND_RESULT, {.success = false, .message = "cancelled"});
    settle();
    EXPECT_TRUE(tipped("cancelled"));
    EXPECT_EQ(storedLoginID(), "");
    tap(loginButton());
    EXPECT_EQ(storedLoginID(), SDK_ACCOUNT);
    EXPECT_EQ(logins(), 0) << "it connects only at a tap";
}

// The login asked for as the screen opens holds the login button until the SDK answers, although the screen is built
// after the request has gone; the welcome line re-arms the guard.
TEST_F(StartJourney, TheGuardHoldsTheLoginButtonWhileTheScreensOwnRequestIsOut) {
    for (const int channelId : {CHANNEL_360, CHANNEL_LENOVO}) {
        SCOPED_TRACE(channelId);
        channel = channelId;
        launchBare();
        settings().set("bridge.account", std::string());
        g_platform.isHaveGuest = true;
        const auto before = sdkRequests("login(0)");
        AppStartLayer::show();
        InkChannel_Help::sharedInstance().clearFuncForKey(BridgeEvent::NotLogin);
        waitFor(loginButton());
        settle();
        tap(loginButton());
        EXPECT_EQ(sdkRequests("login(0)"), before + 1);
        tap(containing(commonText("login.label.loginAccount")));
        EXPECT_EQ(sdkRequests("login(0)"), before + 2) << "the welcome line always gets through";
        tap(loginButton());
        tap(loginButton());
        EXPECT_EQ(sdkRequests("login(0)"), before + 3) << "and lets one more tap through";
    }
}

TEST_F(StartJourney, ALogoutInsideTheSdkEndsThePlay) {
    server.playerKind = sandbox::RoleKind::Veteran;
    openStartScreen(CHANNEL_XY);
    tap(picture(NEW_ROLE_CARD));
    waitFor<SceneLayer>();
    report(BridgeEvent::XyClearUserDataForLogOut);
    EXPECT_FALSE(server.hasClients() || g_isLoginInGame);
    EXPECT_EQ(storedLoginID() + storedServerID(), "");

    server.web.fail(RECOMMENDATION);
    report(BridgeEvent::NotLogin);
    EXPECT_TRUE(shows("server.tip.noServer"));
    EXPECT_FALSE(shows(a<NativeProgress>()));
}

// The builds whose SDK can end the account during play hear of it as a failed login: what the role left to come later
// goes with it. The others hear of a failed login only before play, and keep what the role left.
TEST_F(StartJourney, AFailedSdkLoginEndsTheRolesDelaysInTheBuildsWhoseSdkEndsPlay) {
    constexpr int TBT = 10009, PPHELP = 10007;
    const struct {
        int channelId;
        bool ends;
    } cases[] = {{TBT, true}, {PPHELP, true}, {CHANNEL_XY, true}, {CHANNEL_91, true}, {CHANNEL_360, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channelId);
        channel = c.channelId;
        launchBare();
        settings().set("bridge.account", std::string());
        AppStartLayer::show();
        waitFor(loginButton());
        bool came = false;
        runFunctionAfeterDelay([&came] { came = true; }, 5);
        report(BridgeEvent::NotLogin);
        waitFor(loginButton());
        advance(6);
        EXPECT_EQ(came, !c.ends);
    }
}

TEST_F(StartJourney, TheVietnameseScreenAsksForALoginUntilItHasOne) {
    edition = Edition::Vietnamese;
    launch();
    settings().set("bridge.account", std::string());
    waitFor(loginButton());
    screenshot("start/edition");
    tap("account.label.server");
    tap(loginButton());
    EXPECT_EQ(sdkRequests("login(0)"), 3);
    EXPECT_FALSE(shows(a<ServerListLayer>()));

    settings().set("bridge.account", std::string(SDK_ACCOUNT));
    tap(loginButton());
    tap(server.state<sandbox::GameServers>().viList.back().name);
    createRole("LongNữ");
    waitFor<SceneLayer>();
    // A login that the edition reports again in the middle of play opens no list over the city, nor asks again.
    const auto asked = sdkRequests("login(0)");
    report(BridgeEvent::ViLoginSuccessed);
    EXPECT_FALSE(shows(a<ServerListLayer>()));
    EXPECT_EQ(sdkRequests("login(0)"), asked);

    restart();
    tapClose(a<ServerListLayer>());
    waitUntilGone(a<ServerListLayer>());
    EXPECT_TRUE(shows(text("account.label.server"))) << "the server button does not name the chosen server";
    tap(loginButton());
    waitFor<SceneLayer>();
    EXPECT_EQ(g_leadHero.rolename, "LongNữ");
}

// A sandbox that plays the veteran has him in each edition: who plays both editions on it finds every function open in
// either, and his second edition's login creates no role.
TEST_F(StartJourney, AVeteranSandboxGivesEachEditionsFirstLoginTheVeteran) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    const std::int64_t chinese = g_leadHero.roleid;
    const int level = g_leadHero.level;

    edition = Edition::Vietnamese;
    launch();
    tap(server.state<sandbox::GameServers>().viList.back().name);
    waitFor<SceneLayer>();
    EXPECT_FALSE(shows(a<RegisterLayer>()));
    EXPECT_NE(g_leadHero.roleid, chinese);
    EXPECT_EQ(g_leadHero.rolename, sandbox::VETERAN_NAME.vietnamese);
    EXPECT_EQ(g_leadHero.level, level);
}

// Only an account that the edition's login stored under both keys opens the list; a cleared pair, as after a logout,
// asks for the login again although the run has logged in once. A build that logs in by itself shows no screen.
TEST_F(StartJourney, TheVietnameseScreenTrustsOnlyAnAccountStoredUnderBothKeys) {
    edition = Edition::Vietnamese;
    launch();
    settings().set("bridge.account", std::string());
    waitFor(loginButton());
    EXPECT_EQ(preferences().getInteger(pref::ROLE_ID), NO_ROLE);
    EXPECT_EQ(sdkRequests("login(0)"), 1);

    const auto storePair = [](const std::string& userId, const std::string& loginId) {
        preferences().setString(pref::USER_ID, userId);
        preferences().setString(pref::LOGIN_ID, loginId);
    };
    const std::pair<std::string, std::string> unpaired[]{{"", ""}, {"", SDK_ACCOUNT}, {SDK_ACCOUNT, "other"}};
    for (const auto& [userId, loginId] : unpaired) {
        SCOPED_TRACE(userId + "/" + loginId);
        const auto before = sdkRequests("login(0)");
        storePair(userId, loginId);
        report(BridgeEvent::ViLoginSuccessed);
        EXPECT_EQ(sdkRequests("login(0)"), before + 1);
        EXPECT_FALSE(shows(a<ServerListLayer>()));
        tap(loginButton());
        tap("account.label.server");
        EXPECT_EQ(sdkRequests("login(0)"), before + 3);
        EXPECT_FALSE(shows(a<ServerListLayer>()));
    }

    storePair(SDK_ACCOUNT, SDK_ACCOUNT);
    SaveServerInfoToLocal(ServerChoice{.id = serverId(), .name = "S1", .host = "127.0.0.1", .port = server.gamePort()});
    report(BridgeEvent::ViLoginSuccessed);
    EXPECT_TRUE(shows(a<ServerListLayer>())) << "a stored server does not skip the list";
    tapClose(a<ServerListLayer>());
    waitUntilGone(a<ServerListLayer>());
    server.holdReplies();
    tap(loginButton());
    EXPECT_TRUE(shows(a<ProgressHUD>()));
    server.releaseReplies();
    waitFor<RegisterLayer>();
    EXPECT_EQ(sdkRequests("login(0)"), 10);
}

TEST_F(StartJourney, AVietnameseBuildThatLogsInByItselfShowsNoStartScreen) {
    edition = Edition::Vietnamese;
    openStartScreen();
    tapClose(a<ServerListLayer>());
    waitUntilGone(a<ServerListLayer>());
    SaveServerInfoToLocal(ServerChoice{.id = serverId(), .name = "S1", .host = "127.0.0.1", .port = server.gamePort()});
    g_platform.isAutoLogin = true;
    const auto requested = sdkRequests("login(0)");
    server.holdReplies();
    AppStartLayer::show();
    EXPECT_FALSE(shows(a<ProgressHUD>()));
    EXPECT_EQ(sdkRequests("login(0)"), requested) << "no screen is built, and no login asked for";
    server.releaseReplies();
    waitFor<RegisterLayer>();
}

// The server word sits on a plate with a server mark; a tap anywhere on the plate opens the list, as on the word.
TEST_F(StartJourney, TheVietnameseServerPlateTakesATapAllOver) {
    edition = Edition::Vietnamese;
    openStartScreen();
    tapClose(a<ServerListLayer>());
    waitUntilGone(a<ServerListLayer>());
    const Rect mark = picture("UI/server_mark.png").find()->screenBounds();
    const Rect word = text("account.label.server").find()->screenBounds();
    const Point spots[]{{mark.x + mark.width / 2, mark.y + mark.height / 2},
                        {word.x + word.width + 1, word.y + word.height / 2},
                        {mark.x + mark.width / 2, mark.y - 1}};
    for (const Point spot : spots) {
        SCOPED_TRACE(fmt::format("{}, {}", spot.x, spot.y));
        tapAt(spot);
        EXPECT_TRUE(shows(a<ServerListLayer>()));
        if (spot.x == spots[0].x && spot.y == spots[0].y) screenshot("start/vi-server-plate");
        tapClose(a<ServerListLayer>());
        waitUntilGone(a<ServerListLayer>());
    }
}

// Thirteen servers take seven rows of two, the last alone on the left, in content that scrolls from its top.
TEST_F(StartJourney, TheVietnameseChooserPairsItsServersInRowsThatScroll) {
    edition = Edition::Vietnamese;
    std::vector<sandbox::GameServer>& servers = server.state<sandbox::GameServers>().viList;
    const sandbox::GameServer model = servers.front();
    servers.clear();
    for (int number = 1; number <= 13; ++number) {
        sandbox::GameServer entry = model;
        entry.id = std::to_string(200 + number);
        entry.name = "S" + std::to_string(number) + " Trường Giang";
        servers.push_back(entry);
    }
    launch();
    settings().set("bridge.account", std::string());
    waitFor(loginButton());
    settings().set("bridge.account", std::string(SDK_ACCOUNT));
    tap(loginButton());
    waitFor(text(servers.front().name));

    const auto& view = dynamic_cast<const ScrollView&>(*a<ScrollView>().in(a<ServerListLayer>()).find());
    EXPECT_DOUBLE_EQ(view.content().height(), 296.5);
    EXPECT_TRUE(view.isAtStart());
    advance(0.5);
    screenshot("start/vi-server-list");
    EXPECT_FALSE(shows(text(servers.back().name))) << "the last row is below the view until the list is scrolled";
    std::vector<Point> buttons;
    for (const Node* button : view.content().children()) buttons.push_back(button->position());
    ASSERT_EQ(buttons.size(), servers.size());
    const struct {
        std::size_t index;
        double x, y;
    } places[]{{0, 105, 272.75}, {1, 300, 272.75}, {2, 105, 231.25}, {12, 105, 23.75}};
    for (const auto& place : places) {
        EXPECT_DOUBLE_EQ(buttons[place.index].x, place.x) << place.index;
        EXPECT_DOUBLE_EQ(buttons[place.index].y, place.y) << place.index;
    }

    // A drag that starts and ends on a server's button scrolls the list and chooses nothing.
    const std::string storedBefore = preferences().getString(pref::SER_ID);
    drag(text(servers.front().name), {0, 80});
    EXPECT_FALSE(view.isAtStart());
    EXPECT_EQ(preferences().getString(pref::SER_ID), storedBefore);
    EXPECT_FALSE(shows(a<NativeProgress>()));
    tap(text(servers.back().name));
    EXPECT_EQ(preferences().getString(pref::SER_ID), servers.back().id);
}

// A service without servers answers nothing: the chooser says so, and its notice only closes.
TEST_F(StartJourney, TheVietnameseChooserSaysWhenTheServiceOffersNoServer) {
    edition = Edition::Vietnamese;
    server.state<sandbox::GameServers>().viList.clear();
    launch();
    settings().set("bridge.account", std::string());
    waitFor(loginButton());
    settings().set("bridge.account", std::string(SDK_ACCOUNT));
    tap(loginButton());
    waitFor("server.tip.noServer");
    tap("common.label.ok");
    EXPECT_FALSE(shows("server.tip.noServer"));
    EXPECT_FALSE(shows(a<NativeProgress>()));
    const auto& view = dynamic_cast<const ScrollView&>(*a<ScrollView>().in(a<ServerListLayer>()).find());
    EXPECT_TRUE(view.content().children().empty());
    EXPECT_FALSE(g_isLoginInGame);
}

// As on the other editions' chooser, a list that fails after the wait gave up tells nothing over the chooser the
// player has back; he closes it or waits for it to be asked again.
TEST_F(StartJourney, AVietnameseListThatFailsAfterTheWaitGaveUpTellsNothing) {
    edition = Edition::Vietnamese;
    launch();
    settings().set("bridge.account", std::string());
    waitFor(loginButton());
    settings().set("bridge.account", std::string(SDK_ACCOUNT));
    const int before = server.web.count("serverlist.php");
    server.web.hold("serverlist.php");
    tap(loginButton());
    waitUntil([&] { return server.web.count("serverlist.php") > before; });
    advance(31);
    server.web.release();
    advance(1);
    EXPECT_FALSE(shows(a<ProgressHUD>()));
    EXPECT_FALSE(shows("server.tip.noServer"));
    EXPECT_TRUE(shows(a<ServerListLayer>()));
    const auto& view = dynamic_cast<const ScrollView&>(*a<ScrollView>().in(a<ServerListLayer>()).find());
    EXPECT_TRUE(view.content().children().empty());
}

// At the login button, with a server and a login id stored but the SDK signed out, each SDK build that can enter a
// stored server by itself asks its SDK again only when its own test says so, in its own mode: PPHelp's taps ask in
// mode 1. The server's name asks the same way; the tool bar hides as the scene is built, or shows while it stands.
TEST_F(StartJourney, EachSdkBuildAsksItsSdkAtATapOnlyWhenItsOwnTestSaysSo) {
    constexpr int BAIDU = 20003, XIAOMI = 20017, DIANJIN = 20005, TBT = 10009, PPHELP = 10007;
    const struct {
        int channelId;
        /// What a tap asks of the SDK; none where the tap connects.
        const char* asks;
        const char* toolBar;
    } cases[] = {{CHANNEL_360, nullptr, nullptr},
                 {BAIDU, nullptr, nullptr},
                 {XIAOMI, nullptr, nullptr},
                 {CHANNEL_MENGBAOGU, nullptr, "showToolBar(true)"},
                 {DIANJIN, "login(0)", nullptr},
                 {TBT, "login(0)", "showToolBar(false)"},
                 {PPHELP, "login(1)", "showToolBar(false)"},
                 {CHANNEL_91, "login(0)", "showToolBar(false)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channelId);
        channel = c.channelId;
        launchBare();
        settings().set("bridge.account", std::string());
        preferences().setString(pref::LOGIN_ID, SDK_ACCOUNT);
        const auto toolBar = c.toolBar ? sdkRequests(c.toolBar) : 0;
        AppStartLayer::show();
        waitFor(recommendedServer().name);
        if (c.toolBar) {
            EXPECT_EQ(sdkRequests(c.toolBar), toolBar + 1);
        }
        EXPECT_EQ(sdkRequests("login(1)"), 0) << "the screen's own request is in mode 0";

        const int before = logins();
        if (!c.asks) {
            const auto hidden = sdkRequests("showToolBar(false)");
            tap(loginButton());
            waitUntil([&] { return logins() == before + 1; });
            if (c.channelId == CHANNEL_MENGBAOGU) {
                waitFor<RegisterLayer>();
                EXPECT_EQ(sdkRequests("showToolBar(false)"), hidden + 1) << "it hides as the scene leaves";
            }
            continue;
        }
        const auto asked = sdkRequests(c.asks);
        tap(loginButton());
        tapAt(SERVER_NAME);
        EXPECT_EQ(sdkRequests(c.asks), asked + 2);
        advance(1);
        EXPECT_EQ(logins(), before);
    }
}

// Each SDK build greets by its own rule, and its welcome line asks its SDK in its own way.
TEST_F(StartJourney, EachSdkBuildGreetsByItsOwnRule) {
    constexpr int BAIDU = 20003, DIANJIN = 20005, PPHELP = 10007;
    const struct {
        int channelId;
        bool guests;
        std::string loginId, userId;
        /// The greeting's key and the offer's, or none where no welcome line shows.
        std::string greeting, offer;
        std::string name;
        /// What a tap on the welcome line asks of the SDK; none where it does nothing.
        const char* asks;
    } cases[] = {
        {BAIDU, true, "", "", "login.label.welGuest", "login.label.loginAccount", "", "login(0)"},
        {BAIDU, false, "", "", "", "", "", nullptr},
        {DIANJIN, false, "old", "", "login.label.welcomeBack", "", "old", nullptr},
        {DIANJIN, false, "", "", "login.label.welGuest", "login.label.loginAccount", "", "login(0)"},
        {PPHELP, false, "", "", "login.label.welGuest", "login.label.loginAccount", "", "login(1)"},
        {CHANNEL_XY, true, "", "li", "login.label.welcomeBack", "login.label.changeAccount", "li", "switchAccount()"},
        {CHANNEL_XY, true, "", "", "login.label.welGuest", "login.label.loginAccount", "", "login(0)"},
        {CHANNEL_XY, false, "", "li", "", "", "", nullptr},
        {CHANNEL_91, true, "", "", "", "", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.channelId, c.guests, c.loginId + c.userId));
        channel = c.channelId;
        launchBare();
        settings().set("bridge.account", std::string());
        g_platform.isHaveGuest = c.guests;
        preferences().setString(pref::LOGIN_ID, c.loginId);
        preferences().setString(pref::USER_ID, c.userId);
        AppStartLayer::show();
        waitFor(loginButton());
        settle();
        const Target mark = picture("UI/ui_4_69.png");
        if (c.greeting.empty()) {
            EXPECT_FALSE(shows(mark));
            EXPECT_FALSE(shows(containing(commonText("login.label.welGuest"))));
            EXPECT_FALSE(shows(containing(commonText("login.label.welcomeBack"))));
            continue;
        }
        EXPECT_TRUE(shows(mark));
        const std::string line = commonText(c.greeting) + c.name + (c.offer.empty() ? "" : commonText(c.offer));
        EXPECT_TRUE(shows(containing(line)));

        const auto requests = [] {
            return sdkRequests("login(0)") + sdkRequests("login(1)") + sdkRequests("switchAccount()");
        };
        const auto before = requests();
        const auto asked = c.asks ? sdkRequests(c.asks) : 0;
        tapAt({60, 308});
        if (c.asks) {
            EXPECT_EQ(sdkRequests(c.asks), asked + 1);
        }
        EXPECT_EQ(requests(), before + (c.asks ? 1 : 0));
    }
}

// A rebuilding SDK build greets by the stored login id each time its SDK answers. Without one it offers the SDK's
// login, asks for no server and sends the login button to the SDK; with one it welcomes the id back, offers the SDK's
// account switch and asks for the server. The dromelwdj build leaves the running scene until its SDK answers.
TEST_F(StartJourney, ARebuildingSdkBuildGreetsByTheLoginIdEachTimeItsSdkAnswers) {
    constexpr int DROMEL_MMY = 20018;
    constexpr const char* PUBLISHERS_RECOMMENDATION = "rows=1";
    for (const int channelId : {DROMEL_MMY, CHANNEL_DROMEL_WDJ}) {
        SCOPED_TRACE(channelId);
        channel = channelId;
        launchBare();
        settings().set("bridge.account", std::string());
        preferences().setString(pref::LOGIN_ID, "");
        const int fetches = server.web.count(PUBLISHERS_RECOMMENDATION);
        AppStartLayer::show();
        InkChannel_Help::sharedInstance().clearFuncForKey(BridgeEvent::NotLogin);
        settle();
        EXPECT_EQ(shows(a<StartLayer>()), channelId == DROMEL_MMY);

        AppStartLayer::show();
        waitFor(loginButton());
        settle();
        EXPECT_TRUE(shows(containing(commonText("login.label.welGuest"))));
        EXPECT_EQ(server.web.count(PUBLISHERS_RECOMMENDATION), fetches) << "no server is asked for";
        const auto logins = sdkRequests("login(0)");
        tap(loginButton());
        EXPECT_EQ(sdkRequests("login(0)"), logins + 1);

        preferences().setString(pref::LOGIN_ID, "li");
        report(BridgeEvent::NotLogin);
        waitFor(recommendedServer().name);
        const std::string welcome = commonText("login.label.welcomeBack");
        EXPECT_TRUE(shows(containing(welcome + "li" + commonText("login.label.changeAccount"))));
        EXPECT_EQ(server.web.count(PUBLISHERS_RECOMMENDATION), fetches + 1);
        const auto switches = sdkRequests("switchAccount()");
        tapAt({60, 308});
        EXPECT_EQ(sdkRequests("switchAccount()"), switches + 1);
    }
}

// A recommendation that comes after the scene that asked for it has been built anew is still taken, and shown on the
// newest scene.
TEST_F(StartJourney, ARecommendationForAnEarlierSceneIsShownOnTheNewest) {
    server.web.hold(RECOMMENDATION);
    openStartScreen(CHANNEL_WDJ);
    advance(2);
    report(BridgeEvent::NotLogin);
    const auto asked = server.web.requests(RECOMMENDATION);
    ASSERT_GE(asked.size(), 2U);
    const std::string& target = asked.back().target;
    const auto stamp = target.find("timestamp=");
    const std::string newest = target.substr(stamp, target.find('&', stamp) - stamp + 1);
    ASSERT_EQ(asked.front().target.find(newest), std::string::npos);

    server.web.release();
    server.web.hold(newest);
    waitFor(recommendedServer().name);
    EXPECT_TRUE(server.web.isHolding(target)) << "the newest scene's own fetch is still out";
    server.web.release();
}

// The dromelmmy build's first scene asks for its server before the build writes its account type, so with the type
// stored until then; the scenes that follow ask the publisher's service.
TEST_F(StartJourney, DromelmmysFirstSceneAsksWithTheAccountTypeStoredBefore) {
    constexpr int DROMEL_MMY = 20018;
    channel = DROMEL_MMY;
    launchBare();
    storeAccountType(AccountType::Maker);
    preferences().setString(pref::LOGIN_ID, SDK_ACCOUNT);
    AppStartLayer::show();
    waitUntil([this] { return server.web.count("rows=1") == 1; });
    EXPECT_EQ(server.web.count(RECOMMENDATION), 1);
    EXPECT_EQ(storedAccountType(), AccountType::Publisher);
    waitFor(recommendedServer().name);
}

// A rebuilding build greets by the login id that is stored as it builds its first scene, before it asks its SDK: with
// none, that scene asks for no server, so the service of the account type stored before is not asked either.
TEST_F(StartJourney, ARebuildingBuildsFirstSceneGoesByTheLoginIdStoredBeforeItsSdkIsAsked) {
    constexpr int DROMEL_MMY = 20018;
    channel = DROMEL_MMY;
    launchBare();
    storeAccountType(AccountType::Maker);
    preferences().setString(pref::LOGIN_ID, "");
    AppStartLayer::show();
    waitFor(recommendedServer().name);
    settle();
    EXPECT_EQ(server.web.count(RECOMMENDATION), 0) << "the maker's service";
    EXPECT_EQ(server.web.count("rows=1"), 1) << "the scene that the SDK's answer built";
}

TEST_F(StartJourney, TheSdkOfTheTestScreenFillsInTheLoginIdAndLeavesTheTapToThePlayer) {
    constexpr int CHANNEL_XINMA = 20037;
    openStartScreen(CHANNEL_XINMA);
    EXPECT_EQ(sdkRequests("login(0)"), 1);
    EXPECT_EQ(dynamic_cast<EditBox&>(waitFor(a<EditBox>().nth(3))).text(), SDK_ACCOUNT);

    // The SDK's word fills the field, and only the tap connects.
    preferences().setString(pref::LOGIN_ID, "other_tester");
    report(BridgeEvent::LoginSuccessed);
    report(BridgeEvent::NotLogin);
    EXPECT_EQ(dynamic_cast<EditBox&>(waitFor(a<EditBox>().nth(3))).text(), "other_tester");
    advance(1);
    EXPECT_EQ(logins(), 0);
    EXPECT_TRUE(shows(a<TestStartLayer>()));
}

TEST_F(StartJourney, ATesterIsToldOfEachWrongFieldAndCanResetTheGame) {
    openStartScreen(CHANNEL_INT);
    screenshot("start/internal");
    fill<TestStartLayer>({"test host"});
    tap(loginButton());
    EXPECT_TRUE(tipped("user.tip.emptyLoginID"));
    EXPECT_EQ(preferences().getString(pref::SER_HOST), "testhost");

    openStartScreen(CHANNEL_EXT);
    screenshot("start/external");
    const auto refused = [this](std::initializer_list<std::string_view> fields, const std::string& tip) {
        fill<TestStartLayer>(fields);
        tap(loginButton());
        EXPECT_TRUE(tipped(tip));
    };
    refused({"testhost"}, "Server IP Invalid! (255.255.255.255)");
    refused({"127. 0.0.01.", "0"}, "Server Port Invalid! (0 ~ 65535)");
    EXPECT_TRUE(shows("127.0.0.1"));
    refused({"", "80", "x"}, "Battle Port Invalid! (0 ~ 65535)");

    // A logout stores -1 as the port: the next screen shows it, and its login button refuses it.
    clearStoredAccount();
    AppStartLayer::show();
    waitFor(text("-1"));
    EXPECT_EQ(waitFor<EditBox>().text(), "") << "no address is kept";
    type(a<EditBox>().nth(3), "tester");
    tap(loginButton());
    EXPECT_TRUE(tipped("Server Port Invalid! (0 ~ 65535)"));
    EXPECT_EQ(logins(), 0);

    tap("reset");
    EXPECT_EQ(countOf(a<EditBox>()), 3);
    tap("common.label.cancel");
    EXPECT_EQ(countOf(a<EditBox>()), 4);
    ASSERT_TRUE(std::filesystem::exists(cachePath()));
    tap("reset");
    tap("common.label.ok");
    EXPECT_TRUE(hasExited());
    EXPECT_FALSE(std::filesystem::exists(cachePath()));
}

}  // namespace
}  // namespace ink::test
