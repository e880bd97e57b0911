#include <algorithm>
#include <cstdlib>
#include <optional>

#include <SDL.h>
#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/entry/Connection.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/accounts/FCMTipLayer.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/login/ConnectionAlerts.h"
#include "game/screens/login/GameLoadingLayer.h"
#include "game/screens/login/MultiRoleLayer.h"
#include "game/screens/login/RegisterLayer.h"
#include "game/state/AllianceStore.h"
#include "game/state/ChatBus.h"
#include "game/state/LoginState.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/StoredAccount.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_loadingTip.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/ProgressHUD.h"
#include "platform/base/Clock.h"
#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Audio.h"
#include "platform/shell/DesktopBridge.h"
#include "platform/shell/Device.h"
#include "platform/shell/InkChannel_Help.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Settings.h"
#include "sandbox/Belongings.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/RoleRegistry.h"
#include "sandbox/TableWords.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using sandbox::RoleKind;
using sandbox::RoleRecord;
using testing::HasSubstr;

/// The elder of the first village, who gives the first tasks.
constexpr int VILLAGE_ELDER = 300002;

class LoginJourney : public Journey {
protected:
    /// Stands where a start screen does just before it connects.
    void prepare() {
        launchBare();
        storeSandboxLogin();
    }

    void connect() {
        connectServer();
        settle();
    }

    sandbox::Role& addRole(const std::string& name, int heroId = 100000) {
        sandbox::Role& role = server.createRole(RoleKind::New);
        role.state<RoleRecord>().rolename = name;
        role.state<RoleRecord>().hero_id = heroId;
        server.state<sandbox::RoleRegistry>().add(LOGIN_NAME, serverId(), role);
        return role;
    }
};

TEST_F(LoginJourney, TheVeteranEntersWithEveryFunctionOpen) {
    enterGameAsVeteran();
    EXPECT_EQ(preferences().getInteger(pref::ROLE_ID), server.player().id);
    EXPECT_EQ(preferences().getString(pref::ROLE_NAME), g_leadHero.rolename);
    EXPECT_EQ(preferences().getString(pref::ROLE_LEVEL), std::to_string(g_leadHero.level));
    for (const auto& [function, row] : *g_funcOpenConfig) EXPECT_TRUE(functionIsOpen(function)) << row.name;
}

// Only the channel that is called "91" shows its tool bar once play starts; the others leave the bridge alone.
TEST_F(LoginJourney, TheFirstSceneShowsTheToolBarOfOneChannelAlone) {
    const auto toolBarShown = [] {
        return std::ranges::count(dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance()).requests(),
                                  std::string("showToolBar(true)"));
    };
    for (const auto& [played, shown] : {std::pair{20001, 1}, std::pair{20002, 0}}) {
        channel = played;
        const auto before = toolBarShown();
        enterGameAsVeteran();
        EXPECT_EQ(toolBarShown() - before, shown) << played;
        quit();
    }
}

// Play starts in the scene of the role's map: the city, or the alliance map that the id names past its start, up to the
// cities. A story instance, or an id that is only the alliances' start, opens nothing; with no stored volumes both play
// at full.
TEST_F(LoginJourney, PlayStartsInTheSceneOfTheRolesMap) {
    const struct {
        int mapId;
        bool city;
        int allianceMap;
    } cases[] = {
        {700001, true, 0}, {100002, false, 2}, {250000, false, 150000}, {100000, false, 0}, {800001, false, 0}};
    for (const auto& [mapId, city, allianceMap] : cases) {
        server.player().state<RoleRecord>().map_id = mapId;
        enterGameAsVeteran();
        settle();
        EXPECT_EQ(findOpen<SceneLayer>() != nullptr, city) << mapId;
        EXPECT_EQ(findOpen<AllianceLayer>() != nullptr, allianceMap != 0) << mapId;
        if (allianceMap != 0) {
            EXPECT_EQ(g_alliMap.sceneID, allianceMap) << mapId;
        }
        EXPECT_EQ(audio().musicVolume(), 1) << mapId;
        EXPECT_EQ(audio().effectsVolume(), 1) << mapId;
        quit();
    }
}

