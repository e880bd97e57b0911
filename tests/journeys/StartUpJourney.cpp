/*
 * Drives the app from launch to the start screen against a test web server and checks how it
 * updates itself, refuses bad packages and bundles, and validates its settings. A test sets the
 * channel, device traits or server settings first, launches, then offers a manifest and a package
 * on the paths that the launched app will ask for. The web server can hold or fail a path until it
 * is released, which freezes the app at a stage where its screen and the request counts can be
 * checked.
 */
#include <memory>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "game/channel/ChannelRecord.h"
#include "game/screens/login/UpdateLayer.h"
#include "game/tables/Texts.h"
#include "platform/shell/DesktopBridge.h"
#include "platform/shell/Device.h"
#include "platform/shell/Folders.h"
#include "platform/shell/Settings.h"
#include "sandbox/Updates.h"
#include "sandbox/Zip.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using sandbox::makeZip;

class StartUpJourney : public Journey {
protected:
    /// Call it right after the launch: the check begins a moment later.
    void offer(const std::string& manifest, const std::string& package = makeZip({{"news.txt", "new"}})) {
        // The app's download address begins with the test server's own, so cutting off that many
        // characters leaves the path under which the server routes requests.
        const std::string folder = g_platform.ftpPath.substr(server.web.address().size()) + g_platform.updatePath;
        server.web.route(folder + "version.txt", [manifest](const auto&) { return manifest; });
        server.web.route(folder + "update.zip", [package](const auto&) { return package; });
    }

    void waitForTheStartScreen() { waitFor(picture("UI/ui_7_35_1.png")); }
};

TEST_BOTH_EDITIONS(StartUpJourney, InstallsANewerVersionOnce) {
    launch();
    offer("2.0.0.1\n1.0.0\n1.5M\n");
    server.web.hold("update.zip");
    // The Vietnamese edition asks before it downloads; the other goes ahead without a tap.
    if (edition == Edition::Vietnamese) {
        waitFor(containing("1.5M"));
        screenshot("login/update-question");
        tap("update.label.update");
    }
    // The manifest's third line gives the size: 1.5M is 1.5 * 1024 = 1536.0k. The held package
    // keeps the progress at zero here.
    waitFor("0k/1536.0k");
    EXPECT_FALSE(shows(containing("%"))) << "no share before the first progress";
    advance(1);
    screenshot("login/update");

    server.web.release();
    waitForTheStartScreen();
    EXPECT_EQ(readFile(cachePath() / "news.txt"), "new");
    EXPECT_EQ(g_platform.versionCode, "2.0.0.1");
    // The app checks once before the update and once after its restart, where the installed
    // version equals the offered one, so the package is fetched only once.
    EXPECT_EQ(server.web.count("version.txt"), 2);
    EXPECT_EQ(server.web.count("update.zip"), 1);
}

// Asked to, the sandbox's update service offers a newer script version, its manifest giving its package's true size,
// or a newer app bundle.
TEST_F(StartUpJourney, TheSandboxOffersAnUpdateWhenAsked) {
    // Set before the launch, unlike offer(), because the sandbox's service itself answers the
    // check.
    server.state<sandbox::UpdateOffer>() = {.scriptVersion = "2.0.0.1"};
    server.web.hold("update.zip");
    launch();
    waitFor("0k/1536.0k");
    server.web.release();
    waitForTheStartScreen();
    EXPECT_TRUE(ink_isFileExist(cachePath() / "sandbox-update.txt"));
    EXPECT_EQ(g_platform.versionCode, "2.0.0.1");

    // Assigning a whole new offer also clears the script version, leaving the bundle as the only
    // thing offered.
    server.state<sandbox::UpdateOffer>() = {.bundleVersion = "1.0.1"};
    launch();
    waitFor("update.label.tip");
    EXPECT_TRUE(shows(containing("1.0.1")));
}

TEST_F(StartUpJourney, InstallsNothingOfABrokenPackage) {
    const std::string whole = makeZip({{"news.txt", "new"}});
    // The first package is cut in half; the second is complete, but its last entry climbs out of
    // the folder. Its good entry comes first, so finding no news.txt shows that the package is
    // refused as a whole, not just the bad entry.
    for (const std::string& package :
         {whole.substr(0, whole.size() / 2), makeZip({{"news.txt", "new"}, {"../out", "x"}})}) {
        launch();
        offer("2.0.0.1", package);
        waitForTheStartScreen();
        EXPECT_FALSE(ink_isFileExist(cachePath() / "news.txt") || ink_isFileExist(dataFolder() / "out"));
        EXPECT_EQ(g_platform.versionCode, "1.3.5.5");
    }
    EXPECT_EQ(server.web.count("update.zip"), 2);
}

TEST_F(StartUpJourney, AMissingSecretStopsTheStartRatherThanALogin) {
    server.settings.erase("gameStateKey");
    EXPECT_THROW(launch(), SettingsError);
}

