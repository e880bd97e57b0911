/*
 * Layout tests turn hex text into packets and back, and formula tests pin the prices. The fixture
 * tests send a request such as challengeBoss or buyBossAttempt, hand the server's answer to
 * s2c_dispatch_all, then read bossInfo, g_leadHero, the tips or g_chatMsg. The request has to come
 * first, because an answer is booked by the oldest request still waiting and is dropped when there
 * is none. The last tests deliver notices that nobody asks for and check the chat lines made from
 * them.
 */
#include <memory>

#include <gmock/gmock.h>

#include "game/formulas/Colors.h"
#include "game/formulas/boss.h"
#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_boss.h"
#include "game/state/BossStore.h"
#include "game/state/ChatBus.h"
#include "game/state/RoleStore.h"
#include "platform/engine/Node.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using BossLadderReplies = StateTest;
using testing::HasSubstr;
using testing::Not;

constexpr auto DONE = BossResult::Done;

// Numbers stand low byte first, so 78000000 reads as 120.
TEST(BossLadderLayouts, HoldTheirBytes) {
    // A killed list of length 0 has no bytes after its length.
    const auto empty =
        fromBytes<Packet_S2C_BossInfoResult>("03000000 01000000 05000000 78000000 00000000 0a000000 0000");
    EXPECT_EQ(empty.cur_boss_id, 3);
    EXPECT_EQ(empty.cd_time, 120);
    EXPECT_EQ(empty.vip_total, 10);
    EXPECT_EQ(empty.serial_boss, "");
    // "1|2" is three bytes long, so its length is written as 0300 and the bytes 31 7c 32 follow
    // without padding.
    EXPECT_EQ(hexOf(Packet_S2C_BossInfoResult{3, 1, 5, 120, 0, 10, "1|2"}),
              hex("03000000 01000000 05000000 78000000 00000000 0a000000 0300 317c32"));

    // The first-kill notice's name fills a field of 30 bytes, and ends at its first zero whatever its length says.
    const std::string padded = "4142" + zeros(28);
    const auto notice =
        fromBytes<Packet_Update_ShowNewBoss>("1e00" + padded + "02000000 0b00 0900000000000000 01000000");
    // The length sent is 1e00, which is 30 and counts the padding, yet the name must come out as
    // the two letters before the first zero.
    EXPECT_EQ(notice.name, "AB");
    EXPECT_EQ(notice.boss_id, 2);
    EXPECT_EQ(notice.if_lvl, 11);
    EXPECT_EQ(notice.report_id, 9);
    // Writing does not echo the 30 that was read: the length becomes 0200, the name's real size,
    // while the field keeps its 30 bytes.
    EXPECT_EQ(hexOf(notice), hex("0200" + padded + "02000000 0b00 0900000000000000 01000000"));
    // A length past the field, or below nothing, is not read either: the notice still comes.
    for (const char* length : {"4000", "ffff"}) {
        // 4000 is 64, more than the field holds, and ffff is -1 as a signed 16-bit number.
        const auto odd =
            fromBytes<Packet_Update_ShowNewBoss>(length + padded + "02000000 0b00 0900000000000000 01000000");
        EXPECT_EQ(odd.name, "AB") << length;
        // This is the packet's last field. It reads 1 only if exactly 30 bytes were taken for the
        // name, whatever the length claimed.
        EXPECT_EQ(odd.innerForceRound, 1) << length;
    }

    EXPECT_EQ(hexOf(Packet_C2S_BossInstance{4, BossAttack::BOSS_REACTIVE_FIGHT}), hex("04000000 01"));
    // Here the name is not padded: the length 2 is followed by two bytes, and the level comes
    // right after them.
    EXPECT_EQ(hexOf(Packet_S2C_FirstBloodInfo{FirstBloodResult::Known, 2, "AB", 11, 9, 1}),
              hex("01 02000000 0200 4142 0b00 0900000000000000 01000000"));
    EXPECT_EQ(hexOf(Packet_S2C_QueryBossPointInfo{3, BlessingReward::ToWin, 50}), hex("03000000 00 32000000"));

    // The first kill's reply and the special-reward notice read a name as long as its length says, whole: 90 bytes.
    const std::string longName(90, 'W');
    // Ninety bytes would overrun the other notice's field of 30, so a reader shared by mistake
    // would cut this name. The fields checked after it show that reading went on at the right
    // byte.
    const auto firstBlood = fromBytes<Packet_S2C_FirstBloodInfo>(
        hexOf(Packet_S2C_FirstBloodInfo{FirstBloodResult::Known, 2, longName, 11, 9, 1}));
    EXPECT_EQ(firstBlood.role_name, longName);
    EXPECT_EQ(firstBlood.innerForceRound, 1);
    const auto special = fromBytes<Packet_S2C_NtfGetSpecialReward>(
        hexOf(Packet_S2C_NtfGetSpecialReward{3, longName, 21, 1, 402301, 2, {{1, 2.0}}}));
    EXPECT_EQ(special.role_name, longName);
    EXPECT_EQ(special.item_id, 402301);
    EXPECT_EQ(special.attrs.size(), 1U);
}

