#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_goldegg.h"
#include "game/protocol/protocol_c2s_openserverreward.h"
#include "game/protocol/protocol_s2c_openserverreward.h"
#include "game/screens/lotteries/GoldEggLayer.h"
#include "game/screens/lotteries/GoldEggSeriesDialog.h"
#include "game/screens/lotteries/OpenServerRewardLayer.h"
#include "game/screens/welfare/SignInLayer.h"
#include "game/state/ActivityStatus.h"
#include "game/state/ChatBus.h"
#include "game/state/Constants.h"
#include "game/state/DailyEvents.h"
#include "game/state/GoldEggStore.h"
#include "game/state/ItemStore.h"
#include "game/state/OpenServerLottery.h"
#include "game/state/PendingRequest.h"
#include "game/state/Progress.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/ShopChoices.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/TipLayer.h"
#include "sandbox/Inventory.h"
#include "sandbox/OtherPlayers.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int EGG_PRICE = 30;

class LotteriesJourney : public Journey {
protected:
    LotteriesJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    /// The open-server lottery, opened by the role, with a draw asked that the server leaves unanswered.
    openServerRewardLayer& drawUnanswered() {
        enterGame();
        openServerRewardLayer::show();
        openServerRewardLayer& lottery = waitFor<openServerRewardLayer>();
        waitWhileBusy();
        server.ignore<Packet_C2S_OpenServerReward_start>();
        tap(picture("UI/osr_start.png").in(a<openServerRewardLayer>()));
        tap("common.label.yes");
        return lottery;
    }

    GoldEggLayer& openGoldEggs() {
        SignInLayer::show();
        settle();
        tap(picture("UI/519_1.png").in(a<SignInLayer>()));
        GoldEggLayer& eggs = waitFor<GoldEggLayer>();
        waitWhileBusy();
        return eggs;
    }

    static Target egg(int index) { return picture("UI/ui_4_231.png").in(a<GoldEggLayer>()).nth(index - 1); }

    /// Lets the break's three animations play out.
    void watchTheBreak() {
        advance(3);
        waitWhileBusy();
    }
};

