/*
 * Checks what the client does with the server's answers about the estate: the hall's draws and
 * level, the guests, the servant and the log. For draws, hall raises and servant services a
 * request is first begun with the Asker that made it, then a reply goes through s2c_dispatch_all,
 * and an answer that finds no waiting request books nothing. The results are read from shared
 * state such as g_leadHero, HallInfo and EstateInfo, and from the tips gathered in raisedTips.
 * Tests that let a wait run out drive the Clock by hand and release it at their end. The others
 * check wire bytes, prices and wording, with no request at all.
 */
#include "game/formulas/estateRules.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/protocol/protocol_s2c_estate_servant.h"
#include "game/protocol/protocol_s2c_estate_shops.h"
#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/state/Cooldowns.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateHallStore.h"
#include "game/state/EstateLog.h"
#include "game/state/EstateServant.h"
#include "game/state/EstateStore.h"
#include "game/state/EventStore.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using EstateHallReplies = StateTest;

// Whole numbers go least significant byte first, and a text follows its two-byte length. In the
// refused draw 1d is the result, f4010000 the 500 in four bytes, 0300 the 3 in two bytes, 13000000
// the 19 and 3c000000 the 60. A field that changes its width or place shows up here.
TEST(EstateHallLayouts, HoldTheirBytes) {
    // A refused draw still carries all its fields.
    EXPECT_EQ(
        hexOf(Packet_S2C_GetEstateRewardResult{EstateResult::ESTATE_ERR_GET_REWARD_CDTIME, 500, 0, 3, 0, 19, 1, 60}),
        hex("1d f4010000 00000000 0300 00000000 13000000 01 3c000000"));
    // No guests: the masters' count follows at once.
    EXPECT_EQ(
        hexOf(Packet_S2C_VisitorInfoNtf{{}, {{7, 100001, GuestPost::None, "ab"}, {8, 2, GuestPost::Steward, ""}}}),
        hex("00 02 0700000000000000 a1860100 00 0200 6162 0800000000000000 02000000 01 0000"));
    // The post comes before the guest, unlike the other requests that name a role.
    EXPECT_EQ(hexOf(Packet_C2S_ChangeVisitorPosition{GuestPost::Sweeper, 9}), hex("02 0900000000000000"));
    // The head takes seven bytes: 00, then 90010000 for 400, then 0000. The event follows at once
    // as a four-byte time, a one-byte kind and its text. No count of events is written: the head's
    // last value is 0 although one event follows.
    EXPECT_EQ(hexOf(Packet_S2C_GetEstateEventResult{{0, 400, 0}, {{5, 6, "1|2"}}}),
              hex("00 90010000 0000 05000000 06 0300 317c32"));
    // The report's id takes eight bytes, and the money is signed: -1 is written as ffffffff.
    EXPECT_EQ(hexOf(Packet_s2c_EstateServantMolest{EstateResult::ESTATE_OK, 1, 5, -1}),
              hex("01 01 0500000000000000 ffffffff"));
    // The servant's level takes two bytes, 0200 for 2, and the money four.
    EXPECT_EQ(hexOf(Packet_s2c_EstateServantMoneyUpdate{EstateResult::ESTATE_OK, 2, 9}), hex("01 0200 09000000"));

    // A page of the log with its head and no events holds none.
    ProtocolPacket empty(S2C_GET_ESTATE_EVENT_RESULT, bytesOf("01 00000000 0000"));
    // The body is just the head's seven bytes, so the reader has to stop where the bytes end
    // instead of expecting a first event.
    EXPECT_TRUE(readRecord<Packet_S2C_GetEstateEventResult>(empty).events.empty());
}

TEST_F(EstateHallReplies, OneFunctionForEachPriceShownCheckedAndSent) {
    // paidDrawsMade counts the draws already paid for, so the price beside it is that of the next
    // one.
    struct Case {
        int paidDrawsMade;
        double price;
    };
    HallInfo = EstateHallState{};
    // The first paid draw costs 2, the fourth 8 and the fifth 10. The sixth jumps to 20, the tenth
    // still costs 20 and the eleventh costs 30, so the cases stand on both sides of the steps at 5
    // and at 10.
    for (const Case& each : {Case{0, 2}, {3, 8}, {4, 10}, {5, 20}, {9, 20}, {10, 30}}) {
        HallInfo->rewardGoldTimes = each.paidDrawsMade;
        EXPECT_EQ(paidDrawPrice(), each.price) << each.paidDrawsMade << " paid draws made";
    }
    // The discount is a factor on the price: 2 * 0.8 = 1.6. It is compared as a double with
    // tolerance because 0.8 has no exact binary form.
    g_discountPrice[DiscountType::EstateHallDraw] = 0.8;
    HallInfo->rewardGoldTimes = 0;
    EXPECT_DOUBLE_EQ(*paidDrawPrice(), 1.6);
    // The price is an optional value: without the hall's record the number of paid draws is
    // unknown, so there is no price, which differs from a price of 0.
    HallInfo.reset();
    EXPECT_FALSE(paidDrawPrice()) << "nothing to count before the hall's record";

    // Each started 420 seconds costs one gold. 420 s is still 1, 421 s is 2, 841 s is two full
    // spans and one second and so 3, and no time left costs nothing.
    for (const auto& [seconds, gold] : {std::pair{0, 0.0}, {1, 1.0}, {420, 1.0}, {421, 2.0}, {841, 3.0}}) {
        setCooldown(CD_ESTATE_HALL, seconds);
        EXPECT_EQ(drawCooldownClearPrice(), gold) << seconds << " s";
    }
}

