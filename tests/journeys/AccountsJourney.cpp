#include <ranges>

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_mail.h"
#include "game/screens/accounts/AccountLoginLayer.h"
#include "game/screens/accounts/AccountRegisterLayer.h"
#include "game/screens/accounts/ChangePasswordLayer.h"
#include "game/screens/accounts/FCMAuthLayer.h"
#include "game/screens/accounts/FCMTipLayer.h"
#include "game/screens/accounts/LoginAccountLayer.h"
#include "game/screens/accounts/RegisterAccountLayer.h"
#include "game/screens/accounts/ServerListLayer.h"
#include "game/screens/accounts/ServerRoleLayer.h"
#include "game/screens/bars/NoticeLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/login/RegisterLayer.h"
#include "game/screens/settings/AccountInfoLayer.h"
#include "game/screens/settings/AccountSafeLayer.h"
#include "game/screens/settings/ContactUsLayer.h"
#include "game/screens/settings/SettingLayer.h"
#include "game/screens/sharing/ShareSNSLayer.h"
#include "game/state/LoginChecks.h"
#include "game/state/LoginState.h"
#include "game/state/MailStore.h"
#include "game/state/MapSettings.h"
#include "game/state/MenuSlots.h"
#include "game/state/RoleStore.h"
#include "game/state/StoredAccount.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Digest.h"
#include "platform/base/Strings.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Slider.h"
#include "platform/shell/Credentials.h"
#include "platform/shell/DesktopBridge.h"
#include "platform/shell/Device.h"
#include "platform/shell/InkAlertLayer.h"
#include "platform/shell/Menus.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Settings.h"
#include "sandbox/Accounts.h"
#include "sandbox/Announcements.h"
#include "sandbox/Belongings.h"
#include "sandbox/RoleRegistry.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int MAKER_CHANNEL = 20002;
constexpr int PUBLISHER_CHANNEL = 20012;
constexpr const char* PASSWORD = "twenty&chars#1234567";
constexpr const char* NEW_SERVER = "四服 塞外孤烟";

class AccountsJourney : public Journey {
protected:
    /// A new role's guide would hold the screen.
    AccountsJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    /// Enters the game on a Chinese channel, with the texts of the edition under test.
    void enterOn(int channelId) {
        enterGame();
        g_platform = makeChannelRecord(channelId);
    }

    void openHub() {
        tapMenu(MenuSlot::Settings);
        waitFor<SettingLayer>();
    }

    /// Sends the start screen's form by its button with the account service's answer held past the wait, then again:
    /// the form is the player's again once the wait has given up, so the late refusal tells nothing over it and stores
    /// nothing, while the one that he waits for is told.
    void refusedLateThenInTime(const std::string& path, const std::string& button) {
        server.web.hold(path);
        tap(picture(button));
        advance(21);
        server.web.release();
        advance(1);
        EXPECT_FALSE(shows(a<InkAlertLayer>()));
        EXPECT_TRUE(waitFor<EditBox>().isVisible());
        EXPECT_EQ(storedUserID(), "");

        tap(picture(button));
        EXPECT_TRUE(shows(a<InkAlertLayer>()));
        EXPECT_EQ(storedUserID(), "");
    }

    void openSettings(const std::string& entryCaption) {
        openHub();
        tap(picture(entryCaption));
    }

    sandbox::MakerAccount& addMakerAccount() {
        return server.state<sandbox::MakerAccounts>().byName["li"] = {.password = PASSWORD};
    }

    sandbox::RoleRecord& addRole(sandbox::MakerAccount& account, const std::string& name, const std::string& serverId) {
        sandbox::Role& role = server.createRole(sandbox::RoleKind::New);
        role.state<sandbox::RoleRecord>().rolename = name;
        server.state<sandbox::RoleRegistry>().add("login_" + name, serverId, role);
        account.bindings.push_back({serverId, "login_" + name});
        return role.state<sandbox::RoleRecord>();
    }
    /// A publisher account with one role, whose player begins another on a new server from the running game.
    void beginRoleOnNewServer() {
        channel = PUBLISHER_CHANNEL;
        enterGame();
        const int uid = server.state<sandbox::PublisherAccounts>().add("li", md5(PASSWORD)).uid;
        server.state<sandbox::RoleRegistry>().add(std::to_string(uid), serverId(), server.player());
        storePublisherAccount({.uid = std::to_string(uid), .username = "li"}, PASSWORD);

        openSettings("UI/315_1.png");
        tap(picture("UI/324.png"));
        tap(NEW_SERVER);
        tap(picture("UI/ui_7_221_1.png"));
        waitFor<RegisterLayer>();
    }
};

TEST_BOTH_EDITIONS(AccountsJourney, AGuestBindsAnAccountSecuresItSendsFeedbackAndSignsOut) {
    enterOn(CHANNEL_APPSTORE);
    openHub();
    screenshot("accounts/hub");
    tap(picture("UI/419.png"));
    EXPECT_EQ(openedUrls, std::vector{*g_platform.gameURL});
    // A desktop with no way to start a browser: the player is told where to go.
    setUrlOpener([](const std::string&) { return false; });
    tap(picture("UI/419.png"));
    EXPECT_TRUE(tipped(commonText("common.tip.noBrowser", *g_platform.gameURL)));
    setUrlOpener([this](const std::string& url) {
        openedUrls.push_back(url);
        return true;
    });
    tap(picture("UI/544_1.png"));
    tap("battle.label.sendreport");
    tap("common.label.ok");

    fill<AccountRegisterLayer>({"li&x", "first1", "first2"});
    tap(picture("UI/255.png"));
    EXPECT_TRUE(tipped("user.tip.invalidLoginID"));
    tap(picture("UI/255.png"));
    EXPECT_TRUE(tipped("user.tip.repwdError"));
    fill<AccountRegisterLayer>({"li", "first1", "first1"});
    // The field is named as the start screen's registration names it, not as its login form does on this build.
    EXPECT_TRUE(shows(text("common.label.account").in(a<AccountRegisterLayer>())));
    EXPECT_FALSE(shows(text("account.name.vesk")));
    advance(3);
    screenshot("accounts/bind");
    tap(picture("UI/255.png"));
    waitFor<AccountInfoLayer>();
    screenshot("accounts/info");
    const sandbox::MakerAccount& account = server.state<sandbox::MakerAccounts>().byName.at("li");
    EXPECT_EQ(account.bindings.at(0).loginName, LOGIN_NAME);

    tap(picture("UI/323.png"));
    fill<ChangePasswordLayer>({"first1", "first1"});
    screenshot("accounts/password");
    tap(picture("UI/323.png"));
    EXPECT_TRUE(tipped("account.tip.changePwdError"));
    fill<ChangePasswordLayer>({"first1", PASSWORD, PASSWORD});
    tap(picture("UI/323.png"));
    EXPECT_TRUE(shows("account.tip.changePwdSuc"));
    tap("common.label.ok");
    EXPECT_EQ(readCredential(), PASSWORD);
    EXPECT_THAT(readFile(preferences().path()).value(), Not(HasSubstr(PASSWORD)));
    tapClose();

    openSettings("UI/476_1.png");
    const Target rewardGlow = a<DynamicActionSprite>().in(a<AccountSafeLayer>());
    EXPECT_EQ(countOf(rewardGlow), 4) << "the rewards that binding brings shine";
    fill<AccountSafeLayer>({PASSWORD, "13800000000", "000000"});
    advance(3);
    screenshot("accounts/phone");
    // With no code sent the password is checked and nothing is bound; the indicator waits to its time-out.
    tap(picture("UI/475.png"));
    advance(5);
    EXPECT_TRUE(ProgressHUD::isOpen());
    advance(6);
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_EQ(server.web.count("restnew/bindPhone/"), 0);
    tap("account.label.getPhoneCode");
    EXPECT_TRUE(tipped("phone.tip.error0"));
    advance(1);
    EXPECT_FALSE(shows("account.label.getPhoneCode"));
    tap(picture("UI/475.png"));
    EXPECT_TRUE(tipped("verify.tip.error4"));
    fill<AccountSafeLayer>({PASSWORD, "13800000000", sandbox::MakerAccounts::PHONE_CODE});
    tap(picture("UI/475.png"));
    EXPECT_TRUE(tipped("verify.tip.error0"));
    // The reward that the screen shows comes by mail to the role in play, for the first binding only.
    const std::string rewardTitle = edition == Edition::Vietnamese ? "Quà liên kết điện thoại" : "手机绑定奖励";
    waitUntil([&] { return !g_kAllMail.empty() && g_kAllMail.front().title == rewardTitle; });
    const auto mailQueries = server.count<Packet_c2s_Mail_Count>();
    tap(picture("UI/475.png"));
    EXPECT_TRUE(tipped("verify.tip.error0"));
    settle();
    EXPECT_EQ(server.count<Packet_c2s_Mail_Count>(), mailQueries);
    // A binding asked for again after its time-out is answered twice, and told once.
    server.web.hold("restnew/bindPhone/");
    tap(picture("UI/475.png"));
    advance(11);
    tap(picture("UI/475.png"));
    server.web.release();
    waitUntil([this] { return static_cast<bool>(tipped("verify.tip.error0")); });
    advance(1);
    EXPECT_FALSE(tipped("verify.tip.error0"));
    jump(60);
    EXPECT_TRUE(shows("account.label.getPhoneCode"));
    tapClose(a<AccountSafeLayer>());
    openSettings("UI/476_1.png");
    waitFor("account.label.safeTip4");
    EXPECT_EQ(countOf(rewardGlow), 0);
    screenshot("accounts/phone_bound");
    tapClose(a<AccountSafeLayer>());

    // An account that the service cannot tell about gets the form, with no promise in its rewards.
    auto& makerAccounts = server.state<sandbox::MakerAccounts>().byName;
    auto known = makerAccounts.extract("li");
    openSettings("UI/476_1.png");
    waitFor("account.label.getPhoneCode");
    EXPECT_EQ(countOf(rewardGlow), 0);
    tapClose(a<AccountSafeLayer>());
    makerAccounts.insert(std::move(known));

    openSettings("UI/544_1.png");
    // The contact lines are those of the Chinese channel's company, and no Vietnamese build has such a channel.
    for (const std::string& line : g_platform.contactUs) spareScript(line);
    if (g_platform.group_qq) spareScript(*g_platform.group_qq);
    screenshot("accounts/contact");
    tap(a<Button>().in(a<InkSingleMenu>().in(a<SettingsDialog>())).nth(2));
    // Tab leads from the title to the content, as in the account forms.
    tap(a<EditBox>().in(a<SettingsDialog>()).nth(0));
    director().typeText("a&b");
    director().pressKey(Key::Tab);
    director().typeText("more = better");
    director().clearTextFocus();
    settle();
    server.web.fail("feedback");
    tap("battle.label.sendreport");
    EXPECT_TRUE(tipped("contact.us.failed"));
    server.web.release();
    tap("battle.label.sendreport");
    EXPECT_TRUE(tipped("contact.us.success"));
    const auto feedback = server.web.requests("feedback").at(1);
    EXPECT_THAT(feedback.body,
                testing::MatchesRegex(
                    fmt::format("group=3&serverid=ink%2Dserver%2D{}&rolename=.+&title=a%26b&content=.+", serverId())));
    tap("battle.label.sendreport");
    EXPECT_TRUE(tipped("contact.us.tipCD"));
    // The wait counts from the delivery, and ends: within it a filled form sends nothing, after it it is sent.
    jump(170);
    tap(a<EditBox>().in(a<SettingsDialog>()).nth(0));
    director().typeText("again");
    director().pressKey(Key::Tab);
    director().typeText("still");
    director().clearTextFocus();
    settle();
    tap("battle.label.sendreport");
    EXPECT_TRUE(tipped("contact.us.tipCD"));
    EXPECT_EQ(server.web.count("feedback"), 2);
    jump(15);
    tap("battle.label.sendreport");
    EXPECT_TRUE(tipped("contact.us.success"));
    EXPECT_EQ(server.web.count("feedback"), 3);
    // A delivered letter sets the category back to the first.
    EXPECT_THAT(server.web.requests("feedback").at(2).body, testing::StartsWith("group=1&"));
    tap("common.label.close");

    preferences().setFloat(pref::MUSIC_VOLUME, 0.5);
    openSettings("UI/315_1.png");
    tap(picture("UI/322.png"));
    EXPECT_FALSE(g_isLoginInGame);
    EXPECT_FALSE(server.hasClients());
    EXPECT_EQ(storedUserID() + readCredential(), "");
    EXPECT_EQ(preferences().getInteger(pref::ROLE_ID), -1);
    // The rest of the account and the role go with it, and the volumes stay. The start screen that follows stores the
    // recommended server at once, in place of the one cleared.
    for (const std::string_view key :
         {pref::ORIGINAL_SER_ID, pref::LOGIN_ID, pref::ROLE_NAME, pref::ROLE_LEVEL, pref::SNS_ID}) {
        EXPECT_EQ(preferences().getString(key), "") << key;
    }
    EXPECT_EQ(preferences().getFloat(pref::MUSIC_VOLUME, 1), 0.5);
    waitFor(containing(commonText("login.label.loginAccount")));
}