TEST(BossLadderLayouts, ASpecialRewardKeepsTenAttributes) {
    // A count of twelve is followed by all twelve, or by the ten that are read.
    for (const int carried : {12, 10}) {
        // The closing 0c00 is the count of twelve, and it stays twelve in both rounds, even when
        // only ten attributes follow.
        std::string body = "03000000 0200 4142 0b00 01000000 2d230600 02000000 0c00";
        // Each attribute takes ten bytes: a 16-bit 1, then the double 1.0. The loop variable only
        // counts them.
        for (int attr = 1; attr <= carried; ++attr) body += " 0100 000000000000f03f";
        const auto notice = fromBytes<Packet_S2C_NtfGetSpecialReward>(body);
        EXPECT_EQ(notice.item_id, 402221) << carried;
        // The count sent must neither grow the list past its limit nor make the read fail when the
        // last two are absent.
        EXPECT_EQ(notice.attrs.size(), EQUIP_MAX_ATTR_COUNT) << carried;
    }
}

TEST(BossLadderFormulas, PricesAtTheShippedRates) {
    // The call itself must return 3 here, as the test halves it to 1.5.
    EXPECT_EQ(calcBossClearCDTimeCost(300, 0.5) * 0.5, 1.5);
    EXPECT_EQ(calcBossClearCDTimeCost(61, 1), 2);
    for (const auto& [times, price] : {std::pair{0, 20}, {1, 30}, {7, 90}, {8, 100}, {20, 100}}) {
        // The price starts at 20, rises by 10 each time and stops at 100: seven times give 20 + 70
        // = 90, eight reach 100, and twenty would give 220 but stay at 100.
        EXPECT_EQ(calcBossReactiveCost(20, 10, 100, times), price) << times;
    }
    EXPECT_EQ(calcBossFightMaxTimesOfDay(45), 5);
    EXPECT_EQ(calcBossFightMaxTimesOfDay(200), 8);
    EXPECT_EQ(calcBossAddAttackCost(50, 3), 150);
    EXPECT_EQ(calcBossVipReactiveCost(20, 1), 20);
    EXPECT_EQ(calcBossMaxCanAddOfDay(45, 2), 8);
    EXPECT_EQ(calcBossCDTime(1, true), 300);
    EXPECT_EQ(calcBossCDTime(1, false), 20);
}

// The fixture starts with boss 3 as the highest one open, boss 1 beaten today and one of five
// attempts used. A win over 3 can therefore unlock boss 4, while 2 lies below the top and 1 is
// already marked.
class BossFights : public BossLadderReplies {
protected:
    void SetUp() override {
        BossLadderReplies::SetUp();
        // The whole record is replaced, so a field not named here, such as cd_time, goes back to
        // its default.
        bossInfo = {.currentMaxBossId = 3, .cur_times = 1, .max_fight_times = 5, .serial_boss = "1"};
        g_leadHero.money = 1000;
        // One hundred pays for exactly two attempts at 50, which lets later tests expect 0 after
        // two purchases.
        g_leadHero.golds = 100;
    }