TEST_F(EstateHallReplies, ADrawIsBookedBeforeTheHallsRecordAndCountsPaidDrawsAfterIt) {
    // A draw's answer is booked only against a begun draw, so each delivery below needs its own
    // askDraw. An ASSERT inside a lambda leaves only the lambda: a failed begin fails the test,
    // but the lines after the call still run.
    const auto askDraw = [] { ASSERT_TRUE(hallDrawAskers.begin(Asker{})); };
    g_leadHero.golds = 100;
    askDraw();
    // The 500 is the money won and the 12 the gold paid, so gold goes from 100 to 88. The packet
    // also names the cooldown that it starts and its length, 60 seconds.
    s2c_dispatch_all.deliver(
        Packet_S2C_GetEstateRewardResult{EstateResult::ESTATE_OK, 500, 12, 0, 0, CD_ESTATE_HALL, 0, 60});
    // The purse and the cooldown are booked without the hall's record, and the answer does not
    // create that record.
    EXPECT_FALSE(HallInfo);
    EXPECT_EQ(g_leadHero.money, 500);
    EXPECT_EQ(g_leadHero.golds, 88);
    EXPECT_EQ(cooldownLeft(CD_ESTATE_HALL), 60);

    // The record brings a reward of 800, 2 free draws left and 4 paid draws made. The paid draw
    // after it lifts the 4 to 5, and its answer replaces the reward with 900 and the free draws
    // with 0.
    s2c_dispatch_all.deliver(Packet_S2C_GetHallInfoResult{800, 2, 4});
    ASSERT_TRUE(HallInfo);
    askDraw();
    s2c_dispatch_all.deliver(
        Packet_S2C_GetEstateRewardResult{EstateResult::ESTATE_OK, 900, 10, 0, 0, CD_ESTATE_HALL, 0, 0});
    EXPECT_EQ(HallInfo->rewardGoldTimes, 5);
    EXPECT_EQ(HallInfo->reward_money, 900);
    EXPECT_EQ(HallInfo->leftFreeCount, 0);
    askDraw();
    s2c_dispatch_all.deliver(
        Packet_S2C_GetEstateRewardResult{EstateResult::ESTATE_OK, 900, 0, 1, 0, CD_ESTATE_HALL, 0, 0});
    EXPECT_EQ(HallInfo->rewardGoldTimes, 5) << "a free draw is not counted";
    // Three granted draws add up, 500 + 900 + 900 = 2300, and the gold is 100 - 12 - 10 = 78, the
    // free draw having taken none.
    EXPECT_EQ(g_leadHero.money, 2300);
    EXPECT_EQ(g_leadHero.golds, 78);

    // A refusal changes nothing but says why.
    raisedTips.clear();
    askDraw();
    // The refusal carries 900 and 9 free draws, and neither may reach the record or the purse.
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateRewardResult{EstateResult::ESTATE_ERR_GET_REWARD_NO_TIMES, 900, 0, 9});
    EXPECT_EQ(HallInfo->leftFreeCount, 1);
    EXPECT_THAT(raisedTips, testing::ElementsAre(commonText("estate.draw.over")));
}