// A delivery that comes after the player has begun another letter clears nothing of it.
TEST_F(AccountsJourney, ALateDeliveryOfFeedbackLeavesTheNextLetterAsTyped) {
    enterOn(MAKER_CHANNEL);
    g_platform.contactUs = {"QQ 10000"};
    g_platform.isHaveGuest = false;
    const Target title = a<EditBox>().in(a<ContactUsLayer>()).nth(0);
    const Target content = a<EditBox>().in(a<ContactUsLayer>()).nth(1);
    const auto textOf = [](const Target& box) { return dynamic_cast<const EditBox&>(*box.find()).text(); };
    openSettings("UI/544_1.png");
    type(title, "first");
    type(content, "the first letter");
    server.web.hold("feedback");
    tap("battle.label.sendreport");
    tap("common.label.close");

    openSettings("UI/544_1.png");
    type(title, "second");
    type(content, "begun");
    server.web.release();
    advance(1);
    EXPECT_TRUE(tipped("contact.us.success"));
    EXPECT_THAT(server.web.requests("feedback").at(0).body, HasSubstr("title=first&"));
    EXPECT_EQ(textOf(title), "second");
    EXPECT_EQ(textOf(content), "begun");
    tap("common.label.close");
    openSettings("UI/544_1.png");
    EXPECT_EQ(textOf(content), "begun");
}

// A guest's letter is not sent: the form closes, and the notice that asks for an account leads to the registration.
TEST_F(AccountsJourney, AGuestIsSentToRegisterInsteadOfSendingFeedback) {
    enterOn(MAKER_CHANNEL);
    g_platform.contactUs = {"QQ 10000"};
    g_platform.isHaveGuest = true;
    ASSERT_TRUE(isUserDataInvalid());
    openSettings("UI/544_1.png");
    type(a<EditBox>().in(a<ContactUsLayer>()).nth(0), "title");
    type(a<EditBox>().in(a<ContactUsLayer>()).nth(1), "a letter");
    tap("battle.label.sendreport");
    EXPECT_FALSE(shows(a<ContactUsLayer>()));
    EXPECT_TRUE(shows(text("contact.tip.bindAccount").in(a<InkAlertLayer>())));
    EXPECT_FALSE(shows(text("common.label.cancel").in(a<InkAlertLayer>())));
    tap(text("common.label.ok").in(a<InkAlertLayer>()));
    waitFor<AccountRegisterLayer>();
    EXPECT_EQ(server.web.count("feedback"), 0);
}

// The hub's entries fill its grid in their order, four to a row, from the first place each time it opens; a guest's
// account entries lead where an account can be had, and a share on a network not yet bound asks to bind it.
TEST_F(AccountsJourney, TheHubFillsItsGridInOrderAndSendsAGuestWhereAnAccountCanBeHad) {
    enterOn(CHANNEL_XY);
    const auto bridgeRequests = [] {
        return dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance()).requests();
    };
    const auto placeOf = [](const std::string& caption) {
        const Node* panel = picture("UI/ui_13_403.png").in(a<SettingLayer>()).find();
        return panel->toLocal(picture(caption).in(a<SettingLayer>()).find()->screenBounds().center());
    };
    const Target entries = picture("UI/ui_7_114_1.png").in(a<SettingLayer>());
    const Target shares = picture("UI/ui_7_65_1.png").in(a<SettingLayer>());
    constexpr int VIETNAMESE_ANDROID = 20006;
    g_platform = makeChannelRecord(VIETNAMESE_ANDROID);
    openHub();
    EXPECT_EQ(countOf(entries), 2);
    EXPECT_EQ(countOf(shares), 0);
    EXPECT_NEAR(placeOf("UI/314_1.png").x, 160, 0.01);
    tapClose();

    g_platform = makeChannelRecord(CHANNEL_XY);
    g_platform.isHaveGuest = g_platform.accountSafe = true;
    g_platform.bugURL = "";
    g_platform.gameURL = g_platform.reviewURL = "http://site.test/";
    g_platform.sns = {{"qq", "ink"}, {"sina", "ink"}};
    g_platform.contactUs = {"QQ 10000"};
    const char* captions[] = {"UI/315_1.png", "UI/314_1.png", "UI/496_1.png", "UI/419.png",
                              "UI/418.png",   "UI/476_1.png", "UI/543_1.png", "UI/544_1.png"};
    for (const int opening : {1, 2}) {
        openHub();
        EXPECT_EQ(countOf(entries), 8) << opening;
        for (int place = 0; place < 8; ++place) {
            const Point at = placeOf(captions[place]);
            EXPECT_NEAR(at.x, 60 + 100 * (place % 4), 0.01) << captions[place];
            EXPECT_NEAR(at.y, 200 - 70 * (place / 4) - 68 / 2.0 + 68 / 6.0, 0.01) << captions[place];
        }
        tapClose();
    }

    openSettings("UI/315_1.png");
    EXPECT_EQ(bridgeRequests().back(), "guestRegister()");
    EXPECT_FALSE(shows(a<AccountLoginLayer>()));
    EXPECT_FALSE(shows(a<SettingLayer>()));
    openSettings("UI/476_1.png");
    waitFor<AccountLoginLayer>();
    EXPECT_FALSE(shows(a<AccountSafeLayer>()));
    tapClose();

    openHub();
    ASSERT_EQ(countOf(shares), 2);
    tap(picture("UI/264_1.png"));
    EXPECT_EQ(bridgeRequests().back(), "bindSNS(0, false)");
    EXPECT_FALSE(shows(a<ShareSNSLayer>()));
    EXPECT_TRUE(shows(a<SettingLayer>()));
    tapClose();

    // A channel whose SDK floats a tool bar shows it while the hub is open, and hides it again when the hub leaves.
    g_platform = makeChannelRecord(CHANNEL_MENGBAOGU);
    openHub();
    EXPECT_EQ(bridgeRequests().back(), "showToolBar(true)");
    tapClose();
    EXPECT_EQ(bridgeRequests().back(), "showToolBar(false)");

    // The problem report goes to the channel, whatever the record holds for it, and the hub stays.
    for (const char* page : {"", "http://bugs.test/"}) {
        g_platform.bugURL = page;
        openSettings("UI/496_1.png");
        EXPECT_EQ(bridgeRequests().back(), "bugReport()") << page;
        EXPECT_TRUE(shows(a<SettingLayer>())) << page;
        tapClose();
    }
    EXPECT_THAT(openedUrls, testing::IsEmpty());

    // Only the kuaiyong report, whose SDK window can sign the player out, listens for that to forget the account, and
    // only while the hub stays.
    const auto signedOutAfterReport = [&](int channel, bool closeFirst) {
        g_platform = makeChannelRecord(channel);
        g_platform.bugURL = "";
        preferences().setString(pref::USER_ID, "li");
        openSettings("UI/496_1.png");
        EXPECT_EQ(bridgeRequests().back(), "bugReport()") << channel;
        if (closeFirst) tapClose();
        InkChannel_Help::sharedInstance().report(BridgeEvent::LoginoutSuccessed);
        settle();
        const bool forgotten = preferences().getString(pref::USER_ID).empty();
        if (shows(a<SettingLayer>())) tapClose();
        return forgotten;
    };
    EXPECT_FALSE(signedOutAfterReport(CHANNEL_XY, false));
    EXPECT_FALSE(signedOutAfterReport(CHANNEL_KUAIYONG, true));
    EXPECT_TRUE(signedOutAfterReport(CHANNEL_KUAIYONG, false));
}

