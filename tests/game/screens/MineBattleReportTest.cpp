/*
 * Checks the mine battle report's list: how high its content is for a number of fights, and where
 * each row's text and link lie. The height comes from a static function and needs no scene, while
 * the row test launches the game and adds a report to the running scene, because it measures laid
 * out labels and buttons.
 */
#include <string>
#include <vector>

#include "game/screens/minebattle/MineBattleLayer.h"
#include "game/screens/minebattle/MineBattleReport.h"
#include "platform/base/Utf8.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ScrollView.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using MineBattleReportRows = Journey;

TEST(MineBattleReportList, TheContentIsAsHighAsItsRowsAndNeverLowerThanTheList) {
    struct Case {
        std::size_t fights;
        double height;
    };
    // The heights fit 27 a row plus 5, with 214 as the floor: 2 fights come to 59 and get 214, 8
    // come to 221 and 10 to 275.
    for (const Case& each : {Case{0, 214}, {1, 214}, {2, 214}, {8, 221}, {10, 275}}) {
        EXPECT_DOUBLE_EQ(MineBattleReport::contentHeight(each.fights), each.height) << each.fights;
    }
}

// The fights go oldest first, a row 27 below the one before it. Each text breaks into lines at the list's width, and
// its link follows on the text's last line, inside the list.
TEST_F(MineBattleReportRows, GoOldestFirstAndEachLinkFollowsItsTextWrappedAtTheListsWidth) {
    launchBare();
    std::string story;
    for (int word = 0; word < 16; ++word) story += "Longword ";
    const std::vector<MineBattleReportEntry> fights{{1, "first fight"}, {2, "second fight"}, {3, story}};
    const auto& report = runningScene().add<MineBattleReport>(fights);

    const Node& content = report.list().content();
    std::vector<const Label*> lines;
    std::vector<const Button*> links;
    for (const Node* child : content.children()) {
        if (const auto* line = dynamic_cast<const Label*>(child)) lines.push_back(line);
        if (const auto* link = dynamic_cast<const Button*>(child)) links.push_back(link);
    }
    // Lines and links are paired by their order among the children, so both counts must match the
    // fights before a row number indexes them.
    ASSERT_EQ(lines.size(), fights.size());
    ASSERT_EQ(links.size(), fights.size());

    const double top = content.height();
    for (std::size_t row = 0; row < fights.size(); ++row) {
        const Label& line = *lines[row];
        const Rect link = links[row]->bounds();
        EXPECT_EQ(line.text(), fights[row].text);
        EXPECT_DOUBLE_EQ(line.width(), 320) << row;
        const Point firstLine = content.toLocal(line.toScreen(line.characterPosition(0)));
        EXPECT_NEAR(firstLine.y, top - 16 - 27.0 * double(row), 0.01) << row;
        // The index counts code points, not bytes, and the one past the last character gives the
        // place where the text ends.
        const Point end = content.toLocal(line.toScreen(line.characterPosition(toCodePoints(line.text()).size())));
        EXPECT_NEAR(link.center().y, end.y, 0.01) << row;
        EXPECT_GT(link.x, end.x) << row;
        EXPECT_LE(link.right(), line.bounds().right()) << row;
    }
    // Without a wrap the text's first and last line would be the same, and the link's height would
    // prove nothing about following the last one.
    EXPECT_GE(lines[2]->layout().lines.size(), 2U) << "the long text goes on below its first line";
}

}  // namespace
}  // namespace ink::test