// Cards go first and unasked; gold asks once until "don't ask again"; a series breaks one egg after another, and a
// prize above quality 2 is told in the chat.
TEST_BOTH_EDITIONS(LotteriesJourney, BreaksGoldEggsWithACardWithGoldAndInASeries) {
    // The veteran's cards, but one.
    auto& bag = server.player().state<sandbox::Inventory>();
    ASSERT_TRUE(bag.consumeModel(GOLD_EGG_CARD, bag.countOf(GOLD_EGG_CARD) - 1));
    enterGame();
    GoldEggLayer& eggs = openGoldEggs();
    EXPECT_EQ(server.count<Packet_c2s_GoldEgg_QueryInfos>(), 1);
    EXPECT_EQ(countOf(picture("UI/ui_4_231.png").in(a<GoldEggLayer>())), 12);
    screenshot("lotteries/eggs");

    // The card, unasked.
    tap(egg(3));
    EXPECT_EQ(server.last<Packet_c2s_GoldEgg_Start>().cost_type, GoldEggCost::Card);
    EXPECT_EQ(server.last<Packet_c2s_GoldEgg_Start>().egg_index, 3);
    waitWhileBusy();
    EXPECT_EQ(getCurrentItemCount(GOLD_EGG_CARD), 0);
    screenshot("lotteries/egg-breaking");
    watchTheBreak();
    // Meanwhile another player's win is told to the world, in the broadcast channel.
    const sandbox::Worded& neighbour = sandbox::scriptedIn(sandbox::WorldPart::Townsman).front()->name;
    const auto told = std::ranges::find(g_chatMsg, ChatChannel::CC_ALL_SERVER, &ChatMessage::channel_id);
    ASSERT_NE(told, g_chatMsg.end());
    EXPECT_THAT(told->message, testing::HasSubstr(neighbour.in(edition)));
    EXPECT_THAT(told->message, testing::HasSubstr("'m_ModelID':400144"));
    const std::size_t lines = g_chatMsg.size();

    // Gold, asked; the second prize is of quality 3 and is told.
    const double golds = g_leadHero.golds;
    tap(egg(8));
    EXPECT_TRUE(shows(containing(std::to_string(EGG_PRICE))));
    tap("common.alert.notip");
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_c2s_GoldEgg_Start>().cost_type, GoldEggCost::Gold);
    waitWhileBusy();
    watchTheBreak();
    EXPECT_EQ(g_leadHero.golds, golds - EGG_PRICE);
    EXPECT_EQ(g_chatMsg.size(), lines + 1);
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr("event:3__itemInfo"));
    // Its words in the chat's usual colour, not the system channel's.
    EXPECT_THAT(g_chatMsg.back().message, testing::StartsWith(capitalized(commonText("roulette.label.get"))));
    EXPECT_EQ(g_chatMsg.back().sender_type, ChatSender::Nobody);
    EXPECT_FALSE(g_goldEggStart.asks());

    // A series of 3: three breaks, one after another, and the caption back to idle.
    tap(picture("UI/517.png").in(a<GoldEggLayer>()));
    GoldEggSeriesDialog& series = waitFor<GoldEggSeriesDialog>();
    // The captions of the count and of the cost take the edition's colon.
    for (const char* caption : {"EGG_3", "EGG_4"}) {
        EXPECT_TRUE(shows(text(withColon(commonText(caption))).in(a<GoldEggSeriesDialog>()))) << caption;
    }
    type(a<CountField>().in(a<GoldEggSeriesDialog>()), "250");
    EXPECT_EQ(series.count(), GoldEggSeriesDialog::MOST_EGGS);
    type(a<CountField>().in(a<GoldEggSeriesDialog>()), "3");
    screenshot("lotteries/egg-series");
    tap(text("common.label.ok").in(a<GoldEggSeriesDialog>()));
    EXPECT_EQ(eggs.seriesLeft(), 3);
    EXPECT_TRUE(shows(picture("UI/522.png").in(a<GoldEggLayer>())));
    for (int broken = 0; broken < 3; ++broken) watchTheBreak();
    EXPECT_EQ(server.count<Packet_c2s_GoldEgg_Start>(), 5);
    EXPECT_EQ(eggs.seriesLeft(), 0);
    EXPECT_TRUE(shows(picture("UI/517.png").in(a<GoldEggLayer>())));
    EXPECT_EQ(g_leadHero.golds, golds - 4 * EGG_PRICE);
    expectSamePurse();
    expectSameItems();

    // A break of an egg that the screen lacks is refused, and costs nothing.
    ASSERT_TRUE(breakGoldEgg(GoldEggCost::Gold, GOLD_EGG_COUNT + 1, Asker(eggs)));
    settle();
    EXPECT_EQ(server.count<Packet_c2s_GoldEgg_Start>(), 6);
    EXPECT_EQ(g_leadHero.golds, golds - 4 * EGG_PRICE);
    expectSamePurse();
}

// The series' count: max takes what the gold pays for, never above 99; a field emptied and left reads 0, which starts
// nothing; and one egg more than the gold pays for is refused before anything is sent.
TEST_F(LotteriesJourney, TheSeriesCountsWhatTheGoldPaysForAndNoneStartsNothing) {
    enterGame();
    openGoldEggs();
    const auto field = a<CountField>().in(a<GoldEggSeriesDialog>());
    const auto ok = text("common.label.ok").in(a<GoldEggSeriesDialog>());
    const auto max = text("common.label.max").in(a<GoldEggSeriesDialog>());
    g_leadHero.golds = 1000;
    tap(picture("UI/517.png").in(a<GoldEggLayer>()));
    GoldEggSeriesDialog& series = waitFor<GoldEggSeriesDialog>();
    EXPECT_EQ(series.count(), 1);
    tap(max);
    EXPECT_EQ(series.count(), 1000 / EGG_PRICE);
    EXPECT_TRUE(shows(text(std::to_string(1000 / EGG_PRICE * EGG_PRICE)).in(a<GoldEggSeriesDialog>())));
    g_leadHero.golds = 10000;
    tap(max);
    EXPECT_EQ(series.count(), GoldEggSeriesDialog::MOST_EGGS);

    type(field, "");
    EXPECT_EQ(series.countField().text(), "0");
    tap(ok);
    EXPECT_TRUE(tipped("EGG_5"));
    g_leadHero.golds = 2 * EGG_PRICE;
    type(field, "3");
    tap(ok);
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(server.count<Packet_c2s_GoldEgg_Start>(), 0);
    EXPECT_TRUE(shows(a<GoldEggSeriesDialog>()));
}

