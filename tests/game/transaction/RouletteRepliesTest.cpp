#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_roulette.h"
#include "game/state/ChatBus.h"
#include "game/state/ItemStore.h"
#include "game/state/RedDots.h"
#include "game/state/RouletteStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Scenes.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using RouletteReplies = StateTest;
using testing::HasSubstr;
using testing::Not;

constexpr auto OK = RouletteResult::ROULETTE_OK;
constexpr int PILL = 400241;

/// A wheel of money, gold and an item, three of each kind in turn.
RouletteInfo wheel() {
    RouletteInfo info{.lottery_cost = 20, .single_credits = 10};
    for (std::int8_t id = 0; id < 12; ++id) {
        const auto type =
            std::array{RouletteRewardType::Money, RouletteRewardType::Gold, RouletteRewardType::Item}[id % 3];
        info.rwds.push_back({id, type, type == RouletteRewardType::Item ? PILL : 0, 500});
    }
    return info;
}

RouletteGlobalLog winBy(std::string name, std::int8_t reward) {
    return {.log_time = 1, .name = std::move(name), .if_lvl = 3, .rwd_id = reward, .innerForceRound = 7};
}

TEST(RouletteLayouts, ConditionalFieldsAndMaskedPrices) {
    EXPECT_EQ(hexOf(Packet_S2C_RouletteLotteryResult{RouletteResult::ROULETTE_NO_GOLD_NO_ITEM}), "02");
    EXPECT_EQ(hexOf(Packet_S2C_RouletteLotteryResult{OK, RouletteWin{5, 12.5}}), hex("00 05 0000000000002940"));
    EXPECT_EQ(hexOf(Packet_S2C_MallBuyResult{MallResult::MALL_CURRENCY_NOT_ENOUGH}), "03");

    // One price for each set bit, in rising order; the lowest bit names the currency paid.
    ProtocolPacket packet(Packet_S2C_MallQueryResult::MESSAGE,
                          bytesOf("0100 d5190600 0600 28000000 5a000000 01 50 0a00 0900 00000000"));
    const auto item = readRecord<MallItem>(packet);
    EXPECT_EQ(item.costs, (std::map<int, std::int32_t>{{1, 40}, {2, 90}}));
    ASSERT_TRUE(item.price());
    EXPECT_EQ(item.price()->first, MallCurrency::Gold);
    EXPECT_EQ(item.current_count, 9);
    EXPECT_EQ(hexOf(item), hex("0100 d5190600 0600 28000000 5a000000 01 50 0a00 0900 00000000"));
}

// The lists that end the state, the world's log and the score mall's list keep their first rows and read no more, so
// a count above what the server sends still gives them.
TEST(RouletteLayouts, ListsThatEndAMessageReadNoMoreThanTheyKeep) {
    const std::string win = "01000000 0100 61 0300 02 00000000";
    for (const char* count : {"0c", "0a"}) {
        const auto log = fromBytes<Packet_S2C_RouletteAwardLogResult>(count + repeated(" " + win, 10));
        ASSERT_EQ(log.logs.size(), MAX_GLOBAL_LOG_COUNT) << count;
        EXPECT_EQ(log.logs.back().name, "a");
        EXPECT_EQ(log.logs.back().rwd_id, 2);
    }

    RouletteInfo info{.lottery_cost = 20};
    info.g_log.assign(MAX_GLOBAL_LOG_COUNT, {.name = "a", .rwd_id = 2});
    std::string state = hexOf(info);
    const std::size_t globalCount = 2 * 21;
    ASSERT_EQ(state.substr(globalCount, 2), "0a");
    state.replace(globalCount, 2, "0c");
    const auto read = fromBytes<Packet_S2C_RouletteQueryInfoResult>(state);
    EXPECT_EQ(read.info.g_log.size(), MAX_GLOBAL_LOG_COUNT);
    EXPECT_EQ(read.info.lottery_cost, 20);

    const std::string commodity = " 0100 d5190600 0400 1e000000 00 00 ffff ffff 00000000";
    const auto mall = fromBytes<Packet_S2C_MallQueryResult>("00 0000 00000000 00000000 0100 0100 3c" +
                                                            repeated(commodity, MAX_MALL_ITEM_COUNT));
    ASSERT_EQ(mall.items.size(), MAX_MALL_ITEM_COUNT);
    EXPECT_EQ(mall.items.back().costs, (std::map<int, std::int32_t>{{2, 30}}));
}

