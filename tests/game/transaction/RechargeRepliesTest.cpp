/*
 * Runs recharge messages through the client and checks the role, the tips and the chat they leave
 * behind. The layout test decodes and encodes bare bytes, while the StateTest ones set global
 * state, deliver a struct through s2c_dispatch_all and read the same globals back. A take result
 * counts only against an earlier firstRechargeTake.begin, so those tests ask before they deliver.
 * The remaining tests feed JSON text to the readers of payment offers and top-up answers,
 * including text that is malformed or has values of the wrong type.
 */
#include "game/channel/TopUp.h"
#include "game/formulas/Colors.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_recharge.h"
#include "game/state/ChatBus.h"
#include "game/state/RechargeStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_vip.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using RechargeReplies = StateTest;

TEST(RechargeLayouts, TheAccountNoticeCarriesSilverAsARealAndTheBroadcastItsNameFirst) {
    // gold 500, paid 800, silver 2^32 + 1 as a double, VIP 3.
    const auto account = fromBytes<Packet_S2C_RechargeAccountInfoNtf>("f4010000 20030000 000010000000f041 0300");
    EXPECT_EQ(account.gold, 500);
    EXPECT_EQ(account.cash, 800);
    // 2^32 + 1 needs 33 bits, so a field read as a 32-bit integer could not hold it, and a float
    // would lose the final 1.
    EXPECT_EQ(account.money, 4294967297.0);
    EXPECT_EQ(account.vip_lvl, 3);

    // Integers are little-endian and the name has its length in front in two bytes: 0200 stands
    // before the two letters 57 75, and 0b00 is level 11. The round takes four bytes where its
    // neighbours take two.
    const auto news = fromBytes<Packet_S2C_RechargeRewardNtf>("0200 5775 0b00 02000000 0100");
    EXPECT_EQ(news.name, "Wu");
    EXPECT_EQ(news.if_lvl, 11);
    EXPECT_EQ(news.innerForceRound, 2);
    EXPECT_EQ(news.times, 1);
    EXPECT_EQ(hexOf(Packet_S2C_RechargePickRewardResult{FirstRechargeTakeResult::Refused, 2}), hex("01 0200"));
}

TEST_F(RechargeReplies, TheAccountNoticeBooksTotalsLevelAndSumAndTipsOnlyWhatRose) {
    g_leadHero.golds = 300;
    g_leadHero.money = 1000;
    g_leadHero.vip_level = 1;
    constexpr int CAP_AT_ONE = 220;
    g_leadHero.stamina_max = CAP_AT_ONE;
    int notified = 0;
    rechargeAccountChanged.connect(listener, [&notified] { ++notified; });

    s2c_dispatch_all.deliver(Packet_S2C_RechargeAccountInfoNtf{.gold = 500, .cash = 800, .money = 1000, .vip_lvl = 3});
    EXPECT_EQ(g_leadHero.golds, 500);
    EXPECT_EQ(g_leadHero.vip_level, 3);
    EXPECT_EQ(g_leadHero.vip_pay_sum, 800);
    EXPECT_EQ(notified, 1);
    // ElementsAre allows exactly one tip: gold rose by 500 - 300 = 200, while silver stayed at
    // 1000 and the new VIP level raises no tip of its own.
    EXPECT_THAT(raisedTips, testing::ElementsAre(commonText("common.label.gold") + " * 200"));
    EXPECT_NE(std::ranges::find(redrawn, RoleValue::VipLevel), redrawn.end());
    // The cap takes what the new level adds over the old one.
    const int raisedCap =
        CAP_AT_ONE + vipPrivilegeAt(3, VipPrivilege::StaminaMaximum) - vipPrivilegeAt(1, VipPrivilege::StaminaMaximum);
    // Keeps the next check meaningful: if the table gave levels 1 and 3 the same stamina
    // privilege, an untouched cap would pass too.
    EXPECT_GT(raisedCap, CAP_AT_ONE);
    EXPECT_EQ(g_leadHero.stamina_max, raisedCap);
    EXPECT_NE(std::ranges::find(redrawn, RoleValue::Stamina), redrawn.end());

    // Gold arrives as a total that replaces the old one, so it may drop from 500 to 200. VIP 3
    // over VIP 3 adds a difference of zero; adding the full privilege on each notice would let the
    // cap creep up.
    s2c_dispatch_all.deliver(Packet_S2C_RechargeAccountInfoNtf{.gold = 200, .cash = 800, .money = 1000, .vip_lvl = 3});
    EXPECT_EQ(g_leadHero.golds, 200);
    EXPECT_EQ(raisedTips.size(), 1u) << "a fall is no gain";
    EXPECT_EQ(g_leadHero.stamina_max, raisedCap) << "the same level, the same cap";
}