// Each won item above quality 2 is one line of the player's own chat, in the order won: its name, "*" and the count in
// the quality's colour, linked to its popup. Lesser items and the other gains are told nowhere.
TEST_F(LotteriesJourney, EachWonItemAboveQualityTwoIsOneLineOfTheChat) {
    enterGame();
    openGoldEggs();
    const std::size_t lines = g_chatMsg.size();
    server.ignore<Packet_c2s_GoldEgg_Start>();
    tap(egg(4));
    Packet_s2c_GoldEgg_Start won{.result = GoldEggResult::Broken, .cost_type = GoldEggCost::Card, .egg_index = 4};
    won.gains.gold = 50;
    won.gains.items = {{.num = 1, .id = 400220, .quality = 2},
                       {.num = 2, .id = 400144, .quality = 4},
                       {.num = 3, .id = 400727, .quality = 4}};
    push(won);
    ASSERT_EQ(g_chatMsg.size(), lines + 2);
    for (std::size_t at = 0; at < 2; ++at) {
        const ChatMessage& line = g_chatMsg[lines + at];
        const RewardEquipItem& item = won.gains.items[at + 1];
        EXPECT_EQ(line.channel_id, ChatChannel::CC_SYSTEM);
        EXPECT_EQ(line.sender_type, ChatSender::Nobody);
        EXPECT_TRUE(line.is_html);
        EXPECT_THAT(line.message,
                    testing::HasSubstr(fmt::format("event:3__itemInfo||{{'m_stoneID':-1,'m_PropertyList':{{}},"
                                                   "'m_ModelID':{},'m_Level':1,'m_Quality':4}}",
                                                   item.id)));
        EXPECT_THAT(line.message, testing::HasSubstr(fmt::format("{}*{}", g_items.at(item.id).itemName, item.num)));
        EXPECT_THAT(line.message, testing::HasSubstr(colorToHex(qualityColor(4), true)));
    }
}

// A break sent again after a time-out is answered twice: the second answer too plays its break and tells its prize.
// An answer that names no egg plays nothing, but counts in a running series, which goes on.
TEST_F(LotteriesJourney, EveryAnswerToABreakIsShownAndCounted) {
    enterGame();
    GoldEggLayer& eggs = openGoldEggs();
    tap(egg(1));
    waitWhileBusy();
    watchTheBreak();
    const std::size_t lines = g_chatMsg.size();
    // The second break waits in the store as the screen left it; the server answers it once the first is answered.
    ASSERT_TRUE(goldEggs.breaking.begin({2, Asker(eggs)}));
    Packet_s2c_GoldEgg_Start again{.result = GoldEggResult::Broken, .cost_type = GoldEggCost::Card, .egg_index = 2};
    again.gains.items = {{.num = 1, .id = 400144, .quality = 3}};
    push(again);
    EXPECT_EQ(g_chatMsg.size(), lines + 1);
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr("'m_ModelID':400144"));
    EXPECT_TRUE(shows(a<DynamicActionSprite>().in(a<GoldEggLayer>())));
    watchTheBreak();

    eggs.startSeries(2);
    settle();
    ASSERT_TRUE(goldEggs.breaking.begin({GOLD_EGG_COUNT + 1, Asker(eggs)})) << "the series' first break is answered";
    push(Packet_s2c_GoldEgg_Start{.result = GoldEggResult::Broken, .egg_index = GOLD_EGG_COUNT + 1});
    EXPECT_EQ(eggs.seriesLeft(), 1) << "the answer that names no egg is one egg of the series";
    for (int broken = 0; broken < 2; ++broken) watchTheBreak();
    EXPECT_EQ(eggs.seriesLeft(), 0);
    EXPECT_TRUE(shows(picture("UI/517.png").in(a<GoldEggLayer>())));
}

