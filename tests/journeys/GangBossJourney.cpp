#include <set>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/gangRules.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_c2s_openscene.h"
#include "game/screens/gang/CallBossLayer.h"
#include "game/screens/openmap/MapNpc.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/GangBoss.h"
#include "game/state/GangStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_openedcopy.h"
#include "sandbox/Belongings.h"
#include "sandbox/Gangs.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

// The station's bosses 61201 to 61204 need levels 50 to 80 and scores of 100 to 400. The veteran's gang has 61201 full
// and 61202 at 90; he has contributed three times today.
constexpr int FULL_BOSS = 61201, HALF_BOSS = 61202, LAST_BOSS = 61204;

class GangBossJourney : public Journey {
protected:
    CallBossLayer& openPanel(sandbox::RoleKind kind = sandbox::RoleKind::Veteran) {
        server.playerKind = kind;
        record().map_id = GANG_BOSS_MAP;
        record().floor_id = 1;
        enterGame();
        waitUntil([] { return findOpen<OpenInstanceLayer>() != nullptr; }, 30);
        settle();
        tap(containing("BOSS"));
        auto& panel = waitFor<CallBossLayer>();
        waitWhileBusy();
        return panel;
    }

    int scoreOf(int bossId) {
        for (const GangBossScore& boss : gangBossInfo->boss) {
            if (boss.boss_id == bossId) return boss.score;
        }
        return -1;
    }
};

TEST_BOTH_EDITIONS(GangBossJourney, AContributionFillsTheScoreAndTheBossIsCalled) {
    CallBossLayer& panel = openPanel();
    EXPECT_EQ(server.count<Packet_C2S_GangBossInfo>(), 1);
    EXPECT_EQ(panel.currentIndex(), 1);
    // Each of the station's bosses has its own face on the panel.
    std::set<int> heads;
    for (const CallableBoss& boss : callableGangBosses()) heads.insert(CallBossLayer::bossHead(boss.id));
    EXPECT_EQ(heads.size(), callableGangBosses().size());
    EXPECT_FALSE(heads.contains(0));
    EXPECT_TRUE(shows(text("callboss.label.call")));
    // The tip on who may call is headed by the word for the boss.
    EXPECT_TRUE(
        shows(text(joinWords({"BOSS", uncapitalized(commonText("callboss.label.calltip"))})).in(a<CallBossLayer>())));
    screenshot("gang/boss");
    // The four bosses all stand in sight: no arrow points at the empty room under the last one.
    ASSERT_EQ(callableGangBosses().size(), 4U);
    EXPECT_FALSE(shows(picture("UI/ui_4_113_3.png").in(panel)));
    EXPECT_FALSE(shows(picture("UI/ui_4_113_1.png").in(panel)));
    // A full boss's glow frames its whole row, not a part of its middle.
    for (const Node* glow : picture("Effect/1320081").in(panel).all()) {
        EXPECT_GE(glow->screenBounds().width, 146);
        EXPECT_GE(glow->screenBounds().height, 44);
    }
    ASSERT_GE(countOf(picture("Effect/1320081").in(panel)), 1);

    tap(findCallableBoss(callableGangBosses(), HALF_BOSS)->name);
    EXPECT_EQ(panel.currentIndex(), 2);
    EXPECT_TRUE(shows(text("callboss.label.xiubu")));
    const double money = g_leadHero.money;
    const int points = ownGang()->iCurContris;
    tap("callboss.label.xiubu");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_GangBossScore>().iBossId, HALF_BOSS);
    EXPECT_EQ(g_leadHero.money, money - g_openedCopyConfig->config.money_call_price);
    EXPECT_EQ(ownGang()->iCurContris, points + MONEY_BOSS_CONTRIBUTION_POINTS);
    EXPECT_EQ(gangBossInfo->used_times, 4);
    EXPECT_EQ(scoreOf(HALF_BOSS), 200);
    EXPECT_TRUE(tipped(commonText("CALL_BOSS_17", MONEY_BOSS_CONTRIBUTION_POINTS)));
    expectSamePurse();
    EXPECT_TRUE(shows(text("callboss.label.call")));
    screenshot("gang/boss-full");

    tap("callboss.label.call");
    waitUntilGone(a<CallBossLayer>());
    EXPECT_EQ(server.last<Packet_c2s_GangBossCall>().iBossId, HALF_BOSS);
    EXPECT_TRUE(std::ranges::any_of(g_chatMsg, [](const ChatMessage& line) {
        return line.channel_id == ChatChannel::Gang && line.message.find(g_leadHero.rolename) != std::string::npos;
    }));

    // A second call is refused while the first boss stands; the panel, opened afresh, shows the called boss's score
    // back at 0.
    tap(containing("BOSS"));
    waitFor<CallBossLayer>();
    waitWhileBusy();
    EXPECT_EQ(scoreOf(HALF_BOSS), 0);
    tap("callboss.label.call");
    waitWhileBusy();
    EXPECT_TRUE(tipped("callboss.label.callFail"));
    EXPECT_TRUE(shows(a<CallBossLayer>()));

    // The summoned boss stands on the station until a member beats it; then it leaves its chest, and the gang may
    // summon one again once the chest is gone.
    tapClose();
    waitUntilGone(a<CallBossLayer>());
    const Target boss{"the summoned boss", [](const Node& node) {
                          const auto* figure = dynamic_cast<const MapNpc*>(&node);
                          return figure && figure->info.index == HALF_BOSS && figure->isVisible();
                      }};
    EXPECT_TRUE(
        tipped(commonText("battle.tip.reviveBossTip", "", findCallableBoss(callableGangBosses(), HALF_BOSS)->name)));
    ASSERT_TRUE(shows(boss));
    screenshot("gang/boss-summoned");
    tap(boss);
    waitUntil([this] { return server.count<Packet_C2S_MapOpenScenePVE>() == 1; }, 30);
    settle();
    EXPECT_EQ(server.last<Packet_C2S_MapOpenScenePVE>().npc_id, HALF_BOSS);
    EXPECT_TRUE(tipped("battle.label.fightSuccessed"));
    waitUntilGone(boss);
    EXPECT_FALSE(server.state<sandbox::GangBosses>().summoned.contains(g_leadHero.iGangId));

    // While the chest stands, the full boss cannot be called.
    const auto callFullBoss = [this] {
        tap(containing("BOSS"));
        waitFor<CallBossLayer>();
        waitWhileBusy();
        tap(findCallableBoss(callableGangBosses(), FULL_BOSS)->name);
        tap("callboss.label.call");
        waitWhileBusy();
    };
    callFullBoss();
    EXPECT_TRUE(tipped("callboss.label.callFailReward"));
    EXPECT_EQ(server.last<Packet_c2s_GangBossCall>().iBossId, FULL_BOSS);
    EXPECT_TRUE(shows(a<CallBossLayer>()));
    tapClose();
    waitUntilGone(a<CallBossLayer>());
    // Its time out, the call goes through.
    server.state<sandbox::GangBosses>().chests.at(g_leadHero.iGangId).time = {};
    callFullBoss();
    waitUntilGone(a<CallBossLayer>());
    EXPECT_EQ(server.state<sandbox::GangBosses>().summoned.at(g_leadHero.iGangId), FULL_BOSS);
}

