#include "game/protocol/protocol_c2s_dailyrecharge.h"
#include "game/protocol/protocol_c2s_fund.h"
#include "game/protocol/protocol_s2c_dailyrecharge.h"
#include "game/screens/fund/FundLayer.h"
#include "game/screens/moneytree/EveryDayChargeLayer.h"
#include "game/screens/moneytree/MoneyTreePanel.h"
#include "game/screens/vip/VipLayer.h"
#include "game/screens/welfare/SignInLayer.h"
#include "game/state/FundStore.h"
#include "game/state/MoneyTreeStore.h"
#include "game/state/RechargeChoices.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/PublicWidget.h"
#include "platform/base/Clock.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/GrowthFund.h"
#include "sandbox/MoneyTree.h"
#include "sandbox/Recharge.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr const char* FUND_BUTTON = "UI/515_1.png";
constexpr const char* BUY_OR_CLAIM = "UI/ui_7_166_1.png";
constexpr int SECOND_FUND_PRICE = 800;
constexpr const char* MONEY_TREE_BUTTON = "UI/656_1.png";
constexpr const char* WATER = "UI/ui_7_247_1.png";

class FundJourney : public Journey {
protected:
    FundJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    void openHub() {
        tap(picture("UI/003.png"));
        waitFor<SignInLayer>();
    }

    FundLayer& openFund() {
        openHub();
        tap(picture(FUND_BUTTON).in(a<SignInLayer>()));
        FundLayer& fund = waitFor<FundLayer>();
        waitWhileBusy();
        return fund;
    }

    static Target inFund(const char* picturePath) { return picture(picturePath).in(a<FundLayer>()); }

    EveryDayChargeLayer& openMoneyTree() {
        openHub();
        tap(picture(MONEY_TREE_BUTTON).in(a<SignInLayer>()));
        EveryDayChargeLayer& tree = waitFor<EveryDayChargeLayer>();
        waitWhileBusy();
        return tree;
    }

    static Target inTree(const std::string& keyOrText) { return text(keyOrText).in(a<EveryDayChargeLayer>()); }

    /// The water button is closed, and a grey copy of its picture covers it.
    bool isWaterClosed() const {
        bool grey = false, closed = false;
        for (Node* node : picture(WATER).in(a<EveryDayChargeLayer>()).all()) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(node)) grey = grey || sprite->isGrey();
            for (Node* up = node; up; up = up->parent()) {
                if (const auto* button = dynamic_cast<const Button*>(up)) {
                    closed = closed || !button->isEnabled();
                    break;
                }
            }
        }
        return grey && closed;
    }
};

