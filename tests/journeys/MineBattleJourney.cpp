#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_minebattle.h"
#include "game/protocol/protocol_c2s_scene.h"
#include "game/protocol/protocol_s2c_minebattle.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/minebattle/MineBattleLayer.h"
#include "game/screens/minebattle/MineBattleReport.h"
#include "game/screens/minebattle/MineBattleWidgets.h"
#include "game/state/ChatBus.h"
#include "game/state/MineBattleStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// The sandbox's first box lies a few steps from the first camp; a player of the other camp stands beyond it.
constexpr std::int32_t NEAR_BOX = 1;
constexpr std::int64_t NEAR_RIVAL = 930003;

class MineBattleJourney : public Journey {
protected:
    MineBattleLayer& enterFromDailyEvents() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        tap(picture("UI/506_1.png"));
        MineBattleLayer& map = waitFor<MineBattleLayer>();
        advance(1);
        return map;
    }
};

// The veteran logs in while the battle runs: he enters it from the daily events, gathers the box by his camp, beats
// a player of the other camp, lists the fight, and the end alert sends him back to the city.
TEST_BOTH_EDITIONS(MineBattleJourney, EntersGathersABoxFightsAndIsSentHomeAtTheEnd) {
    enterGameAsVeteran();
    advance(2);
    EXPECT_TRUE(mineBattleIsRunning());
    EXPECT_TRUE(isButtonMarked(BTN_MINBATTLE));
    EXPECT_TRUE(std::ranges::any_of(g_chatMsg, [](const ChatMessage& line) {
        return line.message.find(commonText("MINE_BATTLE_1_2")) != std::string::npos;
    }));

    MineBattleLayer& map = enterFromDailyEvents();
    EXPECT_EQ(server.last<Packet_C2S_Subscene_Enter>().scene_id, SCENE_MINE_BATTLE);
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_GetBattleInfo>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_MineBattle_GetPlayersInfo>().charac_id, 0);
    ASSERT_TRUE(map.ownAvatar());
    EXPECT_EQ(map.ownAvatar()->info.side, 1);
    EXPECT_EQ(map.g_role_list().size(), 6U);
    EXPECT_EQ(map.scoreText(1), "12");
    EXPECT_EQ(map.scoreText(2), "9");
    advance(1.5);
    EXPECT_THAT(map.timeLine().text(), testing::HasSubstr(commonText("MINE_BATTLE_4")));
    tap(picture("UI/533.png"));
    advance(1);
    EXPECT_TRUE(map.isScorePanelExpanded());
    screenshot("minebattle/entered");

    // The box is out of reach: the figure walks up to it, the box's tip shows, and the bar runs until the gathering
    // is over.
    ASSERT_TRUE(map.boxNode(NEAR_BOX));
    tap(*map.boxNode(NEAR_BOX));
    advance(1.5);
    EXPECT_EQ(server.last<Packet_C2S_MineBattle_Start>().source_id, NEAR_BOX);
    ASSERT_TRUE(map.workBar());
    screenshot("minebattle/gathering");
    advance(4.5);
    EXPECT_TRUE(tipped(commonText("MINE_BATTLE_7", 1)));
    EXPECT_FALSE(map.workBar());
    EXPECT_EQ(map.scoreText(1), "13") << "the camp's new score came with the battle info";

    const int starts = server.count<Packet_C2S_MineBattle_Start>();
    const MapAvatar* rival = map.findAvatar(NEAR_RIVAL);
    ASSERT_TRUE(rival);
    // A touch beside the box's tip closes it, and walks the figure there.
    tapAt({60, 150});
    advance(1);
    tap(*rival);
    advance(2);
    EXPECT_EQ(server.last<Packet_C2S_MineBattle_Atk>().target_id, NEAR_RIVAL);
    ASSERT_EQ(map.reports().size(), 1U);
    EXPECT_EQ(map.reports().front().text, commonText("MINE_BATTLE_24_1", rival->info.name));
    EXPECT_EQ(rival->info.state, AvatarState::Dead);
    waitUntil([rival] { return !rival->isLock; });
    EXPECT_TRUE(rival->sprite().picturePath().ends_with("_g")) << "the loser lies where he fell";
    EXPECT_EQ(server.count<Packet_C2S_MineBattle_Start>(), starts);
    screenshot("minebattle/fought");

    tap(picture("UI/534.png"));
    auto& panel = waitFor<MineBattleReport>();
    advance(1);
    EXPECT_TRUE(shows(text(map.reports().front().text).in(panel)));
    screenshot("minebattle/reports");
    tapClose();
    advance(1);
    EXPECT_FALSE(findOpen<MineBattleReport>());

    push(Packet_S2C_MineBattle_StateNtf{{MINEBATTLE_STATE_END, 0, 0}});
    advance(0.5);
    EXPECT_TRUE(shows(commonText("MINE_BATTLE_18", commonText("MINE_BATTLE_19_1"), commonText("MINE_BATTLE_20_1"))));
    screenshot("minebattle/ended");
    tap("common.label.ok");
    waitFor<SceneLayer>();
    EXPECT_FALSE(isButtonMarked(BTN_MINBATTLE));
}

// Leaving asks first; afterwards the map refuses him for twenty seconds, a second fewer each second.
TEST_F(MineBattleJourney, LeavesAndWaitsBeforeEnteringAgain) {
    enterGameAsVeteran();
    advance(2);
    enterFromDailyEvents();
    tap(picture("UI/ui_7_55_1.png"));
    EXPECT_TRUE(shows(commonText("MINE_BATTLE_5", 20)));
    tap("common.label.yes");
    waitFor<SceneLayer>();
    advance(1);
    EXPECT_EQ(server.last<Packet_C2S_Scene_Leave>().scene_id, SCENE_MINE_BATTLE);

    const int wait = mineBattleRetryLeft();
    EXPECT_GT(wait, 15);
    MineBattleLayer::show();
    EXPECT_TRUE(tipped(commonText("MINE_BATTLE_3", wait)));
    EXPECT_FALSE(findOpen<MineBattleLayer>());
    advance(5);
    EXPECT_EQ(mineBattleRetryLeft(), wait - 5);
    advance(wait - 5);
    MineBattleLayer::show();
    waitFor<MineBattleLayer>();
}

}  // namespace
}  // namespace ink::test
