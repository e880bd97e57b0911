#include "game/formulas/sects.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_scene.h"
#include "game/protocol/protocol_c2s_sects.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/protocol/protocol_s2c_sects.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/sects/SectList.h"
#include "game/screens/sects/SectsHangUpLayer.h"
#include "game/screens/sects/SectsPassLayer.h"
#include "game/screens/sects/SubSceneLayer.h"
#include "game/screens/welfare/RewardLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/MapSettings.h"
#include "game/state/SectStore.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_sects.h"
#include "platform/engine/EditBox.h"
#include "sandbox/Belongings.h"
#include "sandbox/Inventory.h"
#include "sandbox/Story.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int KEYS = 10;

/// A new role that has just reached the sect trials, with a few keys bought: no progress in any sect.
class NewcomerSectsJourney : public Journey {
protected:
    NewcomerSectsJourney() {
        server.player().state<sandbox::StoryPlace>().moveTo({35, 1});
        record().level = 60;
        record().guid_step = GUIDE_BETWEEN_SERIES;
        record().alliance_id = 1;
        server.player().state<sandbox::Inventory>().create(SECT_KEY_ITEM, KEYS);
    }

    void enter() {
        enterGame();
        if (findOpen<NPCTalkDialog>()) hearOut();
    }

    SectsPassLayer& openTrials() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        tap(picture("UI/431_1.png").in(waitFor<DailyLayer>()));
        auto& trials = waitFor<SectsPassLayer>();
        waitWhileBusy();
        advance(1);
        return trials;
    }

    SubSceneLayer& floorShown(int floor) {
        waitUntil([floor] { return findOpen<SubSceneLayer>() && g_sectSelection.currentFloorId == floor; }, 30);
        advance(1);
        return *findOpen<SubSceneLayer>();
    }

    /// With the auto-fight on, the guardian on show is walked up to and fought as it drops in.
    void beatTheGuardian() {
        waitUntil([] { return findOpen<SingleBattleLayer>() != nullptr; }, 30);
        tap("battle.label.result");
        tap("common.label.conform");
        waitUntilGone(a<SingleBattleLayer>());
        advance(1.5);
    }

    void beatTheFloor(int floor, int from = 1) {
        for (int npc = from; npc <= static_cast<int>(sectFloorNpcs(1, floor, SECT_NORMAL).size()); ++npc) {
            SCOPED_TRACE(npc);
            beatTheGuardian();
        }
    }
};

