/*
 * Checks the channels' records and the code that acts on them: which updates a build takes,
 * whether a recharge reaches the SDK, how the anti-addiction state is shown and enters the login
 * ticket, and which typed names and update manifests are refused. The recharge test picks a
 * channel by assigning its record to the global g_platform, and the player's state is set through
 * the preferences. Outcomes are read from the tips and labels shown, or from the requests that the
 * desktop bridge has recorded. The manifest test stands outside the fixture, as it only parses
 * text.
 */
#include <set>

#include "game/channel/ChannelRecord.h"
#include "game/channel/UpdateManifest.h"
#include "game/entry/Connection.h"
#include "game/protocol/LoginTicket.h"
#include "game/screens/login/ChannelOperations.h"
#include "game/screens/recharge/Recharge.h"
#include "game/state/LoginChecks.h"
#include "platform/shell/DesktopBridge.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Settings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class Channels : public Journey {
protected:
    Channels() { launchBare(); }

    // The bridge's own list, which grows as requests are made. The cast to a reference throws
    // std::bad_cast if another kind of bridge is in place.
    static const std::vector<std::string>& sdkRequests() {
        return dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance()).requests();
    }
};

TEST_F(Channels, FallIntoTheirFamilies) {
    std::set<int> ids, testBuilds, vietnamese, ownAntiAddiction;
    std::map<RechargeWay, int> ways;
    for (const int id : allChannelIds()) {
        const ChannelRecord record = makeChannelRecord(id);
        ids.insert(record.id);
        if (record.isTestBuild()) testBuilds.insert(id);
        if (record.edition == Edition::Vietnamese) vietnamese.insert(id);
        if (record.antiAddiction) ownAntiAddiction.insert(id);
        // Channels whose recharge needs an account are left out here, so the counts below add up
        // to 40 and not to 47.
        if (!record.rechargeNeedsAccount) ++ways[record.recharge];
    }
    EXPECT_EQ(ids.size(), 47U);
    EXPECT_THAT(testBuilds, ElementsAre(1, 2, 3));
    EXPECT_THAT(vietnamese, ElementsAre(3, 10004, 10006, 10008, 20006, 20008, 20009, 20011));
    EXPECT_THAT(ownAntiAddiction, ElementsAre(20007));
    using enum RechargeWay;
    EXPECT_EQ(ways,
              (decltype(ways){{SdkPayment, 22}, {PackageList, 3}, {AmountEntry, 7}, {ScratchCard, 6}, {TestTip, 2}}));
    // A number that no channel has is an error, not a default record.
    EXPECT_THROW(makeChannelRecord(20024), SettingsError);
}

TEST_F(Channels, KeepTheirOwnDepartures) {
    EXPECT_EQ(makeChannelRecord(1).battlePath, ":9152/battle_report/query?report_id=");
    EXPECT_EQ(makeChannelRecord(2).versionCode, "10002.3.0.8");
    EXPECT_THAT(makeChannelRecord(3).ftpPath, EndsWith("/ink/VI"));
    EXPECT_THAT(makeChannelRecord(20037).ftpPath, EndsWith("/ink/inkm/xinma_test"));
    EXPECT_EQ(makeChannelRecord(20002).sns.size(), 3U);
    EXPECT_THAT(makeChannelRecord(20010).contactUs, IsEmpty());
    EXPECT_EQ(makeChannelRecord(20010).startScreen, StartScreen::Vesk)
        << "a store's build that signs in with the maker's accounts";
    EXPECT_EQ(makeChannelRecord(20003).contactUs.front(), "客服QQ: 10000001");
    EXPECT_EQ(makeChannelRecord(20006).championHost, "s1.vi.ink.example");

    const ChannelRecord kuaiyong = makeChannelRecord(CHANNEL_KUAIYONG);
    // This record fills sns_temp and leaves sns empty, so the two lists must not be taken for one
    // another.
    EXPECT_TRUE(kuaiyong.sns.empty() && kuaiyong.sns_temp.size() == 2 && kuaiyong.accountSafe_temp &&
                !kuaiyong.gameURL);
    const ChannelRecord otherStore = makeChannelRecord(CHANNEL_DROMEL_WDJ);
    EXPECT_TRUE(otherStore.minRecharge == 5 && !otherStore.orgURL && !otherStore.loginPlatform);
    const ChannelRecord groupOnly = makeChannelRecord(20032);
    EXPECT_TRUE(groupOnly.contactUs.empty() && groupOnly.group_qq);
}

// The scripts' versions compare number by number: the external test builds, far ahead, never take a public update.
TEST_F(Channels, TakeOnlyTheUpdatesNewerThanTheirScripts) {
    EXPECT_EQ(makeChannelRecord(CHANNEL_APPSTORE).versionCode, "1.3.5.5");
    EXPECT_EQ(makeChannelRecord(10008).cp, "BB1003");
    const UpdateManifest manifest = UpdateManifest::parse("1.3.5.9\n1.0.0\n2M\n");
    const struct {
        int id;
        bool takes;
    } builds[]{{CHANNEL_APPSTORE, true}, {1, true}, {2, false}, {3, false}};
    for (const auto& [id, takes] : builds) {
        EXPECT_EQ(manifest.hasScriptNewerThan(makeChannelRecord(id).version), takes) << id;
    }
}