TEST_F(AccountsJourney, AGuestJoinsAnExistingAccountOnlyWhileItHasRoom) {
    sandbox::MakerAccount& account = addMakerAccount();
    for (const char* name : {"A", "B", "C"}) addRole(account, name, serverId());
    enterOn(MAKER_CHANNEL);
    openSettings("UI/315_1.png");
    fill<AccountLoginLayer>({"li", PASSWORD});
    tap(picture("UI/078.png"));
    EXPECT_TRUE(shows("account.tip.maxBind"));
    EXPECT_EQ(server.web.count("serverEx/"), 0);

    account.bindings.pop_back();
    tap("common.label.ok");
    tap(picture("UI/078.png"));
    EXPECT_TRUE(shows(a<AccountInfoLayer>()));
    EXPECT_EQ(storedUserID(), "li");
}

// A player who came in through a social network has no password of his own, so the hub offers him the guest's forms.
// Once he has bound the role to an account with a password, that account speaks for it: its password may be changed.
TEST_F(AccountsJourney, ASocialPlayerWhoBindsAnAccountPlaysOnItsPassword) {
    enterOn(MAKER_CHANNEL);
    const std::string socialAccount = "sandbox_player";
    preferences().setString(pref::SNS_ID, "qq");
    preferences().setString(pref::USER_ID, socialAccount);
    openSettings("UI/315_1.png");
    tap("account.label.registerTip");
    fill<AccountRegisterLayer>({socialAccount, "first1", "first1"});
    tap(picture("UI/255.png"));
    waitFor<AccountInfoLayer>();
    EXPECT_FALSE(isSocialLogin());
    EXPECT_EQ(storedUserID(), socialAccount);
    EXPECT_EQ(readCredential(), "first1");
    EXPECT_TRUE(shows(picture("UI/323.png")));
}

// A binding whose wait has given up leaves the form to the player: a second tap logs in and binds anew.
TEST_F(AccountsJourney, AGuestBindsAgainOnceTheBindingsWaitHasGivenUp) {
    addMakerAccount();
    enterOn(MAKER_CHANNEL);
    openSettings("UI/315_1.png");
    fill<AccountLoginLayer>({"li", PASSWORD});
    server.web.hold("serverEx/");
    tap(picture("UI/078.png"));
    advance(21);
    tap(picture("UI/078.png"));
    waitUntil([this] { return server.web.count("serverEx/") == 2; });
    server.web.release();
    waitFor<AccountInfoLayer>();
    advance(1);
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    EXPECT_EQ(storedUserID(), "li");
}

// A refusal that comes once its wait has given up tells nothing over the form that the player has had back since, and
// leaves its boxes as he has them.
TEST_F(AccountsJourney, ARefusalAfterTheWaitGaveUpTellsNothingOnTheFormThatStayed) {
    sandbox::MakerAccount& account = addMakerAccount();
    for (const char* name : {"A", "B", "C"}) addRole(account, name, serverId());
    enterOn(MAKER_CHANNEL);
    openSettings("UI/315_1.png");
    const auto answerLate = [this](const char* path) {
        const int before = server.web.count(path);
        server.web.hold(path);
        tap(picture("UI/078.png"));
        waitUntil([this, path, before] { return server.web.count(path) > before; });
        advance(21);
        server.web.release();
        advance(1);
        EXPECT_FALSE(shows(a<InkAlertLayer>())) << path;
        EXPECT_TRUE(waitFor<EditBox>().isVisible()) << path;
    };

    fill<AccountLoginLayer>({"li", "wrongpass1"});
    answerLate("player2");
    fill<AccountLoginLayer>({"li", PASSWORD});
    answerLate("getRoleInfoFromServerId");
    EXPECT_EQ(server.web.count("serverEx/"), 0) << "a full account is bound to nothing";
}

// A binding that succeeds once its wait has given up keeps the account, but opens nothing over the form that the
// player has had back.
TEST_F(AccountsJourney, ABindingAnsweredAfterTheWaitGaveUpKeepsTheAccountAndOpensNothing) {
    addMakerAccount();
    enterOn(MAKER_CHANNEL);
    openSettings("UI/315_1.png");
    fill<AccountLoginLayer>({"li", PASSWORD});
    server.web.hold("serverEx/");
    tap(picture("UI/078.png"));
    waitUntil([this] { return server.web.count("serverEx/") == 1; });
    advance(21);
    server.web.release();
    advance(1);
    EXPECT_EQ(storedUserID(), "li");
    EXPECT_FALSE(shows(a<AccountInfoLayer>()));
    EXPECT_TRUE(shows(a<AccountLoginLayer>()));
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
}

// A binding answered once the player gave up its wait and closed the form is kept all the same, for the service has
// bound the role: it opens nothing. A failure that comes so is told wherever he has gone on to.
TEST_F(AccountsJourney, ABindingAnsweredAfterTheFormClosedKeepsTheAccountOrTellsItsFailure) {
    sandbox::MakerAccount& account = addMakerAccount();
    enterOn(MAKER_CHANNEL);
    const auto bindThenClose = [this](const std::function<void()>& meanwhile) {
        openSettings("UI/315_1.png");
        fill<AccountLoginLayer>({"li", PASSWORD});
        const int before = server.web.count("serverEx/");
        server.web.hold("serverEx/");
        tap(picture("UI/078.png"));
        waitUntil([this, before] { return server.web.count("serverEx/") > before; });
        advance(21);
        tapClose(a<AccountLoginLayer>());
        waitUntilGone(a<AccountLoginLayer>());
        meanwhile();
        server.web.release();
        advance(1);
        EXPECT_FALSE(shows(a<AccountInfoLayer>()));
    };

    bindThenClose([&account] { account.password = "changed9"; });
    EXPECT_TRUE(shows(a<InkAlertLayer>())) << "the refusal is told";
    EXPECT_TRUE(storedUserID().empty());
    tap("common.label.ok");

    account.password = PASSWORD;
    bindThenClose([] {});
    EXPECT_EQ(storedUserID(), "li");
    EXPECT_EQ(readCredential(), PASSWORD);
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
}

TEST_F(AccountsJourney, AMakerAccountChangesRoleAndAFailedBindLeavesThePlayAlone) {
    sandbox::MakerAccount& account = addMakerAccount();
    account.bindings.push_back({serverId(), LOGIN_NAME});
    // A hero that is no role type has a head of its own, but a role card shows the usual head for it.
    addRole(account, "柳如烟", serverId()).hero_id = 100165;
    enterOn(MAKER_CHANNEL);
    storeMakerAccount("li", PASSWORD);
    g_isFirstLoginGame = false;
    openSettings("UI/315_1.png");
    tap(picture("UI/325.png"));
    screenshot("accounts/chooser");
    EXPECT_TRUE(shows(picture("UI/0008.png").in(a<ServerRoleLayer>())));

    tap(text(g_leadHero.rolename).in(a<ServerRoleLayer>()));
    EXPECT_TRUE(tipped("role.tip.change"));
    tap("二服 烟雨江南");
    EXPECT_TRUE(shows("服务器维护中"));
    EXPECT_TRUE(shows("common.label.cancel")) << "the chooser's errors are told in an alert of two buttons";
    tap("common.label.ok");

    server.web.fail("serverEx/");
    tap(picture("UI/ui_7_221_1.png"));
    EXPECT_TRUE(shows("network.tip.error1"));
    EXPECT_EQ(storedLoginID(), LOGIN_NAME);
    EXPECT_TRUE(server.hasClients());
    tap("common.label.ok");

    tap("common.label.cmdServer");
    advance(3);
    screenshot("accounts/recommended");
    tap("柳如烟");
    waitUntil([] { return g_leadHero.rolename == "柳如烟"; });
    EXPECT_EQ(storedLoginID(), "login_柳如烟");
}

// A role list that the maker's service sends with an error status is told as none fetched, whatever its body holds.
TEST_F(AccountsJourney, AMakerRoleListWithAnErrorStatusIsToldAsNoneFetched) {
    sandbox::MakerAccount& account = addMakerAccount();
    account.bindings.push_back({serverId(), LOGIN_NAME});
    addRole(account, "柳如烟", serverId());
    enterOn(MAKER_CHANNEL);
    storeMakerAccount("li", PASSWORD);
    g_isFirstLoginGame = false;
    const std::string body =
        fmt::format(R"({{"status":0,"info":"","data":[["{}","login_柳如烟","柳如烟",10,100001,0]]}})", serverId());
    server.web.route("/restnew/getRoleInfoFromServerIdEx", [body](const sandbox::WebRequest&) {
        return sandbox::WebReply(body, sandbox::WebReply::SERVER_ERROR);
    });
    openSettings("UI/315_1.png");
    tap(picture("UI/325.png"));
    waitFor("server.tip.noRole");
    EXPECT_FALSE(shows(text("柳如烟").in(a<ServerRoleLayer>())));
}