// A draw answered once its wait gave up is booked without a word over wherever the player went; an answer to no draw
// grants nothing.
// A draw answered once its wait gave up is booked; over the estate that asked, where the player stayed, it tells
// nothing, and once that estate has closed it tells of the money or of the draws used up.
TEST_F(EstateHallReplies, ALateDrawTipsOnceItsEstateHasClosedAndAnUnaskedOneGrantsNothing) {
    // With the clock driven by hand, advancing it by REPLY_TIMEOUT makes a wait give up at once
    // while its request stays unanswered.
    Clock::drive(1000);
    HallInfo = EstateHallState{.reward_money = 800, .leftFreeCount = 2};
    // This node plays the estate screen. The Asker is tied to it, which is how a late answer can
    // tell whether the screen that asked is still there.
    auto& estate = runningScene().add<Node>();
    ASSERT_TRUE(hallDrawAskers.begin(Asker(estate)));
    Clock::advance(REPLY_TIMEOUT);
    raisedTips.clear();
    s2c_dispatch_all.deliver(
        Packet_S2C_GetEstateRewardResult{EstateResult::ESTATE_OK, 900, 0, 1, 0, CD_ESTATE_HALL, 0, 0});
    EXPECT_EQ(g_leadHero.money, 900);
    EXPECT_EQ(HallInfo->leftFreeCount, 1);
    ASSERT_TRUE(hallDrawAskers.begin(Asker(estate)));
    Clock::advance(REPLY_TIMEOUT);
    // The second late answer is a refusal. Both it and the grant before it must stay silent, so
    // the tips are checked once after the two.
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateRewardResult{EstateResult::ESTATE_ERR_GET_REWARD_NO_TIMES, 900, 0, 1});
    EXPECT_THAT(raisedTips, testing::IsEmpty());

    // The estate that asked has closed.
    ASSERT_TRUE(hallDrawAskers.begin(Asker{}));
    Clock::advance(REPLY_TIMEOUT);
    s2c_dispatch_all.deliver(
        Packet_S2C_GetEstateRewardResult{EstateResult::ESTATE_OK, 900, 0, 0, 0, CD_ESTATE_HALL, 0, 0});
    EXPECT_EQ(g_leadHero.money, 1800);
    ASSERT_TRUE(hallDrawAskers.begin(Asker{}));
    Clock::advance(REPLY_TIMEOUT);
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateRewardResult{EstateResult::ESTATE_ERR_GET_REWARD_NO_TIMES, 900, 0, 0});
    // Only the last two answers speak: the grant names the 900 won, and the refusal says that the
    // draws are used up.
    EXPECT_THAT(raisedTips, testing::ElementsAre(commonText("tip.got.panchan", "900"), commonText("estate.draw.over")));
    raisedTips.clear();

    // Every draw begun above has had its answer, so this one finds no request. Its 900 is not
    // added and its 1 free draw does not replace the 0 on record.
    s2c_dispatch_all.deliver(
        Packet_S2C_GetEstateRewardResult{EstateResult::ESTATE_OK, 900, 0, 1, 0, CD_ESTATE_HALL, 0, 0});
    EXPECT_EQ(g_leadHero.money, 1800);
    EXPECT_EQ(HallInfo->leftFreeCount, 0);
    EXPECT_THAT(raisedTips, testing::IsEmpty());
    Clock::release();
}

TEST_F(EstateHallReplies, GuestsAndTheLogFollowTheirNotices) {
    EXPECT_FALSE(isMyGuest(7)) << "before the first notice";
    // The notice holds two separate lists, guests first and then masters. Role 7 is in the first
    // and role 9 in the second, so each is found by its own question only.
    s2c_dispatch_all.deliver(Packet_S2C_VisitorInfoNtf{{{1, 0, GuestPost::Sweeper, "a"},
                                                        {2, 0, GuestPost::None, "b"},
                                                        {3, 0, GuestPost::None, "c"},
                                                        {7, 0, GuestPost::Steward, "d"}},
                                                       {{9, 0, GuestPost::None, "m"}}});
    EXPECT_TRUE(isMyGuest(7)) << "a fourth guest is still a guest";
    EXPECT_TRUE(isMyMaster(9));
    EXPECT_FALSE(isMyMaster(7));
    // The ASSERT ends the test on null, before the next line reads through the pointer.
    ASSERT_NE(guestHolding(GuestPost::Steward), nullptr);
    EXPECT_EQ(guestHolding(GuestPost::Steward)->roleId, 7);

    // A post stands at once for a free guest, and leaves one who holds another alone.
    changeGuestPost(2, GuestPost::Escort);
    // Guest 1 is a Sweeper and keeps that post. Role 42 is no guest at all, and naming it must
    // change nothing.
    changeGuestPost(1, GuestPost::Escort);
    changeGuestPost(42, GuestPost::Escort);
    EXPECT_EQ(guestOf(2)->position_type, GuestPost::Escort);
    EXPECT_EQ(guestOf(1)->position_type, GuestPost::Sweeper);
    // None takes the post away from a guest who holds one, so a guest goes from one post to
    // another by way of None.
    changeGuestPost(2, GuestPost::None);
    EXPECT_EQ(guestOf(2)->position_type, GuestPost::None);

    // Reads the kinds straight from the shared log in the order it holds them, so both the order
    // and what was dropped can be compared.
    const auto kinds = [] {
        std::vector<int> held;
        held.reserve(estateEvents.size());
        for (const EstateEvent& event : estateEvents) held.push_back(event.event_type);
        return held;
    };
    // The head's second value decides what happens to the log. At 0 the page replaces what is
    // held, and at 400 it is added behind it, giving 2, 3, 4. The head's first value does not
    // decide: it is 1 both for the page that is added and for the later one that starts anew.
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateEventResult{{0, 0, 0}, {{1, 2, ""}, {1, 3, ""}}});
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateEventResult{{1, 400, 0}, {{2, 4, ""}}});
    EXPECT_THAT(kinds(), testing::ElementsAre(2, 3, 4));
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateEventResult{{1, 0, 0}, {{3, 5, ""}}});
    EXPECT_THAT(kinds(), testing::ElementsAre(5)) << "a first page starts the log anew";
}