// The first sect from nothing: its first run asks for a key, a floor left half-way is found again where it was, and
// the three floors lead to the reward. The hard mode then asks for three keys. A hang-up of the passed sect, started
// before logging out, runs to its end while the player is away, and the keys and purse agree with the server's after.
TEST_BOTH_EDITIONS(NewcomerSectsJourney, PassesTheFirstSectAndHangsItUpWhileAway) {
    enter();
    SectsPassLayer& trials = openTrials();
    EXPECT_EQ(g_sectSelection.currentSelectedIndex, 1);
    EXPECT_FALSE(trials.hangUpButton().isEnabled()) << "nothing is passed yet";
    screenshot("sects-newcomer/trials");

    tap(trials.enterButton());
    EXPECT_TRUE(shows(containing(commonText("sects.label.costYaoshi", "", 1))));
    tap("common.label.yes");
    SubSceneLayer& first = floorShown(1);
    EXPECT_EQ(first.npcOnShow(), 1);
    EXPECT_EQ(getCurrentItemCount(SECT_KEY_ITEM), KEYS - 1);
    screenshot("sects-newcomer/floor");
    // The first guardian is fought on its own; with the auto-fight turned off the next one waits.
    waitUntil([] { return findOpen<SingleBattleLayer>() != nullptr; }, 30);
    g_autoFightTip = false;
    beatTheGuardian();

    // Left with the second guardian on show, after a question; found again there without paying again.
    tap(picture("UI/008.png"));
    tap("common.label.ok");
    waitFor<SceneLayer>();
    g_autoFightTip = true;
    SectsPassLayer& again = openTrials();
    tap(again.enterButton());
    EXPECT_FALSE(shows(containing(commonText("sects.label.costYaoshi", "", 1)))) << "the run is paid";
    EXPECT_EQ(floorShown(1).npcOnShow(), 2);
    beatTheFloor(1, 2);
    Button* transit = findOpen<SubSceneLayer>()->transitPoint(2);
    ASSERT_NE(transit, nullptr);
    ASSERT_TRUE(transit->isVisible());
    tap(*transit);
    advance(4);
    floorShown(2);
    beatTheFloor(2);
    tap(*findOpen<SubSceneLayer>()->transitPoint(3));
    advance(4);
    floorShown(3);
    beatTheFloor(3);
    ASSERT_TRUE(SectProgress::isTheTaskPass(1, SECT_NORMAL));
    Button* box = findOpen<SubSceneLayer>()->rewardBox();
    ASSERT_NE(box, nullptr);
    tap(*box);
    tap(picture("UI/029.png").in(waitFor<RewardLayer>()));
    SectsPassLayer& passed = waitFor<SectsPassLayer>();
    waitWhileBusy();
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_Scene_Get_PassReward>(), 1);
    expectSamePurse();

    // The hard mode is a run of its own, at three keys.
    tap(passed.sectList().row(1));
    waitWhileBusy();
    tap(passed.difficultyButton());
    tap(text(commonText("sects.label.hard")).in(a<SectsPassLayer>()));
    tap(passed.enterButton());
    EXPECT_TRUE(shows(containing(commonText("sects.label.costYaoshi", "", 3))));
    tap("common.label.yes");
    EXPECT_EQ(floorShown(1).npcOnShow(), 1);
    EXPECT_EQ(server.last<Packet_C2S_Subscene_Enter>().difficulty, SECT_HARD);
    EXPECT_EQ(getCurrentItemCount(SECT_KEY_ITEM), KEYS - 4);
    screenshot("sects-newcomer/hard-floor");
    waitUntil([] { return findOpen<SingleBattleLayer>() != nullptr; }, 30);
    g_autoFightTip = false;
    beatTheGuardian();
    tap(picture("UI/008.png"));
    tap("common.label.ok");
    waitFor<SceneLayer>();

    // Two sweeps of the passed sect in normal mode, then away for longer than they take.
    SectsPassLayer& hangUpFrom = openTrials();
    tap(hangUpFrom.sectList().row(1));
    waitWhileBusy();
    tap(hangUpFrom.difficultyButton());
    tap(text(commonText("sects.label.normal")).in(a<SectsPassLayer>()));
    ASSERT_TRUE(hangUpFrom.hangUpButton().isEnabled());
    tap(hangUpFrom.hangUpButton());
    SectsHangUpLayer& hangUp = waitFor<SectsHangUpLayer>();
    type(a<EditBox>(), "2");
    EXPECT_TRUE(shows("00:04:00"));
    tap("common.label.start");
    EXPECT_EQ(server.last<Packet_C2S_Scene_Hangup_Start>().times, 2);
    EXPECT_TRUE(hangUp.isRunning());
    screenshot("sects-newcomer/hang-up");

    restart();
    advance(2 * g_sectsConfig->batchTime + 5);
    enter();
    advance(2.5);
    EXPECT_FALSE(shows(a<SectsHangUpLayer>())) << "a hang-up that ended while away opens nothing";
    EXPECT_EQ(getCurrentItemCount(SECT_KEY_ITEM), KEYS - 6) << "each sweep takes its key";
    expectSameItems();
    expectSamePurse();
}

// Nothing asks for a guardian's guide, but the sandbox answers it as a server would: the scripted players who have
// beaten that guardian, each with a report; none for a guardian that the floor does not have.
TEST_F(NewcomerSectsJourney, TheSandboxAnswersAGuardiansGuide) {
    enter();
    std::vector<Packet_S2C_Sects_Get_Npc_Guide> guides;
    std::vector<SceneResult> entries;
    Owner listener;
    s2c_dispatch_all.listen<Packet_S2C_Scene_Enter>(listener,
                                                    [&](const auto& reply) { entries.push_back(reply.result); });
    s2c_dispatch_all.listen<Packet_S2C_Sects_Get_Npc_Guide>(listener,
                                                            [&](const auto& guide) { guides.push_back(guide); });
    const int guardian = sectFloorNpcs(1, 1, SECT_NORMAL).front()->id;
    send(Packet_C2S_Sects_Get_Npc_Guide{1, SECT_NORMAL, 1, guardian});
    send(Packet_C2S_Sects_Get_Npc_Guide{1, SECT_NORMAL, 1, -1});
    send(Packet_C2S_Scene_Enter{});
    settle();
    ASSERT_EQ(guides.size(), 2U);
    ASSERT_FALSE(guides[0].entries.empty());
    EXPECT_LE(guides[0].entries.size(), MAX_REPORT_SIZE);
    for (const SectsNpcGuideEntry& entry : guides[0].entries) {
        EXPECT_FALSE(entry.charac_name.empty());
        EXPECT_NE(entry.report_id, 0);
    }
    EXPECT_TRUE(guides[1].entries.empty());
    EXPECT_THAT(entries, testing::ElementsAre(SceneResult::RET_SCENE_NO_SUCH_SCENE)) << "a bare entry names no scene";
}

}  // namespace
}  // namespace ink::test