// The offer counts down while nothing is bought; the second fund is bought with "don't ask again" ticked, and its
// first day taken.
TEST_BOTH_EDITIONS(FundJourney, BuysTheSecondFundAndTakesItsFirstDay) {
    server.player().state<sandbox::GrowthFund>().offerAnew();
    enterGame();
    EXPECT_TRUE(isButtonMarked(BTN_FUND)) << "an offer that nobody has bought";
    FundLayer& fund = openFund();
    EXPECT_EQ(server.count<Packet_c2s_Fund_QueryInfos>(), 2);
    EXPECT_EQ(fund.selectedFund(), 1);
    // Three days from the offer, a few seconds ago.
    advance(2);
    EXPECT_TRUE(shows(containing("2" + commonText("APP_TIAN") + "23:59").in(a<FundLayer>())));
    EXPECT_TRUE(shows(containing(commonText("FUND_0", 7)).in(a<FundLayer>())));
    // A day of gold and silver parts the two in Vietnamese.
    if (edition == Edition::Vietnamese) {
        EXPECT_TRUE(shows(containing("vàng, ").in(a<FundLayer>())));
    }
    screenshot("fund/offer");

    // A tap on the fund on show lists its days again from the top, when they scroll.
    const FundDayInfo first = g_fund->fund.at(1);
    for (int day = 8; day <= 12; ++day) {
        g_fund->fund.at(1).dailyReward.push_back({.day_id = static_cast<std::int16_t>(day)});
    }
    fundChanged.emit();
    auto& days = dynamic_cast<ScrollView&>(waitFor(a<ScrollView>().in(a<FundLayer>())));
    days.scrollToEnd();
    ASSERT_FALSE(days.isAtStart());
    tap(inFund("UI/ui_7_163_2.png"));
    EXPECT_TRUE(days.isAtStart());
    g_fund->fund.at(1) = first;
    fundChanged.emit();

    // Too little gold: a tip, and nothing is sent.
    const double golds = g_leadHero.golds;
    g_leadHero.golds = SECOND_FUND_PRICE - 1;
    tap(inFund("UI/ui_7_164_1.png"));
    EXPECT_EQ(fund.selectedFund(), 2);
    tap(inFund(BUY_OR_CLAIM));
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    g_leadHero.golds = golds;

    tap(inFund(BUY_OR_CLAIM));
    EXPECT_TRUE(shows(containing(commonText("FUND_12"))));
    tap("common.alert.notip");
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_c2s_Fund_Buy>().fund_id, 2);
    waitWhileBusy();
    EXPECT_TRUE(tipped("FUND_7"));
    EXPECT_FALSE(g_fundBuy.asks());
    EXPECT_EQ(g_leadHero.golds, golds - SECOND_FUND_PRICE);
    EXPECT_TRUE(isButtonMarked(BTN_FUND));
    EXPECT_TRUE(shows(inFund("Effect/1320081")));
    EXPECT_TRUE(shows(inFund("UI/521_1.png")));
    EXPECT_FALSE(shows(a<CountdownLabel>().in(a<FundLayer>()))) << "the offer's time has gone";
    EXPECT_TRUE(shows(text("FUND_3").in(a<FundLayer>())));
    advance(1);
    screenshot("fund/bought");

    tap(inFund(BUY_OR_CLAIM));
    EXPECT_EQ(server.last<Packet_c2s_Fund_GetReward>().fund_id, 2);
    waitWhileBusy();
    EXPECT_TRUE(tipped("FUND_8"));
    EXPECT_FALSE(isButtonMarked(BTN_FUND));
    EXPECT_TRUE(shows(inFund("UI/521_2.png")));
    EXPECT_FALSE(shows(inFund("Effect/1320081")));
    Node* caption = inFund("UI/521_2.png").find();
    const auto* button = caption ? dynamic_cast<const Button*>(caption->parent()) : nullptr;
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    expectSamePurse();
    screenshot("fund/claimed");

    tapClose(a<FundLayer>());
    EXPECT_FALSE(g_bShowFund);
}

// An offer that runs out while the screen is open keeps its last second on show.
TEST_BOTH_EDITIONS(FundJourney, AnEndingOfferKeepsItsLastSecond) {
    auto& growth = server.player().state<sandbox::GrowthFund>();
    growth.offerAnew();
    growth.saleEnds = Clock::seconds() + 6;
    enterGame();
    openFund();
    EXPECT_TRUE(shows(containing("00:00:0").in(a<FundLayer>())));
    advance(8);
    EXPECT_TRUE(shows(text("00:00:01").in(a<FundLayer>())));
    EXPECT_FALSE(shows(text("00:00:00").in(a<FundLayer>())));
}

// A list without funds still shows how long the offer lasts, under an empty list and a closed button.
TEST_BOTH_EDITIONS(FundJourney, AnEmptyOfferStillCountsDown) {
    auto& growth = server.player().state<sandbox::GrowthFund>();
    growth.offerAnew();
    growth.funds.clear();
    enterGame();
    FundLayer& fund = openFund();
    EXPECT_EQ(fund.selectedFund(), 0);
    EXPECT_TRUE(shows(containing("2" + commonText("APP_TIAN") + "23:59").in(a<FundLayer>())));
    EXPECT_TRUE(shows(inFund("UI/489.png")));
    EXPECT_FALSE(shows(text("FUND_5").in(a<FundLayer>())));
    EXPECT_TRUE(shows(inFund("UI/ui_7_166_3.png"))) << "nothing to buy";
}