// A break answered only after its eggs were closed and opened again plays nothing on the eggs opened since, and is no
// egg of the series that they run.
TEST_F(LotteriesJourney, ABreakAnsweredLatePlaysNothingOnTheEggsOpenedSince) {
    enterGame();
    openGoldEggs();
    server.ignore<Packet_c2s_GoldEgg_Start>();
    tap(egg(1));
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<GoldEggLayer>());
    waitUntilGone(a<GoldEggLayer>());
    GoldEggLayer::ask();
    GoldEggLayer& again = waitFor<GoldEggLayer>();
    waitWhileBusy();
    again.startSeries(2);
    settle();
    // The prizes' glows play already.
    const auto effects = [this] { return countOf(a<DynamicActionSprite>().in(a<GoldEggLayer>())); };
    const auto resting = effects();

    push(Packet_s2c_GoldEgg_Start{.result = GoldEggResult::Broken, .cost_type = GoldEggCost::Card, .egg_index = 1});
    EXPECT_EQ(effects(), resting);
    EXPECT_EQ(again.seriesLeft(), 2);
    // The series' own first break is answered, and the series goes on to its end.
    server.restore<Packet_c2s_GoldEgg_Start>();
    push(Packet_s2c_GoldEgg_Start{.result = GoldEggResult::Broken, .egg_index = 3});
    EXPECT_EQ(effects(), resting + 1);
    for (int broken = 0; broken < 2; ++broken) watchTheBreak();
    EXPECT_EQ(again.seriesLeft(), 0);
    EXPECT_EQ(server.count<Packet_c2s_GoldEgg_Start>(), 3);
}

// The highlight jumps over the pool while the draw waits, the draw goes out three seconds later, and the reward won
// is marked, its gold added by the client while the price comes by the server's totals.
TEST_BOTH_EDITIONS(LotteriesJourney, DrawsTheOpenServerLotteryUntilAPrizeIsMarked) {
    enterGame();
    openServerRewardLayer::show();
    openServerRewardLayer& lottery = waitFor<openServerRewardLayer>();
    waitWhileBusy();
    ASSERT_TRUE(openServerLottery.infos);
    const auto& rewards = openServerLottery.infos->reward;
    ASSERT_EQ(rewards.size(), 12u);
    EXPECT_TRUE(std::ranges::is_sorted(rewards, {}, &OpenServerReward::reward_id));
    EXPECT_EQ(lotteryPool().size(), 10u) << "the veteran has won two";
    EXPECT_EQ(countOf(picture("UI/osr_won.png").in(a<openServerRewardLayer>())), 2);
    EXPECT_EQ(lottery.clock().text(), "") << "the clock shows first at its first second";
    advance(1.5);
    EXPECT_TRUE(shows(containing(commonText("time.label.restTime", 4, "").substr(0, 6))));

    const double golds = g_leadHero.golds;
    tap(picture("UI/osr_start.png").in(a<openServerRewardLayer>()));
    tap("common.label.yes");
    EXPECT_TRUE(lottery.isHighlightRunning());
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_OpenServerReward_start>(), 0) << "the draw waits three seconds";
    const int first = lottery.highlighted();
    EXPECT_GT(first, 2) << "the highlight jumps only over the pool";
    screenshot("lotteries/open-server-drawing");
    advance(2.5);
    EXPECT_EQ(server.count<Packet_C2S_OpenServerReward_start>(), 1);
    waitWhileBusy();
    EXPECT_FALSE(lottery.isHighlightRunning());
    // The third reward, 50 gold, is won.
    EXPECT_EQ(lottery.highlighted(), 3);
    EXPECT_TRUE(rewards[2].isWon());
    EXPECT_EQ(countOf(picture("UI/osr_won.png").in(a<openServerRewardLayer>())), 3);
    EXPECT_EQ(g_leadHero.golds, golds);
    expectSamePurse();
    // The server announces the win to the world, the winner too, as a line of the broadcast channel.
    ASSERT_FALSE(g_chatMsg.empty());
    EXPECT_EQ(g_chatMsg.back().channel_id, ChatChannel::CC_ALL_SERVER);
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr(g_leadHero.rolename));
    EXPECT_THAT(g_chatMsg.back().message, testing::HasSubstr(commonText("common.label.gold") + "*50"));
    screenshot("lotteries/open-server-won");

    // A draw sent again after a time-out is answered twice: the second answer is booked too.
    ASSERT_TRUE(openServerLottery.draw.begin(Asker(lottery)));
    const OpenServerReward fourth = rewards[3];
    ASSERT_FALSE(fourth.isWon());
    push(Packet_s2c_OpenServerReward_Start{OpenServerDrawResult::Won, fourth.reward_id});
    EXPECT_TRUE(rewards[3].isWon());
    EXPECT_EQ(lottery.highlighted(), 4);
    EXPECT_EQ(countOf(picture("UI/osr_won.png").in(a<openServerRewardLayer>())), 4);

    // The lottery's items glow only at qualities 3 and 4, each with its own glow.
    using enum LotteryPrize;
    // The last is an item that the table lacks.
    const std::vector<OpenServerReward> prizes{
        {1, Item, 1, 400144, 3}, {2, Item, 1, 400144, 4}, {3, Item, 1, 400144, 5}, {4, Gold, 50}, {5, Item, 1, 999999}};
    s2c_dispatch_all.deliver(Packet_s2c_OpenServerReward_Infos{{20, 3600, prizes}});
    const auto glows = [this](const char* effect) { return countOf(picture(effect).in(a<openServerRewardLayer>())); };
    EXPECT_EQ(glows("Effect/1320053"), 1);
    EXPECT_EQ(glows("Effect/1320054"), 1);
    EXPECT_EQ(glows("Effect/1320179_1"), 0);
    // That item shows no picture rather than the experience's.
    EXPECT_EQ(countOf(picture("Equipment/1180001.png").in(a<openServerRewardLayer>())), 0);
    EXPECT_EQ(countOf(picture("Equipment/1180003.png").in(a<openServerRewardLayer>())), 1);
}

