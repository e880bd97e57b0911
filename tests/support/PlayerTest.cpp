#include <gmock/gmock.h>

#include "game/protocol/protocol_c2s_equipment.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "sandbox/Belongings.h"
#include "sandbox/Inventory.h"
#include "sandbox/Story.h"
#include "tests/support/Player.h"

namespace ink::test {
namespace {

constexpr int STRENGTHENING_SERIES_STEP = 451;

/// A new role at the end of the first chapter, with its last fight won: its reward opens strengthening, and the
/// guide's series of it starts.
class PlayerTest : public Journey {
protected:
    PlayerTest() {
        auto& story = server.player().state<sandbox::StoryPlace>();
        story.moveTo({1, 6});
        story.task_status = TaskStatus::Running;
        record().level = server.player().state<sandbox::Roster>().heroes.front().level = 5;
        record().guid_step = GUIDE_BETWEEN_SERIES;
    }

    /// What the first chapter gives to wear.
    void wearTheFirstChapterItems(int level) {
        for (const int model : {402001, 402002, 402003, 402004, 402005, 402006}) {
            ItemInstance& item = server.player().state<sandbox::Inventory>().create(model);
            item.hero_id = record().hero_id;
            item.lvl = level;
        }
    }

    void enterAndWin() {
        enterGame();
        sandbox::countStoryWin(server.session(), 800004);
        settle();
    }

    Player player{*this};
};

TEST_F(PlayerTest, PlaysTheStoryIntoASeriesOfTheGuideAndTheSeriesToItsEnd) {
    wearTheFirstChapterItems(1);
    enterAndWin();
    player.playUntil([] { return g_leadHero.guid_step != GUIDE_BETWEEN_SERIES; });
    EXPECT_EQ(currentTask.position(), (QuestPosition{2, 1, 0}));
    EXPECT_EQ(g_leadHero.guid_step, STRENGTHENING_SERIES_STEP);

    player.playSeries();
    EXPECT_EQ(record().guid_step, GUIDE_BETWEEN_SERIES);
    EXPECT_EQ(server.count<Packet_C2S_WholeBodyStrengthenEquip>(), 1);
    EXPECT_EQ(currentTask.position(), (QuestPosition{2, 1, 0})) << "the series alone was played";
}

TEST_F(PlayerTest, IsStuckWhereASeriesAsksForWhatTheRoleCannotDo) {
    // Everything it wears is as strong as the role's level allows already.
    wearTheFirstChapterItems(record().level);
    enterAndWin();
    player.playUntil([] { return g_leadHero.guid_step == STRENGTHENING_SERIES_STEP; });
    EXPECT_THAT([this] { player.playSeries(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("the player is stuck at task 2.1")));
}

}  // namespace
}  // namespace ink::test