TEST_F(Channels, SellOnlyToRegisteredPlayersOfTheMaker) {
    g_platform = makeChannelRecord(20002);
    recharge();
    // Without a user ID nothing goes to the SDK. The list is not cleared between the calls, so the
    // single entry expected further down also shows that this call added none.
    EXPECT_THAT(sdkRequests(), IsEmpty());
    preferences().setString(pref::USER_ID, "alice");
    recharge();
    EXPECT_THAT(sdkRequests(), ElementsAre("recharge(0, 100)"));

    // The user ID set above still holds, so the tips from here on do not come from a missing one.
    g_platform = makeChannelRecord(2);
    recharge();
    EXPECT_TRUE(tipped("外网测试服不支持充值!"));
    // The Vietnamese test build says its own words, not a text of its edition.
    g_platform = makeChannelRecord(3);
    recharge();
    EXPECT_TRUE(tipped("not open!"));
}

TEST_F(Channels, WarnOnlyLimitedPlayers) {
    for (const int state : {-1, 0, 3}) {
        preferences().setInteger(pref::ANTI_ADDICTION, state);
        antiAddiction(runningScene());
    }
    // Asked once after all three states, so a label left by one of them fails the test.
    EXPECT_FALSE(shows("antiAddiction.label.text"));
    preferences().setInteger(pref::ANTI_ADDICTION, 1);
    antiAddiction(runningScene());
    // The request is sent on the button; the label alone would not put it in the list.
    tap("antiAddiction.label.btn0");
    EXPECT_THAT(sdkRequests(), ElementsAre(testing::StartsWith("antiAddiction")));
}

// The login tells the game server whether the anti-addiction rules apply, and the ticket carries the inverse digit.
TEST_F(Channels, FlagOnlyLimitedPlayersAtLogin) {
    const struct {
        int state;
        std::int8_t fcm;
        char digit;
    } states[]{{0, 0, '1'}, {1, 1, '0'}, {2, 1, '0'}, {3, 0, '1'}};
    for (const auto& [state, fcm, digit] : states) {
        preferences().setInteger(pref::ANTI_ADDICTION, state);
        const Packet_C2S_Login login{
            .loginname = "abcde", .serverid = "s1", .timestamp = 100, .fcm = isLimitedByAntiAddiction()};
        // State 2 is limited just as state 1 is; 0 and 3 are not.
        EXPECT_EQ(login.fcm, fcm) << state;
        // The ticket hashes name, server, time, digit and salt in one run: state 0 gives
        // md5("abcdes11001salt"), state 1 gives md5("abcdes11000salt").
        EXPECT_EQ(loginTicket(login, "salt"), md5(fmt::format("abcdes1100{}salt", digit))) << state;
    }
}

using TypedNames = Channels;

// The alias gives these tests a suite name of their own on the same fixture.
TEST_F(TypedNames, AreRefusedWithATipAndAReplacement) {
    using Check = std::optional<std::string> (*)(std::string_view);
    const Check id = checkLoginIDIsInvalid, password = checkLoginPwdIsInvalid, role = checkRoleNameIsInvalid;
    // A check returns what is to replace the typed text. A login ID keeps its valid beginning
    // ("ab-c" becomes "ab") but one that is too long comes back whole, a password is emptied, and
    // a role name loses each copy of a forbidden word yet keeps a faulty character.
    const struct {
        Check check;
        const char *typed, *tip, *replacement;
    } refused[]{
        {id, "", "user.tip.emptyLoginID", ""},
        {id, "a", "user.tip.invalidLoginID", "a"},
        {id, "ab-c", "user.tip.invalidLoginID", "ab"},
        {id, "abcdefghijklmnopq", "user.tip.invalidLoginID", "abcdefghijklmnopq"},
        {password, "", "user.tip.emptyLoginPwd", ""},
        {password, "abcde", "user.tip.noLenLoginPwd", ""},
        {password, "abc%def", "user.tip.invalidLoginPwd", ""},
        {role, "", "user.tip.emptyUserName", ""},
        {role, "a-b", "user.tip.invalidUserName", "a-b"},
        {role, "外挂侠外挂", "user.tip.invalidUserName", "侠"},
    };
    for (const auto& [check, typed, tip, replacement] : refused) {
        EXPECT_EQ(check(typed), replacement) << typed;
        EXPECT_TRUE(tipped(tip)) << typed;
    }
    // An accepted text gives no value at all. An empty replacement is still a value and would
    // count as true here.
    EXPECT_FALSE(id("a_") || id("me@ink.example") || password("a&b#c(d)") || role("侠%|\\"));
}

TEST(UpdateManifests, OfferOnlyWhatIsNewerAndWellFormed) {
    const struct {
        const char* body;
        bool bundle, script;
    } cases[]{
        {"", false, false},
        {"1.1.7.0\n1.1.7\n", false, false},
        {"1.1.7.1", false, true},
        {"1.1.10\r\n1.1.8\r\n2M\r\n", true, true},
        {"1.0.9.9\n1.1.6.9", false, false},
        {"1.x.9.0\n2.beta", false, false},
        {"99999999999999999999.0\n-2", false, false},
        {"2.0.0.0\n1.0.0\nlarge", false, false},
        {"<html>", false, false},
    };
    for (const auto& [body, bundle, script] : cases) {
        const UpdateManifest manifest = UpdateManifest::parse(body);
        EXPECT_EQ(manifest.hasBundleNewerThan("1.1.7"), bundle) << body;
        EXPECT_EQ(manifest.hasScriptNewerThan({1, 1, 7, 0}), script) << body;
    }
    // Without a size line the size falls back to this value, 3686.4.
    EXPECT_EQ(UpdateManifest::parse("2.0\n1.0\n").updateSize, 3.6 * 1024);
}

}  // namespace
}  // namespace ink::test