// The veteran bought the first fund two days ago: it is chosen, the others are closed to him, and no offer time shows.
TEST_BOTH_EDITIONS(FundJourney, ABoughtFundIsTheOnlyOneOpen) {
    enterGame();
    FundLayer& fund = openFund();
    EXPECT_EQ(fund.selectedFund(), 1);
    EXPECT_FALSE(shows(a<CountdownLabel>().in(a<FundLayer>())));
    EXPECT_EQ(countOf(text("FUND_4").in(a<FundLayer>())), 2);
    EXPECT_TRUE(shows(inFund("UI/ui_7_164_3.png")));
    EXPECT_TRUE(shows(inFund("UI/ui_7_165_3.png")));
    EXPECT_TRUE(shows(inFund("Effect/1320081")));
    screenshot("fund/veteran");
}

// The bought fund's button stays open, and a tap on it keeps its list where it stands; a day of silver alone shows no
// gold part.
TEST_F(FundJourney, TheBoughtFundsTapKeepsItsListAndADayOfSilverShowsNoGold) {
    enterGame();
    openFund();
    auto& days = g_fund->fund.at(1).dailyReward;
    for (int day = 8; day <= 14; ++day) {
        days.push_back({.day_id = static_cast<std::int16_t>(day), .status = FundDayStatus::NotYetDue, .money = 700});
    }
    fundChanged.emit();
    settle();
    EXPECT_TRUE(shows(text(commonText("FUND_0", 8) + commonText("FUND_2", 700)).in(a<FundLayer>())));
    auto& list = dynamic_cast<ScrollView&>(waitFor(a<ScrollView>().in(a<FundLayer>())));
    list.scrollToEnd();
    ASSERT_FALSE(list.isAtStart());
    Node* bought = inFund("UI/ui_7_163_2.png").find();
    ASSERT_NE(bought, nullptr);
    const auto* button = dynamic_cast<const Button*>(bought->parent());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    tap(inFund("UI/ui_7_163_2.png"));
    EXPECT_FALSE(list.isAtStart()) << "the bought fund's list is not built again";
}

// "Don't ask again" counts only with a yes: ticked and answered no, the next purchase asks again.
TEST_F(FundJourney, ATickedBoxAnsweredNoStillAsks) {
    server.player().state<sandbox::GrowthFund>().offerAnew();
    enterGame();
    openFund();
    tap(inFund(BUY_OR_CLAIM));
    tap("common.alert.notip");
    tap("common.label.no");
    EXPECT_TRUE(g_fundBuy.asks());
    EXPECT_EQ(server.count<Packet_c2s_Fund_Buy>(), 0);
    tap(inFund(BUY_OR_CLAIM));
    EXPECT_TRUE(shows(containing(commonText("FUND_9", 300, commonText("FUND_11")))));
}

// The claim of the last day closes the screen: the fund has paid all it had.
TEST_BOTH_EDITIONS(FundJourney, TheLastDaysClaimClosesTheScreen) {
    FundDayInfo& bought = server.player().state<sandbox::GrowthFund>().funds.front();
    bought.current_day_id = static_cast<std::int16_t>(bought.dailyReward.size());
    for (FundReward& day : bought.dailyReward) day.status = FundDayStatus::Taken;
    bought.dailyReward.back().status = FundDayStatus::Due;
    enterGame();
    openFund();
    tap(inFund(BUY_OR_CLAIM));
    waitWhileBusy();
    EXPECT_TRUE(tipped("FUND_8"));
    waitUntilGone(a<FundLayer>());
    EXPECT_FALSE(g_bShowFund);
}