// The answers to a hall raise carry a result code and nothing else, so the new level and the price
// have to be worked out on the client, with the level given to ask.
TEST_F(EstateHallReplies, TheHallRisesFromTheLevelItWasAskedAtAndPaysThatLevelsPrice) {
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{.hallLvl = 3});
    g_leadHero.golds = 2500;
    g_leadHero.money = 6'000'000;
    s2c_dispatch_all.deliver(Packet_s2c_EstateHallUpdateByGold{EstateResult::ESTATE_OK});
    EXPECT_EQ(EstateInfo.hallLvl, 3) << "nobody asked";

    {
        // The window lives only to the end of this block, so the first refusal arrives while the
        // one that asked is still open.
        Owner window;
        ASSERT_TRUE(hallLevelRequests.ask(hallLevelRequests.byMoney, 3, Asker(window)));
        s2c_dispatch_all.deliver(Packet_s2c_EstateHallUpdateByMoney{EstateResult::ESTATE_ERR_UPDATE_FOUNDRY_LVL});
        EXPECT_EQ(raisedTips.back(), commonText("common.text.need") + commonText("common.text.foundry") +
                                         commonText("common.label.level") + "15");
    }
    // The raise holds the player in no wait: refused once the window that asked has closed, it still says why.
    raisedTips.clear();
    ASSERT_TRUE(hallLevelRequests.ask(hallLevelRequests.byMoney, 3));
    s2c_dispatch_all.deliver(Packet_s2c_EstateHallUpdateByMoney{EstateResult::ESTATE_ERR_UPDATE_FOUNDRY_LVL});
    // Raises by money and by gold are asked for separately, and each is answered by its own
    // packet.
    ASSERT_TRUE(hallLevelRequests.ask(hallLevelRequests.byGold, 3));
    s2c_dispatch_all.deliver(Packet_s2c_EstateHallUpdateByGold{EstateResult::ESTATE_ERR_GOLD});
    EXPECT_THAT(raisedTips, testing::ElementsAre(commonText("common.text.need") + commonText("common.text.foundry") +
                                                     commonText("common.label.level") + "15",
                                                 commonText("common.label.notEnoughGold")));
    EXPECT_EQ(EstateInfo.hallLvl, 3);
    ASSERT_TRUE(hallLevelRequests.ask(hallLevelRequests.byGold, 3));
    s2c_dispatch_all.deliver(Packet_s2c_EstateHallUpdateByGold{EstateResult::ESTATE_OK});
    EXPECT_EQ(EstateInfo.hallLvl, 4);
    // The raise takes 2000 of the 2500 gold. The unasked answer and the refusals before it took
    // nothing.
    EXPECT_EQ(g_leadHero.golds, 500);

    EstateInfo.hallLvl = 1;
    ASSERT_TRUE(hallLevelRequests.ask(hallLevelRequests.byMoney, 1));
    s2c_dispatch_all.deliver(Packet_s2c_EstateHallUpdateByMoney{EstateResult::ESTATE_OK});
    EXPECT_EQ(EstateInfo.hallLvl, 2);
    // 6,000,000 less 150,000 for going from level 1 to 2.
    EXPECT_EQ(g_leadHero.money, 5'850'000) << "the second level's price";
}