// The chooser's waits give up before the services answer, and then they fail: a bind, a role list and the list of
// servers each tell nothing over the chooser that the player has had back, while a failure that he waits for is told.
TEST_F(AccountsJourney, TheChoosersFailuresAfterTheWaitGaveUpTellNothingOverIt) {
    sandbox::MakerAccount& account = addMakerAccount();
    account.bindings.push_back({serverId(), LOGIN_NAME});
    enterOn(MAKER_CHANNEL);
    storeMakerAccount("li", PASSWORD);
    openSettings("UI/315_1.png");
    tap(picture("UI/325.png"));
    const Target createCard = picture("UI/ui_7_221_1.png").in(a<ServerRoleLayer>());
    waitFor(createCard);
    const auto failLate = [this](const char* route, const char* path, double patience,
                                 const std::function<void()>& ask) {
        server.web.route(
            route, [](const sandbox::WebRequest&) { return sandbox::WebReply("", sandbox::WebReply::SERVER_ERROR); });
        const int before = server.web.count(path);
        server.web.hold(path);
        ask();
        waitUntil([this, path, before] { return server.web.count(path) > before; });
        advance(patience + 1);
        server.web.release();
        advance(1);
        EXPECT_FALSE(shows(a<InkAlertLayer>())) << path;
        EXPECT_TRUE(shows(a<ServerRoleLayer>())) << path;
    };

    failLate("/restnew/serverEx/*", "serverEx/", 20, [&] { tap(createCard); });
    EXPECT_EQ(storedLoginID(), LOGIN_NAME);
    tap(createCard);
    waitFor("network.tip.error1");
    tap("common.label.ok");

    failLate("/restnew/getRoleInfoFromServerIdEx", "getRoleInfoFromServerIdEx", 30, [&] { tap(NEW_SERVER); });
    tap(NEW_SERVER);
    waitFor("server.tip.noRole");
    tap("common.label.ok");

    tapClose(a<ServerRoleLayer>());
    waitUntilGone(a<ServerRoleLayer>());
    failLate("/restnew/mobileserverex", "mobileserverex", 30, [&] { tap(picture("UI/325.png")); });
    tap("common.label.allCmdServer");
    waitFor("server.tip.noServer");
}

// The phone form's waits give up before the service answers: the answers tell nothing over the form that the player
// has back, and what they bring is kept, as the code that a late answer sent.
TEST_F(AccountsJourney, ThePhoneFormsLateAnswersTellNothingAndKeepTheirCode) {
    sandbox::MakerAccount& account = addMakerAccount();
    account.bindings.push_back({serverId(), LOGIN_NAME});
    enterOn(MAKER_CHANNEL);
    storeMakerAccount("li", PASSWORD);
    openSettings("UI/476_1.png");
    fill<AccountSafeLayer>({"wrongpass1", "13800000000", sandbox::MakerAccounts::PHONE_CODE});
    const auto answerLate = [this](const char* path, const std::function<void()>& ask, double patience) {
        server.web.hold(path);
        ask();
        advance(patience + 1);
        tips.clear();
        server.web.release();
        advance(1);
        EXPECT_THAT(tips, IsEmpty()) << path;
    };

    answerLate(
        "restnew/getPhoneCode/", [this] { tap("account.label.getPhoneCode"); }, 2);
    answerLate(
        "player2", [this] { tap(picture("UI/475.png")); }, 10);
    fill<AccountSafeLayer>({PASSWORD, "13800000000", sandbox::MakerAccounts::PHONE_CODE});
    answerLate(
        "restnew/bindPhone/", [this] { tap(picture("UI/475.png")); }, 10);
    EXPECT_FALSE(account.phone.empty()) << "the late code bound the phone";
    tap(picture("UI/475.png"));
    EXPECT_TRUE(tipped("verify.tip.error0"));
}

TEST_F(AccountsJourney, APhoneCheckAnsweredAfterItsWaitGaveUpOpensNoScreen) {
    addMakerAccount();
    enterOn(MAKER_CHANNEL);
    storeMakerAccount("li", PASSWORD);
    server.web.hold("restnew/checkBindPhone/");
    openSettings("UI/476_1.png");
    advance(6);
    EXPECT_FALSE(ProgressHUD::isOpen());
    server.web.release();
    advance(1);
    EXPECT_FALSE(shows(a<AccountSafeLayer>()));
    openSettings("UI/476_1.png");
    EXPECT_TRUE(shows(a<AccountSafeLayer>()));
}

// The wait for another code starts with the request: the button keeps its words, in red, until its first second.
TEST_F(AccountsJourney, TheCodeButtonCountsItsWaitFromTheRequest) {
    addMakerAccount();
    enterOn(MAKER_CHANNEL);
    storeMakerAccount("li", PASSWORD);
    openSettings("UI/476_1.png");
    fill<AccountSafeLayer>({PASSWORD, "13800000000", ""});
    advance(0.6);
    tap("account.label.getPhoneCode");
    const auto& words =
        dynamic_cast<const Label&>(waitFor(text("account.label.getPhoneCode").in(a<AccountSafeLayer>())));
    EXPECT_EQ(words.color(), Color::RED);
    const Node* holder = words.parent();
    while (holder && !dynamic_cast<const Button*>(holder)) holder = holder->parent();
    ASSERT_NE(holder, nullptr);
    const auto& button = dynamic_cast<const Button&>(*holder);
    EXPECT_FALSE(button.isEnabled());
    advance(0.6);
    EXPECT_TRUE(shows("account.label.getPhoneCode")) << "no count before its first second";
    advance(0.5);
    EXPECT_TRUE(shows(text("59").in(a<AccountSafeLayer>())));
    EXPECT_FALSE(button.isEnabled());
}

// The form stops at the first field that is missing and marks its hint; a refused code request is told by its
// status, and still starts the wait for another.
TEST_F(AccountsJourney, ThePhoneFormStopsAtItsFirstEmptyFieldAndARefusedCodeStillWaits) {
    addMakerAccount();
    enterOn(MAKER_CHANNEL);
    storeMakerAccount("li", PASSWORD);
    openSettings("UI/476_1.png");
    const auto hintColor = [this](const char* key) {
        return dynamic_cast<const Label&>(waitFor(text(key).in(a<AccountSafeLayer>()))).color();
    };
    constexpr Color HINT{255, 249, 207};
    const struct {
        std::initializer_list<std::string_view> fields;
        const char *tip, *redHint;
    } cases[] = {
        {{"", "13800000000", "000000"}, "user.tip.emptyLoginPwd", "account.label.safeTip5"},
        {{PASSWORD, "", ""}, "account.label.safeTip7", nullptr},
        {{PASSWORD, "13800000000", ""}, "account.label.safeTip8", "account.label.safeTip6"},
    };
    for (const auto& each : cases) {
        fill<AccountSafeLayer>(each.fields);
        tap(picture("UI/475.png"));
        EXPECT_TRUE(tipped(each.tip));
        for (const char* hint : {"account.label.safeTip5", "account.label.safeTip6"})
            EXPECT_EQ(hintColor(hint), hint == each.redHint ? Color::RED : HINT) << each.tip << " " << hint;
    }
    EXPECT_FALSE(ProgressHUD::isOpen());

    fill<AccountSafeLayer>({PASSWORD, "", ""});
    tap("account.label.getPhoneCode");
    EXPECT_TRUE(tipped("account.label.safeTip7"));
    EXPECT_EQ(server.web.count("restnew/getPhoneCode/"), 0);

    fill<AccountSafeLayer>({PASSWORD, "not-a-number", ""});
    tap("account.label.getPhoneCode");
    EXPECT_TRUE(tipped("phone.tip.error2"));
    advance(1.1);
    EXPECT_TRUE(shows(text("59").in(a<AccountSafeLayer>())));
    EXPECT_FALSE(shows("account.label.getPhoneCode"));

    // A reopened form goes on with the wait, but has forgotten the code sent before: a bind then sends nothing.
    jump(60);
    fill<AccountSafeLayer>({PASSWORD, "13800000000", ""});
    tap("account.label.getPhoneCode");
    EXPECT_TRUE(tipped("phone.tip.error0"));
    advance(10);
    tapClose(a<AccountSafeLayer>());
    openSettings("UI/476_1.png");
    waitFor<AccountSafeLayer>();
    advance(1.1);
    EXPECT_FALSE(shows("account.label.getPhoneCode"));
    EXPECT_TRUE(shows(text("48").in(a<AccountSafeLayer>())) || shows(text("49").in(a<AccountSafeLayer>())));
    fill<AccountSafeLayer>({PASSWORD, "13800000000", sandbox::MakerAccounts::PHONE_CODE});
    tap(picture("UI/475.png"));
    advance(11);
    EXPECT_EQ(server.web.count("restnew/bindPhone/"), 0);
}

// The bind's busy indicator gives up before the service does; a second tap then asks again.
TEST_F(AccountsJourney, ABindAskedForAgainAfterItsTimeOutLogsInOnceAndKeepsTheRoleInPlay) {
    sandbox::MakerAccount& account = addMakerAccount();
    account.bindings.push_back({serverId(), LOGIN_NAME});
    enterOn(MAKER_CHANNEL);
    storeMakerAccount("li", PASSWORD);
    const std::string roleInPlay = preferences().getString(pref::ROLE_NAME);
    openSettings("UI/315_1.png");
    tap(picture("UI/325.png"));
    const int logins = server.count<Packet_C2S_Login>();

    server.web.hold("serverEx/");
    tap(picture("UI/ui_7_221_1.png"));
    advance(21);
    tap(picture("UI/ui_7_221_1.png"));
    server.web.release();
    waitFor<RegisterLayer>();
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_Login>(), logins + 1);
    EXPECT_EQ(server.last<Packet_C2S_Login>().loginname, storedLoginID());
    EXPECT_EQ(preferences().getString("t_" + std::string(pref::LOGIN_ID)), LOGIN_NAME);
    EXPECT_EQ(preferences().getString("t_" + std::string(pref::ROLE_NAME)), roleInPlay);
}

