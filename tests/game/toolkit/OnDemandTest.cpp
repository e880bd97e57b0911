/*
 * Asks for pictures, animations, sounds and music that are not on disk yet, and checks what shows
 * meanwhile, what shows in the end and how often the host was asked. The host is server.web: hold,
 * fail and route set how it answers a path, release lets it answer again, and count tells how many
 * requests it had. An answer has to be set before the node or call that asks for it. A second
 * start() inside a test keeps the cache folder, so it shows what a later launch finds there.
 */
#include <filesystem>
#include <optional>

#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/XmlListConfig.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Label.h"
#include "platform/engine/PictureFile.h"
#include "platform/shell/Folders.h"
#include "tests/game/toolkit/ToolkitTest.h"
#include "tests/support/DiskRoom.h"

namespace ink::test {
namespace {

const std::string PANEL = "UI/ui_13_191.png";
const std::string LINE = "UI/ui_13_25.png";
// An animation is named without an ending and needs two files, RING + ".plist" and RING +
// ".pvr.ccz", each fetched and counted for itself.
const std::string RING = "Effect/1320045";
/// By then a request that failed has been made again as often as it is.
constexpr double RETRIES_END = 13;

TEST_F(Toolkit, PlaceholdersFillFromOneRequestAndARestartNeedsNone) {
    start();
    auto& first = runningScene().add<DynamicSprite>(PANEL, Size{10, 10});
    auto& second = runningScene().add<DynamicSprite>(PANEL);
    runningScene().add<DynamicSprite>(PANEL).removeFromParent();
    auto& ring = runningScene().add<DynamicActionSprite>(RING);
    EXPECT_EQ(first.size(), Size(10, 10));
    EXPECT_FALSE(ring.hasPicture());

    settle();
    EXPECT_EQ(first.size(), Size(382, 261.5));
    EXPECT_TRUE(second.hasPicture());
    EXPECT_TRUE(ring.hasPicture());

    // The files are in the cache by now, so new nodes have their pictures before settle() runs,
    // and the counts below stay at 1 over both launches.
    start();
    EXPECT_TRUE(runningScene().add<DynamicSprite>(PANEL).hasPicture());
    EXPECT_TRUE(runningScene().add<DynamicActionSprite>(RING).hasPicture());
    settle();
    for (const std::string& file : {PANEL, RING + ".plist", RING + ".pvr.ccz"})
        EXPECT_EQ(server.web.count(file), 1) << file;
}

TEST_F(Toolkit, AHangingRequestIsMadeAgainOnceAfterAReset) {
    start();
    server.web.hold(PANEL);
    int arrivals = 0;
    const auto ask = [&] {
        // A bool adds 0 or 1, so arrivals counts the callbacks told of success and leaves out
        // failures.
        Download::downloadFile(PANEL, runningScene(), [&](bool stored) { arrivals += stored; });
        settle();
    };
    ask();
    // The reset drops what is known of the hanging request, so the second ask sends a new one. The
    // third finds that one under way and joins it: two requests in all, yet three callbacks, the
    // one from before the reset among them.
    resetAllResource();
    ask();
    ask();
    server.web.release();
    waitUntil([&] { return arrivals > 0; });
    settle();
    EXPECT_EQ(server.web.count(PANEL), 2);
    EXPECT_EQ(arrivals, 3);
}

TEST_F(Toolkit, ALateDownloadDoesNotCoverANewerPicture) {
    start();
    server.web.hold(PANEL);
    auto& sprite = runningScene().add<DynamicSprite>(PANEL);
    // The sprite wants LINE from here on while PANEL's request is still held. When PANEL arrives
    // last it must be ignored, so the size stays 197 by 1.
    sprite.show(LINE);
    settle();
    server.web.release();
    settle();
    EXPECT_EQ(sprite.size(), Size(197, 1));
}

TEST_F(Toolkit, APackageCopyThatStandsInGivesWayToTheHostsOnce) {
    const std::string BACKDROP = "UI/478.jpg";
    start();
    // Without StandsIn the package's copy is final and asks the host for nothing, so the single
    // request counted below is the other sprite's.
    auto& packaged = runningScene().add<DynamicSprite>(BACKDROP);
    auto& full = runningScene().add<DynamicSprite>(BACKDROP, Size{2, 2}, PackageCopy::StandsIn);
    EXPECT_EQ(full.frame().texture, packaged.frame().texture) << "the package's copy shows at once";

    settle();
    EXPECT_EQ(server.web.count(BACKDROP), 1);
    EXPECT_TRUE(ink_isFileExist(cachePath() / BACKDROP));
    EXPECT_NE(full.frame().texture, packaged.frame().texture);
    // Two textures also differ when one of them is null, so the check before this one needs it to
    // be there.
    ASSERT_TRUE(full.frame().texture);

    // From the cache on, nothing is fetched again.
    start();
    EXPECT_TRUE(runningScene().add<DynamicSprite>(BACKDROP, Size{2, 2}, PackageCopy::StandsIn).hasPicture());
    settle();
    EXPECT_EQ(server.web.count(BACKDROP), 1);

    // A cached copy that does not load is as good as none: the package's stands in again until the host's is back.
    writeFile(cachePath() / BACKDROP, "broken");
    start();
    auto& again = runningScene().add<DynamicSprite>(BACKDROP, Size{2, 2}, PackageCopy::StandsIn);
    EXPECT_TRUE(again.hasPicture());
    settle();
    EXPECT_EQ(server.web.count(BACKDROP), 2);
    // A missing file reads as "broken" too, so this fails both when the bad copy was left and when
    // it went without a new one.
    EXPECT_NE(readFile(cachePath() / BACKDROP).value_or("broken"), "broken");
}

TEST_F(Toolkit, BrokenCachedFilesOfEveryKindAreFetchedAgain) {
    start();
    for (const std::string& file : {PANEL, RING + ".plist", RING + ".pvr.ccz", std::string("Sound/skill1.mp3")})
        writeFile(cachePath() / file, "broken");
    allowMissing("skill1");
    // SDL's dummy driver needs no sound device; it has to be chosen before open(), which starts
    // the audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().open());
    int heard = 0;
    audio().effectPlayed.connect(runningScene(), [&](const std::string&) { ++heard; });

    auto& picture = runningScene().add<DynamicSprite>(PANEL);
    auto& ring = runningScene().add<DynamicActionSprite>(RING);
    // The first call finds a cached file that cannot be played, so it makes no sound and has it
    // fetched; the second plays the new one. Hence one effect heard from two calls.
    playEffectSound("skill1");
    settle();
    playEffectSound("skill1");

    EXPECT_TRUE(picture.hasPicture());
    EXPECT_TRUE(ring.hasPicture());
    EXPECT_EQ(server.web.count("skill1"), 1);
    EXPECT_EQ(heard, 1);
}

TEST_F(Toolkit, APictureThatArrivesCutIsNotKept) {
    start();
    for (const std::string& file : {PANEL, std::string("UI/478.jpg"), RING + ".pvr.ccz", RING + ".plist"}) {
        SCOPED_TRACE(file);
        allowMissing(file);
        Download::downloadFile(file);
        settle();
        const std::string whole = readFile(cachePath() / file).value_or("");
        // More than 80 bytes keep both cuts below real ones: a file of 100 bytes is cut to 40 and
        // to 50.
        ASSERT_GT(whole.size(), 80);
        ASSERT_TRUE(Download::discard(file));
        for (const std::size_t kept : {std::size_t{40}, whole.size() / 2}) {
            server.web.route("/ink/inkm/" + file, [cut = whole.substr(0, kept)](const auto&) { return cut; });
            std::optional<bool> stored;
            // Requests add up over the rounds, 1 for the whole file and 3 for each earlier cut, so
            // only the difference is compared.
            const int asked = server.web.count(file);
            Download::downloadFile(file, runningScene(), [&](bool done) { stored = done; });
            settle();
            EXPECT_EQ(stored, std::nullopt) << "asked again later";
            advance(RETRIES_END);
            EXPECT_EQ(stored, false) << kept << " bytes";
            EXPECT_EQ(server.web.count(file) - asked, 3) << kept << " bytes";
            EXPECT_FALSE(std::filesystem::exists(cachePath() / file)) << kept << " bytes";
        }
    }
}

TEST_F(Toolkit, AFailedRequestIsMadeAgainTwiceAtMostAndARefusedOneNever) {
    start();
    const std::string ABSENT = "UI/absent.png";
    allowMissing(LINE);
    allowMissing(ABSENT);
    server.web.fail(PANEL);
    auto& panel = runningScene().add<DynamicSprite>(PANEL);
    settle();
    EXPECT_FALSE(panel.hasPicture());
    server.web.release();
    advance(2);
    EXPECT_TRUE(panel.hasPicture());
    EXPECT_EQ(server.web.count(PANEL), 2);

    server.web.fail(LINE);
    server.web.fail(ABSENT, 404);
    auto& line = runningScene().add<DynamicSprite>(LINE);
    runningScene().add<DynamicSprite>(ABSENT);
    // Far beyond RETRIES_END, so 3 and 1 are final counts and not those of a moment between
    // repeats.
    advance(60);
    EXPECT_FALSE(line.hasPicture());
    EXPECT_EQ(server.web.count(LINE), 3);
    EXPECT_EQ(server.web.count(ABSENT), 1);
}

TEST_F(Toolkit, APictureThatTheDiskCannotKeepIsShownFromMemoryAndNotFetchedAgain) {
    start();
    const Path log = dataFolder() / "inkblade.log";
    {
        // The limit is the log's size now plus 1024 bytes, so that the log can still take its
        // message while the panel's file finds no room. It holds for this block only; the log is
        // read after it.
        const DiskRoom room(std::filesystem::file_size(log) + 1024);
        auto& panel = runningScene().add<DynamicSprite>(PANEL);
        auto& ring = runningScene().add<DynamicActionSprite>(RING);
        settle();
        EXPECT_TRUE(panel.hasPicture());
        EXPECT_TRUE(ring.hasPicture());
        EXPECT_TRUE(runningScene().add<DynamicSprite>(PANEL).hasPicture());
        auto& again = runningScene().add<DynamicActionSprite>(RING);
        settle();
        EXPECT_TRUE(again.hasPicture());
    }
    EXPECT_FALSE(std::filesystem::exists(cachePath() / PANEL));
    for (const std::string& file : {PANEL, RING + ".plist", RING + ".pvr.ccz"})
        EXPECT_EQ(server.web.count(file), 1) << file;
    const std::string said = readFile(log).value();
    EXPECT_THAT(said, testing::HasSubstr("held in memory"));
    // The first and the last place being the same means one occurrence. Without any, both would be
    // npos and equal too, so the check before this one is needed.
    EXPECT_EQ(said.find("held in memory"), said.rfind("held in memory")) << "told once";
}

TEST_F(Toolkit, ALinkInsideTheCacheLeadsNoDownloadOut) {
    start();
    allowMissing(PANEL);
    const TemporaryFolder outside;
    std::filesystem::remove_all(cachePath() / "UI");
    // PANEL's path begins with UI, so a download that followed the link would put the file into
    // the outside folder.
    std::filesystem::create_directory_symlink(outside.path(), cachePath() / "UI");
    std::optional<bool> stored;
    Download::downloadFile(PANEL, runningScene(), [&](bool done) { stored = done; });
    settle();
    EXPECT_EQ(stored, false);
    EXPECT_TRUE(std::filesystem::is_empty(outside.path()));
}

TEST_F(Toolkit, OnlyTheMissingHalfOfAnAnimationIsFetchedAndEachNodeKeepsItsOptions) {
    start();
    Download::downloadFile(RING + ".plist");
    settle();
    int ended = 0;
    const Handle<Node> once = playEffectOnce(runningScene(), RING, 0.05, [&] { ++ended; });
    auto& looping = runningScene().add<DynamicActionSprite>(RING);
    advance(2);

    EXPECT_EQ(server.web.count(RING + ".plist"), 1);
    EXPECT_EQ(ended, 1);
    // The handle empties when the effect's node goes at its end. The looping node, made from the
    // same files, runs on, so playing once belongs to the node and not to the shared animation.
    EXPECT_FALSE(once);
    EXPECT_TRUE(looping.hasActions());
}

// While its files are fetched, an effect that plays once waits for them or takes no time, as its caller asks; either
// way its end comes once, and its files are there for the next time.
TEST_F(Toolkit, AnEffectWhoseFilesAreNotHereIsAwaitedOrTakesNoTime) {
    start();
    struct Case {
        std::string effect;
        WhenAbsent absent;
        int endedWhileFetched;
    };
    // Each case needs an effect of its own, because the first round leaves RING in the cache.
    for (const Case& at : {Case{RING, WhenAbsent::Awaited, 0}, Case{"Effect/1320066", WhenAbsent::Skipped, 1}}) {
        SCOPED_TRACE(at.effect);
        server.web.hold(at.effect);
        int ended = 0;
        const auto end = [&] { ++ended; };
        const Handle<Node> effect = playEffectOnce(runningScene(), at.effect, 0.05, end, at.absent);
        // Even a skipped effect does not call end inside playEffectOnce, so the caller has the
        // handle before the end comes.
        EXPECT_EQ(ended, 0) << "not before the next step";
        advance(0.5);
        EXPECT_EQ(ended, at.endedWhileFetched);
        EXPECT_EQ(static_cast<bool>(effect), at.endedWhileFetched == 0);

        server.web.release();
        settle();
        advance(2);
        // A skipped effect has called end before; the arrival of its files must not play it late
        // and make this 2.
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(effect);
        EXPECT_THAT(Download::missingAmong({at.effect + ".plist", at.effect + ".pvr.ccz"}), testing::IsEmpty());
    }
}

// A nine-slice picture keeps its size and calls back only when it has had to be fetched, and not after a failure.
TEST_F(Toolkit, ANineSliceCallsBackAfterADownloadAlone) {
    start();
    allowMissing("ui_13_25");
    server.web.fail(LINE);
    int fetched = 0, failed = 0, cached = 0;
    const auto& first = runningScene().add<DynamicScale9Sprite>(PANEL, Size{60, 40}, [&] { ++fetched; });
    runningScene().add<DynamicScale9Sprite>(LINE, Size{60, 2}, [&] { ++failed; });
    EXPECT_EQ(first.picturePath(), PANEL);
    EXPECT_TRUE(first.hasPicture()) << "the clear picture holds the place";
    advance(RETRIES_END);
    settle();
    EXPECT_EQ(fetched, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(first.size(), Size(60, 40));

    runningScene().add<DynamicScale9Sprite>(PANEL, Size{60, 40}, [&] { ++cached; });
    settle();
    EXPECT_EQ(cached, 0);
    EXPECT_EQ(server.web.count(PANEL), 1);
}

// A panel keeps what lies on it back while its picture is fetched, and gives it up when the picture has come or is
// known to be missing; a picture already here, or a new one that an old one stands in for, holds nothing back.
TEST_F(Toolkit, WhatLiesOnAFetchedPanelWaitsForIt) {
    start();
    allowMissing("ui_13_25");
    server.web.hold(PANEL);
    server.web.fail(LINE);
    auto& panel = runningScene().add<DynamicScale9Sprite>(PANEL, Size{60, 40});
    panel.add<Label>("x", 10);
    auto& missing = runningScene().add<DynamicSprite>(LINE);
    auto& box = runningScene().add<Node>(Size{60, 40});
    addBacking(box, PANEL);
    // LINE's first request has failed by now, but repeats are still due, so its sprite waits just
    // like the one whose request is held.
    settle();
    EXPECT_TRUE(panel.keepsChildrenBack());
    EXPECT_TRUE(missing.keepsChildrenBack());
    EXPECT_TRUE(box.keepsChildrenBack()) << "a box waits for its backing";
    server.web.release();
    advance(RETRIES_END);
    settle();
    // Pictures decode on the loader thread, and what lies on them waits for that too.
    awaitPictures();
    EXPECT_FALSE(panel.keepsChildrenBack());
    EXPECT_FALSE(missing.keepsChildrenBack());
    EXPECT_FALSE(box.keepsChildrenBack());

    server.web.hold(LINE);
    auto& shown = runningScene().add<DynamicSprite>(PANEL);
    shown.show(LINE);
    auto& cached = runningScene().add<DynamicScale9Sprite>(PANEL, Size{60, 40});
    awaitPictures();
    EXPECT_FALSE(cached.keepsChildrenBack());
    EXPECT_FALSE(shown.keepsChildrenBack());
    server.web.release();
    advance(RETRIES_END);
}

// Music that is not here yet is fetched and plays from the next call on; any call first stops what plays.
TEST_F(Toolkit, MusicStopsAtEachCallAndPlaysOnceItIsHere) {
    const std::string FIGHT = "Sound/fight.mp3";
    const std::string CITY = "Sound/city.mp3";
    start();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().open());
    playBackgroundMusic(FIGHT);
    EXPECT_EQ(audio().music(), "");
    settle();
    EXPECT_EQ(server.web.count(FIGHT), 1);

    playBackgroundMusic(FIGHT);
    EXPECT_EQ(audio().music(), FIGHT);
    server.web.hold(CITY);
    playBackgroundMusic(CITY);
    EXPECT_EQ(audio().music(), "") << "the old music stops while the new is fetched";
    server.web.release();
    settle();
    playBackgroundMusic(CITY);
    EXPECT_EQ(audio().music(), CITY);
    playBackgroundMusic("");
    EXPECT_EQ(audio().music(), "");
    settle();
    EXPECT_EQ(server.web.count(FIGHT), 1);
    EXPECT_EQ(server.web.count(CITY), 1);
}

// A range of an animation's frames keeps within them: its end stops at the last frame, and its start at the first.
TEST(FrameRange, KeepsWithinTheFrames) {
    std::vector<SpriteFrame> five(5);
    // Frame n gets width n + 1, so the widths name the frames: 3 to 100 gives 4 and 5, the last
    // two.
    for (int index = 0; index < 5; ++index) five[index].size = {index + 1.0, 1};
    // Both ends count, so 2 to 2 is one frame. An end of -1 stands for the last frame, but -2 does
    // not and gives none. A start past the list falls back to the last frame, as 9 to -1 shows,
    // while a start after its own end gives nothing, as 3 to 1 shows.
    const struct {
        int first, last;
        std::vector<double> widths;
    } cases[] = {{0, -1, {1, 2, 3, 4, 5}},
                 {3, 100, {4, 5}},
                 {-2, 1, {1, 2}},
                 {9, -1, {5}},
                 {2, 2, {3}},
                 {3, 1, {}},
                 {0, -2, {}}};
    for (const auto& [first, last, widths] : cases) {
        std::vector<double> played;
        for (const SpriteFrame& frame : framesFromIndexToIndex(five, first, last)) played.push_back(frame.size.width);
        EXPECT_EQ(played, widths) << first << " to " << last;
    }
    // With no frames there is no last one to fall back on, so the result has to be empty.
    EXPECT_THAT(framesFromIndexToIndex({}, 0, -1), testing::IsEmpty());
}

// While a background is fetched, a small one stands in only if an earlier visit left it in the cache, and then it
// comes before the package's copy of the background.
TEST_F(Toolkit, ABackgroundsSmallStandInComesFromTheCacheAlone) {
    const std::string SMALL = "UI/478.jpg";
    const std::string BACKDROP = "Map/1230003.jpg";
    const std::string PACKAGED = "Map/1210030.jpg";
    start();
    server.web.hold(BACKDROP);
    server.web.hold(PACKAGED);
    const auto& packageOnly = initBackgroungLayer(runningScene(), BACKDROP, SMALL);
    EXPECT_FALSE(packageOnly.hasPicture()) << "the package's copy of the small one does not count";

    Download::downloadFile(SMALL);
    waitUntil([&] { return isInCache(SMALL); });
    const auto& cached = initBackgroungLayer(runningScene(), BACKDROP, SMALL);
    EXPECT_TRUE(cached.hasPicture());
    EXPECT_EQ(cached.size(), SCREEN);
    const auto& overPackage = initBackgroungLayer(runningScene(), PACKAGED, SMALL);
    EXPECT_EQ(overPackage.frame().texture, cached.frame().texture) << "the small one, not the package's copy";
    EXPECT_EQ(overPackage.size(), SCREEN);

    server.web.release();
    settle();
    for (const DynamicSprite* background : {&packageOnly, &cached}) {
        EXPECT_EQ(background->picturePath(), BACKDROP);
        EXPECT_TRUE(background->hasPicture());
        EXPECT_EQ(background->size(), SCREEN);
    }
    EXPECT_NE(overPackage.frame().texture, cached.frame().texture) << "the host's copy replaces the small one";
    EXPECT_EQ(overPackage.size(), SCREEN);
    // Two layers asked for BACKDROP while it was held, and they shared one request.
    EXPECT_EQ(server.web.count(BACKDROP), 1);
    EXPECT_EQ(server.web.count(PACKAGED), 1);
}

TEST_F(Toolkit, EachListEndsByItselfAndNothingIsStoredOutsideTheCacheOrFromAFailure) {
    start();
    allowMissing("ui_13_25");
    allowMissing("escape");
    server.web.fail(LINE);
    server.web.hold(PANEL);
    std::vector<std::string> ended;
    // PANEL is held, so this list cannot end yet, although its other file has failed. A list ends
    // when each of its files has come or been given up, and its callback is not told which.
    Download::downloadFilesList({PANEL, LINE}, runningScene(), [&] { ended.emplace_back("held"); });
    // The second path leads out of the cache folder and is turned down without a request, as the
    // count of 0 shows.
    Download::downloadFilesList({LINE, "../escape.png"}, runningScene(), [&] { ended.emplace_back("failed"); });
    advance(RETRIES_END);
    EXPECT_THAT(ended, testing::ElementsAre("failed"));

    server.web.release();
    settle();
    EXPECT_THAT(ended, testing::ElementsAre("failed", "held"));
    EXPECT_THAT(Download::missingAmong({PANEL, LINE}), testing::ElementsAre(LINE));
    EXPECT_EQ(server.web.count("escape"), 0);
}

TEST_F(Toolkit, TheLoadingBoxCoversMissingFilesOnly) {
    start();
    int opened = 0;
    LoadingNode::show("earlier");
    withResources({PANEL, LINE}, [&] { ++opened; });
    EXPECT_EQ(countOf(a<LoadingNode>()), 1);
    advance(0.2);
    screenshot("toolkit/loading");
    waitUntilGone(a<LoadingNode>());
    EXPECT_EQ(opened, 1);

    // With both files here the callback runs inside the call: opened is 2 without a step of the
    // clock.
    withResources({PANEL, LINE}, [&] { ++opened; });
    EXPECT_EQ(opened, 2);
}

// Some screens trust only the cache: a copy in the app package still sends them to the host.
TEST_F(Toolkit, AScreenThatTrustsOnlyTheCacheFetchesWhatThePackageHolds) {
    const std::string PACKAGED = "UI/478.jpg";
    start();
    // missingAmong takes the package's copy as present; missingFromCache does not, and it also
    // lists a path that leads outside, in the order given.
    EXPECT_THAT(Download::missingAmong({PACKAGED, PANEL}), testing::ElementsAre(PANEL));
    EXPECT_THAT(Download::missingFromCache({PACKAGED, PANEL, "../escape.png"}),
                testing::ElementsAre(PACKAGED, PANEL, "../escape.png"));

    int opened = 0;
    withResources({PACKAGED}, [&] { ++opened; });
    EXPECT_EQ(opened, 1) << "the package's copy does for the others";
    withResources({PACKAGED}, [&] { ++opened; }, {.cacheOnly = true});
    EXPECT_EQ(countOf(a<LoadingNode>()), 1);
    waitUntilGone(a<LoadingNode>());
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(server.web.count(PACKAGED), 1);
    EXPECT_THAT(Download::missingFromCache({PACKAGED}), testing::IsEmpty());
    // The cache is the data folder's cache folder, where a file lies under its own path.
    writeFile(LIBRARY_PATH() / CACHE_DIR / PANEL, "");
    EXPECT_THAT(Download::missingFromCache({PANEL}), testing::IsEmpty());

    // With one file missing, one check asks for that file alone and the other for all of them again.
    for (const bool fetchAll : {false, true}) {
        std::filesystem::remove(cachePath() / PANEL);
        withResources({PACKAGED, PANEL}, [&] { ++opened; }, {.cacheOnly = true, .fetchAll = fetchAll});
        waitUntilGone(a<LoadingNode>());
        // PACKAGED was fetched once above, so the round without fetchAll leaves it at 1 and the
        // round with it makes 2. PANEL is removed before each round and asked for both times; the
        // copy written by hand cost no request.
        EXPECT_EQ(server.web.count(PACKAGED), fetchAll ? 2 : 1) << fetchAll;
    }
    EXPECT_EQ(opened, 4);
    EXPECT_EQ(server.web.count(PANEL), 2);
}

TEST_F(Toolkit, XmlSourcesLoadOnceInTheBackground) {
    start();
    writeFile(cachePath() / "XML/sample.xml", "<sample/>");
    int loaded = 0;
    // The names carry .xml here but not in parsedXML, and the files are looked for in the cache's
    // XML folder. The callback comes once for the whole list, even though absent.xml was never
    // written.
    parseXMLFileList({"sample.xml", "absent.xml"}, [&] { ++loaded; });
    EXPECT_TRUE(shows("common.label.loadingTip"));
    // The other thread does not run on the driven clock.
    waitUntil([&] { return loaded == 1; }, 1e6);
    EXPECT_TRUE(parsedXML("sample"));
    EXPECT_FALSE(parsedXML("absent"));

    // sample is parsed already, so the callback runs inside the call, with no wait before the
    // check.
    checkXMLisParsed("sample", [&] { ++loaded; });
    EXPECT_EQ(loaded, 2);
}

}  // namespace
}  // namespace ink::test