// Sent again after the busy indicator's time-out, a raise or a tease is answered twice: each answer is its own.
TEST_F(EstateHallReplies, ARaiseOrATeaseSentAgainAfterItsTimeOutBooksBothAnswers) {
    Clock::drive(1000);
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{.hallLvl = 1});
    g_leadHero.money = 6'000'000;
    g_leadHero.golds = 5000;
    ASSERT_TRUE(hallLevelRequests.ask(hallLevelRequests.byMoney, 1));
    Clock::advance(REPLY_TIMEOUT);
    // The money raise is still unanswered here, since only its wait has given up. Both raises are
    // therefore asked at level 1.
    ASSERT_TRUE(hallLevelRequests.ask(hallLevelRequests.byGold, 1));
    s2c_dispatch_all.deliver(Packet_s2c_EstateHallUpdateByMoney{EstateResult::ESTATE_OK});
    s2c_dispatch_all.deliver(Packet_s2c_EstateHallUpdateByGold{EstateResult::ESTATE_OK});
    // The money answer takes the hall from 1 to 2 and the gold answer from 2 to 3. Setting the
    // level to the one asked at plus one would leave it at 2.
    EXPECT_EQ(EstateInfo.hallLvl, 3) << "the second rises from the level that the first gave";
    EXPECT_EQ(g_leadHero.money, 5'850'000);
    EXPECT_EQ(g_leadHero.golds, 5000 - hallGoldPrice(2));

    estateVisits.visited = VisitedEstate{.record = {.charac_id = 60}};
    std::vector<ReportID> played;
    servantTeased.connect(listener, [&](ReportID id, std::int64_t) { played.push_back(id); });
    // A tease names its estate but its answer does not, so answers go to teases in the order they
    // were sent: report 77 belongs to estate 50 and report 78 to estate 60, the one being visited.
    ASSERT_TRUE(servantRequests.tease.begin({50}));
    Clock::advance(REPLY_TIMEOUT);
    ASSERT_TRUE(servantRequests.tease.begin({60}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMolest{EstateResult::ESTATE_OK, 1, 77, 0});
    EXPECT_EQ(estateVisits.visited->record.isMolest, 0) << "the first tease was of another estate";
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMolest{EstateResult::ESTATE_OK, 1, 78, 0});
    EXPECT_EQ(estateVisits.visited->record.isMolest, 1);
    // Both fights play and both teases count for the day, although only the second marks the
    // visited estate.
    EXPECT_THAT(played, testing::ElementsAre(77, 78));
    EXPECT_EQ(EstateInfo.molestTimes, 2);
    Clock::release();
}

TEST_F(EstateHallReplies, ServantRepliesBookTotalsAsGains) {
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{
        .hallLvl = 2, .servantLvl = 3, .massageTimes = 1, .danceTimes = 1, .molestTimes = 1});
    g_leadHero.free_stamina = 5;
    g_leadHero.stamina_cur = 20;
    const auto massageAsked = [] { ASSERT_TRUE(servantRequests.massage.begin(Asker{})); };
    massageAsked();
    // The 45 is a new total over both kinds of stamina. The player has 5 + 20 = 25, so the gain is
    // 20, and it goes to stamina_cur, which becomes 40.
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMassage{EstateResult::ESTATE_OK, 45});
    EXPECT_EQ(g_leadHero.stamina_cur, 40);
    EXPECT_EQ(raisedTips.back(), "+ 20 " + commonText("general.tip.stamina"));
    EXPECT_EQ(EstateInfo.massageTimes, 2);
    massageAsked();
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMassage{EstateResult::ESTATE_ERR_SERVANT_STAMINA_FULL, 99});
    EXPECT_EQ(g_leadHero.stamina_cur, 40) << "a refusal's fields mean nothing";
    // A code that the result table lacks tips a blank, for a massage as for a raise.
    massageAsked();
    // The cast makes a code with no entry in the result table, and looking it up must give a blank
    // tip.
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMassage{static_cast<EstateResult>(99), 99});
    EXPECT_EQ(raisedTips.back(), " ");
    ASSERT_TRUE(servantRequests.moneyRaise.begin({}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMoneyUpdate{static_cast<EstateResult>(98), 9, 0});
    EXPECT_EQ(raisedTips.back(), " ");
    // A refused dance or tease tells nothing and books nothing, unlike a refused massage or raise.
    g_leadHero.xiuwei = 100;
    // raisedTips still holds the earlier tips, so silence is checked by its size and not by its
    // being empty.
    const std::size_t tipsBefore = raisedTips.size();
    ASSERT_TRUE(servantRequests.dance.begin(Asker{}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantDance{EstateResult::ESTATE_ERR_SERVANT_DANCE_TIMES_LIMIT, 500});
    ASSERT_TRUE(servantRequests.tease.begin({50}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMolest{EstateResult::ESTATE_ERR_MOLESTED, 0, 0, 0});
    EXPECT_EQ(raisedTips.size(), tipsBefore);
    EXPECT_EQ(g_leadHero.xiuwei, 100);
    // One dance and one tease were counted at the start, and neither refusal adds to them.
    EXPECT_EQ(EstateInfo.danceTimes + EstateInfo.molestTimes, 2);
    // A dance tells the result table's word for success, then the gain.
    ASSERT_TRUE(servantRequests.dance.begin(Asker{}));
    // 130 is the new total of xiuwei, so from 100 the gain told is 30.
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantDance{EstateResult::ESTATE_OK, 130});
    ASSERT_GE(raisedTips.size(), tipsBefore + 2);
    // ESTATE_OK has the value 1, which is why the success word is entry 1. The size check above
    // keeps this index within the list.
    EXPECT_EQ(raisedTips[tipsBefore], *g_XmlMountainVilla->Result.find(1));
    EXPECT_EQ(raisedTips.back(), "+ 30 " + commonText("tip.xiuwei.text"));

    // A tease is booked for the estate that it named; its money never lowers the purse.
    estateVisits.visited = VisitedEstate{.record = {.charac_id = 50}};
    g_leadHero.money = 1000;
    std::vector<ReportID> played;
    servantTeased.connect(listener, [&](ReportID id, std::int64_t) { played.push_back(id); });
    // No tease is waiting, so not even the fight is played, although the answer says that it
    // succeeded.
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMolest{EstateResult::ESTATE_OK, 1, 77, 500});
    EXPECT_TRUE(played.empty()) << "nobody asked";
    ASSERT_TRUE(servantRequests.tease.begin({50}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMolest{EstateResult::ESTATE_OK, 1, 77, 500});
    // The answer's 500 is a total below the 1000 held, so the purse stays. A total above it is
    // taken over.
    EXPECT_EQ(g_leadHero.money, 1000);
    EXPECT_EQ(estateVisits.visited->record.isMolest, 1);
    EXPECT_THAT(played, testing::ElementsAre(77));

    // A raise starts the day's services again.
    ASSERT_TRUE(servantRequests.goldRaise.begin({}));
    // The 4 is the new level and 321 the gold left. The gold is set to that total and not reduced
    // by a price.
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantGoldUpdate{EstateResult::ESTATE_OK, 4, 321});
    EXPECT_EQ(EstateInfo.servantLvl, 4);
    EXPECT_EQ(g_leadHero.golds, 321);
    EXPECT_EQ(EstateInfo.massageTimes + EstateInfo.danceTimes + EstateInfo.molestTimes, 0);
    ASSERT_TRUE(servantRequests.moneyRaise.begin({}));
    // The refusal names level 9 and money 0, and the level has to stay at 4.
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMoneyUpdate{EstateResult::ESTATE_ERR_MONEY, 9, 0});
    EXPECT_EQ(EstateInfo.servantLvl, 4);
}