// The state holds its three lists as sent; a win notice trims the global log only at exactly six.
TEST_F(RouletteReplies, TheGlobalLogKeepsItsNewestWinsAndTellsThemInTheChat) {
    // Wins heard of before the state's answer are logged on the empty state, in which the event does not run.
    s2c_dispatch_all.deliver(Packet_S2C_RouletteAwardLogResult{{winBy("x", 0)}});
    s2c_dispatch_all.deliver(Packet_S2C_RouletteAwardLogNtf{winBy("y", 0)});
    ASSERT_TRUE(g_kRoulette);
    EXPECT_EQ(g_kRoulette->g_log.size(), 2u);
    EXPECT_FALSE(g_kRoulette->isPlayable()) << "a win heard of first opens no roulette";

    RouletteInfo info = wheel();
    info.g_log = {winBy("a", 0), winBy("b", 1), winBy("c", 2)};
    s2c_dispatch_all.deliver(Packet_S2C_RouletteQueryInfoResult{info});
    ASSERT_TRUE(g_kRoulette);
    EXPECT_EQ(g_kRoulette->g_log.size(), 3u);
    EXPECT_TRUE(g_isOpenMall);

    s2c_dispatch_all.deliver(Packet_S2C_RouletteAwardLogNtf{winBy(R"(<a href="event:18,x">)", 2)});
    EXPECT_EQ(g_kRoulette->g_log.size(), 4u);
    const std::string& line = g_chatMsg.back().message;
    EXPECT_THAT(line, HasSubstr("event:3__itemInfo"));
    EXPECT_THAT(line, Not(HasSubstr("<a href=\"event:18")));
    // A line of all the server, from nobody, that carries the winner's inner force; the item's name, an asterisk and
    // the count in the item's quality colour.
    const ChatMessage& told = g_chatMsg.back();
    EXPECT_EQ(told.channel_id, ChatChannel::CC_ALL_SERVER);
    EXPECT_TRUE(told.is_html);
    EXPECT_EQ(told.sender_type, ChatSender::Nobody);
    EXPECT_EQ(told.if_lvl, 3);
    EXPECT_EQ(told.innerForceRound, 7);
    EXPECT_THAT(line, HasSubstr(fmt::format("'m_stoneID':-1,'m_PropertyList':{{}},'m_ModelID':{},'m_Level':1,"
                                            "'m_Quality':{}}}",
                                            PILL, g_items.at(PILL).quality)));
    const auto shownAs = [](const std::string& text) {
        const auto& parts = g_chatMsg.back().msg;
        const auto part = std::ranges::find(parts, text, &ChatMessagePart::text);
        return part == parts.end() ? std::string("absent") : part->color;
    };
    EXPECT_EQ(shownAs(g_items.at(PILL).itemName + "*500"), colorToHex(qualityColor(g_items.at(PILL).quality), true));
    s2c_dispatch_all.deliver(Packet_S2C_RouletteAwardLogNtf{winBy("d", 0)});
    EXPECT_THAT(g_chatMsg.back().message, HasSubstr(commonText("common.label.money") + "*500"));
    EXPECT_EQ(shownAs(commonText("common.label.money") + "*500"), colorToHex(Color::WHITE, true));

    s2c_dispatch_all.deliver(Packet_S2C_RouletteAwardLogNtf{winBy("e", 1)});
    s2c_dispatch_all.deliver(Packet_S2C_RouletteAwardLogNtf{winBy("f", 1)});
    ASSERT_EQ(g_kRoulette->g_log.size(), 6u);
    EXPECT_EQ(g_kRoulette->g_log.front().name, "b");
    EXPECT_EQ(g_kRoulette->g_log.back().name, "f");

    // A win of a reward that the wheel lacks, or of an item that the tables lack, is logged but not told.
    const std::size_t lines = g_chatMsg.size();
    g_kRoulette->rwds[5].model_id = 999999999;
    s2c_dispatch_all.deliver(Packet_S2C_RouletteAwardLogNtf{winBy("g", 5)});
    s2c_dispatch_all.deliver(Packet_S2C_RouletteAwardLogNtf{winBy("h", 40)});
    EXPECT_EQ(g_chatMsg.size(), lines);
    EXPECT_EQ(g_kRoulette->g_log.back().name, "h");

    // A later state with no score leaves the score mall open.
    info.single_credits = 0;
    s2c_dispatch_all.deliver(Packet_S2C_RouletteQueryInfoResult{info});
    EXPECT_TRUE(g_isOpenMall);
}

