#include "game/formulas/WordSpacing.h"
#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_boss.h"
#include "game/protocol/protocol_s2c.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/boss/BossLayer.h"
#include "game/screens/boss/BossPanels.h"
#include "game/screens/city/SceneLayer.h"
#include "game/state/BossStore.h"
#include "game/state/ChatBus.h"
#include "game/state/EstateHallStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_boss.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/TipLayer.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using testing::FieldsAre;

class BossLadderJourney : public Journey {
protected:
    BossLadderJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    BossLayer& openLadder() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        tap(picture("UI/055.png").in(a<DailyLayer>()));
        BossLayer& ladder = waitFor<BossLayer>();
        waitWhileBusy();
        advance(1);
        return ladder;
    }

    BossItem& boss(const BossLayer& ladder, int bossId) { return *ladder.list().item(bossId); }

    void watchFight() {
        waitFor<SingleBattleLayer>();
        tap("battle.label.result");
        tap("common.label.conform");
        waitUntilGone(a<SingleBattleLayer>());
    }
};

TEST_BOTH_EDITIONS(BossLadderJourney, ClearsTheCooldownBeatsTheNextBossAndFightsAnOldOneAgain) {
    enterGame();
    BossLayer& ladder = openLadder();
    EXPECT_THAT(server.receivedTypes(), testing::IsSupersetOf({C2S_BOSS_ENTER_NTF, C2S_BOSS_INFO}));
    // The veteran has beaten four bosses, the first two again today, and may challenge the fifth.
    EXPECT_EQ(ladder.selected(), 5);
    EXPECT_TRUE(boss(ladder, 1).isKilled());
    EXPECT_FALSE(boss(ladder, 3).isKilled());
    EXPECT_FALSE(boss(ladder, 5).isLocked());
    EXPECT_TRUE(boss(ladder, 6).isLocked());
    EXPECT_TRUE(boss(ladder, 6).hasBlessingMark());
    EXPECT_FALSE(boss(ladder, 3).hasBlessingMark()) << "its reward is held";
    EXPECT_FALSE(ladder.refightButton().isVisible()) << "the fifth has not been beaten";
    EXPECT_TRUE(ladder.clearButton().isVisible());
    screenshot("boss/ladder");

    // The first killer's round follows a short name at once, not at the place of a long one.
    s2c_dispatch_all.deliver(Packet_S2C_FirstBloodInfo{FirstBloodResult::Known, 5, "Lan", 35, 9, 2});
    {
        const Rect name = waitFor(text("Lan").in(a<BossFirstKill>())).screenBounds();
        const Rect badge = waitFor(picture("UI/ui_4_183_2.png").in(a<BossFirstKill>())).screenBounds();
        EXPECT_NEAR(badge.x, name.right(), 4);
        EXPECT_NEAR(badge.center().y, name.center().y, 2);
    }
    advance(1);
    screenshot("boss/firstKill");

    // During the cooldown a challenge offers to clear it: 300 seconds at 0.5 and 0.5 make 1.5, sent as 1.
    tap(ladder.challengeButton());
    advance(1);
    screenshot("boss/clear");
    tap("common.label.yes");
    EXPECT_THAT(server.last<Packet_C2S_ClearCDTime>(), FieldsAre(CD_BOSS_CHALLENGE, 1u));
    waitWhileBusy();
    advance(1);
    EXPECT_FALSE(ladder.clearButton().isVisible());

    const int attemptsLeft = bossInfo.max_fight_times - bossInfo.cur_times;
    tap(ladder.challengeButton());
    EXPECT_THAT(server.last<Packet_C2S_BossInstance>(), FieldsAre(5, BossAttack::BOSS_NO_REACTIVE_FIGHT));
    watchFight();
    EXPECT_TRUE(boss(ladder, 5).isKilled());
    EXPECT_FALSE(ladder.challengeButton().isEnabled());
    EXPECT_FALSE(boss(ladder, 6).isLocked()) << "beaten, the fifth unlocks the sixth at once";
    EXPECT_EQ(bossInfo.max_fight_times - bossInfo.cur_times, attemptsLeft - 1);
    EXPECT_TRUE(ladder.clearButton().isVisible()) << "the win starts a cooldown";
    expectSamePurse();

    // A re-fight of the first boss: leave, then the fight, then its blessing.
    tap(boss(ladder, 1));
    advance(1);
    screenshot("boss/info");
    tapAt({460, 300});
    waitWhileBusy();
    ASSERT_TRUE(ladder.refightButton().isVisible());
    const double golds = g_leadHero.golds;
    server.forgetReceived();
    tap(ladder.refightButton());
    // The Chinese question names the boss in the Latin word, with no mark after it.
    if (edition == Edition::Chinese) {
        EXPECT_TRUE(shows(containing("再战一次BOSS")));
    }
    screenshot("boss/refight");
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_BossReactive>().boss_id, 1);
    watchFight();
    EXPECT_THAT(server.last<Packet_C2S_BossInstance>(), FieldsAre(1, BossAttack::BOSS_REACTIVE_FIGHT));
    EXPECT_GE(server.count<Packet_C2S_QueryBossInfo>(), 1);
    EXPECT_EQ(g_leadHero.golds, golds - 30);
    expectSamePurse();

    // The sixth boss shows its full blessing.
    tap(boss(ladder, 6));
    tapAt({460, 300});
    waitWhileBusy();
    EXPECT_TRUE(ladder.blessPanel().isVisible());
    EXPECT_TRUE(ladder.blessPanel().showsEffect());
    EXPECT_EQ(ladder.blessPanel().fill(), 1);
    {
        // The full blessing's effect plays over the special reward's icon.
        const ItemConfig& reward = g_items.at(g_bossConfig->bossMsg.at(6).specialrewards.front().id);
        const Point icon =
            waitFor(picture("UI/" + reward.itemIcon + ".png").in(a<BossBlessPanel>())).screenBounds().center();
        const Point effect = ladder.blessPanel().effectNode().screenBounds().center();
        EXPECT_NEAR(effect.x, icon.x, 1);
        EXPECT_NEAR(effect.y, icon.y, 1);
    }
    screenshot("boss/blessing");
    // The bar explains the blessing in the middle of the window.
    tap(ladder.blessPanel().bar());
    const Node& explained = waitFor(a<TipLayer>());
    const std::string explanation = commonText("CHALLENGE_17", 100);
    EXPECT_TRUE(shows(explanation.substr(0, explanation.find("<br>"))));
    EXPECT_NEAR(explained.screenBounds().center().x, SCREEN_CENTER.x, 1);
    EXPECT_NEAR(explained.screenBounds().center().y, SCREEN_CENTER.y, 1);
    screenshot("boss/blessingTip");
    tapAt({6, 6});

    // With the blessing full, beating the sixth wins its special reward, which everyone hears of.
    const ItemReward& special = g_bossConfig->bossMsg.at(6).specialrewards.front();
    const int held = getCurrentItemCount(special.id);
    tap(ladder.challengeButton());
    tap("common.label.yes");
    waitWhileBusy();
    advance(1);
    tap(ladder.challengeButton());
    EXPECT_THAT(server.last<Packet_C2S_BossInstance>(), FieldsAre(6, BossAttack::BOSS_NO_REACTIVE_FIGHT));
    watchFight();
    EXPECT_EQ(getCurrentItemCount(special.id), held + 1);
    const bool told = std::ranges::any_of(g_chatMsg, [&](const ChatMessage& line) {
        return line.channel_id == ChatChannel::CC_ALL_SERVER &&
               line.message.find(g_items.at(special.id).itemName) != std::string::npos;
    });
    EXPECT_TRUE(told);
    EXPECT_FALSE(boss(ladder, 6).hasBlessingMark()) << "its reward is held now";

    tap(picture("UI/ui_7_55_1.png"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_ExitBossNtf>(), 1);
}