// The veteran has recharged today: he takes today's reward, waters his tree until it is ripe, harvests it once the
// countdown has ticked, and waters away his last watering.
TEST_BOTH_EDITIONS(FundJourney, TakesTodaysRewardAndWatersAndHarvestsTheMoneyTree) {
    enterGame();
    EveryDayChargeLayer& screen = openMoneyTree();
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeQueryInfos>(), 1);
    EXPECT_TRUE(shows(containing("Lv.2").in(a<EveryDayChargeLayer>())));
    EXPECT_TRUE(shows(inTree("X3")));
    EXPECT_FALSE(shows(picture("UI/641_1.png").in(a<EveryDayChargeLayer>()))) << "he has recharged";
    screenshot("moneytree/veteran");

    tap(inTree("DAILY_RECHARGE_PICK"));
    EXPECT_TRUE(tipped("DAILY_RECHARGE_4"));
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeGetTreeReward>(), 0);

    tap(picture("UI/029.png").in(a<EveryDayChargeLayer>()));
    advance(0.1);
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeGetReward>(), 1);
    EXPECT_TRUE(shows(picture("UI/ui_4_128.png").in(a<EveryDayChargeLayer>())));
    EXPECT_FALSE(shows(picture("UI/029.png").in(a<EveryDayChargeLayer>())));

    // Two waterings of 720 seconds ripen a tree that was 20 minutes away.
    for (const char* left : {"X2", "X1"}) {
        tap(picture(WATER).in(a<EveryDayChargeLayer>()));
        waitWhileBusy();
        EXPECT_TRUE(tipped(commonText("DAILY_RECHARGE_6", "720")));
        EXPECT_TRUE(shows(inTree(left)));
    }
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeWater>(), 2);
    EXPECT_TRUE(screen.treePanel().isRipening()) << "until the countdown's next tick";
    tap(inTree("DAILY_RECHARGE_PICK"));
    EXPECT_TRUE(tipped("DAILY_RECHARGE_4"));
    advance(1);
    EXPECT_TRUE(shows(inTree("00:00:00")));
    tap(inTree("DAILY_RECHARGE_PICK"));
    advance(0.1);
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeGetTreeReward>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeQueryInfos>(), 2) << "the harvest asks for the new tree";
    EXPECT_TRUE(shows(containing("Lv.3").in(a<EveryDayChargeLayer>())));
    EXPECT_TRUE(screen.treePanel().isRipening());

    tap(picture(WATER).in(a<EveryDayChargeLayer>()));
    waitWhileBusy();
    EXPECT_TRUE(shows(inTree("X0")));
    EXPECT_TRUE(isWaterClosed());
    screenshot("moneytree/watered");
}

// A watering answered after the player gave up the wait and opened the tree again uses its watering: the tree opened
// since shows what is left, and the watering is told, the tree that asked having closed.
TEST_F(FundJourney, AWateringAnsweredAfterTheTreeWasOpenedAgainIsTold) {
    enterGame();
    answerAfterThePlayerWentOn<Packet_C2S_DailyRechargeWater>(
        [&] { tap(picture(WATER).in(openMoneyTree())); }, REPLY_TIMEOUT + 1,
        [&] {
            tapClose(a<EveryDayChargeLayer>());
            waitUntilGone(a<EveryDayChargeLayer>());
            openMoneyTree();
            settle();
        },
        Packet_s2c_DailyRecharge_Water{DailyRechargeResult::Done, 480, 2});
    advance(0.1);
    EXPECT_EQ(moneyTree.info->waterCnt, 2);
    EXPECT_TRUE(shows(inTree("X2")));
    EXPECT_TRUE(tipped(commonText("DAILY_RECHARGE_6", "720")));
}