// A draw answered once the player has closed the lottery and opened it again: the prize is marked won there, and the
// highlight does not move to it.
TEST_F(LotteriesJourney, ADrawAnsweredAfterTheLotteryWasOpenedAgainMovesNoHighlight) {
    drawUnanswered();
    // The draw waits behind its highlight for fifteen seconds.
    advance(16);
    ASSERT_EQ(server.count<Packet_C2S_OpenServerReward_start>(), 1);
    tapClose(a<openServerRewardLayer>());
    waitUntilGone(a<openServerRewardLayer>());
    openServerRewardLayer::show();
    openServerRewardLayer& again = waitFor<openServerRewardLayer>();
    waitWhileBusy();
    const Target won = picture("UI/osr_won.png").in(a<openServerRewardLayer>());
    const int marked = countOf(won);
    const int prize = lotteryPool().front();
    push(Packet_s2c_OpenServerReward_Start{OpenServerDrawResult::Won,
                                           openServerLottery.infos->reward[prize - 1].reward_id});
    EXPECT_EQ(countOf(won), marked + 1);
    EXPECT_EQ(again.highlighted(), 0);
}

// A refusal that comes once the wait behind the highlight gave up stops the highlight on the lottery still open, and
// tells nothing: the player has gone on waiting for nothing.
TEST_F(LotteriesJourney, ARefusalAnsweredAfterTheWaitGaveUpTellsNothing) {
    openServerRewardLayer& lottery = drawUnanswered();
    advance(16);
    ASSERT_EQ(server.count<Packet_C2S_OpenServerReward_start>(), 1);
    EXPECT_TRUE(lottery.isHighlightRunning()) << "the highlight jumps until an answer comes";
    const std::vector<int> pool = lotteryPool();
    push(Packet_s2c_OpenServerReward_Start{static_cast<OpenServerDrawResult>(3)});
    EXPECT_FALSE(tipped("RESULT_7813_3"));
    EXPECT_FALSE(lottery.isHighlightRunning());
    EXPECT_EQ(lotteryPool(), pool);
}

// Once the lottery that drew has closed, a refusal that came after the wait gave up is told wherever the player is.
TEST_F(LotteriesJourney, ARefusalAnsweredAfterTheLotteryClosedIsTold) {
    drawUnanswered();
    advance(16);
    ASSERT_EQ(server.count<Packet_C2S_OpenServerReward_start>(), 1);
    tapClose(a<openServerRewardLayer>());
    waitUntilGone(a<openServerRewardLayer>());
    const std::vector<int> pool = lotteryPool();
    push(Packet_s2c_OpenServerReward_Start{static_cast<OpenServerDrawResult>(3)});
    EXPECT_TRUE(tipped("RESULT_7813_3"));
    EXPECT_EQ(lotteryPool(), pool);
}

// A draw kept back by a lottery that the player left before its moment came was never sent: it waits for nothing, and
// the lottery opened again draws at once, its highlight stopping on its own prize.
TEST_F(LotteriesJourney, ADrawNeverSentLeavesNothingWaiting) {
    enterGame();
    openServerRewardLayer::show();
    waitFor<openServerRewardLayer>();
    waitWhileBusy();
    tap(picture("UI/osr_start.png").in(a<openServerRewardLayer>()));
    tap("common.label.yes");
    advance(1);
    enterArena();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_OpenServerReward_start>(), 0);

    openServerRewardLayer::show();
    openServerRewardLayer& again = waitFor<openServerRewardLayer>();
    waitWhileBusy();
    tap(picture("UI/osr_start.png").in(a<openServerRewardLayer>()));
    tap("common.label.yes");
    advance(3.5);
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_OpenServerReward_start>(), 1);
    EXPECT_FALSE(again.isHighlightRunning());
    EXPECT_GT(again.highlighted(), 0);
}