// Only a log of exactly as many wins as the screen shows loses its oldest to a new one: a longer log from the state
// grows by the win.
TEST_F(RouletteReplies, AWinTrimsOnlyALogOfTheShownLength) {
    RouletteInfo info = wheel();
    for (char name = 'a'; name < 'i'; ++name) info.g_log.push_back(winBy(std::string(1, name), 0));
    s2c_dispatch_all.deliver(Packet_S2C_RouletteQueryInfoResult{info});
    s2c_dispatch_all.deliver(Packet_S2C_RouletteAwardLogNtf{winBy("z", 0)});
    ASSERT_EQ(g_kRoulette->g_log.size(), 9u);
    EXPECT_EQ(g_kRoulette->g_log.front().name, "a");
    EXPECT_EQ(g_kRoulette->g_log.back().name, "z");
}

// The wheel draws its rewards in the order the server lists them, whatever their ids; the texts go by id.
TEST_F(RouletteReplies, SlotsFollowTheListAndTextsTheIds) {
    RouletteInfo info = wheel();
    std::ranges::reverse(info.rwds);
    s2c_dispatch_all.deliver(Packet_S2C_RouletteQueryInfoResult{info});
    ASSERT_TRUE(rouletteSlotReward(1));
    EXPECT_EQ(rouletteSlotReward(1)->rwd_id, 11);
    EXPECT_EQ(rouletteSlotReward(12)->rwd_id, 0);
    EXPECT_FALSE(rouletteSlotReward(0));
    EXPECT_FALSE(rouletteSlotReward(13));
    EXPECT_EQ(rouletteRewardText(2).name, g_items.at(PILL).itemName);
}

// With no wheel to turn, the spin's gold, card, own win and reward are booked at once, and only for a spin that was
// asked for.
TEST_F(RouletteReplies, ASpinIsBookedWithoutTheScreen) {
    s2c_dispatch_all.deliver(Packet_S2C_RouletteQueryInfoResult{wheel()});
    g_isOpenMall = true;
    g_leadHero.golds = 100;
    g_leadHero.money = 1000;
    allEquipments = {{.id = 9, .model_id = ROULETTE_CARD, .count = 2}};
    rouletteRun = {};

    s2c_dispatch_all.deliver(Packet_S2C_RouletteLotteryResult{OK, RouletteWin{0, 80}});
    EXPECT_EQ(g_leadHero.golds, 100) << "nobody asked";

    // Paid in gold: the reply's total, the spin's score and the money won.
    ASSERT_TRUE(spinRoulette(true));
    s2c_dispatch_all.deliver(Packet_S2C_RouletteLotteryResult{OK, RouletteWin{0, 80}});
    EXPECT_EQ(g_leadHero.golds, 80);
    EXPECT_EQ(g_leadHero.money, 1500);
    EXPECT_EQ(rouletteRun.total_credits, 10);

    // With a card: one card fewer, and the gold won is added.
    ASSERT_TRUE(spinRoulette(false));
    s2c_dispatch_all.deliver(Packet_S2C_RouletteLotteryResult{OK, RouletteWin{1, 999}});
    EXPECT_EQ(getCurrentItemCount(ROULETTE_CARD), 1);
    EXPECT_EQ(g_leadHero.golds, 580);
    EXPECT_FALSE(rouletteRun.unsettled);

    // The own log keeps its four newest.
    for (int spin = 0; spin < 3; ++spin) {
        ASSERT_TRUE(spinRoulette(true));
        s2c_dispatch_all.deliver(Packet_S2C_RouletteLotteryResult{OK, RouletteWin{2, 580}});
    }
    ASSERT_EQ(g_kRoulette->self_award_infos.size(), SELF_LOG_DISPLAY_COUNT);
    EXPECT_EQ(g_kRoulette->self_award_infos.front().reward_id, 1);

    // A wheel that turns settles the reward itself when it stops.
    Owner wheelScreen;
    rouletteSpun.connect(wheelScreen, [](SpinAnswer& answer) { answer.wheelTurns = true; });
    ASSERT_TRUE(spinRoulette(true));
    s2c_dispatch_all.deliver(Packet_S2C_RouletteLotteryResult{OK, RouletteWin{0, 580}});
    EXPECT_EQ(g_leadHero.money, 1500);
    settleRouletteSpin();
    EXPECT_EQ(g_leadHero.money, 2000);
    settleRouletteSpin();
    EXPECT_EQ(g_leadHero.money, 2000) << "once";

    // A spin sent again after a time-out is answered twice: each answer is booked by how its own spin was paid, and
    // the second settles the prize that the wheel has yet to land on, so that neither is lost.
    ASSERT_TRUE(spinRoulette(false));
    advance(REPLY_TIMEOUT);
    ASSERT_TRUE(spinRoulette(true));
    s2c_dispatch_all.deliver(Packet_S2C_RouletteLotteryResult{OK, RouletteWin{0, 0}});
    s2c_dispatch_all.deliver(Packet_S2C_RouletteLotteryResult{OK, RouletteWin{0, 300}});
    EXPECT_EQ(getCurrentItemCount(ROULETTE_CARD), 0);
    EXPECT_EQ(g_leadHero.golds, 300);
    EXPECT_EQ(g_leadHero.money, 2500);
    EXPECT_EQ(g_kRoulette->self_award_infos.back().reward_id, 0);
    settleRouletteSpin();
    EXPECT_EQ(g_leadHero.money, 3000);
}