TEST_F(LoginJourney, TheBurstGoesOutInOrder) {
    std::vector<MessageType> expected{
        64,   66,   91,   7264, 1269, 1282, 6364, 6964, 4314, 4785, 4179, 6464, 766,  464,  364,  1664,
        1489, 164,  3864, 4964, 3265, 3268, 1289, 2564, 3272, 3065, 3068, 3165, 3168, 779,  2366, 2771,
        3464, 4464, 3764, 4169, 4174, 4564, 4366, 2464, 2468, 1464, 1486, 3964, 4778, 4779, 5664, 5877,
        5367, 3364, 1169, 2970, 264,  84,   5364, 1468, 1267, 1288, 2664, 5468, 6064, 6068, 6065, 6164,
        5764, 1283, 1164, 4864, 4869, 5264, 5270, 2384, 6864, 6764, 7364, 1872, 4784, 7464, 7564};
    const auto sent = [&] {
        std::vector<MessageType> types = server.receivedTypes();
        // There is one request for each boss with a blessing.
        types.erase(std::unique(types.begin(), types.end()), types.end());
        types.resize(expected.size());
        return types;
    };
    server.player().state<RoleRecord>().iGangId = 7;
    enterGame();
    EXPECT_EQ(sent(), expected);

    server.player().state<RoleRecord>().iGangId = 0;
    server.forgetReceived();
    connect();
    for (const MessageType ofTheGang : {1269, 1282, 1283}) std::erase(expected, ofTheGang);
    EXPECT_EQ(sent(), expected);
}

// The recharge goes to the role that the start screens stored, which the record just received need not be.
TEST_F(LoginJourney, TheDefaultRechargeRoleIsTheStoredOne) {
    enterGame();
    preferences().setInteger(pref::ROLE_ID, 4242);
    preferences().setString(pref::ROLE_NAME, "stored");
    server.forgetReceived();
    askForRoleRecord();
    settle();
    ASSERT_NE(g_leadHero.roleid, 4242);
    const auto request = server.last<Packet_C2S_Change_Default_Recharge_account>();
    EXPECT_EQ(request.accoutId, 4242);
    EXPECT_EQ(request.accountName, "stored");
}

TEST_F(LoginJourney, ARelayedServerGetsHeaderPreambleAndTicket) {
    addRole("甲");
    prepare();
    preferences().setString(pref::SER_WALL, "1");
    preferences().setInteger(pref::ROLE_ID, -1);
    preferences().setInteger(pref::ANTI_ADDICTION, 1);
    connect();

    EXPECT_EQ(server.session().relayTarget(), fmt::format("127.0.0.1:{}", server.gamePort()));
    const auto login = server.last<Packet_C2S_Login>();
    EXPECT_EQ(login.ticket, md5(fmt::format("journey_player1{}0{}", login.timestamp, settings().text("loginSalt"))));
    EXPECT_EQ(login.fcm, 1);
    EXPECT_EQ(login.accountId, 0);
    EXPECT_TRUE(g_isLoginInGame);
}

TEST_BOTH_EDITIONS(LoginJourney, UnansweredKeepAlivesBringOneAlertAndAReconnect) {
    enterGameAsVeteran();
    jump(31);
    jump(31);
    EXPECT_FALSE(shows("common.alert.serDisConn"));

    server.ignore<Packet_C2S_KeepLive>();
    pressBack();
    for (int turn = 0; turn < 4; ++turn) jump(31);
    EXPECT_EQ(countOf("common.alert.serDisConn"), 1);
    EXPECT_FALSE(shows("common.alert.exitGame"));
    EXPECT_THAT(readFile(dataFolder() / "inkblade.log").value(), HasSubstr("has not answered for 30 seconds"));
    screenshot("login/lost");

    tap("common.label.connAgain");
    EXPECT_EQ(server.count<Packet_C2S_LoginCompleteNtf>(), 2);
    EXPECT_FALSE(ProgressHUD::isOpen() || shows(a<GameLoadingLayer>()));

    // Back from the background it does not ask.
    ink_gameState(1);
    server.dropConnections();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_LoginCompleteNtf>(), 3);

    server.dropConnections();
    waitFor("common.alert.serDisConn");
    noNetwork();
    EXPECT_FALSE(shows("common.alert.serDisConn"));
    tap("common.label.exit");
    EXPECT_TRUE(hasExited());
}