TEST_F(StartUpJourney, TheStartAsksForTheServiceSettingsThatItsChannelUses) {
    constexpr int MAKER = 10003, STORE = 10001, PUBLISHER = 20012, VIETNAMESE = 20006, SDK = 20001;
    // Every key occurs with both answers, such as activationKey, which STORE needs and MAKER does
    // not, so neither a check that is missing nor one made for all channels would pass.
    const struct {
        int channel;
        const char* key;
        bool needed;
    } cases[] = {
        {MAKER, "phoneBindingKey", true},      {MAKER, "feedbackHost", true},
        {MAKER, "publisherHost", false},       {MAKER, "viListHost", false},
        {MAKER, "activationKey", false},       {STORE, "activationKey", true},
        {PUBLISHER, "publisherHost", true},    {PUBLISHER, "publisherSigningKey", true},
        {PUBLISHER, "phoneBindingKey", false}, {VIETNAMESE, "viListHost", true},
        {VIETNAMESE, "publisherHost", false},  {VIETNAMESE, "feedbackHost", false},
        {VIETNAMESE, "topUpScheme", true},     {SDK, "publisherSigningKey", false},
        {MAKER, "topUpScheme", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("channel {} without {}", each.channel, each.key));
        channel = each.channel;
        auto kept = server.settings.extract(each.key);
        // A misspelt key would extract nothing, and the rows that expect no error would then pass
        // without testing anything.
        ASSERT_FALSE(kept.empty());
        if (each.needed) {
            EXPECT_THROW(launch(), SettingsError);
        } else {
            EXPECT_NO_THROW(launch());
        }
        // Back in place for the next round, so that just one setting is missing at a time.
        server.settings.insert(std::move(kept));
    }
}

TEST_F(StartUpJourney, RetriesTheCheckAndComplainsOnce) {
    server.web.fail("version.txt");
    launch();
    advance(7.5);
    EXPECT_EQ(server.web.count("version.txt"), 3);
    EXPECT_EQ(countOf("network.tip.error3"), 1);
    // Releasing ends the failure too. Nothing is tapped, so the app must still be trying by itself
    // after its complaint.
    server.web.release();
    waitForTheStartScreen();
}

TEST_F(StartUpJourney, ANewerBundleLeadsToTheStoreOrQuits) {
    launch();
    // Both versions are newer, and the bundle takes precedence: the script package is never
    // requested.
    offer("2.0.0.1\n1.0.1");
    tap("update.label.update");
    EXPECT_THAT(openedUrls, testing::ElementsAre(*g_platform.appURL));
    EXPECT_TRUE(shows(containing("1.0.1")));
    EXPECT_EQ(server.web.count("update.zip"), 0);

    channel = 20001;
    launch();
    offer("2.0.0.1\n1.0.1");
    tap("update.label.update");
    EXPECT_TRUE(hasExited());
}

// An app that cannot restart itself after an update asks the player to, in the words of its text table or, where the
// table lacks them, in its own; the notice's one button quits.
TEST_F(StartUpJourney, AnAppThatCannotRestartAsksThePlayerToAndQuits) {
    struct StuckBridge : DesktopBridge {
        void restartGame() override { throw std::runtime_error("the app cannot restart itself"); }
    };
    for (const bool tableHasTheNotice : {true, false}) {
        SCOPED_TRACE(tableHasTheNotice ? "with the notice" : "without it");
        launch();
        // Installed after the launch but before the offer, so it is in place when the update wants
        // its restart.
        InkChannel_Help::install(std::make_unique<StuckBridge>());
        expectError("the app cannot restart itself");
        if (!tableHasTheNotice) {
            // The package's table, one entry a line, but for the notice.
            std::istringstream lines(readFile(appPackageFolder() / "Language/language_zh-Hans.json").value());
            std::string table;
            for (std::string line; std::getline(lines, line);) {
                // The quotes are part of the search, so a longer key that merely contains this one
                // stays in the table.
                if (line.find("\"update.tip.finished\"") == std::string::npos) table += line + "\n";
            }
            writeFile(cachePath() / "Language/language_zh-Hans.json", table);
            // Loads from the cache folder alone; with the package's folder in the list, its full
            // table could supply the notice again.
            loadTexts(Edition::Chinese, {cachePath()});
            ASSERT_EQ(findText("update.tip.finished"), nullptr);
        }
        // The first round installed its version.
        offer(tableHasTheNotice ? "2.0.0.1" : "2.0.0.2");
        waitFor(tableHasTheNotice ? text(commonText("update.tip.finished")) : text("Please restart game!"));
        if (!tableHasTheNotice) screenshot("login/restart-by-hand");
        tap("common.label.ok");
        EXPECT_TRUE(hasExited());
    }
}

TEST_F(StartUpJourney, OneChannelAsksBeforeUsingTheMobileNetwork) {
    channel = 20017;
    deviceTraits().wifi = false;
    launch();
    offer("2.0.0.1");
    // Refusing leads to a second question, and agreeing to go on leads back to the first; only a
    // yes to that one starts the download.
    tap("common.label.no");
    EXPECT_TRUE(shows("game.tip.continue"));
    tap("common.label.yes");
    EXPECT_TRUE(shows("network.tip.isNotWIFI"));
    EXPECT_EQ(server.web.count("update.zip"), 0);
    tap("common.label.yes");
    EXPECT_EQ(server.web.count("update.zip"), 1);
}

}  // namespace
}  // namespace ink::test