    // The 300 of rest and the 500 of money are in the answer for every outcome, also for a loss,
    // so a test can tell what the booking takes from it and what it leaves.
    static Packet_S2C_BossFightResult result(BossFightOutcome outcome) {
        return {.result = DONE, .fight_result = outcome, .report_id = 7, .rest_time = 300, .money = 500};
    }
};

TEST_F(BossFights, ANormalWinCountsPaysMarksAndUnlocksByTheBossSent) {
    s2c_dispatch_all.deliver(result(BossFightOutcome::Won));
    EXPECT_EQ(bossInfo.cur_times, 1) << "nobody asked";

    ASSERT_TRUE(challengeBoss(3));
    // The fight with boss 3 is still unanswered, so this request is refused and must not take its
    // place.
    EXPECT_FALSE(challengeBoss(2)) << "one at a time";
    s2c_dispatch_all.deliver(result(BossFightOutcome::Won));
    EXPECT_EQ(bossInfo.cur_times, 2);
    EXPECT_EQ(bossInfo.cd_time, 300);
    EXPECT_EQ(g_leadHero.money, 1500);
    EXPECT_EQ(bossInfo.report_id, 7);
    EXPECT_TRUE(isBossKilledToday(3));
    // The beaten boss was the highest one open, so the limit moves from 3 to 4.
    EXPECT_EQ(bossInfo.currentMaxBossId, 4);

    // A lower boss unlocks nothing.
    bossInfo.cd_time = 0;
    ASSERT_TRUE(challengeBoss(2));
    s2c_dispatch_all.deliver(result(BossFightOutcome::Won));
    EXPECT_EQ(bossInfo.currentMaxBossId, 4);
    // Bosses are appended in the order they were beaten, not sorted, hence 3 before 2.
    EXPECT_EQ(bossInfo.serial_boss, "1|3|2");
}

TEST_F(BossFights, ALossOfEitherKindUsesNoAttemptButANormalOneCoolsDown) {
    for (const BossFightOutcome outcome : {BossFightOutcome::Lost, BossFightOutcome::NotWon}) {
        // Cleared in each round, so that the 300 checked below comes from this round's answer and
        // not from the last one.
        bossInfo.cd_time = 0;
        ASSERT_TRUE(challengeBoss(3));
        s2c_dispatch_all.deliver(result(outcome));
        EXPECT_EQ(bossInfo.cur_times, 1);
        EXPECT_EQ(bossInfo.cd_time, 300);
        EXPECT_EQ(g_leadHero.money, 1000);
        EXPECT_FALSE(isBossKilledToday(3));
    }
}

TEST_F(BossFights, AWonRefightTakesItsGoldAndNothingElse) {
    // With one re-fight already used, the next costs 20 + 10 = 30, the sum taken from the gold
    // below.
    bossInfo.vip_used = 1;
    Node ladder;
    ASSERT_TRUE(askBossReactivation(1, Asker(ladder)));
    // No challengeBoss call follows: the granted leave itself sends the fight, and the result
    // delivered next is booked to it.
    s2c_dispatch_all.deliver(Packet_S2C_BossVipReactive{DONE});
    EXPECT_EQ(bossInfo.atk_type, BossAttack::BOSS_REACTIVE_FIGHT);
    s2c_dispatch_all.deliver(result(BossFightOutcome::Won));
    EXPECT_EQ(bossInfo.cur_times, 1);
    // The answer carried 300 of rest and 500 of money, and a re-fight books neither.
    EXPECT_EQ(bossInfo.cd_time, 0);
    EXPECT_EQ(g_leadHero.money, 1000);
    EXPECT_EQ(g_leadHero.golds, 100 - 30);
    EXPECT_EQ(bossInfo.vip_used, 2);
    // Boss 1 was in the list before, and a second win must not add it twice.
    EXPECT_EQ(bossInfo.serial_boss, "1");
}