// A connect while connected replaces the connection and its timers: one keep-alive goes out every 30 seconds.
TEST_F(LoginJourney, ASecondConnectKeepsOneKeepAlive) {
    enterGameAsVeteran();
    connectServer();
    settle();
    EXPECT_TRUE(g_isLoginInGame);
    server.forgetReceived();
    advance(61);
    EXPECT_EQ(server.count<Packet_C2S_KeepLive>(), 2);
    EXPECT_FALSE(shows("common.alert.serDisConn"));
}

TEST_F(LoginJourney, ABurstThatOutlastsTwoKeepAlivesIsNoLoss) {
    enterGameAsVeteran();
    // They hold the answer to the keep-alive back behind them, past the next tick.
    for (int message = 0; message < 1000; ++message) server.push(Packet_S2C_PeerStateNtf{});
    advance(100);
    EXPECT_FALSE(shows("common.alert.serDisConn"));
    EXPECT_EQ(server.count<Packet_C2S_LoginCompleteNtf>(), 1);
    EXPECT_GE(server.count<Packet_C2S_KeepLive>(), 3);
}

TEST_F(LoginJourney, ABacklogOfNoticesHoldsUpNeitherAReplyNorTheNewsOfALostConnection) {
    enterGameAsVeteran();
    constexpr int NOTICES = 10'000;
    // Handled one a frame, they would hold what follows them for nearly three minutes.
    constexpr double PROMPTLY = 5;
    Owner listener;
    std::optional<double> handledAt;
    s2c_dispatch_all.listen<Packet_S2C_UpdateStaminaNtf>(listener, [&](const auto&) { handledAt = Clock::now(); });
    const auto sendNotices = [this] {
        for (int notice = 0; notice < NOTICES; ++notice)
            server.push(Packet_S2C_MapRoleMove{.charac_id = 1, .dst_x = 9});
    };

    const double sentAt = Clock::now();
    sendNotices();
    server.push(Packet_S2C_UpdateStaminaNtf{.iCurStamina = 7});
    waitUntil([&] { return handledAt.has_value(); }, PROMPTLY);
    EXPECT_LT(*handledAt - sentAt, PROMPTLY);
    EXPECT_EQ(g_leadHero.stamina_cur, 7);

    sendNotices();
    const double lostAt = Clock::now();
    server.dropConnections();
    waitFor("common.alert.serDisConn", PROMPTLY);
    EXPECT_LT(Clock::now() - lostAt, PROMPTLY);
}

TEST_F(LoginJourney, ALostNetworkOutranksALostConnectionAndTheBackKeyAsksOnce) {
    prepare();
    connect();
    pressBack();
    pressBack();
    EXPECT_EQ(countOf("common.alert.exitGame"), 1);
    server_closed_connect();
    EXPECT_FALSE(shows("common.alert.exitGame"));
    // Over the loss alert the back key asks once, and the question is the one that takes the touch.
    pressBack();
    pressBack();
    EXPECT_EQ(countOf("common.alert.exitGame"), 1);
    tap("common.label.cancel");
    EXPECT_FALSE(shows("common.alert.exitGame"));
    EXPECT_EQ(countOf("common.alert.serDisConn"), 1);
    // Before the game is entered a lost network only says so, in the yellow of the other losses.
    noNetwork();
    EXPECT_EQ(waitFor("network.tip.error1").color(), Color::YELLOW);
    tap("common.label.ok");
    EXPECT_FALSE(shows("network.tip.error1"));
    EXPECT_EQ(countOf("common.alert.serDisConn"), 1);

    g_isLoginInGame = true;
    noNetwork();
    server_closed_connect();
    EXPECT_FALSE(shows("common.alert.serDisConn"));
    tap("common.label.exit");
    EXPECT_TRUE(hasExited());
}