// Tired of waiting for the bind, the player looks at another server, or picks a role that he has: the bind's late
// answer then starts no new role.
TEST_F(AccountsJourney, ABindAnsweredAfterThePlayerChoseSomethingElseStartsNoNewRole) {
    sandbox::MakerAccount& account = addMakerAccount();
    account.bindings.push_back({serverId(), LOGIN_NAME});
    addRole(account, "柳如烟", serverId());
    enterOn(MAKER_CHANNEL);
    storeMakerAccount("li", PASSWORD);
    server.ignore<Packet_C2S_Login>();
    openSettings("UI/315_1.png");
    for (const bool picksRole : {false, true}) {
        SCOPED_TRACE(picksRole ? "a role" : "a server");
        account.bindings.resize(2);
        tap(picture("UI/325.png"));
        const int logins = server.count<Packet_C2S_Login>();

        server.web.hold("serverEx/");
        tap(picture("UI/ui_7_221_1.png"));
        advance(21);
        tap(picksRole ? "柳如烟" : NEW_SERVER);
        server.web.release();
        advance(2);
        EXPECT_FALSE(shows(a<RegisterLayer>()));
        EXPECT_EQ(server.count<Packet_C2S_Login>(), logins + (picksRole ? 1 : 0));
        if (picksRole) {
            EXPECT_EQ(server.last<Packet_C2S_Login>().loginname, "login_柳如烟");
        }
        EXPECT_EQ(preferences().getString("t_" + std::string(pref::LOGIN_ID)), "") << "no role to come back to";
        if (!picksRole) {
            tapClose(a<ServerRoleLayer>());
            waitUntilGone(a<ServerRoleLayer>());
        }
    }
}

// Nor does a login whose wait gave up enter its role once the player has looked at another server or begun a new
// role instead.
TEST_F(AccountsJourney, ALoginAnsweredAfterThePlayerWentOnInTheChooserEntersNoRole) {
    sandbox::MakerAccount& account = addMakerAccount();
    account.bindings.push_back({serverId(), LOGIN_NAME});
    addRole(account, "柳如烟", serverId());
    enterOn(MAKER_CHANNEL);
    storeMakerAccount("li", PASSWORD);
    openSettings("UI/315_1.png");
    tap(picture("UI/325.png"));
    const auto& servers = server.state<sandbox::GameServers>().list;
    const std::string firstServer = std::ranges::find(servers, serverId(), &sandbox::GameServer::id)->name;
    const int roleRecords = server.count<Packet_C2S_GetRoleInfo>();
    const auto pickRoleThen = [&](const std::function<void()>& goOn) {
        answerAfterThePlayerWentOn<Packet_C2S_Login>([&] { tap("柳如烟"); }, 16, goOn,
                                                     Packet_S2C_LoginResult{.isnew = 1});
        advance(1);
        EXPECT_EQ(server.count<Packet_C2S_GetRoleInfo>(), roleRecords);
        EXPECT_TRUE(shows(a<ServerRoleLayer>()));
        server.restore<Packet_C2S_Login>();
    };
    pickRoleThen([&] { tap(NEW_SERVER); });
    tap(firstServer);
    server.web.hold("serverEx/");
    pickRoleThen([&] { tap(picture("UI/ui_7_221_1.png")); });
    server.web.release();
    waitFor<RegisterLayer>();
}

TEST_F(AccountsJourney, BackingOutOfANewServerReturnsAPublisherAccountToItsRole) {
    channel = PUBLISHER_CHANNEL;
    enterGame();
    const int uid = server.state<sandbox::PublisherAccounts>().add("li", md5(PASSWORD)).uid;
    auto& registry = server.state<sandbox::RoleRegistry>();
    registry.add(std::to_string(uid), serverId(), server.createRole(sandbox::RoleKind::New));
    registry.add(std::to_string(uid), serverId(), server.player());
    storePublisherAccount({.uid = std::to_string(uid), .username = "li"}, PASSWORD);
    const std::int64_t roleId = server.player().id;

    openSettings("UI/315_1.png");
    tap(picture("UI/324.png"));
    EXPECT_FALSE(shows(picture("UI/ui_7_221_1.png"))) << "one role to a server";
    tap(NEW_SERVER);
    tap(picture("UI/ui_7_221_1.png"));
    waitFor<RegisterLayer>();
    EXPECT_EQ(server.last<Packet_C2S_Login>().serverid, "4");

    // Both servers share the sandbox's one port, so the new one's is made to differ here.
    preferences().setInteger(pref::SER_PORT, 1);
    tap("mail.label.cancel");
    waitUntilGone(a<RegisterLayer>());
    EXPECT_EQ(server.last<Packet_C2S_Login>().serverid, serverId());
    EXPECT_EQ(server.last<Packet_C2S_Login>().accountId, roleId);
    EXPECT_EQ(preferences().getString(pref::SER_HOST), "127.0.0.1");
    EXPECT_EQ(preferences().getString(pref::SER_NAME), "S1");
}