// A fight, a purchase or a re-fight's leave sent again after the last one's time-out is answered as well: each answer
// is booked by what its own request sent, and an answer to nothing sent books nothing.
TEST_F(BossFights, RequestsSentAgainAfterTheirTimeOutsAreEachBookedByTheirOwnAnswers) {
    ASSERT_TRUE(challengeBoss(3));
    // Until the time-out has passed, the waiting fight would refuse the next one. Afterwards a new
    // request is let through, but the old one stays queued for its late answer.
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(challengeBoss(2));
    // The first win goes to boss 3, the second to boss 2, and the third finds no request, so the
    // attempts used go from 1 to 3 and not to 4.
    for (int fight = 0; fight < 3; ++fight) s2c_dispatch_all.deliver(result(BossFightOutcome::Won));
    EXPECT_EQ(bossInfo.cur_times, 3) << "two fights won; the third answer answers nothing sent";
    EXPECT_EQ(bossInfo.serial_boss, "1|3|2");
    EXPECT_EQ(bossInfo.currentMaxBossId, 4) << "the first answer is the third boss's";

    ASSERT_TRUE(buyBossAttempt());
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(buyBossAttempt());
    for (int purchase = 0; purchase < 3; ++purchase)
        s2c_dispatch_all.deliver(Packet_S2C_BossAddAttackCost{BossBuyResult::Bought});
    EXPECT_EQ(bossInfo.max_fight_times, 7);
    // Both purchases take 50, though these answers name no price.
    EXPECT_EQ(g_leadHero.golds, 0);

    Node ladder;
    ASSERT_TRUE(askBossReactivation(1, Asker(ladder)));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(askBossReactivation(2, Asker(ladder)));
    s2c_dispatch_all.deliver(Packet_S2C_BossVipReactive{DONE});
    // peek gives a null pointer when no fight waits, so this has to hold before the next line
    // reads through it.
    ASSERT_NE(bossRequests.fight.peek(), nullptr);
    EXPECT_EQ(bossRequests.fight.peek()->boss_id, 1) << "the first leave is for the first boss asked";
    s2c_dispatch_all.deliver(Packet_S2C_BossVipReactive{DONE});
    EXPECT_EQ(bossRequests.fight.peek()->boss_id, 1) << "no second fight while the first re-fight waits";
}

// A fight or a purchase sent again after the last one's time-out is answered as well: a fight is booked by the boss
// that its own request named, and each purchase adds its attempt.
TEST_F(BossFights, FightsAndPurchasesSentAgainAfterTheirTimeOutsAreEachBookedByTheirOwnAnswers) {
    ASSERT_TRUE(challengeBoss(3));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(challengeBoss(2));
    // The two answers differ on purpose. The win belongs to boss 3, asked first, and the failure
    // uses up boss 2's request without counting an attempt or marking a kill.
    s2c_dispatch_all.deliver(result(BossFightOutcome::Won));
    s2c_dispatch_all.deliver(Packet_S2C_BossFightResult{.result = BossResult::Failed});
    EXPECT_TRUE(isBossKilledToday(3));
    EXPECT_FALSE(isBossKilledToday(2));
    EXPECT_EQ(bossInfo.currentMaxBossId, 4);
    EXPECT_EQ(bossInfo.cur_times, 2);

    ASSERT_TRUE(buyBossAttempt());
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(buyBossAttempt());
    for (int answer = 0; answer < 3; ++answer)
        s2c_dispatch_all.deliver(Packet_S2C_BossAddAttackCost{BossBuyResult::Bought, 50});
    EXPECT_EQ(bossInfo.max_fight_times, 7) << "a third answer answers nothing sent";
    EXPECT_EQ(g_leadHero.golds, 0);
}

// A refused purchase is told over the ladder that asked, and nowhere once the player has left it.
TEST_F(BossLadderReplies, APurchaseRefusedAfterTheLadderClosedTellsNothing) {
    for (const BossBuyResult refusal : {BossBuyResult::NotEnoughGold, static_cast<BossBuyResult>(0)}) {
        for (const bool stillOpen : {true, false}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(refusal) << (stillOpen ? " open" : " left"));
            tips.clear();
            // The ladder is held by pointer so that it can be destroyed while its request is still
            // unanswered.
            auto ladder = std::make_unique<Owner>();
            ASSERT_TRUE(buyBossAttempt(Asker(*ladder)));
            if (!stillOpen) ladder.reset();
            s2c_dispatch_all.deliver(Packet_S2C_BossAddAttackCost{refusal});
            // A lack of gold has its own text, while the value 0 is told as the purchase limit.
            // Either tip is expected only while the ladder exists.
            EXPECT_EQ(
                tipped(refusal == BossBuyResult::NotEnoughGold ? "common.label.notEnoughGold" : "common.label.buyMax"),
                stillOpen);
            EXPECT_TRUE(tips.empty());
        }
    }
}