// A fight answered after its busy indicator has timed out and another boss was chosen plays its report and is booked by
// the boss fought, and the ladder stays on the boss chosen since.
TEST_F(BossLadderJourney, AFightAnsweredAfterAnotherBossWasChosenLeavesThatChoice) {
    enterGame();
    BossLayer& ladder = openLadder();
    tap(ladder.challengeButton());
    tap("common.label.yes");
    waitWhileBusy();
    advance(1);

    server.holdReplies();
    tap(ladder.challengeButton());
    EXPECT_EQ(server.last<Packet_C2S_BossInstance>().boss_id, 5);
    advance(11);
    tap(boss(ladder, 3));
    server.releaseReplies();
    settle();
    tapAt({460, 300});
    watchFight();
    EXPECT_EQ(ladder.selected(), 3);
    EXPECT_TRUE(boss(ladder, 5).isKilled());
    EXPECT_FALSE(boss(ladder, 6).isLocked());
    EXPECT_EQ(server.last<Packet_C2S_FirstBloodInfo>().boss_id, 3);
}

// A locked boss names the one to beat before it, in the edition's own words, and offers no challenge; a re-fight is
// offered for a boss below the highest open one only.
TEST_BOTH_EDITIONS(BossLadderJourney, ALockedBossNamesTheOneBeforeItAndOnlyBeatenBossesOfferARefight) {
    enterGame();
    BossLayer& ladder = openLadder();
    const auto choose = [&](int bossId) {
        tap(boss(ladder, bossId));
        tapAt({460, 300});
        waitWhileBusy();
    };
    const std::string hint =
        commonText("boss.label.needbeat") + g_bossConfig->bossMsg.at(5).name + commonText("boss.label.canChallenge");

    choose(6);
    EXPECT_TRUE(shows(text(hint).in(a<BossLayer>())));
    EXPECT_FALSE(ladder.challengeButton().isVisible());
    EXPECT_FALSE(ladder.refightButton().isVisible());
    choose(4);
    EXPECT_FALSE(shows(text(hint)));
    EXPECT_TRUE(ladder.challengeButton().isVisible());
    EXPECT_TRUE(ladder.refightButton().isVisible());
    choose(5);
    EXPECT_FALSE(ladder.refightButton().isVisible()) << "the highest open boss has not been beaten";

    // The first kill's area shows from the first killer known on; a boss that nobody has beaten keeps its title, with
    // no name and no replay.
    EXPECT_FALSE(shows("boss.label.firstKill"));
    choose(1);
    ASSERT_TRUE(bossFirstKills.contains(1));
    const std::string killer = bossFirstKills.at(1).role_name;
    EXPECT_TRUE(shows(text(killer).in(a<BossFirstKill>())));
    EXPECT_TRUE(shows(text("boss.label.fightMethod").in(a<BossFirstKill>())));
    choose(5);
    EXPECT_TRUE(shows(text("boss.label.firstKill").in(a<BossFirstKill>())));
    EXPECT_FALSE(shows(text(killer)));
    EXPECT_FALSE(shows(text("boss.label.fightMethod").in(a<BossFirstKill>())));
    screenshot("boss/firstKill-none");
}

