/*
 * Pins down how texts are filled in, loaded and looked up. loadTexts fills one shared store that
 * commonText, numberedText and refusalKey answer from, so the tests that need words load an
 * edition first, and a later load replaces the wording of an earlier one. Keys that are not found
 * reach the textMissing signal.
 */
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/tables/Texts.h"

namespace ink::test {
namespace {

TEST(Texts, PlaceholdersAreFilledInOnePass) {
    EXPECT_EQ(fillPlaceholders("{0}+{0}={1}", {2, 4.0}), "2+2=4");
    EXPECT_EQ(fillPlaceholders("{0} {1} {2} {3}", {1e15, -123456789012345.0, -0.0, 2.5}),
              "1000000000000000 -123456789012345 0 2.5");
    // The # form counts from one and the brace form from zero, so #2# takes the second argument,
    // b.
    EXPECT_EQ(fillPlaceholders("#2#, #1#", {"a", "b"}), "b, a");
    EXPECT_EQ(fillPlaceholders("{0} {1}", {"{1}", "x"}), "{1} x");
    // With one argument only index 0 is valid in braces: {2} is beyond the list, #0# is below the
    // first, and both stay as written.
    EXPECT_EQ(fillPlaceholders("{2} {} {x} #0# {0", {"a"}), "{2} {} {x} #0# {0");
    EXPECT_EQ(fillPlaceholders("<font color='#102030'>#1#</font>", {std::int8_t{65}}),
              "<font color='#102030'>65</font>");
}

TEST(Texts, EachEditionHasItsOwnWordingAndAMissingKeyIsReported) {
    Owner watcher;
    std::vector<std::string> missing;
    textMissing.connect(watcher, [&](std::string_view key) { missing.emplace_back(key); });

    loadTexts(Edition::Vietnamese, {appPackageFolder()});
    EXPECT_EQ(commonText("estate.label.wan"), " vạn");
    loadTexts(Edition::Chinese, {appPackageFolder()});
    EXPECT_EQ(commonText("estate.label.wan"), "万");
    EXPECT_EQ(numberedText("no.such.key", 7), "nil");
    EXPECT_THAT(missing, testing::ElementsAre("no.such.key7"));
}

TEST(Texts, ARefusalCodeWithoutWordsIsToldAsAnUnknownError) {
    loadTexts(Edition::Chinese, {appPackageFolder()});
    for (const auto& [stem, code, key] :
         {std::tuple{"TOWER_ERROR_", 5, "TOWER_ERROR_5"}, std::tuple{"TOWER_ERROR_", 77, "common.label.unknowError"},
          std::tuple{"CHAMPIONSHIP_ERROR_", 3, "CHAMPIONSHIP_ERROR_3"},
          std::tuple{"RESULT_2224_", -1, "common.label.unknowError"}})
        EXPECT_EQ(refusalKey(stem, code), key) << stem << code;
}

TEST(Texts, AnUpdateInTheCacheServesUnlessItIsDamaged) {
    const TemporaryFolder cache;
    const Path file = cache.path() / "Language/language_zh-Hans.json";

    writeFile(file, R"({"common.label.ok": "好"})");
    loadTexts(Edition::Chinese, {cache.path(), appPackageFolder()});
    EXPECT_EQ(commonText("common.label.ok"), "好");

    writeFile(file, R"({"common.label.ok": )");
    // Cut-off JSON in the first folder makes the loader go on to the next; with the cache alone
    // there is no next, so the load throws.
    loadTexts(Edition::Chinese, {cache.path(), appPackageFolder()});
    EXPECT_EQ(commonText("common.label.ok"), "确定");
    EXPECT_ANY_THROW(loadTexts(Edition::Chinese, {cache.path()}));
}

}  // namespace

}  // namespace ink::test
