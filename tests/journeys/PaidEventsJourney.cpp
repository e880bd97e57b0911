#include "game/protocol/protocol_c2s_fund.h"
#include "game/screens/fund/FundLayer.h"
#include "game/screens/welfare/SignInLayer.h"
#include "game/state/FundStore.h"
#include "game/state/RechargeChoices.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/PublicWidget.h"
#include "sandbox/GrowthFund.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr const char* FUND_BUTTON = "UI/515_1.png";
constexpr const char* BUY_OR_CLAIM = "UI/ui_7_166_1.png";
constexpr int SECOND_FUND_PRICE = 800;

class PaidEventsJourney : public Journey {
protected:
    PaidEventsJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    FundLayer& openFund() {
        SignInLayer::show();
        settle();
        tap(picture(FUND_BUTTON).in(a<SignInLayer>()));
        FundLayer& fund = waitFor<FundLayer>();
        waitWhileBusy();
        return fund;
    }

    static Target inFund(const char* picturePath) { return picture(picturePath).in(a<FundLayer>()); }
};

// The offer counts down while nothing is bought; the second fund is bought with "don't ask again" ticked, and its
// first day taken.
TEST_BOTH_EDITIONS(PaidEventsJourney, BuysTheSecondFundAndTakesItsFirstDay) {
    server.player().state<sandbox::GrowthFund>().offerAnew();
    enterGame();
    EXPECT_TRUE(isButtonMarked(BTN_FUND)) << "an offer that nobody has bought";
    FundLayer& fund = openFund();
    EXPECT_EQ(server.count<Packet_c2s_Fund_QueryInfos>(), 2);
    EXPECT_EQ(fund.selectedFund(), 1);
    EXPECT_TRUE(shows(containing("2" + commonText("APP_TIAN") + "23:59").in(a<FundLayer>())));
    EXPECT_TRUE(shows(containing(commonText("FUND_0", 7)).in(a<FundLayer>())));
    screenshot("fund/offer");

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

// The veteran bought the first fund two days ago: it is chosen, the others are closed to him, and no offer time shows.
TEST_BOTH_EDITIONS(PaidEventsJourney, ABoughtFundIsTheOnlyOneOpen) {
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

}  // namespace
}  // namespace ink::test