TEST_F(RechargeReplies, ATakenGiftOpensTheStageAfterTheOneAskedForWhateverTheNoticeSaidMeanwhile) {
    g_leadHero.recharge_status = 0;
    updateBtnAction(BTN_FIRSTRECHARGE, true);

    // Unasked, a result changes nothing.
    s2c_dispatch_all.deliver(Packet_S2C_RechargePickRewardResult{});
    EXPECT_EQ(g_leadHero.recharge_status, 0);

    // The stage asked for, 0, is remembered with the request. The notice then moves the status to
    // 1 by itself, so a result that added one to the current status would end at 2, where the
    // stage asked for plus one gives 1.
    ASSERT_TRUE(rechargeRequests.firstRechargeTake.begin({0}));
    s2c_dispatch_all.deliver(Packet_S2C_RechargeStatusNtf{1});
    s2c_dispatch_all.deliver(Packet_S2C_RechargePickRewardResult{});
    EXPECT_EQ(g_leadHero.recharge_status, 1) << "the second stage stays open";
    EXPECT_TRUE(tipped("common.label.getSuccessed"));
    EXPECT_FALSE(isButtonMarked(BTN_FIRSTRECHARGE));

    // A result of 7 has no name in the cases tried here and gets the tip for unknown errors.
    // Neither failure moves the status, and each one ends its request, or the next begin would be
    // turned down.
    for (const auto& [result, tip] : {std::pair{FirstRechargeTakeResult::Refused, "common.label.getFailed"},
                                      std::pair{FirstRechargeTakeResult{7}, "common.label.unknowError"}}) {
        ASSERT_TRUE(rechargeRequests.firstRechargeTake.begin({1}));
        s2c_dispatch_all.deliver(Packet_S2C_RechargePickRewardResult{result});
        EXPECT_TRUE(tipped(tip));
        EXPECT_EQ(g_leadHero.recharge_status, 1);
    }
}

TEST_F(RechargeReplies, ATakeSentAgainAfterItsTimeOutHasEachAnswerShowItsOwnTip) {
    g_leadHero.recharge_status = 0;
    ASSERT_TRUE(rechargeRequests.firstRechargeTake.begin({0}));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(rechargeRequests.firstRechargeTake.begin({0}));

    // Answers pair with requests in the order sent. The success settles the first take and opens
    // stage 1; the refusal must still find the second take waiting, or its tip would be lost.
    s2c_dispatch_all.deliver(Packet_S2C_RechargePickRewardResult{});
    EXPECT_EQ(g_leadHero.recharge_status, 1);
    s2c_dispatch_all.deliver(Packet_S2C_RechargePickRewardResult{FirstRechargeTakeResult::Refused});
    EXPECT_TRUE(tipped("common.label.getFailed")) << "the second take has its answer too";
    EXPECT_EQ(g_leadHero.recharge_status, 1);
}

TEST_F(RechargeReplies, TheBroadcastColoursTheEscapedNameByTierAndNeedsAStage) {
    // Returns the newest chat line, whether or not this delivery posted it, so a caller that
    // expects no line has to compare the size of g_chatMsg instead.
    const auto lineFor = [](std::int16_t level, std::int16_t times = 0) {
        s2c_dispatch_all.deliver(Packet_S2C_RechargeRewardNtf{"<b>Wu</b>", level, 3, times});
        return g_chatMsg.back();
    };
    // Levels 10 and 11 sit on either side of a tier border, and 200 shows that the highest colour
    // seen at 50 carries on upwards.
    for (const auto& [level, colour] : {std::pair{10, "#ffffff"}, {11, "#33ccff"}, {50, "#ff8000"}, {200, "#ff8000"}}) {
        EXPECT_THAT(lineFor(static_cast<std::int16_t>(level)).message, HasSubstr(colour)) << level;
    }
    const ChatMessage line = lineFor(11, 1);
    EXPECT_EQ(line.channel_id, ChatChannel::CC_SYSTEM);
    EXPECT_EQ(line.if_lvl, 11);
    EXPECT_EQ(line.innerForceRound, 3);
    // The line is HTML, so a name put in raw would have its <b> taken as a tag.
    EXPECT_THAT(line.message, HasSubstr("&lt;b&gt;Wu&lt;/b&gt;"));
    EXPECT_THAT(line.message, Not(HasSubstr("<b>")));
    EXPECT_THAT(line.message, HasSubstr("再充"));

    const std::size_t posted = g_chatMsg.size();
    lineFor(11, 2);
    EXPECT_EQ(g_chatMsg.size(), posted) << "there is no third stage";
}