TEST_F(GangBossJourney, AfterTenContributionsGoldIsAskedForOnce) {
    server.answerWith<Packet_C2S_GangBossInfo>(
        Packet_s2c_GangBossInfo{.used_times = 12, .boss = {{FULL_BOSS, 20}, {LAST_BOSS, 0}}});
    const CallBossLayer& panel = openPanel();
    EXPECT_EQ(moneyBossContributionsLeft(), 0);
    // The last boss, whose score no single contribution fills.
    tap(findCallableBoss(callableGangBosses(), LAST_BOSS)->name);
    EXPECT_EQ(panel.currentIndex(), 4);
    EXPECT_TRUE(shows(text("callboss.label.goldXiubu")));
    tap("callboss.label.goldXiubu");
    tap("common.alert.notip");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_GangBossScore>(), 1);
    // Once the box is ticked, the next contribution goes out without asking, unless the gold is short.
    g_leadHero.golds = 0;
    tap("callboss.label.goldXiubu");
    settle();
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(server.count<Packet_c2s_GangBossScore>(), 1);
}

// A member's contribution reaches the panel straight, not inside a chat packet: his gold raises the last boss, and the
// gang's channel tells of it, with no tip for the player, who did not give.
TEST_BOTH_EDITIONS(GangBossJourney, AMembersGoldContributionRaisesABossOnTheOpenPanel) {
    openPanel();
    const sandbox::ScriptedMember& donor =
        server.state<sandbox::GangWorld>().find(sandbox::VETERAN_GANG_ID)->members.front();
    const std::string donorName = edition == Edition::Vietnamese ? donor.vietnameseName : donor.row.name;
    const std::vector<CallableBoss> bosses = callableGangBosses();
    const CallableBoss& last = *findCallableBoss(bosses, LAST_BOSS);
    const int score = std::min(calcCallBossScore(2, donor.row.level), last.need_score);
    advance(6);
    EXPECT_EQ(scoreOf(LAST_BOSS), score);
    EXPECT_TRUE(shows(text(std::to_string(score) + "/" + std::to_string(last.need_score)).in(a<CallBossLayer>())));
    EXPECT_TRUE(std::ranges::any_of(g_chatMsg, [&](const ChatMessage& line) {
        return line.channel_id == ChatChannel::Gang && line.is_html &&
               line.message.find(donorName) != std::string::npos && line.message.find(last.name) != std::string::npos;
    }));
    EXPECT_FALSE(tipped(commonText("CALL_BOSS_17", GOLD_BOSS_CONTRIBUTION_POINTS)));
}