// An answer that no request of the player's waits for, a second one included, changes nothing: no service is counted,
// no stamina, cultivation, level, money or gold is taken from it, and nothing is tipped.
TEST_F(EstateHallReplies, ServantAnswersThatNobodyAskedForChangeNothing) {
    s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{
        .hallLvl = 2, .servantLvl = 3, .massageTimes = 1, .danceTimes = 1, .molestTimes = 1});
    g_leadHero.free_stamina = 5;
    g_leadHero.stamina_cur = 20;
    g_leadHero.xiuwei = 100;
    g_leadHero.money = 1000;
    g_leadHero.golds = 50;
    // One dance is asked and answered so that its request is used up. The 200 sent later is then a
    // second answer to the same dance.
    ASSERT_TRUE(servantRequests.dance.begin(Asker{}));
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantDance{EstateResult::ESTATE_OK, 110});
    ASSERT_EQ(EstateInfo.danceTimes, 2);
    // Taken after the answered dance, whose own tips are not what is being checked.
    const std::size_t tips = raisedTips.size();

    // Booked, this would add 90 xiuwei and a third dance. The three answers after it were never
    // asked for.
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantDance{EstateResult::ESTATE_OK, 200});
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMassage{EstateResult::ESTATE_OK, 45});
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantMoneyUpdate{EstateResult::ESTATE_OK, 5, 9});
    s2c_dispatch_all.deliver(Packet_s2c_EstateServantGoldUpdate{EstateResult::ESTATE_OK, 5, 9});
    EXPECT_EQ(g_leadHero.xiuwei, 110);
    EXPECT_EQ(g_leadHero.stamina_cur, 20);
    EXPECT_EQ(EstateInfo.servantLvl, 3);
    EXPECT_EQ(g_leadHero.money, 1000);
    EXPECT_EQ(g_leadHero.golds, 50);
    EXPECT_EQ(EstateInfo.massageTimes, 1);
    EXPECT_EQ(EstateInfo.danceTimes, 2);
    EXPECT_EQ(EstateInfo.molestTimes, 1);
    EXPECT_EQ(raisedTips.size(), tips);
}