// A lottery opened again whose list never comes shows no prizes, and its button draws nothing from the earlier list.
TEST_F(LotteriesJourney, ALotteryWithoutItsListDrawsNothing) {
    enterGame();
    openServerRewardLayer::show();
    waitFor<openServerRewardLayer>();
    waitWhileBusy();
    tapClose(a<openServerRewardLayer>());
    waitUntilGone(a<openServerRewardLayer>());
    server.ignore<Packet_C2S_OpenServerReward_query>();
    openServerRewardLayer::show();
    openServerRewardLayer& lottery = waitFor<openServerRewardLayer>();
    advance(16);
    waitWhileBusy();
    ASSERT_TRUE(openServerLottery.infos);
    EXPECT_EQ(countOf(a<DynamicActionSprite>().in(a<openServerRewardLayer>())), 0);
    tap(picture("UI/osr_start.png").in(a<openServerRewardLayer>()));
    EXPECT_FALSE(shows(text("common.label.yes")));
    EXPECT_FALSE(lottery.isHighlightRunning());
}

// Its days over, the lottery's clock stops and its highlight stands still; a draw is still asked for and sent, and the
// server's refusal leaves the pool and the purse as they were.
TEST_BOTH_EDITIONS(LotteriesJourney, ALotteryWhoseDaysAreOverRefusesTheDraw) {
    enterGame();
    openServerRewardLayer::show();
    openServerRewardLayer& lottery = waitFor<openServerRewardLayer>();
    waitWhileBusy();
    const std::vector<int> pool = lotteryPool();

    // A reward's tip names its kind and count with no blanks, and stays until a touch lands outside it.
    tap(text("20").in(a<openServerRewardLayer>()));
    const std::string goldTip = commonText("common.label.gold") + "*20";
    EXPECT_TRUE(shows(text(goldTip).in(a<TipLayer>())));
    tap(a<TipLayer>());
    EXPECT_TRUE(shows(text(goldTip).in(a<TipLayer>()))) << "a touch on the tip leaves it";
    tapAt({240, 100});
    EXPECT_FALSE(shows(a<TipLayer>()));

    jump(5 * 24 * 3600);
    advance(1.5);
    EXPECT_EQ(g_shake_status.at(ACTIVITY_OPENSERVERRWD).left_time, 0);

    const double golds = g_leadHero.golds;
    tap(picture("UI/osr_start.png").in(a<openServerRewardLayer>()));
    tap("common.label.yes");
    advance(3.5);
    EXPECT_EQ(server.count<Packet_C2S_OpenServerReward_start>(), 1);
    waitWhileBusy();
    EXPECT_TRUE(tipped("RESULT_7813_3"));
    EXPECT_EQ(lottery.highlighted(), 0) << "the highlight never moved";
    EXPECT_EQ(lotteryPool(), pool);
    EXPECT_EQ(g_leadHero.golds, golds);
    expectSamePurse();

    // A refusal whose code has no words of its own is told as an unknown error.
    ASSERT_TRUE(openServerLottery.draw.begin({}));
    push(Packet_s2c_OpenServerReward_Start{static_cast<OpenServerDrawResult>(9)});
    EXPECT_TRUE(tipped("common.label.unknowError"));
}

// The lottery's status is answered at login before the current task, which tells that its function is open: the task's
// arrival lights its dot, and the daily menu lists it marked.
TEST_F(LotteriesJourney, TheDailyMenuMarksTheLotteryOfAPlayerWhoseFunctionIsOpen) {
    enterGame();
    ASSERT_TRUE(functionIsOpen(GameFunction::OpenServerReward));
    ASSERT_TRUE(activityIsRunning(ACTIVITY_OPENSERVERRWD));
    EXPECT_TRUE(isButtonMarked(BTN_OPENSERVERREWARD));
    EXPECT_TRUE(std::ranges::any_of(offeredDailyEvents(),
                                    [](const DailyEvent& event) { return event.button == BTN_OPENSERVERREWARD; }));
}

}  // namespace
}  // namespace ink::test