TEST_F(LoginJourney, ARefusalOrAnEarlyLossFreesTheScreen) {
    prepare();
    settings().set("loginSalt", "wrong");
    ProgressHUD::showForever();
    connect();
    EXPECT_EQ(server.count<Packet_C2S_Login>(), 1);
    EXPECT_FALSE(ProgressHUD::isOpen() || shows(a<RegisterLayer>()));

    server.refuseConnections();
    for (const int gameState : {1, 0}) {
        ink_gameState(gameState);
        ProgressHUD::showForever();
        connect();
        EXPECT_FALSE(ProgressHUD::isOpen());
        EXPECT_EQ(countOf("common.alert.serDisConn"), gameState == 0 ? 1 : 0);
    }
}

TEST_F(LoginJourney, AServerThatSaysNothingBeforeTheLoginEndsInTheAlertAndTheRetryGoesIn) {
    prepare();
    for (const bool gateComes : {false, true}) {
        SCOPED_TRACE(gateComes ? "the login goes unanswered" : "the gate notice never comes");
        if (gateComes) {
            server.ignore<Packet_C2S_Login>();
        } else {
            server.holdReplies();
        }
        ProgressHUD::showForever();
        connect();
        advance(29);
        EXPECT_TRUE(ProgressHUD::isOpen());
        EXPECT_FALSE(shows("common.alert.serDisConn"));
        advance(2);
        EXPECT_FALSE(ProgressHUD::isOpen());
        EXPECT_EQ(countOf("common.alert.serDisConn"), 1);

        server.restore<Packet_C2S_Login>();
        server.releaseReplies();
        tap("common.label.connAgain");
        EXPECT_TRUE(shows(a<RegisterLayer>()));
        EXPECT_FALSE(ProgressHUD::isOpen() || shows("common.alert.serDisConn"));
        disconnectServer();
    }
}

TEST_F(LoginJourney, AWindowThatIsShownAgainIsNoLongerInTheBackground) {
    // Without a window manager the window is shown, hidden and shown again as it opens.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    windowed = true;
    prepare();
    for (const auto event : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}) {
        SDL_Event shown{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(event)}};
        SDL_PushEvent(&shown);
    }
    settle();
    EXPECT_EQ(ink_gameState(), 0);

    server.refuseConnections();
    connect();
    EXPECT_EQ(countOf("common.alert.serDisConn"), 1);
}