// Answered after the busy indicator gave up, the player has gone on: each answer is booked, with no star and no raise
// shown. Over the servant screen that asked, still open, it tips nothing; once that screen has closed its tips are told
// as ever. The tease's fight, which the server has fought, plays either way.
TEST_F(EstateHallReplies, ServantAnswersAfterTheWaitGaveUpTipOnlyOnceTheScreenThatAskedHasClosed) {
    Clock::drive(1000);
    std::vector<ReportID> played;
    std::vector<bool> shownOnSomebody;
    servantTeased.connect(listener, [&](ReportID id, std::int64_t) { played.push_back(id); });
    // Notes for each signal whether the Asker handed over still leads to somebody open to show the
    // result on.
    const auto shown = [&](const Asker& asker) { shownOnSomebody.push_back(asker.open<Owner>() != nullptr); };
    servantServed.connect(listener, shown);
    servantRaised.connect(listener, shown);
    // The listeners stay connected through both passes, so the state and the two record lists are
    // set afresh at the start of each.
    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "the servant screen stays" : "the servant screen has closed");
        s2c_dispatch_all.deliver(Packet_S2C_GetEstateInfoResult{.hallLvl = 2, .servantLvl = 3, .massageTimes = 1});
        g_leadHero.free_stamina = 5;
        g_leadHero.stamina_cur = 20;
        g_leadHero.xiuwei = 100;
        g_leadHero.money = 1000;
        estateVisits.visited = VisitedEstate{.record = {.charac_id = 50}};
        raisedTips.clear();
        played.clear();
        shownOnSomebody.clear();
        auto& screen = runningScene().add<Node>();
        const Asker asker(screen);
        // Begins a request and lets its wait run out, leaving it unanswered. All six are asked
        // before the first answer comes.
        const auto late = [&](auto& requests, auto request) {
            ASSERT_TRUE(requests.begin(request));
            Clock::advance(REPLY_TIMEOUT);
        };
        late(servantRequests.massage, asker);
        late(servantRequests.dance, asker);
        late(servantRequests.tease, ServantRequests::Tease{50, asker});
        // This second massage queues behind the first. Of the two massage answers below, the grant
        // therefore belongs to the first and the refusal to this one.
        late(servantRequests.massage, asker);
        late(servantRequests.moneyRaise, ServantRequests::Raise{asker, asker});
        late(servantRequests.goldRaise, ServantRequests::Raise{asker, asker});
        // The screen goes after everything was asked and before anything is answered, the moment
        // at which the tips must start to be told.
        if (!stays) screen.removeFromParent();

        s2c_dispatch_all.deliver(Packet_s2c_EstateServantMassage{EstateResult::ESTATE_OK, 45});
        s2c_dispatch_all.deliver(Packet_s2c_EstateServantDance{EstateResult::ESTATE_OK, 110});
        s2c_dispatch_all.deliver(Packet_s2c_EstateServantMolest{EstateResult::ESTATE_OK, 1, 77, 5000});
        s2c_dispatch_all.deliver(Packet_s2c_EstateServantMassage{EstateResult::ESTATE_ERR_SERVANT_STAMINA_FULL, 0});
        s2c_dispatch_all.deliver(Packet_s2c_EstateServantMoneyUpdate{EstateResult::ESTATE_ERR_MONEY, 0, 0});
        s2c_dispatch_all.deliver(Packet_s2c_EstateServantGoldUpdate{EstateResult::ESTATE_OK, 4, 321});
        // The bookings are the same in both passes, since a screen that is open or closed changes
        // only what is told. Stamina is again 45 - 5 = 40.
        EXPECT_EQ(g_leadHero.stamina_cur, 40);
        EXPECT_EQ(g_leadHero.xiuwei, 110);
        EXPECT_EQ(g_leadHero.money, 5000);
        EXPECT_EQ(estateVisits.visited->record.isMolest, 1);
        EXPECT_EQ(EstateInfo.servantLvl, 4);
        EXPECT_EQ(g_leadHero.golds, 321);
        EXPECT_THAT(played, testing::ElementsAre(77));
        // The massage, the dance and the gold raise that succeeded signal once each, and the
        // refusals do not. Each hands over an Asker with nobody behind it, even in the pass where
        // the screen stays.
        EXPECT_THAT(shownOnSomebody, testing::ElementsAre(false, false, false))
            << "the star and the raise are shown on nobody";
        if (stays) {
            EXPECT_THAT(raisedTips, testing::IsEmpty());
        } else {
            // The tips keep the order of the answers. The tease adds none, and the gold raise
            // tells the price of level 4, the level it reached.
            EXPECT_THAT(raisedTips,
                        testing::ElementsAre(
                            estateResultText(EstateResult::ESTATE_OK), "+ 20 " + commonText("general.tip.stamina"),
                            estateResultText(EstateResult::ESTATE_OK), "+ 10 " + commonText("tip.xiuwei.text"),
                            estateResultText(EstateResult::ESTATE_ERR_SERVANT_STAMINA_FULL),
                            estateResultText(EstateResult::ESTATE_ERR_MONEY),
                            servantText("UpdateResult_5", {formatWhole(servantGoldPrice(4))})));
        }
        if (stays) screen.removeFromParent();
    }
    Clock::release();
}

