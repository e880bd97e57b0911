#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/boards/DailyScoreBar.h"
#include "game/state/DailyTaskStore.h"
#include "game/tables/TableFolders.h"
#include "game/tables/Texts.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/engine/Scene.h"
#include "platform/shell/Folders.h"
#include "tests/game/toolkit/ToolkitTest.h"

namespace ink::test {
namespace {

class DailyScoreBarTest : public Toolkit {
protected:
    static Target closedBox(int nth) { return picture("UI/ui_4_138.png").nth(nth); }
};

// A box drawn closed tells its reward, also once the record has reached it and the bar has not been drawn again, as
// while the reached boxes play their effect; one drawn open tells that it has been had.
TEST_F(DailyScoreBarTest, ABoxTellsWhatItShows) {
    start();
    dailyTaskData.point = 3;
    auto& bar = runningScene().add<DailyScoreBar>().at(40, 160);
    dailyTaskData.point = 4;
    tap(closedBox(0));
    EXPECT_TRUE(shows("dailytask.label.jiangli"));
    EXPECT_FALSE(shows("dailytask.label.got"));

    bar.refresh();
    tapAt({20, 20});
    tap(picture("UI/ui_4_138_2.png").nth(3));
    EXPECT_TRUE(shows("dailytask.label.got"));
}

// The first crystals of a box's reward are listed whenever the reward names them, an amount of none too.
TEST_F(DailyScoreBarTest, ABoxListsItsCrystalsWhateverTheirAmount) {
    start();
    const std::string shipped = readFile(packagedTables("zh") / "xml_dailytask.table").value();
    ASSERT_NE(shipped.find("[1] = 40,"), std::string::npos);
    std::filesystem::create_directories(cachePath() / "XML_DATA");
    writeFile(cachePath() / "XML_DATA" / "xml_dailytask.table", replaceAll(shipped, "[1] = 40,", "[1] = 0,"));
    resetTables();

    dailyTaskData.point = 3;
    runningScene().add<DailyScoreBar>().at(40, 160);
    tap(closedBox(0));
    EXPECT_TRUE(shows(joinWords({commonText("estate.label.crystal"), "*", "0"})));

    std::filesystem::remove(cachePath() / "XML_DATA" / "xml_dailytask.table");
    resetTables();
}

}  // namespace
}  // namespace ink::test