TEST_BOTH_EDITIONS(LoginJourney, CreatesARole) {
    prepare();
    connect();
    const EditBox& nameBox = waitFor<EditBox>();
    if (edition == Edition::Chinese) {
        EXPECT_EQ(nameBox.text(), "叶小舟");
        EXPECT_EQ(server.count<Packet_C2S_LoginGenRandName>(), 1) << "one suggestion as the scene opens";
        tap(picture("random_name_1.png"));
        EXPECT_EQ(nameBox.text(), "沈听雪");

        type(nameBox, "外挂大侠");
        tap("login.label.create");
        EXPECT_TRUE(tipped("user.tip.invalidUserName"));
        EXPECT_EQ(nameBox.text(), "大侠");
        EXPECT_EQ(server.count<Packet_C2S_CreateRole>(), 0);
    } else {
        EXPECT_EQ(server.count<Packet_C2S_LoginGenRandName>(), 0);
    }
    // The frames belong to the places: one lit at the display place, four plain along the column. A hero chosen and
    // then the first again leaves every portrait where it began.
    const auto frames = [this](const char* path) { return countOf(picture(path).in(a<RegisterLayer>())); };
    const auto portraitPlaces = [this] {
        std::vector<Point> places;
        for (const char* path : {"UI/0007.png", "UI/0008.png", "UI/0010.png", "UI/0009.png", "UI/0006.png"})
            places.push_back(waitFor(picture(path)).screenBounds().center());
        return places;
    };
    const std::vector<Point> firstPlaces = portraitPlaces();
    tap(picture("UI/0010.png"));
    advance(0.3);
    EXPECT_NE(portraitPlaces(), firstPlaces);
    tap(picture("UI/0007.png"));
    advance(0.3);
    EXPECT_EQ(portraitPlaces(), firstPlaces);
    tap(picture("UI/0010.png"));
    advance(0.3);
    EXPECT_EQ(frames("UI/ui_4_19.png"), 1);
    EXPECT_EQ(frames("UI/ui_4_20.png"), 4);
    screenshot("login/create");

    type(nameBox, "一二三四五六七");
    EXPECT_EQ(nameBox.text(), "一二三四五六");

    // What the typeface cannot draw would stand as a box wherever the role's name is shown.
    type(nameBox, "林\U0001F600风");
    tap("login.label.create");
    EXPECT_TRUE(tipped("login.tip.undrawableName"));
    EXPECT_EQ(nameBox.text(), "林风");
    EXPECT_EQ(server.count<Packet_C2S_CreateRole>(), 0);

    server.answerWith<Packet_C2S_CreateRole>(Packet_S2C_CreateRoleResult{.result = CreateRoleResult::NameRefused});
    push(Packet_S2C_LoginGenRandName{"A一二三四五六七八九十一二三四五六七八九十"});
    tap("login.label.create");
    EXPECT_TRUE(tipped("login.label.nameError"));
    EXPECT_EQ(server.last<Packet_C2S_CreateRole>().rolename.size(), 58) << "19 whole characters fit after the letter";
    type(nameBox, "一二三四五六");
    // A result that nobody asked for creates nothing.
    push(Packet_S2C_CreateRoleResult{.result = CreateRoleResult::Created});
    advance(1);
    EXPECT_TRUE(shows(a<RegisterLayer>()));

    // The hero's frames came from the download cache, and go with the scene.
    const std::string presentation = fmt::format("MainRole/dl_{}", g_heroes.at(100002).model);
    const SheetPtr presented = assets().findSheet(presentation);
    ASSERT_TRUE(presented && isInCache(presentation + ".plist"));

    server.restore<Packet_C2S_CreateRole>();
    server.ignore<Packet_C2S_GetRoleInfo>();
    tap("login.label.create");
    EXPECT_EQ(server.last<Packet_C2S_CreateRole>().headid, 1030097);
    advance(4);
    EXPECT_TRUE(shows(containing("ink.example")));
    EXPECT_NE(assets().findSheet(presentation), presented);
    screenshot("login/loading");

    push(Packet_S2C_RoleInfoNtf{static_cast<const LeadRole&>(server.player().state<RoleRecord>())});
    EXPECT_TRUE(g_isLoginInGame);
    EXPECT_EQ(g_leadHero.rolename, "一二三四五六");
    EXPECT_EQ(g_leadHero.hero_id, 100002);
    EXPECT_FALSE(g_isFirstLoginGame)
        << "the new role is the one in play, which the server chooser will not enter again";
}