TEST_F(EstateHallReplies, MoneyAndReductions) {
    // Amounts are cut down to whole units, never rounded up: 150,000,000 is 1 of the larger unit
    // of 100,000,000, and 99,999,999 is 9999 units of 10,000 rather than 10,000 of them.
    EXPECT_EQ(servantMoneyText(150'000'000), "1" + commonText("common.label.yi"));
    EXPECT_EQ(servantMoneyText(99'999'999), "9999" + commonText("estate.label.wan"));
    EXPECT_EQ(servantMoneyText(250'000), "25" + commonText("estate.label.wan"));
    // 1 - 0.9 comes out slightly below 0.1 in binary, so the percentage has to be rounded: cutting
    // it off would give 9. A factor of 1 has no wording of its own and reads as -0%.
    EXPECT_EQ(reductionText(0.9), "-10%");
    EXPECT_EQ(reductionText(1), "-0%");
}

// The servant's level glows while either price of the next level can be paid, and never at the top level.
TEST_F(EstateHallReplies, TheNextServantLevelCanBePaidInMoneyOrInGold) {
    // Both prices are those of level 2, because the cases start from level 1 and ask about the
    // next level.
    const ServantLevelConfig& second = g_XmlEstate->servant.at(2);
    const double money = second.cond_money, gold = servantGoldPrice(2);
    struct Case {
        int level;
        double money, golds;
        bool payable;
    };
    const int top = g_XmlEstate->servant.iMaxLvl;
    // Having exactly the price is enough, in either currency. One short in both is not, and the
    // two are never added together. At the top level there is nothing to buy, whatever the purse
    // holds.
    for (const Case& each : {Case{1, money, 0, true},
                             {1, 0, gold, true},
                             {1, money - 1, gold - 1, false},
                             {1, money, gold, true},
                             {top, 1e12, 1e12, false}}) {
        EstateInfo.servantLvl = each.level;
        g_leadHero.money = each.money;
        g_leadHero.golds = each.golds;
        EXPECT_EQ(canRaiseServant(), each.payable)
            << "level " << each.level << ", money " << each.money << ", gold " << each.golds;
    }
}

TEST_F(EstateHallReplies, ALogLineFillsItsSlotsWithPlainWordsByTheirKinds) {
    const std::string goods = g_XmlEstate->boothsItem.at(2).name;
    const std::string item = g_items.at(400241).itemName;
    // Builds the expected text by replacing slots one after another, so a value put in early can
    // be hit by a later replacement.
    const auto filled = [](std::string_view key, std::initializer_list<std::pair<const char*, std::string>> slots) {
        std::string text = commonText(key);
        for (const auto& [slot, value] : slots) text = replaceAll(text, slot, value);
        return text;
    };
    struct Case {
        std::int8_t kind;
        std::string params, text;
    };
    // The parameters come in pairs of a kind and a value split by bars. Kind 4 looks up a booth's
    // goods, kind 1 an item by its id, kind 3 keeps what stands before the star, and kind 0 is the
    // text itself. The value #2# is expected by way of a \x01 mark, so that filling the second
    // slot does not touch it. Event kind 9 has no text here, leaving only the time.
    const Case cases[] = {
        {31, "4|2", filled("EVENT_TYPE_BOOTH_REMOVE", {{"#1#", goods}})},
        {31, "1|400241", filled("EVENT_TYPE_BOOTH_REMOVE", {{"#1#", item}})},
        {31, "3|a*b", filled("EVENT_TYPE_BOOTH_REMOVE", {{"#1#", "a"}})},
        // An unpaired last piece is left out, and a slot without a value stays.
        {32, "0|x|4", filled("EVENT_TYPE_BOOTH_REMOVED", {{"#1#", "x"}})},
        // A value is plain words: it is never read as a slot.
        {32, "0|#2#|0|y", filled("EVENT_TYPE_BOOTH_REMOVED", {{"#1#", "\x01"}, {"#2#", "y"}, {"\x01", "#2#"}})},
        // Only the second value of a founding has the quality before it.
        {6, "1|400241|0|3",
         filled("EVENT_TYPE_FOUND", {{"#1#", item}, {"#2#", commonText("dig.label.quality") + "3"}})},
        {9, "0|x", ""},
    };
    for (const Case& each : cases) {
        const EstateEvent event{.eventTime = 86'400, .event_type = each.kind, .param_string = each.params};
        // The expected time goes through the same local formatting, so the check holds in any time
        // zone.
        EXPECT_EQ(eventLine(event), formatLocalTime(86'400, "%Y-%m-%d %H:%M:%S") + "  " + each.text) << each.params;
    }

    // Newest first; two at one time both show, in the order received.
    estateEvents = {{5, 1, "a"}, {9, 2, ""}, {5, 3, ""}};
    std::vector<int> kinds;
    for (const EstateEvent* event : eventsNewestFirst()) kinds.push_back(event->event_type);
    EXPECT_THAT(kinds, testing::ElementsAre(2, 1, 3));
}

}  // namespace
}  // namespace ink::test