// An attempt bought after the question counts the gold first; bought without the question, it goes out and the server
// judges the purse.
TEST_BOTH_EDITIONS(BossLadderJourney, AnAttemptBoughtWithoutTheQuestionLeavesThePurseToTheServer) {
    record().golds = 10;
    enterGame();
    openLadder();
    const auto buy = [this] { tap(picture("UI/ui_7_3_1.png").in(a<BossLayer>())); };
    buy();
    // The purchase goes on inside the question, so its word is written small.
    const std::string purchase = uncapitalized(commonText("common.label.buy"));
    EXPECT_TRUE(shows(containing(goldAmount(50) + purchase)) || shows(containing(goldAmount(50) + " " + purchase)));
    {
        // Only the amounts are yellow: the gold and the one attempt, not the word that counts it.
        const std::vector<TextRun>& runs = dynamic_cast<Label&>(waitFor(containing(purchase))).runs();
        std::vector<std::string> yellow;
        for (const TextRun& run : runs) {
            const std::size_t first = run.text.find_first_not_of(' '), last = run.text.find_last_not_of(' ');
            if (run.color == Color::YELLOW && first != std::string::npos)
                yellow.push_back(run.text.substr(first, last - first + 1));
        }
        EXPECT_THAT(yellow, testing::ElementsAre(goldAmount(50), "1"));
    }
    tap("common.label.yes");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(server.count<Packet_C2S_BossAddTimes>(), 0);

    buy();
    tap("common.alert.notip");
    tap("common.label.yes");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(server.count<Packet_C2S_BossAddTimes>(), 0) << "the question was answered";
    buy();
    EXPECT_FALSE(shows("common.label.yes"));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_BossAddTimes>(), 1);
    EXPECT_TRUE(tipped("common.label.notEnoughGold")) << "the server's refusal";
    EXPECT_EQ(g_leadHero.golds, 10);
}