// When the played role's list cannot be fetched, the player who backs out is told, then goes on from the start screen
// with the server he played; he is not left on a creation whose connection has closed.
TEST_F(AccountsJourney, ABackOutWhoseRoleListFailsGoesOnFromTheStartScreen) {
    beginRoleOnNewServer();
    server.web.fail("account_query");
    tap("mail.label.cancel");
    waitFor("server.tip.noRole");
    EXPECT_TRUE(shows(a<RegisterLayer>()));
    tap("common.label.ok");
    waitUntilGone(a<RegisterLayer>());
    EXPECT_EQ(preferences().getString(pref::SER_ID), serverId());

    server.web.release();
    const int logins = server.count<Packet_C2S_Login>();
    tap(picture("UI/ui_7_35_1.png"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_Login>(), logins + 1);
    EXPECT_EQ(server.last<Packet_C2S_Login>().serverid, serverId());
}

// A failure that comes once the busy indicator gave up tells nothing over the creation the player stayed on; its back
// control then leads to the start screen, with the played server stored again.
TEST_F(AccountsJourney, ABackOutWhoseRoleListFailsLateTellsNothing) {
    beginRoleOnNewServer();
    server.web.hold("account_query");
    tap("mail.label.cancel");
    advance(21);
    EXPECT_FALSE(ProgressHUD::isOpen());
    advance(10);
    EXPECT_FALSE(shows("server.tip.noRole")) << "the list's request has timed out by now";
    EXPECT_TRUE(shows(a<RegisterLayer>()));

    server.web.release();
    tap("mail.label.cancel");
    waitUntilGone(a<RegisterLayer>());
    EXPECT_EQ(preferences().getString(pref::SER_ID), serverId());
    const int logins = server.count<Packet_C2S_Login>();
    tap(picture("UI/ui_7_35_1.png"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_Login>(), logins + 1);
}

// A list that comes once the busy indicator gave up keeps the role it names, but opens no login over the creation the
// player stayed on; the start screen that its back control leads to logs into that role.
TEST_F(AccountsJourney, ABackOutWhoseRoleListComesLateKeepsTheRoleAndLogsInFromTheStartScreen) {
    beginRoleOnNewServer();
    const std::int64_t roleId = server.player().id;
    preferences().setInteger(pref::ROLE_ID, 0);
    server.web.hold("account_query");
    tap("mail.label.cancel");
    advance(21);
    EXPECT_FALSE(ProgressHUD::isOpen());
    const int logins = server.count<Packet_C2S_Login>();

    server.web.release();
    advance(3);
    EXPECT_EQ(preferences().getInteger(pref::ROLE_ID), roleId);
    EXPECT_EQ(server.count<Packet_C2S_Login>(), logins) << "a late list logs in by itself";
    EXPECT_TRUE(shows(a<RegisterLayer>()));

    tap("mail.label.cancel");
    waitUntilGone(a<RegisterLayer>());
    tap(picture("UI/ui_7_35_1.png"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.last<Packet_C2S_Login>().serverid, serverId());
    EXPECT_EQ(server.last<Packet_C2S_Login>().accountId, roleId);
}

// A new role tells the game's web side of each step, and a publisher account records the server it was made on.
TEST_F(AccountsJourney, APublisherAccountsNewRoleIsRecordedAsPlayedOnItsServer) {
    channel = PUBLISHER_CHANNEL;
    enterGame();
    sandbox::PublisherAccount& account = server.state<sandbox::PublisherAccounts>().add("li", md5(PASSWORD));
    server.state<sandbox::RoleRegistry>().add(std::to_string(account.uid), serverId(), server.player());
    storePublisherAccount({.uid = std::to_string(account.uid), .username = "li"}, PASSWORD);
    server.web.forgetRequests();

    openSettings("UI/315_1.png");
    tap(picture("UI/324.png"));
    tap(NEW_SERVER);
    tap(picture("UI/ui_7_221_1.png"));
    type(waitFor<EditBox>(), "林风");
    tap("login.label.create");
    waitUntilGone(a<RegisterLayer>());
    advance(1);
    ASSERT_FALSE(account.playedServers.empty());
    EXPECT_EQ(account.playedServers.front(), "4");
    std::vector<std::string> steps;
    for (const sandbox::WebRequest& report : server.web.requests("/state.php")) steps.push_back(report.param("step"));
    EXPECT_THAT(steps, testing::IsSupersetOf({"2", "3"}));
}

// The player who backs out while the new role's answer is late goes back to the role he played: the answer that comes
// meanwhile neither names that role after the new one nor takes him into the new one.
TEST_F(AccountsJourney, ANewRoleAnsweredAfterThePlayerBackedOutIsNotEntered) {
    channel = PUBLISHER_CHANNEL;
    enterGame();
    const int uid = server.state<sandbox::PublisherAccounts>().add("li", md5(PASSWORD)).uid;
    server.state<sandbox::RoleRegistry>().add(std::to_string(uid), serverId(), server.player());
    storePublisherAccount({.uid = std::to_string(uid), .username = "li"}, PASSWORD);
    const std::string roleInPlay = preferences().getString(pref::ROLE_NAME);

    openSettings("UI/315_1.png");
    tap(picture("UI/324.png"));
    tap(NEW_SERVER);
    tap(picture("UI/ui_7_221_1.png"));
    waitFor<RegisterLayer>();
    type(waitFor<EditBox>(), "林风");
    server.web.hold("account_query");
    const int roleRecordsAsked = server.count<Packet_C2S_GetRoleInfo>();
    answerAfterThePlayerWentOn<Packet_C2S_CreateRole>([&] { tap("login.label.create"); }, REPLY_TIMEOUT + 1,
                                                      [&] { tap("mail.label.cancel"); },
                                                      Packet_S2C_CreateRoleResult{.result = CreateRoleResult::Created});
    advance(1);
    EXPECT_EQ(preferences().getString(pref::ROLE_NAME), roleInPlay);
    EXPECT_TRUE(shows(a<RegisterLayer>())) << "no loading scene for the role left behind";
    EXPECT_EQ(server.count<Packet_C2S_GetRoleInfo>(), roleRecordsAsked);

    server.web.release();
    waitUntilGone(a<RegisterLayer>());
    EXPECT_EQ(server.last<Packet_C2S_Login>().serverid, serverId());
}

// A publisher's played servers come with its sign-in, whether or not the full list comes: when the full list fails,
// the recommended tab still offers the servers that the account has played on.
TEST_F(AccountsJourney, APublisherWhoseFullListFailsStillFindsItsPlayedServers) {
    channel = PUBLISHER_CHANNEL;
    enterGame();
    sandbox::PublisherAccount& account = server.state<sandbox::PublisherAccounts>().add("li", md5(PASSWORD));
    account.playedServers = {serverId()};
    server.state<sandbox::RoleRegistry>().add(std::to_string(account.uid), serverId(), server.player());
    storePublisherAccount({.uid = std::to_string(account.uid), .username = "li"}, PASSWORD);
    const auto& servers = server.state<sandbox::GameServers>().list;
    const auto played = std::ranges::find(servers, serverId(), &sandbox::GameServer::id);
    ASSERT_NE(played, servers.end());

    server.web.fail("/mobileapi/servers");
    openSettings("UI/315_1.png");
    tap(picture("UI/324.png"));
    waitFor("server.tip.noServer");
    tap("common.label.ok");
    const int signIns = server.web.count("/mobileapi/login");
    tap("common.label.cmdServer");
    advance(1);
    EXPECT_EQ(server.web.count("/mobileapi/login"), signIns + 1) << "the played servers are asked for with the sign-in";
    while (shows("server.tip.noServer")) tap("common.label.ok");
    EXPECT_TRUE(shows(text(played->name).in(a<ServerRoleLayer>())));
}

// A publisher account whose password has gone cannot ask for its played servers: the recommended tab signs it out and
// offers no server to pick.
TEST_F(AccountsJourney, APublisherAccountWithoutItsPasswordIsSignedOutOnTheRecommendedTab) {
    channel = PUBLISHER_CHANNEL;
    enterGame();
    storePublisherAccount({.uid = "1", .username = "li"}, PASSWORD);
    storeCredential("");
    openSettings("UI/315_1.png");
    tap(picture("UI/324.png"));
    waitFor(text(NEW_SERVER).in(a<ServerRoleLayer>()));

    tap("common.label.cmdServer");
    EXPECT_TRUE(shows("account.tip.wrongData"));
    EXPECT_FALSE(shows(picture("UI/ui_7_220_1.png")));
    EXPECT_EQ(storedUserID(), "");
}

// The played servers, as they arrive, give the focus to the stored one; a played server that the player turns to then
// keeps it across the tabs. Of the sandbox's servers only the new one answers with roles of its own.
TEST_F(AccountsJourney, APlayedServerTurnedToKeepsTheFocusAcrossTheTabs) {
    channel = PUBLISHER_CHANNEL;
    auto& servers = server.state<sandbox::GameServers>().list;
    std::rotate(servers.begin(), servers.begin() + 1, servers.begin() + 3);
    enterGame();
    sandbox::PublisherAccount& account = server.state<sandbox::PublisherAccounts>().add("li", md5(PASSWORD));
    server.state<sandbox::RoleRegistry>().add(std::to_string(account.uid), serverId(), server.player());
    account.playedServers = {"4", serverId()};
    storePublisherAccount({.uid = std::to_string(account.uid), .username = "li"}, PASSWORD);
    const Target roleCard = text(g_leadHero.rolename).in(a<ServerRoleLayer>());
    const Target createCard = picture("UI/ui_7_221_1.png").in(a<ServerRoleLayer>());

    openSettings("UI/315_1.png");
    tap(picture("UI/324.png"));
    tap(NEW_SERVER);
    waitFor(createCard);
    tap("common.label.cmdServer");
    waitFor(roleCard);

    tap(NEW_SERVER);
    waitFor(createCard);
    tap("common.label.allCmdServer");
    tap("common.label.cmdServer");
    advance(1);
    EXPECT_TRUE(shows(createCard));
    EXPECT_FALSE(shows(roleCard));
}

TEST_F(AccountsJourney, TheChooserPagesALongListAndShowsTheStoredServer) {
    auto& servers = server.state<sandbox::GameServers>().list;
    servers.clear();
    for (int id = 150; id > 0; --id)
        servers.push_back({.id = std::to_string(id), .name = "S" + std::to_string(id), .host = "h"});
    launchBare();
    storeSandboxLogin();
    ServerRoleLayer::Show(true);
    waitFor("S2");
    EXPECT_FALSE(shows("S150"));
    // Back from the other tab, the grid stays where the player left it.
    for (int drags = 0; drags < 5 && !shows("S150"); ++drags) drag(picture("UI/ui_7_220_4.png"), {0, -400});
    ASSERT_TRUE(shows("S150"));
    tap("common.label.cmdServer");
    tap("common.label.allCmdServer");
    EXPECT_TRUE(shows("S150"));
    tap(picture("UI/598_1.png"));
    EXPECT_TRUE(shows("S150"));
    tap(picture("UI/597_1.png"));
    EXPECT_TRUE(shows("S2"));
    tapClose();
    waitUntilGone(a<ServerRoleLayer>());
}

TEST_F(AccountsJourney, TheVietnameseListConnectsToTheTappedServer) {
    edition = Edition::Vietnamese;
    enterGame();
    openSettings("UI/315_1.png");
    tap(picture("UI/325.png"));
    screenshot("accounts/list");
    tap("S4 Tái Ngoại");
    EXPECT_EQ(server.last<Packet_C2S_Login>().serverid, "104");
    EXPECT_EQ(preferences().getString(pref::USER_CHANNEL), g_platform.cp);
}

// As the other editions' chooser does, the list opened from the game keeps the role in play to come back to: backing
// out of a new role on a server where the player has none takes him into it again, not to the start screen.
TEST_F(AccountsJourney, BackingOutOfAVietnameseServerReturnsToTheRoleInPlay) {
    edition = Edition::Vietnamese;
    enterGame();
    const std::string roleName = g_leadHero.rolename;
    openSettings("UI/315_1.png");
    tap(picture("UI/325.png"));
    tap("S4 Tái Ngoại");
    waitFor<RegisterLayer>();
    EXPECT_TRUE(preferences().getBool(pref::ROLE_STORE_TEMPORARY));

    // Both servers share the sandbox's one port, so the new one's is made to differ here.
    preferences().setInteger(pref::SER_PORT, 1);
    tap("mail.label.cancel");
    waitUntilGone(a<RegisterLayer>());
    waitUntil([] { return g_isLoginInGame && !preferences().getBool(pref::ROLE_STORE_TEMPORARY); });
    EXPECT_EQ(server.last<Packet_C2S_Login>().serverid, serverId());
    EXPECT_EQ(g_leadHero.rolename, roleName);
    EXPECT_NE(preferences().getString(pref::SER_ID), "104");
}

// A delay that no screen owns belongs to the role in play: whichever way the player leaves that role for a start
// screen, by the account's exit or by backing out of a new role on another server, it calls nothing there. One begun
// afterwards still runs.
class RoleDelaysJourney : public AccountsJourney {
protected:
    void expectEndedBy(const std::function<void()>& leave) {
        int calls = 0;
        runFunctionAfeterDelay([&calls] { ++calls; }, 60);
        leave();
        jump(70);
        EXPECT_EQ(calls, 0);
        runFunctionAfeterDelay([&calls] { ++calls; }, 1);
        advance(2);
        EXPECT_EQ(calls, 1);
    }
};

TEST_F(RoleDelaysJourney, EndWithTheAccountsExit) {
    enterGame();
    expectEndedBy([this] {
        AccountInfoLayer::show();
        tap(picture("UI/322.png"));
    });
}

TEST_F(RoleDelaysJourney, EndWhenThePlayerBacksOutOfANewRoleOnAVietnameseServer) {
    edition = Edition::Vietnamese;
    enterGame();
    expectEndedBy([this] {
        openSettings("UI/315_1.png");
        tap(picture("UI/325.png"));
        tap("S4 Tái Ngoại");
        waitFor<RegisterLayer>();
        tap("mail.label.cancel");
        waitUntilGone(a<RegisterLayer>());
    });
}

TEST_F(AccountsJourney, ThePublisherFormsStoreTheDigestOfAnAcceptedPassword) {
    channel = PUBLISHER_CHANNEL;
    launchBare();
    LoginAccountLayer::show();
    fill<LoginAccountLayer>({"li", PASSWORD});
    screenshot("accounts/login");
    tap(picture("UI/078.png"));
    EXPECT_TRUE(shows("账号或密码错误"));
    EXPECT_EQ(storedUserID(), "");
    tap("common.label.ok");

    tap(picture("UI/255.png"));
    fill<RegisterAccountLayer>({"li", PASSWORD, PASSWORD});
    screenshot("accounts/register");
    tap(picture("UI/255.png"));
    waitUntilGone(a<RegisterAccountLayer>());
    EXPECT_EQ(storedLoginID(), "12345");
    EXPECT_EQ(readCredential(), md5(PASSWORD));
    EXPECT_EQ(storedAccountType(), AccountType::Publisher);
}

// The start screen's form is the player's again once its login's wait has given up: a refusal that comes then tells
// nothing over it and stores nothing, while one that he waits for is told.
TEST_F(AccountsJourney, AStartLoginRefusedAfterItsWaitGaveUpTellsNothingOverTheForm) {
    channel = MAKER_CHANNEL;
    launchBare();
    LoginAccountLayer::show();
    fill<LoginAccountLayer>({"li", PASSWORD});
    refusedLateThenInTime("restnew/player2", "UI/078.png");
}

// So is the registration form: a name found taken once its wait has given up tells nothing over it and stores nothing,
// while a refusal that the player waits for is told.
TEST_F(AccountsJourney, AStartRegistrationRefusedAfterItsWaitGaveUpTellsNothingOverTheForm) {
    channel = MAKER_CHANNEL;
    launchBare();
    addMakerAccount();
    RegisterAccountLayer::show(AccountType::Maker);
    fill<RegisterAccountLayer>({"li", PASSWORD, PASSWORD});
    refusedLateThenInTime("restnew/player", "UI/255.png");
}

// A registration answered once the player gave up its wait and went back to the login form is kept all the same, for
// the service has opened the account: the form that he went back to stays. A refusal that comes so is told.
TEST_F(AccountsJourney, ARegistrationAnsweredAfterThePlayerWentBackKeepsTheAccountOrTellsItsRefusal) {
    channel = MAKER_CHANNEL;
    launchBare();
    addMakerAccount();
    const auto registerThenGoBack = [this](const std::string& name) {
        RegisterAccountLayer::show(AccountType::Maker);
        fill<RegisterAccountLayer>({name, PASSWORD, PASSWORD});
        server.web.hold("restnew/player");
        tap(picture("UI/255.png").in(a<RegisterAccountLayer>()));
        advance(21);
        tap(picture("UI/form_back.png").in(a<RegisterAccountLayer>()));
        waitUntilGone(a<RegisterAccountLayer>());
        server.web.release();
        advance(1);
        EXPECT_TRUE(shows(a<LoginAccountLayer>()));
    };

    registerThenGoBack("li");
    EXPECT_TRUE(shows(a<InkAlertLayer>())) << "the name is taken";
    EXPECT_EQ(storedUserID(), "");
    tap("common.label.ok");
    tap(picture("UI/form_back.png").in(a<LoginAccountLayer>()));
    waitUntilGone(a<LoginAccountLayer>());

    registerThenGoBack("wang");
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    EXPECT_EQ(storedUserID(), "wang");
    EXPECT_EQ(readCredential(), PASSWORD);
    EXPECT_EQ(storedAccountType(), AccountType::Maker);
}

// A refusal that brings no words of its own is told as an unknown error rather than as an empty notice.
TEST_F(AccountsJourney, ARefusalWithoutWordsIsToldAsAnUnknownError) {
    channel = PUBLISHER_CHANNEL;
    launchBare();
    server.web.route("/mobileapi/register", [](const sandbox::WebRequest&) { return R"({"status":0})"; });
    RegisterAccountLayer::show(AccountType::Publisher);
    fill<RegisterAccountLayer>({"li", PASSWORD, PASSWORD});
    tap(picture("UI/255.png"));
    EXPECT_TRUE(shows("common.label.unknowError"));
    EXPECT_EQ(storedUserID(), "");
    tap("common.label.ok");
    EXPECT_TRUE(shows(a<RegisterAccountLayer>()));
}

// Asked for again after its time-out, a registration is answered twice: the second answer finds the name taken by the
// first, which has stored the account, and is not told.
TEST_F(AccountsJourney, ARegistrationAskedForAgainIsToldOnlyOnce) {
    channel = MAKER_CHANNEL;
    launchBare();
    RegisterAccountLayer::show(AccountType::Maker);
    fill<RegisterAccountLayer>({"li", PASSWORD, PASSWORD});
    server.web.hold("restnew/player");
    tap(picture("UI/255.png"));
    advance(21);
    tap(picture("UI/255.png"));
    server.web.release();
    waitUntilGone(a<RegisterAccountLayer>());
    advance(1);
    EXPECT_EQ(storedUserID(), "li");
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
}

// A login asked for again after its time-out is answered twice: the account is stored and the game goes on once.
TEST_F(AccountsJourney, ALoginAskedForAgainGoesOnOnce) {
    channel = MAKER_CHANNEL;
    launchBare();
    addMakerAccount();
    int stored = 0;
    std::vector<std::string> bridgeAskedBefore;
    Owner listener;
    accountStored.connect(listener, [&] {
        ++stored;
        bridgeAskedBefore = dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance()).requests();
    });
    LoginAccountLayer::show();
    fill<LoginAccountLayer>({"li", PASSWORD});
    server.web.hold("restnew/player2");
    tap(picture("UI/078.png"));
    advance(21);
    tap(picture("UI/078.png"));
    server.web.release();
    waitUntilGone(a<LoginAccountLayer>());
    advance(1);
    EXPECT_EQ(storedUserID(), "li");
    EXPECT_EQ(stored, 1);
    // The start screen hears of the account before any channel login is ended.
    EXPECT_THAT(bridgeAskedBefore, testing::Not(testing::Contains("loginout()")));
    EXPECT_THAT(dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance()).requests(),
                testing::Contains("loginout()"));
}

// A guest's registration and a password change, each asked for again after its time-out, are answered twice: the
// second answer finds the name taken, or the old password no longer right, and is not told; the guest is bound once.
TEST_F(AccountsJourney, AGuestsRegistrationOrAPasswordChangeAskedForAgainIsToldOnlyOnce) {
    enterOn(CHANNEL_APPSTORE);
    AccountRegisterLayer::show();
    fill<AccountRegisterLayer>({"li", PASSWORD, PASSWORD});
    server.web.hold("restnew/player");
    tap(picture("UI/255.png"));
    advance(21);
    tap(picture("UI/255.png"));
    server.web.release();
    waitFor<AccountInfoLayer>();
    advance(1);
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    EXPECT_EQ(storedUserID(), "li");
    EXPECT_EQ(server.state<sandbox::MakerAccounts>().byName.at("li").bindings.size(), 1U);

    ChangePasswordLayer::show();
    fill<ChangePasswordLayer>({PASSWORD, "second2", "second2"});
    server.web.hold("restnew/playerEx/");
    tap(picture("UI/323.png"));
    advance(21);
    tap(picture("UI/323.png"));
    server.web.release();
    waitUntil([this] { return static_cast<bool>(shows("account.tip.changePwdSuc")); });
    advance(1);
    tap("common.label.ok");
    advance(1);
    EXPECT_EQ(readCredential(), "second2");
    EXPECT_FALSE(shows(a<InkAlertLayer>())) << "the second answer's refusal";
}

// A password change whose answer outlasts the wait: a refusal tells nothing over the form that the player has had
// back, while a success that comes once he has closed the form is still told, and kept when he confirms it.
TEST_F(AccountsJourney, APasswordChangeAnsweredLateIsToldOnlyOnceTheFormHasGone) {
    enterOn(CHANNEL_APPSTORE);
    addMakerAccount();
    storeMakerAccount("li", PASSWORD);
    ChangePasswordLayer::show();
    fill<ChangePasswordLayer>({"wrong12", "second2", "second2"});
    server.web.hold("restnew/playerEx/");
    tap(picture("UI/323.png"));
    advance(21);
    server.web.release();
    advance(1);
    EXPECT_FALSE(shows(a<InkAlertLayer>())) << "the late refusal";
    EXPECT_TRUE(waitFor<EditBox>().isVisible());

    fill<ChangePasswordLayer>({PASSWORD, "second2", "second2"});
    server.web.hold("restnew/playerEx/");
    tap(picture("UI/323.png"));
    advance(21);
    tapClose();
    waitUntilGone(a<ChangePasswordLayer>());
    server.web.release();
    waitUntil([this] { return static_cast<bool>(shows("account.tip.changePwdSuc")); });
    EXPECT_EQ(readCredential(), PASSWORD);
    tap("common.label.ok");
    advance(1);
    EXPECT_EQ(readCredential(), "second2");
    EXPECT_EQ(server.state<sandbox::MakerAccounts>().byName.at("li").password, "second2");
}

// A publisher account's change is told in the publisher's own words; its digest, never the password itself, is kept,
// and only once the player confirms. A refusal gives the boxes back and keeps the old one.
TEST_F(AccountsJourney, APublisherPasswordChangeKeepsTheNewDigestOnceConfirmed) {
    channel = PUBLISHER_CHANNEL;
    launchBare();
    sandbox::PublisherAccount& account = server.state<sandbox::PublisherAccounts>().add("li", md5(PASSWORD));
    storePublisherAccount({.uid = std::to_string(account.uid), .username = "li"}, PASSWORD);
    ChangePasswordLayer::show();
    fill<ChangePasswordLayer>({"wrong12", "second2", "second2"});
    tap(picture("UI/323.png"));
    EXPECT_TRUE(shows(a<InkAlertLayer>()));
    tap("common.label.ok");
    EXPECT_TRUE(waitFor<EditBox>().isVisible());
    EXPECT_EQ(readCredential(), md5(PASSWORD));

    fill<ChangePasswordLayer>({PASSWORD, "second2", "second2"});
    tap(picture("UI/323.png"));
    EXPECT_TRUE(shows("密码已修改"));
    EXPECT_EQ(readCredential(), md5(PASSWORD)) << "nothing is kept before the player confirms";
    tap("common.label.ok");
    waitUntilGone(a<ChangePasswordLayer>());
    EXPECT_EQ(readCredential(), md5("second2"));
    EXPECT_EQ(account.passwordDigest, md5("second2"));
}

// A social button tapped twice is answered twice; the start screen hears of the account once.
TEST_F(AccountsJourney, ASocialLoginAnsweredTwiceTellsTheStartScreenOnce) {
    channel = MAKER_CHANNEL;
    launchBare();
    g_platform.sns = {{.name = "qq"}};
    settings().set("bridge.account", std::string("friend"));
    int stored = 0;
    std::vector<std::string> bridgeAskedBefore;
    Owner listener;
    accountStored.connect(listener, [&] {
        ++stored;
        bridgeAskedBefore = dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance()).requests();
    });
    LoginAccountLayer::show();
    server.web.hold("sns/login");
    tap(picture("UI/login_qq.png"));
    tap(picture("UI/login_qq.png"));
    server.web.release();
    waitUntilGone(a<LoginAccountLayer>());
    advance(1);
    EXPECT_EQ(countOf("授权登录成功"), 1);
    EXPECT_TRUE(isSocialLogin());
    EXPECT_EQ(stored, 1);
}

