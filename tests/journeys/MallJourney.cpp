#include <cmath>

#include "game/protocol/protocol_c2s_merchant.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/shops/MarketBuyDialog.h"
#include "game/screens/shops/MarketLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_market.h"
#include "game/toolkit/NumberKeypad.h"
#include "game/toolkit/Pager.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Director.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using Key = NumberKeypad::Key;

constexpr int TOKENS = 50'000;

class MallJourney : public Journey {
protected:
    MallJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    MarketLayer& openMall() {
        tap(picture("UI/ui_7_237_1.png").in(a<ActivitiesLayer>()));
        return waitFor<MarketLayer>();
    }

    /// A key of the open keypad, whose grid runs row by row from the top left.
    static Target key(Key key) {
        if (key == Key::Ok) return picture("UI/ui_7_229_1.png");
        return picture("UI/ui_7_228_1.png").nth(static_cast<int>(key));
    }

    MarketBuyDialog& dialog() { return waitFor<MarketBuyDialog>(); }
    int serverTokens() { return server.player().state<sandbox::RoleRecord>().foob; }
};

TEST_BOTH_EDITIONS(MallJourney, BuysForTokensWithTheKeypadAndForGoldWithMax) {
    server.player().state<sandbox::RoleRecord>().foob = TOKENS;
    enterGame();
    MarketLayer& mall = openMall();
    EXPECT_EQ(countOf(text("common.label.buy").in(a<MarketLayer>())), 9);
    EXPECT_TRUE(shows("1/3"));
    // A good's price is followed by its currency.
    const Node& price = waitFor(text(std::to_string(g_market->goldMarket.item.at(1).price)).in(a<MarketLayer>()));
    const Node& gold = waitFor(picture("UI/ui_4_88.png").in(*price.parent()));
    EXPECT_GT(gold.screenBounds().x, price.screenBounds().right());
    screenshot("mall/gold");

    // The token tab, its second page, and a count typed on the keypad.
    tap(text("MARKET_5").in(a<MarketLayer>()));
    EXPECT_EQ(mall.tab(), MarketTab::Tokens);
    tap(picture("UI/pager_next_1.png").in(a<MarketLayer>()));
    EXPECT_EQ(mall.page(), 2);
    EXPECT_TRUE(shows(std::to_string(TOKENS)));
    const MarketGood& tenth = g_market->foobMarket.item.at(10);
    const int owned = getCurrentItemCount(tenth.itemId);
    tap(text("shake.label.exchange").in(a<MarketLayer>()).nth(0));
    MarketBuyDialog& buying = dialog();
    EXPECT_EQ(buying.upperLimit(), TOKENS / tenth.price);
    EXPECT_FALSE(shows(text("common.label.max").in(a<MarketBuyDialog>()))) << "the token tab has no max";
    tap(buying.countButton());
    tap(key(Key::Five));
    tap(key(Key::Ok));
    EXPECT_EQ(buying.count(), buying.upperLimit()) << "15 is more than the tokens pay for";
    screenshot("mall/token-count");
    tap(buying.countButton());
    tap(key(Key::Delete));
    tap(key(Key::Delete));
    tap(key(Key::Three));
    tap(key(Key::Ok));
    EXPECT_EQ(buying.count(), 3);
    EXPECT_TRUE(shows(std::to_string(3 * tenth.price)));
    screenshot("mall/tokens-count");

    // The keyboard works the keypad too: digits, Backspace and Enter; Escape closes it without a word.
    tap(buying.countButton());
    director().typeText("4x");
    director().pressKey(ink::Key::Backspace);
    director().pressKey(ink::Key::Backspace);
    director().typeText("2");
    director().pressKey(ink::Key::Enter);
    settle();
    EXPECT_FALSE(shows(a<NumberKeypad>()));
    EXPECT_EQ(buying.count(), 2);
    tap(buying.countButton());
    director().typeText("1");
    director().pressKey(ink::Key::Back);
    settle();
    EXPECT_FALSE(shows(a<NumberKeypad>()));
    EXPECT_EQ(buying.count(), 2);
    tap(buying.countButton());
    tap(key(Key::Delete));
    tap(key(Key::Three));
    tap(key(Key::Ok));

    tap(text("shake.label.exchange").in(a<MarketBuyDialog>()));
    EXPECT_TRUE(shows(containing(std::to_string(3 * tenth.price))));
    screenshot("mall/tokens-question");
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_C2S_MarketBuyItem_1_2_7>(), 1);
    const auto& sent = server.last<Packet_C2S_MarketBuyItem_1_2_7>();
    EXPECT_EQ(sent.type, 2);
    EXPECT_EQ(sent.index, 9);
    EXPECT_EQ(sent.count, 3);
    waitWhileBusy();
    EXPECT_TRUE(tipped("RESULT_4436_9"));
    EXPECT_EQ(g_leadHero.foob, TOKENS - 3 * tenth.price);
    EXPECT_EQ(g_leadHero.foob, serverTokens());
    EXPECT_TRUE(shows(std::to_string(g_leadHero.foob)));
    EXPECT_EQ(getCurrentItemCount(tenth.itemId), owned + 3);

    // Back on the gold tab, at its first page: max buys what the gold pays for, up to 99.
    tap(text("MARKET_4").in(a<MarketLayer>()));
    EXPECT_EQ(mall.page(), 1);
    const MarketGood& first = g_market->goldMarket.item.at(1);
    const double golds = g_leadHero.golds;
    tap(text("common.label.buy").in(a<MarketLayer>()).nth(0));
    tap(text("common.label.max").in(a<MarketBuyDialog>()));
    const int most = std::min(static_cast<int>(golds / first.price), MarketBuyDialog::MAX_BUY_BAIT_COUNT);
    EXPECT_EQ(dialog().count(), most);
    screenshot("mall/gold-count");
    tap(text("common.label.buy").in(a<MarketBuyDialog>()));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_TRUE(tipped("RESULT_4436_0"));
    EXPECT_EQ(g_leadHero.golds, golds - most * first.price);
    expectSamePurse();

    // No is no purchase, and a good that the tokens cannot pay for gets no dialog.
    tap(text("common.label.buy").in(a<MarketLayer>()).nth(1));
    tap(text("common.label.buy").in(a<MarketBuyDialog>()));
    tap("common.label.no");
    EXPECT_EQ(server.count<Packet_C2S_MarketBuyItem_1_2_7>(), 2);
    tap(text("MARKET_5").in(a<MarketLayer>()));
    g_leadHero.foob = 10;
    tap(text("shake.label.exchange").in(a<MarketLayer>()).nth(0));
    EXPECT_TRUE(tipped("MARKET_3"));
    EXPECT_FALSE(shows(a<MarketBuyDialog>()));
}

