/*
 * Checks the shell's services against real files in a temporary folder: settings, preferences, the
 * stored credential, the login bridge, links, identifiers and background loading. The fixture
 * starts a Shell on that folder, and a second start() within a test stands for a new run of the
 * program over the same data. Answers from the bridge and the loader are held back until
 * shell->poll(), so the tests poll before they look for a result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "platform/base/Files.h"
#include "platform/shell/Credentials.h"
#include "platform/shell/DesktopBridge.h"
#include "platform/shell/Device.h"
#include "platform/shell/Folders.h"
#include "platform/shell/InkThread.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"
#include "platform/shell/Shell.h"

namespace ink::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view SOUND_SETTINGS =
    R"({"channel": 1, "loginSalt": "s", "requestSigningKey": "key", "socialSigningKey": "k"})";

// The order of the members matters: data is built from folder, and shell is declared after both,
// so it is destroyed before the folder it works in.
class ShellTest : public testing::Test {
protected:
    ShellTest() { start(); }

    // The old shell goes first, so two never work on the same data. If Settings::load throws,
    // emplace is not reached and shell stays empty.
    void start(std::string_view settingsText = SOUND_SETTINGS) {
        shell.reset();
        writeFile(folder.path() / "settings.json", settingsText);
        shell.emplace(Settings::load(folder.path() / "settings.json"), data);
    }

    TemporaryFolder folder;
    Path data = folder.path() / "data";
    std::optional<Shell> shell;
    Owner screen;
};

TEST_F(ShellTest, FaultySettingsGiveOneLineThatNamesTheKeyAndNoSecret) {
    // 4294967297 is 2^32 + 1, which would pass as channel 1 if it were cut to 32 bits. The text
    // before the last one ends inside a string, so the complaint about it must not quote the
    // input.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"channel": 1})", R"("loginSalt" is missing)"},
        {R"({"channel": 1, "loginSalt": ""})", R"("loginSalt" is empty)"},
        {R"({"channel": "hunter2"})", R"("channel" must be a whole number)"},
        {R"({"channel": 4294967297})", R"("channel" is no channel id)"},
        {R"({"loginSalt": ["hunter2"]})", R"("loginSalt" is no text)"},
        {R"({"loginSalt": "hunter2)", "not valid JSON"},
        {"[]", "not a JSON object"},
    };
    for (const auto& [text, complaint] : cases) {
        const auto isClear = testing::AllOf(HasSubstr(complaint), Not(HasSubstr("hunter2")), Not(HasSubstr("\n")));
        EXPECT_THAT([&] { start(text); }, testing::ThrowsMessage<SettingsError>(isClear));
    }
    EXPECT_THAT([&] { Settings::load(data / "absent.json"); },
                testing::ThrowsMessage<SettingsError>(HasSubstr("absent.json")));
}

TEST_F(ShellTest, PreferencesOutlastTheRunAndReadAcrossKinds) {
    // This is 2^53 + 1, the first whole number that a double cannot hold: kept as a double it
    // would come back as 9007199254740992.
    constexpr std::int64_t BEYOND_A_DOUBLE = 9'007'199'254'740'993;
    preferences().setInteger("role", BEYOND_A_DOUBLE);
    preferences().setString("port", "8000");
    // The last byte opens a UTF-8 sequence that never ends. The text must still be saved, with the
    // characters before that byte intact.
    preferences().setString("name", "剑客\xE5");
    preferences().setFloat("volume", 0.25);
    // JSON has no way to write NaN, so this call must leave the 0.25 set before it in place.
    preferences().setFloat("volume", std::nan(""));
    preferences().setBool("flag", true);
    start();

    EXPECT_EQ(preferences().getInteger("role"), BEYOND_A_DOUBLE);
    EXPECT_EQ(preferences().getString("role"), "9007199254740993");
    EXPECT_EQ(preferences().getInteger("port"), 8000);
    EXPECT_EQ(preferences().getInteger("name", -1), -1);
    EXPECT_TRUE(preferences().getString("name").starts_with("剑客"));
    EXPECT_EQ(preferences().getFloat("volume", 1), 0.25);
    EXPECT_EQ(preferences().getFloat("absent", 1), 1);
    EXPECT_TRUE(preferences().getBool("flag"));

    // The purge has to reach the file as well as the memory, or the next start() would read the
    // old values back.
    preferences().purge();
    start();
    EXPECT_EQ(preferences().getInteger("role"), 0);
}

TEST_F(ShellTest, EveryDamagedPreferencesFileIsKeptAside) {
    // The second round damages the file that the first round saved anew, so two damaged files need
    // two names and neither may replace the other.
    for (const char* damage : {"{\"first\": ", "second"}) {
        shell.reset();
        writeFile(data / "preferences.json", damage);
        start();
        preferences().setInteger("fresh", 1);
    }
    start();
    EXPECT_EQ(preferences().getInteger("fresh"), 1);
    EXPECT_EQ(readFile(data / "preferences.json.damaged"), "{\"first\": ");
    EXPECT_EQ(readFile(data / "preferences.json.damaged2"), "second");
}

TEST_F(ShellTest, TheCredentialIsReadableOnlyUntouchedAndWithItsKey) {
    storeCredential("hunter2");
    start();
    EXPECT_EQ(readCredential(), "hunter2");
    EXPECT_THAT(readFile(data / "preferences.json").value(), Not(testing::ContainsRegex("hunter2|68756e74657232")));
    EXPECT_EQ(fs::status(data / "credential.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    const std::string sealed = preferences().getString(pref::USER_PWD);
    // The last character is swapped for one that surely differs, so exactly one character of the
    // sealed text is wrong.
    const std::string forged = sealed.substr(0, sealed.size() - 1) + (sealed.back() == '0' ? '1' : '0');
    for (const std::string& broken : {forged, sealed.substr(0, 21), std::string("hunter2")}) {
        preferences().setString(pref::USER_PWD, broken);
        EXPECT_EQ(readCredential(), "") << broken;
    }
    // The intact sealed text goes back first, so that the removed key is the only reason why
    // reading fails.
    preferences().setString(pref::USER_PWD, sealed);
    fs::remove(data / "credential.key");
    EXPECT_EQ(readCredential(), "");

    storeCredential("");
    EXPECT_EQ(preferences().getString(pref::USER_PWD), "");
}

TEST_F(ShellTest, TheBridgeAnswersALoginLaterAsTheSettingsScriptIt) {
    InkChannel_Help& bridge = InkChannel_Help::sharedInstance();
    std::vector<std::string> events;
    // The same owner and event are registered twice; the second function takes the place of the
    // first, so "replaced" is never heard.
    bridge.insertFuncForKey(screen, BridgeEvent::NotLogin, [&] { events.emplace_back("replaced"); });
    bridge.insertFuncForKey(screen, BridgeEvent::NotLogin, [&] { events.emplace_back("cancelled"); });
    bridge.insertFuncForKey(screen, BridgeEvent::LoginSuccessed,
                            [&] { events.push_back(preferences().getString(pref::LOGIN_ID)); });
    // The outcome is fixed when login() is called, not when it is delivered: this call comes
    // before the account is set and still ends as "cancelled" after it.
    bridge.login();
    settings().set("bridge.account", "li");
    bridge.login();
    EXPECT_TRUE(events.empty());
    shell->poll();
    EXPECT_THAT(events, ElementsAre("cancelled", "li"));
    EXPECT_TRUE(bridge.isLogined());

    bridge.login();
    // The answer is already waiting when its owner expires, and poll() must then drop it.
    screen.expire();
    shell->poll();
    EXPECT_EQ(events.size(), 2U);
}

TEST_F(ShellTest, TheBridgeSignsButNeverReportsAPaymentOrAShareAsDone) {
    auto& bridge = dynamic_cast<DesktopBridge&>(InkChannel_Help::sharedInstance());
    std::optional<SnsResult> shared;
    bridge.insertFuncForKey(screen, SnsEvent::SNS_SHARE_RESULT, [&](const SnsResult& result) { shared = result; });
    bridge.recharge(1, 30, {{"VIP", "2"}});
    bridge.shareSNS("won", "", "", SnsNetwork::SNS_TENCENT);
    shell->poll();

    EXPECT_EQ(bridge.requests().front(), "recharge(1, 30, VIP=2)");
    // value() throws if no result came at all, so silence does not pass for a refused share.
    EXPECT_FALSE(shared.value().success);
    EXPECT_EQ(bridge.basicAuth("Aladdin:open sesame"), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    EXPECT_NE(bridge.appAuth("GET", "/a?b=1"), bridge.appAuth("GET", "/a?b=2"));
}

TEST_F(ShellTest, OpensOnlyWebPages) {
    std::vector<std::string> opened;
    setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url :
         {"https://a.example/?x=$(id)", "file:///etc/passwd", "--help", "http://a b", "http://", ""}) {
        const bool handed = ink_openURL(url);
        // The scheme alone decides here because the only https address in the list is a good one.
        // A broken https address or a sound http one would need its own expectation.
        EXPECT_EQ(handed, std::string_view(url).starts_with("https:")) << url;
    }
    // The opener writes to a local vector, so it is taken out before that vector goes.
    setUrlOpener({});
    EXPECT_THAT(opened, ElementsAre("https://a.example/?x=$(id)"));
}

TEST_F(ShellTest, FileHelpersTakeNamesLiterally) {
    writeFile(cachePath() / "UI/kept.png", "");
    // Read as a pattern the star would match the other folder too, and in a command line the
    // semicolon would end the command.
    writeFile(cachePath() / "* ; x/deep/file", "");
    EXPECT_TRUE(ink_remove_dir(cachePath() / "* ; x"));

    EXPECT_FALSE(ink_isFileExist(cachePath() / "* ; x"));
    EXPECT_TRUE(ink_isFileExist(cachePath() / "UI/kept.png"));
}

TEST_F(ShellTest, IdentifiersAreFreshOrLastingAsPromised) {
    EXPECT_THAT(ink_makeUUID(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(ink_makeUUID(), ink_makeUUID());
    const std::string address = ink_mac_addr();
    start();
    EXPECT_EQ(ink_mac_addr(), address);
}

TEST_F(ShellTest, BackgroundLoadsReportOnTheGamesThread) {
    writeFile(data / "sound.xml", "<rules/>");
    writeFile(data / "broken.xml", "<rules");
    InkThread loader;
    std::vector<InkThread::Document> loaded;
    loader.parseXMLListInThread({data / "sound.xml", data / "broken.xml"}, [&](const auto& all) { loaded = all; });
    // join() only waits for the work to end. The callback has still not run, which the next line
    // checks.
    loader.join();
    EXPECT_TRUE(loaded.empty());

    shell->poll();
    // A file that cannot be parsed keeps its place in the list as a null entry, so results match
    // the order of the paths.
    ASSERT_THAT(loaded, ElementsAre(testing::NotNull(), testing::IsNull()));
    EXPECT_TRUE(loaded[0]->child("rules"));
}

}  // namespace
}  // namespace ink::test