TEST_F(BossLadderReplies, AFirstKillPostsTheEscapedNameInItsTierColourAlsoFromTheChatPacket) {
    // Every call posts one more line, so g_chatMsg grows with each check, and sizes have to be
    // taken right before the step they measure.
    const auto lineFor = [](std::int16_t level, ReportID report) {
        s2c_dispatch_all.deliver(Packet_Update_ShowNewBoss{"<b>Wu</b>", 2, level, report, 0});
        return g_chatMsg.back().message;
    };
    EXPECT_THAT(lineFor(0, 0), HasSubstr("#ffffff"));
    EXPECT_THAT(lineFor(10, 0), HasSubstr("#ffffff"));
    // Level 10 is still white and 11 starts the next tier; 41 and 70 share the orange one.
    EXPECT_THAT(lineFor(11, 0), HasSubstr("#33ccff"));
    EXPECT_THAT(lineFor(41, 0), HasSubstr("#ff8000"));
    const std::string line = lineFor(70, 0);
    EXPECT_THAT(line, HasSubstr("#ff8000"));
    EXPECT_THAT(line, HasSubstr("&lt;b&gt;Wu&lt;/b&gt;"));
    EXPECT_THAT(line, Not(HasSubstr("<b>")));
    EXPECT_EQ(lineFor(11, 0),
              markupText("boss.label.chat", "", colored("<b>Wu</b>", qualityColor(1)), "【柳三娘】").str());
    // A report id other than 0 picks the second text, and 0 the first.
    EXPECT_EQ(lineFor(11, 9),
              markupText("boss.label.chat2", "", colored("<b>Wu</b>", qualityColor(1)), "【柳三娘】").str());

    const std::size_t before = g_chatMsg.size();
    // The same notice inside a chat packet must add exactly one line.
    s2c_dispatch_all.deliver(wrapBroadcast(ChatChannel::World, Packet_Update_ShowNewBoss{"<b>Wu</b>", 2, 11, 0, 0}));
    ASSERT_EQ(g_chatMsg.size(), before + 1);
    EXPECT_EQ(g_chatMsg.back().message, lineFor(11, 0));
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_SYSTEM);

    const std::size_t posted = g_chatMsg.size();
    // A boss that the table lacks posts nothing, rather than a line without a name.
    s2c_dispatch_all.deliver(Packet_Update_ShowNewBoss{"Wu", 99, 11, 0, 0});
    EXPECT_EQ(g_chatMsg.size(), posted) << "no such boss";
}

TEST_F(BossLadderReplies, ASpecialRewardLinksTheWinnerAndTheItem) {
    s2c_dispatch_all.deliver(Packet_S2C_NtfGetSpecialReward{3, "<Wu>", 21, 1, 402301, 2, {}});
    const ChatMessage& line = g_chatMsg.back();
    EXPECT_EQ(line.channel_id, ChatChannel::CC_ALL_SERVER);
    // The packet carries no attributes, so the link's property list is empty, and the item's id
    // goes in as the model id.
    EXPECT_THAT(line.message, HasSubstr("'m_stoneID':-1,'m_PropertyList':{},'m_ModelID':402301,'m_Level':0"));
    EXPECT_THAT(line.message, HasSubstr("&lt;Wu&gt;"));
    EXPECT_THAT(line.message, Not(HasSubstr("<Wu>")));

    const std::size_t posted = g_chatMsg.size();
    // Item 1 is not in the table, so no link can be built and the whole line is left out.
    s2c_dispatch_all.deliver(Packet_S2C_NtfGetSpecialReward{3, "Wu", 21, 1, 1, 2, {}});
    EXPECT_EQ(g_chatMsg.size(), posted) << "no such item";
}

}  // namespace
}  // namespace ink::test