// One answered after the wait ran out while the player stayed on the tree is booked there, and told no more.
TEST_F(FundJourney, AWateringAnsweredAfterTheWaitRanOutIsBookedOnTheTreeThatStayed) {
    enterGame();
    answerAfterThePlayerWentOn<Packet_C2S_DailyRechargeWater>(
        [&] { tap(picture(WATER).in(openMoneyTree())); }, REPLY_TIMEOUT + 1, [] {},
        Packet_s2c_DailyRecharge_Water{DailyRechargeResult::Done, 480, 2});
    advance(0.1);
    EXPECT_EQ(moneyTree.info->waterCnt, 2);
    EXPECT_TRUE(shows(inTree("X2")));
    EXPECT_FALSE(tipped(commonText("DAILY_RECHARGE_6", "720")));
}

// Today's countdown runs out and holds its last second; the next day's state, asked for again by a harvest, starts it
// anew and offers the recharge of the new day.
TEST_BOTH_EDITIONS(FundJourney, TheNextDaysStateStartsTodaysCountdownAgain) {
    auto& tree = server.player().state<sandbox::MoneyTree>();
    enterGame();
    tree.rewardRenews = Clock::seconds() + 3;
    tree.ripe = Clock::seconds();
    openMoneyTree();
    EXPECT_FALSE(shows(picture("UI/641_1.png").in(a<EveryDayChargeLayer>()))) << "he has recharged today";
    advance(5);
    EXPECT_TRUE(shows(inTree("00:00:01")));
    tap(inTree("DAILY_RECHARGE_PICK"));
    advance(0.1);
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeQueryInfos>(), 2);
    EXPECT_TRUE(shows(inTree("00:00:01"))) << "until the new countdown's first tick";
    advance(1);
    EXPECT_TRUE(shows(containing("23:59:5").in(a<EveryDayChargeLayer>()))) << "the new day's countdown";
    EXPECT_FALSE(shows(inTree("00:00:01")));
    EXPECT_TRUE(shows(picture("UI/641_1.png").in(a<EveryDayChargeLayer>()))) << "nothing recharged in the new day";

    // A harvest that is answered once the screen has closed asks for nothing more.
    tree.ripe = Clock::seconds();
    tapClose(a<EveryDayChargeLayer>());
    waitUntilGone(a<EveryDayChargeLayer>());
    openMoneyTree();
    advance(1);
    server.holdReplies();
    tap(inTree("DAILY_RECHARGE_PICK"));
    tapClose(a<EveryDayChargeLayer>());
    waitUntilGone(a<EveryDayChargeLayer>());
    server.releaseReplies();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeGetTreeReward>(), 2);
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeQueryInfos>(), 3);
}

// Without a recharge today the place offers the recharge; with no waterings left the button is closed from the start.
TEST_BOTH_EDITIONS(FundJourney, OffersTheRechargeAndClosesAnUnwaterableTree) {
    auto& tree = server.player().state<sandbox::MoneyTree>();
    tree.recharged = false;
    tree.waterings = 0;
    enterGame();
    tree.rewardRenews = Clock::seconds() + 4;
    openMoneyTree();
    EXPECT_FALSE(shows(containing("00:00:0").in(a<EveryDayChargeLayer>()))) << "both countdowns show at their ticks";
    advance(1);
    EXPECT_TRUE(shows(inTree("00:00:03")));
    advance(5);
    EXPECT_TRUE(shows(inTree("00:00:01"))) << "today's countdown keeps its last second";
    EXPECT_FALSE(shows(inTree("00:00:00")));
    EXPECT_TRUE(shows(picture("UI/641_1.png").in(a<EveryDayChargeLayer>())));
    EXPECT_TRUE(shows(inTree("X0")));
    EXPECT_TRUE(isWaterClosed());
    tap(picture(WATER).in(a<EveryDayChargeLayer>()).nth(0));
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeWater>(), 0);
    tap(inTree("bridge.label.tipHead"));
    EXPECT_TRUE(shows(commonText("DAILY_RECHARGE_3").substr(0, commonText("DAILY_RECHARGE_3").find("<br>"))));
    screenshot("moneytree/rules");

    // The recharge opens the VIP screen over the tree, which stays as it was when the player comes back.
    tap(picture("UI/641_1.png").in(a<EveryDayChargeLayer>()));
    waitFor<VipLayer>();
    EXPECT_TRUE(shows(a<EveryDayChargeLayer>()));
    tapClose(a<VipLayer>());
    waitUntilGone(a<VipLayer>());
    advance(1);
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeQueryInfos>(), 1);
    EXPECT_TRUE(shows(picture("UI/641_1.png").in(a<EveryDayChargeLayer>())));

    // A recharge earns today's reward, which the next opening offers.
    sandbox::creditRecharge(server.session(), 60);
    tapClose(a<EveryDayChargeLayer>());
    waitUntilGone(a<EveryDayChargeLayer>());
    openMoneyTree();
    EXPECT_TRUE(shows(picture("UI/029.png").in(a<EveryDayChargeLayer>())));
    EXPECT_FALSE(shows(picture("UI/641_1.png").in(a<EveryDayChargeLayer>())));
}