TEST_F(AccountsJourney, ACancelled360LoginPausesTheSocialButtons) {
    channel = MAKER_CHANNEL;
    launchBare();
    g_platform.sns = {{.name = "qq"}, {.name = "360"}};
    settings().set("bridge.account", std::string());
    LoginAccountLayer::show();
    tap(picture("UI/login_360.png"));
    // The network's words come a second after its result; a failure only shows them.
    EXPECT_FALSE(tipped("授权登录失败"));
    advance(1);
    EXPECT_TRUE(tipped("授权登录失败"));
    EXPECT_TRUE(shows(a<LoginAccountLayer>()));

    settings().set("bridge.account", std::string("friend"));
    tap(picture("UI/login_qq.png"));
    EXPECT_FALSE(isSocialLogin());
    advance(3);
    tap(picture("UI/login_qq.png"));
    EXPECT_TRUE(isSocialLogin());
    waitUntilGone(a<LoginAccountLayer>());
    advance(1);
    EXPECT_TRUE(tipped("授权登录成功"));
}

// The notice board opens over the prompt a little after the city, and is closed first: the one on top takes the touch.
TEST_BOTH_EDITIONS(AccountsJourney, TheNoticeBoardOverThePromptClosesBeforeIt) {
    server.state<sandbox::Announcements>() = {};
    server.rolesUnverified = true;
    enterGame();
    waitFor<NoticeLayer>();
    EXPECT_TRUE(shows(a<FCMTipLayer>()));
    screenshot("accounts/prompt-under-notices");
    tap(text("common.label.close").in(a<NoticeLayer>()));
    EXPECT_FALSE(shows(a<NoticeLayer>()));
    tap("fcm.label.notAuth");
    EXPECT_FALSE(shows(a<FCMTipLayer>()));
}