// Each answer goes with the name that its own request asked for, also when a name was sent again after the time-out.
TEST_F(LoginJourney, ARoleAskedForAgainAfterItsTimeOutIsCalledWhatItsAnswerCreated) {
    prepare();
    connect();
    const EditBox& nameBox = waitFor<EditBox>();
    server.ignore<Packet_C2S_CreateRole>();
    server.ignore<Packet_C2S_GetRoleInfo>();
    for (const char* name : {"林风", "柳絮", "白鹤"}) {
        type(nameBox, name);
        tap("login.label.create");
        advance(REPLY_TIMEOUT + 1);
    }
    ASSERT_EQ(server.count<Packet_C2S_CreateRole>(), 3);

    push(Packet_S2C_CreateRoleResult{.result = CreateRoleResult::NameRefused});
    settle();
    EXPECT_FALSE(tipped("login.label.nameError")) << "nobody waits for that refusal any more";
    EXPECT_TRUE(shows(a<RegisterLayer>()));
    push(Packet_S2C_CreateRoleResult{.result = CreateRoleResult::Created});
    waitUntilGone(a<RegisterLayer>());
    EXPECT_EQ(preferences().getString(pref::ROLE_NAME), "柳絮");
}

// A refusal other than of the name has no words: the form stays as it was, with no tip, and may ask again.
TEST_F(LoginJourney, ACreationRefusedForAnotherReasonLeavesTheFormAsItWas) {
    prepare();
    connect();
    const EditBox& nameBox = waitFor<EditBox>();
    server.answerWith<Packet_C2S_CreateRole>(Packet_S2C_CreateRoleResult{.result = CreateRoleResult{1}});
    type(nameBox, "林风");
    for (int tapCount = 1; tapCount <= 2; ++tapCount) {
        tips.clear();
        tap("login.label.create");
        settle();
        EXPECT_THAT(tips, testing::IsEmpty()) << tapCount;
        EXPECT_FALSE(ProgressHUD::isOpen()) << tapCount;
        EXPECT_TRUE(shows(a<RegisterLayer>()));
        EXPECT_EQ(dynamic_cast<const EditBox&>(*a<EditBox>().find()).text(), "林风");
        advance(3);
    }
    EXPECT_EQ(server.count<Packet_C2S_CreateRole>(), 2);
}

// Nobody may take the name of someone the world already has: a townsman, in this edition's words or the other's, or
// the elder of the first village, whose name in Chinese the box can hold in either edition.
TEST_BOTH_EDITIONS(LoginJourney, TheNamesOfTheWorldAreRefusedToANewRole) {
    prepare();
    connect();
    const EditBox& nameBox = waitFor<EditBox>();
    // A name with a blank is refused before it is sent, so the townsman is one whose name a player could type.
    const auto townsfolk = sandbox::scriptedIn(sandbox::WorldPart::Townsman);
    const sandbox::ScriptedPlayer& townsman =
        **std::ranges::find_if(townsfolk, [](const sandbox::ScriptedPlayer* player) {
            return player->name.chinese.find(' ') == std::string::npos &&
                   player->name.vietnamese.find(' ') == std::string::npos;
        });
    const std::string elder = g_sceneConfig.at(FIRST_CITY_MAP).npc.at(VILLAGE_ELDER).name;
    const std::vector<std::string> taken{townsman.name.chinese, townsman.name.vietnamese,
                                         sandbox::tableWord(Edition::Chinese, g_sceneConfig, elder)};
    for (const std::string& name : taken) {
        type(nameBox, name);
        tap("login.label.create");
        EXPECT_TRUE(tipped("login.label.nameError")) << name;
        EXPECT_EQ(server.last<Packet_C2S_CreateRole>().rolename, name);
        ASSERT_TRUE(shows(a<RegisterLayer>())) << name;
        advance(3);
    }
    EXPECT_EQ(server.count<Packet_C2S_CreateRole>(), static_cast<int>(taken.size()));

    type(nameBox, sandbox::NEWCOMER_NAME.in(edition));
    tap("login.label.create");
    waitUntilGone(a<RegisterLayer>());
    EXPECT_EQ(server.player().state<RoleRecord>().rolename, sandbox::NEWCOMER_NAME.in(edition));
}