// Both countdowns show the time left at their ticks: today's, over at its first tick, stays empty; the ripe tree's
// shows its end one second on, and only then may the tree be harvested.
TEST_F(FundJourney, CountdownsThatAreOverShowOnlyAtTheirFirstTick) {
    auto& tree = server.player().state<sandbox::MoneyTree>();
    enterGame();
    tree.rewardRenews = Clock::seconds();
    tree.ripe = Clock::seconds();
    openMoneyTree();
    EXPECT_FALSE(shows(containing("00:00:0").in(a<EveryDayChargeLayer>())));
    tap(inTree("DAILY_RECHARGE_PICK"));
    EXPECT_TRUE(tipped("DAILY_RECHARGE_4"));
    advance(1);
    EXPECT_EQ(countOf(containing("00:00:0").in(a<EveryDayChargeLayer>())), 1) << "the tree's end alone";
    EXPECT_TRUE(shows(inTree("00:00:00")));
    tap(inTree("DAILY_RECHARGE_PICK"));
    advance(0.1);
    EXPECT_EQ(server.count<Packet_C2S_DailyRechargeGetTreeReward>(), 1);
}

// The place under today's rewards shows one of three, by the two signed flags of the state: the reward while one has
// been recharged for and none taken, the stamp once one is taken, and otherwise the recharge.
TEST_F(FundJourney, TodaysPlaceFollowsTheSignedFlagsOfTheState) {
    enterGame();
    server.ignore<Packet_C2S_DailyRechargeQueryInfos>();
    openHub();
    tap(picture(MONEY_TREE_BUTTON).in(a<SignInLayer>()));
    waitFor<EveryDayChargeLayer>();
    const struct {
        std::int8_t charged, taken;
        const char* shown;
    } cases[] = {{1, 0, "UI/029.png"},   {0, 1, "UI/ui_4_128.png"}, {1, 1, "UI/ui_4_128.png"},
                 {0, 0, "UI/641_1.png"}, {1, -1, "UI/641_1.png"},   {-1, 0, "UI/641_1.png"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << int{each.charged} << "," << int{each.taken});
        if (&each != &cases[0]) queryMoneyTree();
        push(Packet_s2c_DailyRecharge_Infos{
            .treeCD = 100, .has_charge = each.charged, .has_reward = each.taken, .treeLvl = 1});
        for (const char* place : {"UI/029.png", "UI/ui_4_128.png", "UI/641_1.png"}) {
            EXPECT_EQ(shows(picture(place).in(a<EveryDayChargeLayer>())), place == std::string_view(each.shown))
                << place;
        }
    }
}

}  // namespace
}  // namespace ink::test