// The question weighs the total against the balance read as the purchase was asked: gold spent while the dialog was
// open and back by the answer still leaves too little, and nothing is sent.
TEST_F(MallJourney, TheQuestionWeighsTheBalanceReadAsItWasAsked) {
    enterGame();
    openMall();
    tap(text("common.label.buy").in(a<MarketLayer>()).nth(0));
    dialog();
    const double golds = g_leadHero.golds;
    g_leadHero.golds = 0;
    tap(text("common.label.buy").in(a<MarketBuyDialog>()));
    g_leadHero.golds = golds;
    tap("common.label.yes");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(server.count<Packet_C2S_MarketBuyItem_1_2_7>(), 0);
}

// The gold held is shown rounded down in the dialog, as on every purse: a part of a gold is no gold to spend.
TEST_F(MallJourney, TheDialogShowsTheGoldHeldRoundedDown) {
    enterGame();
    openMall();
    const double held = std::floor(g_leadHero.golds) + 0.75;
    g_leadHero.golds = held;
    tap(text("common.label.buy").in(a<MarketLayer>()).nth(0));
    dialog();
    EXPECT_TRUE(shows(text(formatWhole(held)).in(a<MarketBuyDialog>())));
    EXPECT_FALSE(shows(text(formatNumber(held)).in(a<MarketBuyDialog>())));
}

}  // namespace
}  // namespace ink::test
