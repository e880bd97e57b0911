/*
 * Exercises the platform base layer with GoogleTest, from handles, signals and error traps to
 * numbers, UTF-8 text, digests, files, the log and lists. The tests share no fixture, and each
 * builds its own values or works in a TemporaryFolder. The error observer and the log file are set
 * through free functions and outlast the call, so a test that sets one sets it again before its
 * last checks. File and log results are read back with readFile, which ties those tests to the
 * reading side too.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

#include <gmock/gmock.h>

#include "platform/base/Digest.h"
#include "platform/base/ErrorTrap.h"
#include "platform/base/Files.h"
#include "platform/base/List.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Signal.h"
#include "platform/base/Utf8.h"
#include "tests/support/DiskRoom.h"

namespace ink {
namespace {

using testing::ElementsAre;

TEST(Handle, IsFalseAndThrowsOnceItsTargetHasExpired) {
    Owner owner;
    const Handle<Owner> handle = owner;
    EXPECT_EQ(handle.get(), &owner);
    owner.expire();
    EXPECT_FALSE(handle);
    // A handle made after the expiry is false as well, although the owner object itself is still
    // alive here.
    EXPECT_FALSE(Handle<Owner>(owner));
    EXPECT_THROW(*handle, std::logic_error);
}

TEST(Signal, SurvivesListenersThatThrowSubscribeOrEndOthers) {
    std::vector<std::string> events;
    observeTrappedErrors([&](std::string_view message) { events.emplace_back(message); });
    Signal<int> signal;
    Owner staying;
    Owner leaving;
    // This listener is connected first so that, when it runs, the second has yet to be called. It
    // ends that one's owner, adds a fourth listener and then throws.
    signal.connect(staying, [&](int) {
        leaving.expire();
        signal.connect(staying, [&](int) { events.emplace_back("subscribed meanwhile"); });
        throw std::runtime_error("broken");
    });
    signal.connect(leaving, [&](int) { events.emplace_back("gone"); });
    signal.connect(staying, [&](int value) { events.push_back(std::to_string(value)); });

    signal.emit(7);

    // The observer refers to the local vector, so it has to be replaced before the test returns,
    // or a later trapped error would write to a destroyed object.
    observeTrappedErrors({});
    // "gone" is missing because its owner expired before its turn, and the listener added during
    // the emission is not called by it. The throw costs only its own listener, so the third still
    // receives 7.
    EXPECT_THAT(events, ElementsAre("broken\n    in signal", "7"));
}

TEST(ErrorTrap, LogsTheErrorAndTheTrapsItPassedBetweenTwoRules) {
    const TemporaryFolder folder;
    setLogFile(folder.path() / "log");
    // The inner trap swallows the exception, so the outer call returns normally and reports true,
    // yet the log names both traps, innermost first.
    const bool finished = trap("a timer", [] { trap("a touch", [] { throw std::runtime_error("broken"); }); });
    const bool abandoned = !trap("a key", [] { throw std::runtime_error("lost"); });
    setLogFile("");

    EXPECT_TRUE(finished) << "only the call that failed is abandoned";
    EXPECT_TRUE(abandoned);
    const std::string rule(40, '-');
    const std::string log = readFile(folder.path() / "log").value();
    // One rule must stand before the first error, one between the two and one after the second.
    EXPECT_THAT(log, testing::ContainsRegex(rule + "\n.*SCRIPT ERROR: broken\n\n.*in a touch\n    in a timer\n.*" +
                                            rule + "\n.*SCRIPT ERROR: lost\n\n.*in a key\n.*" + rule));
}

TEST(Numbers, ConvertWithoutOverflow) {
    // In binary floating point the product is slightly below 115, so flooring gives 114.
    EXPECT_EQ(floorToInt(100 * 1.15), 114);
    EXPECT_EQ(floorToInt(-0.5), -1);
    EXPECT_EQ(floorToInt(std::nan("")), 0);
    EXPECT_EQ(floorToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(floorToInt64(-1e300), std::numeric_limits<std::int64_t>::min());
    constexpr int LOWEST = std::numeric_limits<int>::min(), HIGHEST = std::numeric_limits<int>::max();
    EXPECT_EQ(saturatingDifference(150, 100), 50);
    EXPECT_EQ(saturatingDifference(LOWEST, 1000), LOWEST);
    EXPECT_EQ(saturatingDifference(HIGHEST, -1), HIGHEST);
    // The exact difference is 0, but negating the second operand first would overflow.
    EXPECT_EQ(saturatingDifference(LOWEST, LOWEST), 0);
    constexpr std::int64_t LOWEST_64 = std::numeric_limits<std::int64_t>::min(),
                           HIGHEST_64 = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(saturatingAdd64(HIGHEST_64 - 1, 1), HIGHEST_64) << "exact where a double would round";
    EXPECT_EQ(saturatingAdd64(HIGHEST_64, 1), HIGHEST_64);
    EXPECT_EQ(saturatingAdd64(LOWEST_64, -1), LOWEST_64);
    EXPECT_EQ(saturatingAdd64(LOWEST_64, HIGHEST_64), -1);
    // The float widens to about 2.51999998092651, of which 14 significant digits are printed.
    EXPECT_EQ(formatNumber(2.52F), "2.5199999809265");
    // The fraction is dropped, since rounding would end in 346.
    EXPECT_EQ(formatWhole(123456789012345.9), "123456789012345");
}

TEST(Numbers, DivideTowardMinusInfinity) {
    struct Case {
        std::int64_t dividend, divisor, quotient, remainder;
    };
    // The remainder takes the divisor's sign: -7 / 2 floors to -4, leaving -7 + 8 = 1, where the
    // built-in operators give -3 and -1.
    for (const auto& [dividend, divisor, quotient, remainder] : {Case{7, 2, 3, 1},
                                                                 {-7, 2, -4, 1},
                                                                 {7, -2, -4, -1},
                                                                 {-7, -2, 3, -1},
                                                                 {-86400, 86400, -1, 0},
                                                                 {-5, 86400, -1, 86395},
                                                                 {0, 3, 0, 0}}) {
        EXPECT_EQ(floorDiv(dividend, divisor), quotient) << dividend << " / " << divisor;
        EXPECT_EQ(floorMod(dividend, divisor), remainder) << dividend << " % " << divisor;
    }
}

TEST(Numbers, ParseOnlyWholeTexts) {
    EXPECT_EQ(parseNumber(" +1.5e2 "), 150);
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // change the last digit.
    EXPECT_EQ(parseInteger("9007199254740993"), 9007199254740993);
    for (const char* text : {"", " ", "12a", "nan", "inf", "+-1", "1 2"}) EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(Utf8, CountsAndCutsByCharacters) {
    EXPECT_EQ(ink_stringLength("墨刃 kiếm"), 7);
    EXPECT_EQ(ink_subString("墨刃 kiếm", 1, 5), "刃 kiế");
    EXPECT_EQ(ink_subString("墨刃", 5, 1), "");
    // Five bytes hold the three of the first character and only two of the second, which is
    // dropped whole.
    EXPECT_EQ(cutToBytes("墨刃", 5), "墨");
    // The last two bytes start a three-byte sequence that never ends, and each becomes its own
    // replacement character.
    EXPECT_EQ(toCodePoints("a\xE5\xA2"), U"a\uFFFD\uFFFD");

    EXPECT_EQ(boundedText("墨刃 kiếm", 7, 1), "墨刃 kiếm");
    // The ellipsis comes on top of the four characters allowed.
    EXPECT_EQ(boundedText("墨刃 kiếm", 4, 1), "墨刃 k…");
    EXPECT_EQ(boundedText("a\nb\nc", 10, 2), "a\nb…");
    EXPECT_EQ(boundedText("a\xE5\xA2", 10, 1), "a\xE5\xA2") << "a text that needs no cut is left as it is";
    EXPECT_EQ(boundedText(std::string(20 << 20, 'x'), 3, 1), "xxx…");
}

TEST(Digest, MatchesPublishedVectors) {
    EXPECT_EQ(md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(hmacSha256("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Five bytes make one full group of three and a rest of two, hence a single padding sign.
    EXPECT_EQ(toBase64("fooba"), "Zm9vYmE=");
}

TEST(Files, AFailedWriteLeavesNoDraftBehind) {
    const TemporaryFolder folder;
    // The parent folder does not exist yet, so the write has to create it.
    writeFile(folder.path() / "a/b", "one");
    writeFile(folder.path() / "a/b", "two");
    EXPECT_EQ(readFile(folder.path() / "a/b"), "two");
    EXPECT_THROW(writeFile(folder.path() / "a", "over a folder"), std::system_error);
    // Only the folder "a" may remain, as a leftover draft would be a second entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    EXPECT_FALSE(readFile(folder.path() / "a"));
}

TEST(Files, OutsideNamesStayInsideTheFolder) {
    // Two dots within a name are harmless; only a whole ".." component is refused.
    EXPECT_EQ(pathInside("cache", "UI/a..b.png"), "cache/UI/a..b.png");
    for (const char* name : {"", "/etc/passwd", "..", "UI/../../x", "a\\b"})
        EXPECT_FALSE(pathInside("cache", name)) << name;
}

TEST(Files, WritesInsideAFolderFollowNoLinkBelowIt) {
    namespace fs = std::filesystem;
    const TemporaryFolder cache, outside;
    writeFile(outside.path() / "kept.png", "outside");
    fs::create_directory_symlink(outside.path(), cache.path() / "UI");
    fs::create_symlink(outside.path() / "kept.png", cache.path() / "linked.png");

    // The linked folder is refused for new and existing files alike; writing throws, while
    // removing just returns false.
    EXPECT_THROW(writeFileInside(cache.path(), "UI/new.png", "in"), std::system_error);
    EXPECT_THROW(writeFileInside(cache.path(), "UI/kept.png", "in"), std::system_error);
    EXPECT_FALSE(removeFileInside(cache.path(), "UI/kept.png"));
    // A link in the file's own place is replaced, not written through.
    writeFileInside(cache.path(), "linked.png", "in");
    EXPECT_FALSE(fs::is_symlink(cache.path() / "linked.png"));
    // A count of one shows that new.png was not created through the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), {}), 1);
    EXPECT_EQ(readFile(outside.path() / "kept.png"), "outside");

    writeFileInside(cache.path(), "Map/a/b.jpg", "in");
    EXPECT_EQ(readFile(cache.path() / "Map/a/b.jpg"), "in");
    EXPECT_TRUE(removeFileInside(cache.path(), "Map/a/b.jpg"));
    EXPECT_FALSE(removeFileInside(cache.path(), "Map/a/b.jpg"));
    // A name that leads outside is an invalid argument, unlike the system error for a link met on
    // the way.
    EXPECT_THROW(writeFileInside(cache.path(), "../x", "out"), std::invalid_argument);
}

TEST(Log, ALineThatTheDiskCannotHoldIsTakenBackWholeAndTheFileGivesWayWhenFull) {
    const TemporaryFolder folder;
    const Path log = folder.path() / "game.log";
    setLogFile(log);
    writeLog(LogLevel::Info, "before");
    {
        // Forty bytes are too few for the 200 characters below, and the limit ends with this block
        // so that the next line fits again.
        const test::DiskRoom room(std::filesystem::file_size(log) + 40);
        writeLog(LogLevel::Warning, std::string(200, 'x'));
    }
    writeLog(LogLevel::Info, "after");
    const std::string kept = readFile(log).value();
    // Two line ends and no "x" mean that not even part of the long line stayed.
    EXPECT_EQ(std::ranges::count(kept, '\n'), 2) << kept;
    EXPECT_THAT(kept, testing::AllOf(testing::EndsWith("after\n"), testing::Not(testing::HasSubstr("x"))));

    // A full file is kept beside the next one, under the next number.
    for (int line = 0; line < 5000; ++line) writeLog(LogLevel::Info, std::string(1000, 'y'));
    setLogFile("");
    // The loop writes at least 5,000,000 bytes, enough to fill one file and begin another that is
    // still shorter.
    EXPECT_LT(std::filesystem::file_size(log), std::filesystem::file_size(folder.path() / "game.1.log"));
    EXPECT_THAT(readFile(folder.path() / "game.1.log").value(), testing::StartsWith(kept.substr(0, 10)));
}

TEST(List, CountsFromItsBase) {
    const List<char> fromOne{'a', 'b'};
    const List<char, 0> fromZero{'a', 'b'};
    EXPECT_EQ(fromOne.at(1), 'a');
    EXPECT_EQ(fromZero.at(1), 'b');
    // Below the base, find answers with null, whereas at throws for an index past the end.
    EXPECT_EQ(fromOne.find(0), nullptr);
    EXPECT_THROW(fromZero.at(2), std::out_of_range);
}

}  // namespace
}  // namespace ink
