/*
 * Checks that villaLines takes markup, breaks and placeholders from the table's text alone and
 * leaves the words filled in as they are.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/toolkit/VillaText.h"

namespace ink::test {
namespace {

std::vector<std::string> wordsOf(const std::vector<TextRun>& line) {
    std::vector<std::string> words;
    words.reserve(line.size());
    for (const TextRun& run : line) words.push_back(run.text);
    return words;
}

TEST(VillaText, TheTablesMarkupColoursAndBreaksButAPlayersWordsStayWords) {
    const auto lines = villaLines("<font color='#66ff33'>{0}</font> was here<br>{1}", {"Ann", "B"});
    ASSERT_EQ(lines.size(), 2U);
    ASSERT_EQ(lines[0].size(), 2U);
    EXPECT_EQ(lines[0][0].text, "Ann");
    EXPECT_EQ(lines[0][0].color, (Color{0x66, 0xff, 0x33}));
    EXPECT_EQ(lines[0][1].text, " was here");
    EXPECT_THAT(wordsOf(lines[1]), testing::ElementsAre("B"));

    // A name that looks like markup, a break or a placeholder is shown as it was typed.
    const std::string forged = "<font color='#ff0000'>x</font><br>{1}&amp;";
    // The second argument, "no", would show up if the {1} inside the name were filled in as well.
    // One line with one white run shows that the name's break and font tag did nothing either.
    const auto plain = villaLines("Welcome to {0}", {forged, "no"});
    ASSERT_EQ(plain.size(), 1U);
    EXPECT_EQ(plain[0].size(), 1U);
    EXPECT_EQ(plain[0][0].text, "Welcome to " + forged);
    EXPECT_EQ(plain[0][0].color, Color::WHITE);
    EXPECT_EQ(villaPlainText("{0}'s booth", {"<a href='http://x'>y</a>"}), "<a href='http://x'>y</a>'s booth");
}

}  // namespace
}  // namespace ink::test