// Cards and score-mall goods are paid by the handler; a refused list is kept like any other, and a purchase names the
// place that was sent.
TEST_F(RouletteReplies, CardsAndTheScoreMallArePaidInTheHandler) {
    s2c_dispatch_all.deliver(Packet_S2C_RouletteQueryInfoResult{wheel()});
    g_leadHero.golds = 500;
    rouletteRun = {.total_credits = 100};
    ASSERT_TRUE(buyRouletteCards(10));
    // Sent again after a time-out, a purchase is answered twice, and each answer is paid by its own count.
    advance(REPLY_TIMEOUT);
    ASSERT_TRUE(buyRouletteCards(5));
    s2c_dispatch_all.deliver(Packet_S2C_RouletteBuyCardResult{OK, 10});
    EXPECT_EQ(g_leadHero.golds, 300);
    EXPECT_EQ(rouletteRun.consumeTotal, 200);
    s2c_dispatch_all.deliver(Packet_S2C_RouletteBuyCardResult{OK, 5});
    EXPECT_EQ(g_leadHero.golds, 200);
    EXPECT_EQ(rouletteRun.consumeTotal, 300);
    s2c_dispatch_all.deliver(Packet_S2C_RouletteBuyCardResult{OK, 5});
    EXPECT_EQ(g_leadHero.golds, 200) << "a third answer finds nothing asked";
    g_leadHero.golds = 300;
    rouletteRun.consumeTotal = 200;

    s2c_dispatch_all.deliver(Packet_S2C_MallQueryResult{MallResult::MALL_NOT_START});
    ASSERT_TRUE(g_mallItemInfo) << "a refusal is kept, so the next opening asks nothing";
    EXPECT_EQ(g_mallItemInfo->result, MallResult::MALL_NOT_START);
    Packet_S2C_MallQueryResult list{};
    list.items = {{.item_model_id = PILL, .costs = {{2, 30}}, .limitations_count = 5, .current_count = 2},
                  {.item_model_id = PILL, .costs = {{1, 40}, {2, 90}}, .limitations_count = -1, .current_count = -1}};
    s2c_dispatch_all.deliver(list);
    ASSERT_TRUE(g_mallItemInfo);

    ASSERT_TRUE(buyScoreMallCommodity(0));
    s2c_dispatch_all.deliver(Packet_S2C_MallBuyResult{MallResult::MALL_OK, MallPurchaseEcho{0, 0}});
    EXPECT_EQ(g_mallItemInfo->items[0].current_count, 1);
    EXPECT_EQ(rouletteRun.total_credits, 70);
    ASSERT_TRUE(buyScoreMallCommodity(1));
    s2c_dispatch_all.deliver(Packet_S2C_MallBuyResult{MallResult::MALL_OK, MallPurchaseEcho{0, 1}});
    EXPECT_EQ(g_leadHero.golds, 260) << "gold is the lowest currency of its mask";
    EXPECT_EQ(g_mallItemInfo->items[1].current_count, -1);
    ASSERT_TRUE(buyScoreMallCommodity(7));
    s2c_dispatch_all.deliver(Packet_S2C_MallBuyResult{MallResult::MALL_OK, MallPurchaseEcho{0, 7}});
    EXPECT_EQ(g_leadHero.golds, 260);
    // Sent again after a time-out, a purchase is answered twice, and each answer takes the good that it names.
    ASSERT_TRUE(buyScoreMallCommodity(0));
    advance(REPLY_TIMEOUT);
    ASSERT_TRUE(buyScoreMallCommodity(1));
    s2c_dispatch_all.deliver(Packet_S2C_MallBuyResult{MallResult::MALL_OK, MallPurchaseEcho{0, 0}});
    EXPECT_EQ(g_mallItemInfo->items[0].current_count, 0);
    EXPECT_EQ(rouletteRun.total_credits, 40);
    EXPECT_EQ(g_leadHero.golds, 260);
    s2c_dispatch_all.deliver(Packet_S2C_MallBuyResult{MallResult::MALL_OK, MallPurchaseEcho{0, 1}});
    EXPECT_EQ(g_leadHero.golds, 220);
    EXPECT_EQ(rouletteRun.total_credits, 40);
    ASSERT_TRUE(buyScoreMallCommodity(0));
    s2c_dispatch_all.deliver(Packet_S2C_MallBuyResult{MallResult::MALL_CURRENCY_NOT_ENOUGH});
    EXPECT_TRUE(tipped("RESULT_6663_3"));

    // The event's end clears the red dot.
    s2c_dispatch_all.deliver(Packet_S2C_RouletteOpNtf{RouletteResult::ROULETTE_NOT_START});
    EXPECT_FALSE(g_kRoulette->isPlayable());
}

