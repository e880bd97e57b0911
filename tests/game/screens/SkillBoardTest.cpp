#include "game/screens/skills/SkillBoard.h"
#include "platform/engine/Scene.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using SkillBoardTest = Journey;

// Until a hero's skills are laid out, the board shows no page arrows: they stand only beside more than nine skills.
TEST_F(SkillBoardTest, ShowsNoPageArrowsBeforeAHerosSkills) {
    launchBare();
    runningScene().add<SkillBoard>(true).at(100, 40);
    EXPECT_FALSE(shows(picture("UI/kungfu_previous_1.png")));
    EXPECT_FALSE(shows(picture("UI/kungfu_next_1.png")));
}

}  // namespace
}  // namespace ink::test