// The journey starts at four in the morning, the server's early refresh; the afternoon one comes twelve hours later.
TEST_F(BossLadderJourney, EachDailyRefreshStartsTheLaddersDayAndTheEarlyOneAddsFreeDraws) {
    constexpr double HALF_A_DAY = 12 * 3600;
    enterGame();
    BossLayer& ladder = openLadder();
    ASSERT_TRUE(HallInfo);
    const int draws = HallInfo->leftFreeCount;
    ASSERT_TRUE(boss(ladder, 1).isKilled());
    ASSERT_LT(bossInfo.max_fight_times - bossInfo.cur_times, 5);

    const int firstKillAsks = server.count<Packet_C2S_FirstBloodInfo>();
    const int blessingAsks = server.count<Packet_C2S_QueryBossInfo>();
    jump(HALF_A_DAY);
    advance(1);
    EXPECT_FALSE(boss(ladder, 1).isKilled()) << "the open ladder is redrawn";
    // And the boss chosen is asked about again, as a choice does.
    EXPECT_EQ(server.count<Packet_C2S_FirstBloodInfo>(), firstKillAsks + 1);
    EXPECT_EQ(server.count<Packet_C2S_QueryBossInfo>(), blessingAsks + 1);
    EXPECT_EQ(server.last<Packet_C2S_FirstBloodInfo>().boss_id, ladder.selected());
    waitWhileBusy();
    EXPECT_EQ(bossInfo.max_fight_times - bossInfo.cur_times, 5);
    EXPECT_EQ(HallInfo->leftFreeCount, draws) << "the afternoon refresh leaves the hall";

    tap(boss(ladder, 1));
    tapAt({460, 300});
    waitWhileBusy();
    tap(ladder.challengeButton());
    EXPECT_THAT(server.last<Packet_C2S_BossInstance>(), FieldsAre(1, BossAttack::BOSS_NO_REACTIVE_FIGHT));
    watchFight();
    EXPECT_TRUE(boss(ladder, 1).isKilled()) << "the server, too, has started the day";

    jump(HALF_A_DAY);
    advance(1);
    EXPECT_FALSE(boss(ladder, 1).isKilled());
    EXPECT_EQ(HallInfo->leftFreeCount, std::min(draws + 10, 30));
    // It gives the day's free stamina too, which the chat tells of.
    EXPECT_EQ(g_leadHero.free_stamina, 20);
    ASSERT_FALSE(g_chatMsg.empty());
    EXPECT_EQ(g_chatMsg.back().msg.at(0).text, commonText("chat.label.freeStaminaMsg", 20));
}

TEST_BOTH_EDITIONS(BossLadderJourney, AFirstKillInsideAChatPacketPostsItsLine) {
    enterGame();
    const std::size_t lines = g_chatMsg.size();
    push(wrapBroadcast(ChatChannel::CC_SYSTEM, Packet_Update_ShowNewBoss{"<Wu>", 4, 25, 0, 0}));
    ASSERT_EQ(g_chatMsg.size(), lines + 1);
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr("&lt;Wu&gt;"));
}

}  // namespace
}  // namespace ink::test