TEST_F(LoginJourney, BackingOutOfRoleCreationReturnsWhereThePlayerCameFrom) {
    channel = 20002;
    enterGameAsVeteran();
    const auto beginNewRole = [&](bool fromRunningGame) {
        keepRoleForReturn();
        preferences().setBool(pref::ROLE_STORE_TEMPORARY, fromRunningGame);
        preferences().setString(pref::LOGIN_ID, "another_login");
        preferences().setString(pref::SER_ID, "2");
        preferences().setString(pref::SER_WALL, "1");
        connect();
        waitFor<RegisterLayer>();
    };
    beginNewRole(true);
    tap("mail.label.cancel");
    EXPECT_EQ(server.last<Packet_C2S_Login>().loginname, LOGIN_NAME);
    EXPECT_EQ(server.last<Packet_C2S_Login>().serverid, serverId());
    EXPECT_EQ(server.session().relayTarget(), "");
    EXPECT_EQ(server.count<Packet_C2S_LoginCompleteNtf>(), 2);

    beginNewRole(false);
    server.forgetReceived();
    tap("mail.label.cancel");
    advance(2);
    EXPECT_FALSE(shows(a<RegisterLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_Login>(), 0);
}

TEST_F(LoginJourney, AChannelsOwnAntiAddictionTakesThePlaceOfTheTip) {
    server.playerKind = RoleKind::Veteran;
    RoleRecord& role = server.player().state<RoleRecord>();
    role.fcm = 1;
    role.alliance_id = 0;
    role.iGangId = 7;
    server.ignore<Packet_C2S_GangInfo>();
    enterGame();
    EXPECT_TRUE(shows(a<FCMTipLayer>())) << "the missing gang record skips only the alliance dialog";
    channel = 20007;
    enterGame();
    EXPECT_FALSE(shows(a<FCMTipLayer>()));
}

// Each hour online the server tells a player under the play-time rules how long he has played, until he proves his age.
TEST_BOTH_EDITIONS(LoginJourney, ThePlayTimeRulesRemindEachHourUntilTheAgeIsProved) {
    RoleRecord& role = server.player().state<RoleRecord>();
    role.fcm = 1;
    enterGame();
    const auto lastLine = [] { return g_chatMsg.empty() ? std::string() : g_chatMsg.back().message; };
    for (const int hours : {1, 2, 3}) {
        jump(3600);
        advance(1);
        EXPECT_EQ(g_leadHero.wallowStat, hours);
    }
    EXPECT_THAT(lastLine(), testing::HasSubstr(commonText("common.label.FCM2")));

    // The world goes on meanwhile, with lines of its own: only the reminders are counted.
    const auto reminders = [] {
        return std::ranges::count_if(g_chatMsg, [](const ChatMessage& line) {
            return line.message.find(commonText("common.label.FCM2")) != std::string::npos;
        });
    };
    role.fcm = 0;
    const auto before = reminders();
    jump(3600);
    advance(1);
    EXPECT_EQ(reminders(), before) << "a proved age ends the reminders";
}

TEST_F(LoginJourney, TheSecondLoadingHasTheFetchedBarAndTurnsItsTips) {
    channel = 20001;
    addRole("甲");
    server.ignore<Packet_C2S_GetRoleInfo>();
    prepare();
    connect();
    EXPECT_TRUE(shows(picture("UI/229_1.png")) && shows(picture("UI/230.png")));

    connect();
    EXPECT_TRUE(shows(picture("UI/670.png")) && shows(g_loadingTipConfig->at(1)));
    advance(1);
    EXPECT_TRUE(shows(g_loadingTipConfig->at(2)));
    screenshot("login/loading-bar");
    const int tips = static_cast<int>(g_loadingTipConfig->size());
    advance(tips - 2);
    EXPECT_TRUE(shows(g_loadingTipConfig->at(tips)));
    advance(1);
    EXPECT_TRUE(shows(g_loadingTipConfig->at(1))) << "after the last tip comes the first again";
}

// A channel with a site of its own names it, in yellow, for as long as the loading lasts: no tip takes its place.
TEST_BOTH_EDITIONS(LoginJourney, ALoadingNamesTheChannelsSiteInPlaceOfTheTips) {
    channel = edition == Edition::Chinese ? 20003 : 20006;
    addRole("甲");
    server.ignore<Packet_C2S_GetRoleInfo>();
    prepare();
    connect();
    ASSERT_TRUE(g_platform.orgURL);
    const std::string notice = replaceAll(commonText("loading.tip.text"), "{1}", *g_platform.orgURL);
    EXPECT_EQ(waitFor(text(notice)).color(), Color::YELLOW);
    advance(3);
    EXPECT_TRUE(shows(text(notice)));
    screenshot("login/loading-site");
    for (const std::string& tip : *g_loadingTipConfig) EXPECT_FALSE(shows(text(tip))) << tip;
}

TEST_BOTH_EDITIONS(LoginJourney, ATestChannelPicksOneOfThreeRoles) {
    channel = edition == Edition::Chinese ? 2 : 3;
    addRole(worded(sandbox::NEWCOMER_NAME));
    server.setPlayer(addRole(worded(sandbox::VETERAN_NAME), 100001));
    sandbox::Role& third = addRole(townsName("顾长风"), 100003);
    third.state<RoleRecord>().inner_force_round = 1;
    prepare();
    connect();
    // The selected role's name stands in its row, in the display and under the figure.
    EXPECT_EQ(countOf(worded(sandbox::VETERAN_NAME)), 3);
    screenshot("login/roles");

    drag(a<ScrollView>(), {0, 45});
    advance(1);
    EXPECT_EQ(countOf(townsName("顾长风")), 3);
    EXPECT_EQ(waitFor<ScrollView>().offset().y, 0);
    tap(picture("UI/499.png"));
    EXPECT_EQ(server.last<Packet_C2S_Login>().accountId, third.id);
    EXPECT_EQ(g_leadHero.rolename, townsName("顾长风"));
}

// A role picked again once the chooser's wait gave up is a second login on the same connection. The server answers
// both, in order: the first answer belongs to the role left behind and leads nowhere, the second's is the player's.
TEST_F(LoginJourney, ARolePickedAgainAfterTheWaitIsToldItsOwnAnswer) {
    channel = 2;
    sandbox::Role& first = addRole(worded(sandbox::VETERAN_NAME), 100001);
    server.setPlayer(first);
    const sandbox::Role& second = addRole(townsName("顾长风"), 100003);
    prepare();
    connect();
    server.ignore<Packet_C2S_Login>();
    server.ignore<Packet_C2S_GetRoleInfo>();
    const auto pickAgainAfterTheWait = [&](double rows, const sandbox::Role& picked) {
        server.forgetReceived();
        tap(picture("UI/499.png"));
        advance(16);
        drag(a<ScrollView>(), {0, rows * 45});
        advance(1);
        tap(picture("UI/499.png"));
        ASSERT_EQ(server.count<Packet_C2S_Login>(), 2);
        ASSERT_EQ(server.last<Packet_C2S_Login>().accountId, picked.id);
    };
    const Packet_S2C_LoginResult granted{.isnew = 1};
    const Packet_S2C_LoginResult refused{.result = LoginResult::Refused};

    pickAgainAfterTheWait(1, second);
    push(granted);
    EXPECT_TRUE(shows(a<MultiRoleLayer>()));
    EXPECT_TRUE(ProgressHUD::isOpen()) << "the second role's wait goes on";
    push(refused);
    advance(1);
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_TRUE(shows(a<MultiRoleLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_GetRoleInfo>(), 0) << "the first role is not entered";

    pickAgainAfterTheWait(-1, first);
    push(refused);
    EXPECT_TRUE(shows(a<MultiRoleLayer>()));
    EXPECT_TRUE(ProgressHUD::isOpen());
    push(granted);
    waitFor<GameLoadingLayer>();
}

TEST_F(LoginJourney, ATestChannelWithOneRoleLogsStraightIn) {
    channel = 1;
    enterGame();
    EXPECT_EQ(server.last<Packet_C2S_Login>().accountId, server.player().id);
}

}  // namespace
}  // namespace ink::test