// The panel asked for again after the wait ran out opens on each answer, the later in place of the earlier: the one
// left standing still follows the scores.
TEST_F(GangBossJourney, APanelOpenedByTheSecondOfTwoAnswersFollowsTheScores) {
    openPanel();
    tapClose(a<CallBossLayer>());
    waitUntilGone(a<CallBossLayer>());
    server.ignore<Packet_C2S_GangBossInfo>();
    tap(containing("BOSS"));
    advance(REPLY_TIMEOUT + 1);
    server.restore<Packet_C2S_GangBossInfo>();
    tap(containing("BOSS"));
    waitFor<CallBossLayer>();
    waitWhileBusy();
    push(Packet_s2c_GangBossInfo{.used_times = 3, .boss = {{FULL_BOSS, 100}, {HALF_BOSS, 90}}});
    advance(1);
    ASSERT_TRUE(findOpen<CallBossLayer>());

    tap(findCallableBoss(callableGangBosses(), HALF_BOSS)->name);
    tap("callboss.label.xiubu");
    waitWhileBusy();
    const int score = std::min(90 + calcCallBossScore(1, g_leadHero.level), 200);
    EXPECT_EQ(scoreOf(HALF_BOSS), score);
    EXPECT_TRUE(shows(text(std::to_string(score) + "/200").in(a<CallBossLayer>())));
}

TEST_F(GangBossJourney, AHallMasterCannotCallAndAnUnaskedReplyOpensNothing) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().gang_position = GANG_POSITION_TANG;
    CallBossLayer& panel = openPanel();
    EXPECT_EQ(panel.currentIndex(), 1);
    tap("callboss.label.call");
    settle();
    EXPECT_TRUE(tipped("callboss.label.cannotCall"));
    EXPECT_EQ(server.count<Packet_c2s_GangBossCall>(), 0);
    tapClose(a<CallBossLayer>());

    push(Packet_s2c_GangBossInfo{.used_times = 1});
    EXPECT_FALSE(shows(a<CallBossLayer>()));
}

// A lead hero below every boss's level sees no boss to choose, and still the money contributions he has left.
TEST_F(GangBossJourney, APanelWithNoBossInReachStillTellsTheContributionsLeft) {
    server.playerKind = sandbox::RoleKind::Veteran;
    enterGame();
    settle();
    g_leadHero.level = 40;
    gangBossInfo = GangBossProgress{.used_times = 4, .boss = {{FULL_BOSS, 100}, {HALF_BOSS, 90}}};
    const CallBossLayer& panel = openScreen<CallBossLayer>();
    settle();
    EXPECT_FALSE(panel.currentIndex());
    EXPECT_FALSE(shows(text("100/100").in(panel)));
    EXPECT_TRUE(shows(text(joinWords({commonText("callboss.label.xiubuTimes"), "6"})).in(panel)));
}

// The bosses asked for again after the wait gave up: the second answer finds the panel that the first opened, in use,
// and redraws it where the player left it.
TEST_F(GangBossJourney, ASecondAnswerLeavesTheOpenPanelOnItsBoss) {
    server.playerKind = sandbox::RoleKind::Veteran;
    record().map_id = GANG_BOSS_MAP;
    record().floor_id = 1;
    enterGame();
    waitUntil([] { return findOpen<OpenInstanceLayer>() != nullptr; }, 30);
    settle();
    server.ignore<Packet_C2S_GangBossInfo>();
    tap(containing("BOSS"));
    advance(REPLY_TIMEOUT + 1);
    server.restore<Packet_C2S_GangBossInfo>();
    tap(containing("BOSS"));
    CallBossLayer& panel = waitFor<CallBossLayer>();
    waitWhileBusy();
    tap(findCallableBoss(callableGangBosses(), HALF_BOSS)->name);
    ASSERT_EQ(panel.currentIndex(), 2);

    push(Packet_s2c_GangBossInfo{.used_times = 5, .boss = gangBossInfo->boss});
    ASSERT_TRUE(shows(a<CallBossLayer>()));
    EXPECT_EQ(&waitFor<CallBossLayer>(), &panel);
    EXPECT_EQ(panel.currentIndex(), 2);
    EXPECT_EQ(gangBossInfo->used_times, 5);
}

}  // namespace
}  // namespace ink::test