TEST_BOTH_EDITIONS(AccountsJourney, APlayerVerifiesTheirNameAndTheVolumesSurviveARestart) {
    server.rolesUnverified = true;
    enterGame();
    screenshot("accounts/prompt");
    tap("fcm.label.authNow");

    // The number's box takes digits and x alone, wherever the caret stands, and no 19th character; it always takes a
    // deletion. Without a name nothing is sent.
    const Target numberBox = a<EditBox>().in(a<FCMAuthLayer>()).nth(1);
    const auto number = [&] { return dynamic_cast<const EditBox&>(*numberBox.find()).text(); };
    tap(numberBox);
    for (const std::string_view typed : {"1101", "a", " ", "0519491231002"}) director().typeText(typed);
    director().pressKey(Key::Home);
    director().typeText("b");
    director().pressKey(Key::End);
    director().typeText("x9");
    EXPECT_EQ(number(), "11010519491231002x");
    director().clearTextFocus();
    tap("fcm.label.commit");
    EXPECT_TRUE(tipped("fcm.label.IDerror"));
    EXPECT_EQ(server.count<Packet_C2S_AvoidSystemAuth>(), 0);
    tap(numberBox);
    director().pressKey(Key::Backspace);
    EXPECT_EQ(number(), "11010519491231002");
    director().clearTextFocus();

    const std::string longName = "A" + replaceAll(std::string(60, '-'), "-", "李");
    fill<FCMAuthLayer>({longName, "110105194912310021"});
    screenshot("accounts/verify");
    tap("fcm.label.commit");
    EXPECT_TRUE(tipped("fcm.label.IDerror"));
    // The device counts years only; the server refuses one who turns 18 later this year, and the form keeps it all.
    fill<FCMAuthLayer>({longName, "110105200612010023"});
    tap("fcm.label.commit");
    EXPECT_TRUE(tipped("fcm.label.IDerror"));
    EXPECT_EQ(server.count<Packet_C2S_AvoidSystemAuth>(), 1);
    EXPECT_TRUE(shows("110105200612010023"));
    EXPECT_EQ(g_leadHero.fcm, 1);
    fill<FCMAuthLayer>({longName, "11010519491231002x"});
    tap("fcm.label.commit");
    EXPECT_TRUE(tipped("fcm.label.authSuccess"));
    EXPECT_EQ(server.count<Packet_C2S_AvoidSystemAuth>(), 2);
    EXPECT_EQ(server.last<Packet_C2S_AvoidSystemAuth>().name, longName.substr(0, 178)) << "59 whole characters fit";
    EXPECT_EQ(g_leadHero.fcm, 0);

    openSettings("UI/314_1.png");
    tap(a<Slider>().nth(0));
    tap(a<Toggle>().near(text("common.lanel.showPlayer")));
    EXPECT_NEAR(audio().musicVolume(), 0.5, 0.01);
    EXPECT_TRUE(g_hiddenOtherPlayers);
    advance(3);
    screenshot("accounts/system");
    tapClose();

    quit();
    audio().setMusicVolume(1);
    enterGame();
    EXPECT_NEAR(audio().musicVolume(), 0.5, 0.01);
    EXPECT_EQ(audio().effectsVolume(), 1);
    EXPECT_FALSE(g_hiddenOtherPlayers);
}

// The social buttons stand in a row from the channel's start, one per network the channel offers, under the strip
// that names them; a missing network leaves no gap.
TEST_BOTH_EDITIONS(AccountsJourney, TheSocialButtonsStandFiftyApartFromTheStart) {
    if (edition == Edition::Chinese) channel = MAKER_CHANNEL;
    launchBare();
    const auto xOf = [](const char* picturePath) { return picture(picturePath).find()->screenBounds().center().x; };
    g_platform.sns = {{.name = "qq"}, {.name = "sina"}, {.name = "360"}};
    LoginAccountLayer::show();
    advance(0.3);
    EXPECT_TRUE(shows("login.label.sns"));
    EXPECT_TRUE(shows("common.label.account"));
    EXPECT_DOUBLE_EQ(xOf("UI/login_qq.png"), 170);
    EXPECT_DOUBLE_EQ(xOf("UI/login_sina.png"), 220);
    EXPECT_DOUBLE_EQ(xOf("UI/login_360.png"), 270);
    screenshot("accounts/login-social");
    tap(picture("UI/form_back.png").in(a<LoginAccountLayer>()));
    waitUntilGone(a<LoginAccountLayer>());

    g_platform.sns = {{.name = "sina"}, {.name = "360"}};
    LoginAccountLayer::show();
    advance(0.3);
    EXPECT_DOUBLE_EQ(xOf("UI/login_sina.png"), 170);
    EXPECT_DOUBLE_EQ(xOf("UI/login_360.png"), 220);
}

// Each channel leaves the account its own way: the wandoujia builds forget it when their SDK reports the logout, the
// others before they tell the SDK; the SDK builds are then led back by their SDK, the rest by the start screen,
// which on the 360 builds asks the SDK for no login of its own.
TEST_F(AccountsJourney, EachChannelLeavesTheAccountInItsOwnOrder) {
    constexpr int SDK_91 = 20001, DIANJIN = 20005, SDK_360 = 20007, DROMEL_MMY = 20018;
    const auto requests = [] { return dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance()).requests(); };
    const auto signOuts = [&](std::size_t from) {
        std::vector<std::string> seen;
        for (const std::string& request : requests() | std::views::drop(from)) {
            if (request == "loginout()" || request == "switchAccount()") seen.push_back(request);
        }
        return seen;
    };
    const auto sdkLogins = [&] {
        return std::ranges::count_if(requests(),
                                     [](const std::string& request) { return request.starts_with("login("); });
    };
    const std::vector<std::string> LOGOUT{"loginout()"}, SWITCH{"loginout()", "switchAccount()"};
    const struct {
        int channelId;
        std::vector<std::string> requests;
        bool waitsForTheSdk, opensStartScreen, asksSdkLogin;
    } cases[] = {
        {SDK_91, LOGOUT, false, false, false},
        {DIANJIN, LOGOUT, false, false, false},
        {CHANNEL_DROMEL_WDJ, LOGOUT, true, false, false},
        {CHANNEL_WDJ, LOGOUT, true, false, false},
        {DROMEL_MMY, LOGOUT, false, true, true},
        {SDK_360, LOGOUT, false, true, false},
        {CHANNEL_KUAIYONG, SWITCH, false, false, false},
        {CHANNEL_XY, SWITCH, false, false, false},
        {MAKER_CHANNEL, LOGOUT, false, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.channelId);
        enterOn(each.channelId);
        AccountInfoLayer::show();
        Owner watcher;
        InkChannel_Help& bridge = InkChannel_Help::sharedInstance();
        // Keeps the stand-in SDK's account switch from starting the game anew.
        bridge.insertFuncForKey(watcher, BridgeEvent::LoginSuccessed, [] {});
        const std::size_t before = requests().size();
        const auto logins = sdkLogins();
        tap(picture("UI/322.png"));
        EXPECT_EQ(signOuts(before), each.requests);
        EXPECT_EQ(preferences().getInteger(pref::ROLE_ID), NO_ROLE);
        EXPECT_FALSE(g_isLoginInGame);
        // The stand-in SDK has reported its logout already; the steps stay with it for the next report.
        preferences().setInteger(pref::ROLE_ID, 5);
        bridge.report(BridgeEvent::LoginoutSuccessed);
        settle();
        EXPECT_EQ(preferences().getInteger(pref::ROLE_ID) == NO_ROLE, each.waitsForTheSdk);
        EXPECT_FALSE(server.hasClients());
        EXPECT_FALSE(shows(a<AccountInfoLayer>()));
        EXPECT_EQ(shows(a<SceneLayer>()), !each.opensStartScreen);
        EXPECT_EQ(sdkLogins() > logins, each.asksSdkLogin);
        quit();
    }
}

}  // namespace
}  // namespace ink::test