// Of the four entries, 7 is no object and is skipped, and the two for 6480 become one, which
// leaves 2. Numbers may come as decimal strings, and text that is no number, such as "lots", reads
// as 0.
TEST(PaymentOffers, AreReadLenientlyAndALaterOfferForAPackageWins) {
    const auto offers = parsePaymentActivity(R"({"begin_time": "2026-12-01 00:00:00", "rewards": [
        {"charge_golden": 6480, "gold": 648, "items": [{"id": 400144, "count": 2, "quality": 4}, 5]},
        {"charge_golden": "3280", "money": "80000", "prestige": "lots", "items": "none"},
        7,
        {"charge_golden": 6480, "gold": 700}]})");
    ASSERT_TRUE(offers);
    EXPECT_EQ(offers->begin_time, "2026-12-01 00:00:00");
    EXPECT_EQ(offers->end_time, "");
    ASSERT_EQ(offers->rewards.size(), 2u);
    EXPECT_EQ(offers->offerFor(6480)->gold, 700);
    // The later offer replaces the earlier one whole: its gold is 700 and the two items of 400144
    // are not carried over.
    EXPECT_TRUE(offers->offerFor(6480)->items.empty());
    const PaymentReward* decimal = offers->offerFor(3280);
    ASSERT_TRUE(decimal);
    EXPECT_EQ(decimal->money, 80000);
    EXPECT_EQ(decimal->prestige, 0);
    EXPECT_EQ(offers->offerFor(60), nullptr);

    const auto one = parsePaymentActivity(R"({"rewards": [{"charge_golden": 300, "items": [{"id": 1, "count": 2}]}]})");
    ASSERT_TRUE(one && one->offerFor(300));
    ASSERT_EQ(one->offerFor(300)->items.size(), 1u);
    EXPECT_EQ(one->offerFor(300)->items[0].count, 2);

    EXPECT_TRUE(parsePaymentActivity(R"({"rewards": []})")->rewards.empty());
    // "[]" and "42" are valid JSON but not objects, so they fail like the cut-off text. An empty
    // rewards list, as above, is a valid answer.
    for (const char* broken : {"", "[]", "{\"rewards\": [", "42"}) EXPECT_FALSE(parsePaymentActivity(broken)) << broken;
}

TEST_F(RechargeReplies, OffersThatDoNotParseReplaceTheLastOnesWithNone) {
    s2c_dispatch_all.deliver(Packet_S2C_QueryPaymentActivityINfo{R"({"rewards": [{"charge_golden": 60}]})"});
    ASSERT_TRUE(g_paymentActivityInfo);
    s2c_dispatch_all.deliver(Packet_S2C_QueryPaymentActivityINfo{"not json"});
    ASSERT_TRUE(g_paymentActivityInfo) << "the event is still on: the packages keep its note";
    EXPECT_TRUE(g_paymentActivityInfo->rewards.empty());
    EXPECT_FALSE(g_paymentActivityInfo->offerFor(60));
}

// An integer code other than 0 counts as Refused only when a desc comes with it: 3 with a text is
// Refused, 2 without one is Failed. The row with 0.5 guards against truncation, which would turn
// it into 0 and so into an acceptance.
TEST(TopUpAnswers, OnlyAnIntegerCodeOfZeroIsAnAcceptance) {
    using enum TopUpAnswer::Outcome;
    const struct {
        const char* body;
        TopUpAnswer::Outcome outcome;
        const char* desc;
    } cases[] = {
        {R"({"code": 0})", Accepted, ""},
        {R"({"code": 0, "desc": "ok"})", Accepted, ""},
        {R"({"code": 3, "desc": "Thẻ đã dùng"})", Refused, "Thẻ đã dùng"},
        {"", Failed, ""},
        {"<html>busy</html>", Failed, ""},
        {"[0]", Failed, ""},
        {R"({"desc": "no code"})", Failed, ""},
        {R"({"code": "0"})", Failed, ""},
        {R"({"code": 0.5})", Failed, ""},
        {R"({"code": 2})", Failed, ""},
    };
    for (const auto& each : cases) {
        const TopUpAnswer answer = readTopUpAnswer(each.body);
        EXPECT_EQ(answer.outcome, each.outcome) << each.body;
        EXPECT_EQ(answer.desc, each.desc) << each.body;
    }
}

}  // namespace
}  // namespace ink::test