// A purchase of the score mall answered once the player gave up waiting is booked all the same. Over the mall that
// bought, still open, it tips nothing; once that mall has closed its tip is told, as for any answer after its screen.
TEST_F(RouletteReplies, AScoreMallPurchaseAnsweredAfterTheWaitGaveUpTipsOnlyOnceTheMallHasClosed) {
    Packet_S2C_MallQueryResult list{};
    list.items = {{.item_model_id = PILL, .costs = {{1, 40}}, .limitations_count = -1, .current_count = -1}};
    s2c_dispatch_all.deliver(list);
    struct Case {
        const char* answer;
        Packet_S2C_MallBuyResult reply;
        const char* tip;
        double golds;
    };
    const Case cases[] = {
        {"bought", {MallResult::MALL_OK, MallPurchaseEcho{0, 0}}, "RESULT_6663_0", 260},
        {"refused", {MallResult::MALL_CURRENCY_NOT_ENOUGH}, "RESULT_6663_3", 300},
    };
    for (const Case& answered : cases) {
        for (const bool stays : {true, false}) {
            SCOPED_TRACE(std::string(answered.answer) + (stays ? ", the mall stays" : ", the mall has closed"));
            g_leadHero.golds = 300;
            raisedTips.clear();
            auto& mall = runningScene().add<Node>();
            ASSERT_TRUE(buyScoreMallCommodity(0, Asker(mall)));
            advance(REPLY_TIMEOUT + 1);
            if (!stays) mall.removeFromParent();
            s2c_dispatch_all.deliver(answered.reply);
            EXPECT_EQ(g_leadHero.golds, answered.golds) << "booked";
            if (stays) {
                EXPECT_THAT(raisedTips, testing::IsEmpty());
                mall.removeFromParent();
            } else {
                EXPECT_THAT(raisedTips, testing::ElementsAre(commonText(answered.tip)));
            }
        }
    }
}

}  // namespace
}  // namespace ink::test
