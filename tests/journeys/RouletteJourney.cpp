#include <algorithm>

#include "game/formulas/Colors.h"
#include "game/formulas/roulette.h"
#include "game/protocol/protocol_c2s_roulette.h"
#include "game/screens/roulette/RouletteLayer.h"
#include "game/screens/roulette/ScoreMallLayer.h"
#include "game/screens/welfare/SignInLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/ItemStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/RouletteStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PurchaseDialog.h"
#include "game/toolkit/Style.h"
#include "game/toolkit/TipLayer.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "sandbox/Inventory.h"
#include "sandbox/ItemNotices.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

constexpr int CARD_PRICE = 20;

class RouletteJourney : public Journey {
protected:
    RouletteJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    RouletteLayer& openRoulette() {
        SignInLayer::show();
        settle();
        tap(picture("UI/294.png").in(a<SignInLayer>()));
        RouletteLayer& roulette = waitFor<RouletteLayer>();
        waitWhileBusy();
        return roulette;
    }

    /// The wheel turns for about three seconds, and the reward flies for one.
    void watchTheSpin() {
        advance(5);
        waitWhileBusy();
    }

    /// Both of the wheel's questions are one pale text, centred and wrapped in its box.
    void expectPaleQuestion(const Target& words) {
        const auto& question = dynamic_cast<const Label&>(waitFor(words.in(a<InkAlertLayer>())));
        EXPECT_EQ(question.color(), TEXT_PLAIN);
        EXPECT_EQ(question.bounds().width, 240);
    }

    sandbox::RoleRecord& serverRole() { return server.player().state<sandbox::RoleRecord>(); }

    static std::size_t broadcastLines() {
        return std::ranges::count_if(
            g_chatMsg, [](const ChatMessage& line) { return line.channel_id == ChatChannel::CC_ALL_SERVER; });
    }
};

// A gold spin after the question stops on the won slot and books its prize; ten cards bought; a card spin asks
// nothing; and a spin cut short by closing is booked all the same.
TEST_BOTH_EDITIONS(RouletteJourney, SpinsForGoldAndCardsAndBuysCards) {
    auto& bag = server.player().state<sandbox::Inventory>();
    if (const int cards = bag.countOf(ROULETTE_CARD)) {
        ASSERT_TRUE(bag.consumeModel(ROULETTE_CARD, cards));
    }
    enterGame();
    RouletteLayer& roulette = openRoulette();
    EXPECT_EQ(server.count<Packet_C2S_RouletteQueryConsume>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_RouletteAwardLog>().count, 6);
    EXPECT_TRUE(shows(text("roulette.label.noCard")));
    EXPECT_TRUE(shows(text("ROULETTE_2")));
    screenshot("roulette/wheel");

    // Gold, asked: the sandbox's first prize is reward 5, 200 prestige, at slot 6.
    const double golds = g_leadHero.golds;
    const int prestige = g_leadHero.prestige;
    tap(roulette.startButton());
    expectPaleQuestion(containing(commonText("roulette.label.card")));
    // The price runs on inside the question, in small letters in Vietnamese: "tốn 10 vàng".
    EXPECT_TRUE(shows(containing(goldAmount(g_kRoulette->lottery_cost)).in(a<InkAlertLayer>())));
    screenshot("roulette/spin-question");
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_C2S_RouletteLottery>(), 1);
    const std::size_t logged = g_kRoulette->g_log.size(), broadcasts = broadcastLines();
    advance(1);
    EXPECT_TRUE(roulette.isSpinning());
    EXPECT_FALSE(roulette.startButton().isEnabled());
    // The win is told in the world log and the chat only once the wheel has stopped.
    EXPECT_EQ(g_kRoulette->g_log.size(), logged);
    EXPECT_EQ(broadcastLines(), broadcasts);
    screenshot("roulette/spinning");
    // The prize flies off its slot as a copy of the slot's icon: framed, and at the wheel's size.
    waitUntil([&roulette] { return !roulette.isSpinning(); });
    const std::vector<Node*> frames = a<QualityFrame>().all();
    const auto flying =
        std::ranges::find_if(frames, [](const Node* frame) { return frame->parent() == &runningScene(); });
    ASSERT_TRUE(flying != frames.end()) << "no framed icon flies";
    const Rect slot = a<QualityFrame>().in(a<RouletteLayer>()).all().front()->screenBounds();
    EXPECT_EQ((*flying)->screenBounds().size(), slot.size());
    watchTheSpin();
    EXPECT_FALSE(roulette.isSpinning());
    ASSERT_EQ(g_kRoulette->g_log.size(), logged + 1);
    EXPECT_EQ(g_kRoulette->g_log.back().rwd_id, 5);
    EXPECT_EQ(broadcastLines(), broadcasts + 1);
    EXPECT_EQ(roulette.pointerRotation(), rouletteSlotAngle(6)) << "the middle of slot 6";
    EXPECT_TRUE(roulette.startButton().isEnabled());
    EXPECT_EQ(g_leadHero.golds, golds - CARD_PRICE);
    EXPECT_EQ(g_leadHero.prestige, prestige + 200);
    EXPECT_EQ(g_leadHero.prestige, serverRole().prestige);
    EXPECT_EQ(server.count<Packet_C2S_RouletteQueryConsume>(), 2);
    EXPECT_EQ(rouletteRun.consumeTotal, 400 + CARD_PRICE);
    expectSamePurse();

    // Ten cards, the usual batch, asked once.
    tap(text("common.label.buy").in(a<RouletteLayer>()));
    waitFor<PurchaseDialog>();
    EXPECT_EQ(waitFor(text(std::to_string(10 * CARD_PRICE)).in(a<PurchaseDialog>())).color(), Color::YELLOW)
        << "the total of ten cards";
    screenshot("roulette/cards");
    tap(text("common.label.buy").in(a<PurchaseDialog>()));
    expectPaleQuestion(containing(std::to_string(10 * CARD_PRICE)));
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_RouletteBuyCard>().count, 10);
    waitWhileBusy();
    EXPECT_EQ(getCurrentItemCount(ROULETTE_CARD), 10);
    expectSamePurse();

    // A card, unasked: the second prize is 20,000 money.
    tap(roulette.startButton());
    EXPECT_EQ(server.count<Packet_C2S_RouletteLottery>(), 2);
    watchTheSpin();
    EXPECT_EQ(getCurrentItemCount(ROULETTE_CARD), 9);
    EXPECT_EQ(roulette.pointerRotation(), rouletteSlotAngle(1));
    expectSamePurse();
    expectSameItems();

    // The third prize is cut short by closing: the fourth, 500 cultivation, is booked all the same.
    tap(roulette.startButton());
    watchTheSpin();
    const int xiuwei = g_leadHero.xiuwei;
    tap(roulette.startButton());
    waitWhileBusy();
    roulette.close();
    settle();
    EXPECT_EQ(g_leadHero.xiuwei, xiuwei + 500);
    EXPECT_EQ(g_leadHero.xiuwei, serverRole().xiuwei);
    EXPECT_FALSE(rouletteRun.unsettled);
}

// The batch of cards keeps between one and 999, by typing and by the buttons; max buys what the gold pays for, one at
// the least, and a batch the gold cannot pay for is refused with the dialog left open.
TEST_F(RouletteJourney, TheBatchOfCardsKeepsBetweenOneAnd999) {
    enterGame();
    openRoulette();
    tap(text("common.label.buy").in(a<RouletteLayer>()));
    auto& dialog = waitFor<PurchaseDialog>();
    CountField& field = dialog.countField();
    EXPECT_EQ(field.text(), "10");

    // Emptied, the field reads 0 while it is typed in, and 1 once the typing ends.
    tap(field);
    director().pressKey(Key::End);
    director().pressKey(Key::Backspace);
    director().pressKey(Key::Backspace);
    settle();
    EXPECT_EQ(field.text(), "0");
    director().clearTextFocus();
    settle();
    EXPECT_EQ(field.text(), "1");
    EXPECT_TRUE(shows(text(std::to_string(CARD_PRICE)).in(dialog)));

    const struct { std::string_view typed, button, shown; } steps[] = {{"995", "+10", "999"}, {"5", "-10", "1"}};
    for (const auto& [typed, button, shown] : steps) {
        // Typed a key at a time: an emptied field reads 0, which the first digit replaces.
        tap(field);
        director().pressKey(Key::End);
        for (std::size_t left = field.text().size(); left > 0; --left) director().pressKey(Key::Backspace);
        for (const char digit : typed) director().typeText(std::string(1, digit));
        director().clearTextFocus();
        settle();
        EXPECT_EQ(field.text(), typed);
        tap(text(std::string(button)).in(dialog));
        EXPECT_EQ(field.text(), shown) << typed << " " << button;
        if (shown == "999") {
            EXPECT_TRUE(shows(text(std::to_string(999 * CARD_PRICE)).in(dialog)));
        }
    }

    g_leadHero.golds = 2 * CARD_PRICE + 15;
    tap(text("common.label.max").in(dialog));
    EXPECT_EQ(field.text(), "2");
    g_leadHero.golds = CARD_PRICE / 2;
    tap(text("common.label.max").in(dialog));
    EXPECT_EQ(field.text(), "1");
    tap(text("common.label.buy").in(dialog));
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_TRUE(shows(a<PurchaseDialog>()));
    EXPECT_EQ(server.count<Packet_C2S_RouletteBuyCard>(), 0);
}

TEST_BOTH_EDITIONS(RouletteJourney, AnItemThatArrivesWhileTheWheelIsOpenGetsNoTipOfItsOwn) {
    enterGame();
    RouletteLayer& roulette = openRoulette();
    const std::string name = g_items.at(402003).itemName;
    sandbox::giveItem(server.session(), 402003);
    settle();
    EXPECT_FALSE(tipped(name));
    roulette.close();
    settle();
    sandbox::giveItem(server.session(), 402003);
    settle();
    EXPECT_TRUE(tipped(name));
}

// A spin sent again after a time-out is answered twice: the second answer, come while the first prize flies to the
// corner, turns the wheel anew, and the button stays off until that turn has landed too. Both prizes are booked.
TEST_F(RouletteJourney, ASpinAnsweredTwiceTurnsTheWheelAgainAndBooksBothPrizes) {
    auto& bag = server.player().state<sandbox::Inventory>();
    if (const int cards = bag.countOf(ROULETTE_CARD)) {
        ASSERT_TRUE(bag.consumeModel(ROULETTE_CARD, cards));
    }
    enterGame();
    RouletteLayer& roulette = openRoulette();
    const int prestige = g_leadHero.prestige, xiuwei = g_leadHero.xiuwei;
    tap(roulette.startButton());
    tap("common.label.yes");
    advance(1);
    waitUntil([&] { return !roulette.isSpinning(); });
    // The first prize, 200 prestige, flies; the spin sent again waits in the store, and its answer names reward 3,
    // 500 cultivation.
    ASSERT_TRUE(roulettePurchases.spin.begin({true, Asker(roulette)}));
    push(Packet_S2C_RouletteLotteryResult{RouletteResult::ROULETTE_OK, RouletteWin{3, serverRole().golds}});
    EXPECT_TRUE(roulette.isSpinning());
    EXPECT_EQ(g_leadHero.prestige, prestige + 200) << "the first prize is settled as the second turn begins";
    advance(1.5);
    EXPECT_FALSE(roulette.startButton().isEnabled()) << "the first icon has landed, but the wheel still turns";
    watchTheSpin();
    EXPECT_FALSE(roulette.isSpinning());
    EXPECT_TRUE(roulette.startButton().isEnabled());
    EXPECT_EQ(roulette.pointerRotation(), rouletteSlotAngle(4));
    EXPECT_EQ(g_leadHero.prestige, prestige + 200);
    EXPECT_EQ(g_leadHero.xiuwei, xiuwei + 500);
    EXPECT_FALSE(rouletteRun.unsettled);
}

// A spin answered once the player has closed the wheel and opened it again, or once the wait ran out on the wheel that
// spun: the prize is booked at once, with no tip, and the wheel stays still.
TEST_F(RouletteJourney, ASpinAnsweredLateTurnsNothing) {
    auto& bag = server.player().state<sandbox::Inventory>();
    if (const int cards = bag.countOf(ROULETTE_CARD)) {
        ASSERT_TRUE(bag.consumeModel(ROULETTE_CARD, cards));
    }
    enterGame();
    const std::function<void()> reopened = [&] {
        tapClose(a<RouletteLayer>());
        waitUntilGone(a<RouletteLayer>());
        openRoulette();
    };
    const std::function<void()> stayed = [&] { settle(); };
    for (const auto& [goOn, name] : {std::pair{reopened, "reopened"}, std::pair{stayed, "stayed"}}) {
        SCOPED_TRACE(name);
        const int xiuwei = g_leadHero.xiuwei;
        answerAfterThePlayerWentOn<Packet_C2S_RouletteLottery>(
            [&] {
                tap(openRoulette().startButton());
                tap("common.label.yes");
            },
            REPLY_TIMEOUT + 1, goOn,
            Packet_S2C_RouletteLotteryResult{RouletteResult::ROULETTE_OK, RouletteWin{3, g_leadHero.golds}});
        EXPECT_FALSE(waitFor<RouletteLayer>().isSpinning());
        EXPECT_TRUE(waitFor<RouletteLayer>().startButton().isEnabled());
        EXPECT_EQ(g_leadHero.xiuwei, xiuwei + 500);
        EXPECT_FALSE(tipped(commonText("common.label.xiuwei") + " * 500")) << "booked with no tip";
        EXPECT_FALSE(rouletteRun.unsettled);
        tapClose(a<RouletteLayer>());
        waitUntilGone(a<RouletteLayer>());
    }
}

// A slot's tip names its reward on one line, the name in its quality's colour and the count in white, in a box 128
// wide that a longer line widens.
TEST_BOTH_EDITIONS(RouletteJourney, ASlotsTipNamesItsRewardInABoxOf128) {
    enterGame();
    openRoulette();
    const std::vector<Node*> slots = a<QualityFrame>().in(a<RouletteLayer>()).all();
    ASSERT_EQ(slots.size(), 12U);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        tap(*slots[k]->parent());
        const auto* tip = dynamic_cast<const TipLayer*>(Target(a<TipLayer>()).find());
        ASSERT_TRUE(tip) << "slot " << k + 1;
        const RouletteRewardText reward = rouletteRewardText(static_cast<int>(k));
        const auto& line = dynamic_cast<const Label&>(waitFor(containing(reward.name).in(*tip)));
        ASSERT_EQ(line.runs().size(), 2U);
        EXPECT_EQ(line.runs()[0].text, reward.name);
        EXPECT_EQ(line.runs()[0].color, qualityColor(reward.quality));
        EXPECT_EQ(line.runs()[1].text, "*" + std::to_string(reward.count));
        EXPECT_EQ(line.runs()[1].color, Color::WHITE);
        EXPECT_EQ(tip->width(), std::max(128.0, line.width() + 4)) << "slot " << k + 1;
        if (k == 0) screenshot("roulette/slotTip");
        tapAt({2, 2});
        settle();
    }
}

// The world's log keeps to its six lines when the server sends more: the rest are cut off above the own wins.
TEST_BOTH_EDITIONS(RouletteJourney, TheWorldsLogKeepsToItsLines) {
    enterGame();
    openRoulette();
    Packet_S2C_RouletteAwardLogResult log;
    for (int entry = 0; entry < 10; ++entry) {
        log.logs.push_back({.log_time = static_cast<std::int32_t>(Clock::seconds()) - 120,
                            .name = "Winner" + std::to_string(entry),
                            .if_lvl = 10,
                            .rwd_id = 5});
    }
    push(log);
    settle();
    for (int entry = 0; entry < 10; ++entry) {
        EXPECT_EQ(shows(containing("Winner" + std::to_string(entry))), entry < 6) << entry;
    }
    screenshot("roulette/longLog");
}

// The event's end stops the wheel: its screen closes, its button loses its mark and the mall is shut. A score mall
// left open stays until it is closed, and the server refuses what it is then asked to sell.
TEST_F(RouletteJourney, TheEventsEndClosesTheWheelAndLeavesAnOpenScoreMallToRefuse) {
    enterGame();
    openRoulette();
    ASSERT_TRUE(isButtonMarked(BTN_ROULETTE));
    ASSERT_TRUE(g_isOpenMall);
    tap(text("ROULETTE_2").in(a<RouletteLayer>()));
    waitFor<ScoreMallLayer>();
    waitWhileBusy();
    jump(7 * 24 * 3600);
    settle();
    EXPECT_FALSE(findOpen<RouletteLayer>());
    EXPECT_FALSE(isButtonMarked(BTN_ROULETTE));
    EXPECT_FALSE(g_isOpenMall);
    EXPECT_NE(g_kRoulette->result, RouletteResult::ROULETTE_OK);

    ASSERT_TRUE(findOpen<ScoreMallLayer>());
    const int credits = rouletteRun.total_credits;
    tap(text("ROULETTE_MALL_1").in(a<ScoreMallLayer>()).nth(0));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_TRUE(tipped("RESULT_6663_1"));
    EXPECT_EQ(rouletteRun.total_credits, credits);

    // A day later the event comes back: the state is asked for once, and the wheel, its mark and the mall return.
    const std::size_t queries = server.count<Packet_C2S_RouletteQueryInfo>();
    jump(24 * 3600);
    settle();
    EXPECT_EQ(server.count<Packet_C2S_RouletteQueryInfo>(), queries + 1);
    EXPECT_EQ(g_kRoulette->result, RouletteResult::ROULETTE_OK);
    EXPECT_TRUE(isButtonMarked(BTN_ROULETTE));
    EXPECT_TRUE(g_isOpenMall);
    tapClose(a<ScoreMallLayer>());
    openRoulette();
    EXPECT_TRUE(shows(text("ROULETTE_2").in(a<RouletteLayer>())));
}

// A list that comes once the wheel's screen has closed is kept, but draws no goods in the score mall left open.
TEST_F(RouletteJourney, AListAfterTheWheelClosedDrawsNoGoods) {
    server.ignore<Packet_C2S_MallQuery>();
    enterGame();
    openRoulette();
    tap(text("ROULETTE_2").in(a<RouletteLayer>()));
    waitFor<ScoreMallLayer>();
    jump(7 * 24 * 3600);
    settle();
    ASSERT_FALSE(findOpen<RouletteLayer>());
    ASSERT_TRUE(findOpen<ScoreMallLayer>());

    const MallItem good{.item_model_id = 400241, .costs = {{2, 30}}, .limitations_count = -1, .current_count = 1};
    push(Packet_S2C_MallQueryResult{.total_page = 1, .items = {good}});
    ASSERT_TRUE(g_mallItemInfo);
    EXPECT_EQ(countOf(text("ROULETTE_MALL_1").in(a<ScoreMallLayer>())), 0);
}

// Nine goods make two pages, 458 apart in a window 461.5 by 187: the second holds one cell in the upper row, and
// every cell of a page lies whole in the window with its texts in place.
TEST_BOTH_EDITIONS(RouletteJourney, TheScoreMallPagesEightGoodsAPage) {
    server.ignore<Packet_C2S_MallQuery>();
    enterGame();
    openRoulette();
    tap(text("ROULETTE_2").in(a<RouletteLayer>()));
    auto& mall = waitFor<ScoreMallLayer>();
    const MallItem good{.item_model_id = 400241, .costs = {{2, 30}}, .limitations_count = 5, .current_count = 3};
    push(Packet_S2C_MallQueryResult{.total_page = 1, .items = std::vector<MallItem>(9, good)});
    settle();
    auto& pager = waitFor<ItemPager>();
    EXPECT_EQ(pager.size(), Size(461.5, 187));
    EXPECT_EQ(pager.pageCount(), 2);
    EXPECT_THAT(allLayoutFaults(mall), testing::IsEmpty());
    screenshot("score-mall");
    for (int index = 0; index < 8; ++index) {
        const Node& cell = *pager.findCell(index)->children().front();
        EXPECT_EQ(visibleArea(cell), cell.screenBounds()) << "cell " << index;
    }
    const Point first = pager.findCell(0)->toScreen({0, 0});
    pager.showPage(1);
    settle();
    ASSERT_TRUE(pager.findCell(8));
    EXPECT_EQ(pager.findCell(8)->toScreen({0, 0}), first) << "the upper row of the next page, where the first stood";
    const Node& last = *pager.findCell(8)->children().front();
    EXPECT_EQ(visibleArea(last), last.screenBounds());
}

// A good priced only in a currency that the mall does not know shows no price and cannot be bought; beside it, one
// priced in money and in that currency shows its money price.
TEST_F(RouletteJourney, AGoodInAnUnknownCurrencyIsNotSold) {
    server.ignore<Packet_C2S_MallQuery>();
    enterGame();
    openRoulette();
    tap(text("ROULETTE_2").in(a<RouletteLayer>()));
    waitFor<ScoreMallLayer>();
    const MallItem unknown{.item_model_id = 400241, .costs = {{3, 50}}, .limitations_count = -1, .current_count = 1};
    const MallItem alsoMoney{.item_model_id = 400241, .costs = {{0, 70}, {3, 50}}, .limitations_count = -1};
    push(Packet_S2C_MallQueryResult{.total_page = 1, .items = {unknown, alsoMoney}});
    settle();
    EXPECT_FALSE(shows(commonText("common.label.money") + ": 50"));
    EXPECT_TRUE(shows(commonText("common.label.money") + ": 70"));
    tap(text("common.label.buy").in(a<ScoreMallLayer>()).nth(0));
    EXPECT_FALSE(shows(text("common.label.yes")));
    EXPECT_EQ(server.count<Packet_C2S_MallBuyCommodity>(), 0);
}

// The reply names the good it sold; that good's stock falls, whatever place was asked for.
TEST_F(RouletteJourney, APurchaseBooksTheGoodItsReplyNames) {
    server.ignore<Packet_C2S_MallQuery>();
    server.ignore<Packet_C2S_MallBuyCommodity>();
    enterGame();
    openRoulette();
    tap(text("ROULETTE_2").in(a<RouletteLayer>()));
    waitFor<ScoreMallLayer>();
    const MallItem good{.item_model_id = 400241, .costs = {{0, 70}}, .limitations_count = 5, .current_count = 3};
    push(Packet_S2C_MallQueryResult{.total_page = 1, .items = {good, good}});
    settle();
    tap(text("common.label.buy").in(a<ScoreMallLayer>()).nth(0));
    ASSERT_EQ(server.last<Packet_C2S_MallBuyCommodity>().commodity_idx, 0);
    push(Packet_S2C_MallBuyResult{MallResult::MALL_OK, MallPurchaseEcho{SCORE_MALL, 1}});
    settle();
    EXPECT_EQ(g_mallItemInfo->items[0].current_count, 3);
    EXPECT_EQ(g_mallItemInfo->items[1].current_count, 2);
}

TEST_BOTH_EDITIONS(RouletteJourney, BuysFromTheScoreMall) {
    enterGame();
    openRoulette();
    EXPECT_EQ(rouletteRun.total_credits, 120);
    tap(text("ROULETTE_2").in(a<RouletteLayer>()));
    waitFor<ScoreMallLayer>();
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_MallQuery>(), 1);
    ASSERT_TRUE(g_mallItemInfo);
    EXPECT_TRUE(shows(commonText("EXCHANGE_SCORE_3") + "120"));
    EXPECT_FALSE(shows(text("ROULETTE_2").in(a<ScoreMallLayer>()))) << "the mall has no title";
    // The buttons of the goods are worded in yellow, whatever they cost.
    for (const char* words : {"ROULETTE_MALL_1", "common.label.buy"})
        EXPECT_EQ(waitFor(text(words).in(a<ScoreMallLayer>()).nth(0)).color(), Color::YELLOW) << words;
    screenshot("roulette/score-mall");
    // A hero's card, of a quality that glows elsewhere, bears the mall's card mark alone and no glow.
    const std::vector<Node*> goods = a<ShopItemButton>().in(a<ScoreMallLayer>()).all();
    ASSERT_EQ(goods.size(), g_mallItemInfo->items.size());
    EXPECT_EQ(countOf(picture("UI/mall_card.png").in(*goods.back())), 1);
    EXPECT_EQ(countOf(picture("UI/ui_4_168.png").in(a<ScoreMallLayer>())), 0);
    EXPECT_EQ(countOf(a<DynamicActionSprite>().in(a<ScoreMallLayer>())), 0);

    tap(text("ROULETTE_MALL_1").in(a<ScoreMallLayer>()).nth(0));
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_MallBuyCommodity>().commodity_idx, 0);
    waitWhileBusy();
    EXPECT_TRUE(tipped("RESULT_6663_0"));
    EXPECT_EQ(g_mallItemInfo->items[0].current_count, 1);
    EXPECT_EQ(rouletteRun.total_credits, 90);
    EXPECT_TRUE(shows(commonText("EXCHANGE_SCORE_3") + "90"));
    EXPECT_TRUE(shows(commonText("roulette.label.getScore", 90)));
    expectSameItems();

    // The third good is sold out.
    EXPECT_TRUE(shows(picture("UI/ui_4_143.png").in(a<ScoreMallLayer>())));
    tap(text("common.label.buy").in(a<ScoreMallLayer>()).nth(0));
    EXPECT_FALSE(shows(text("common.label.yes"))) << "its button is off";

    tapClose(a<ScoreMallLayer>());
    ScoreMallLayer::show();
    waitFor<ScoreMallLayer>();
    EXPECT_EQ(server.count<Packet_C2S_MallQuery>(), 1) << "the list is kept";

    // The last good is offered for a day; after it the server refuses it as expired, and nothing is paid.
    jump(24 * 3600 + 60);
    settle();
    const double golds = g_leadHero.golds;
    tap(text("common.label.buy").in(a<ScoreMallLayer>()).nth(3));
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_C2S_MallBuyCommodity>().commodity_idx, 5);
    waitWhileBusy();
    EXPECT_TRUE(tipped("RESULT_6663_4"));
    EXPECT_EQ(g_leadHero.golds, golds);
    expectSamePurse();
}

// The wins outlast the login: the next one's state tells the own spins and the world's log as the wheel left them.
TEST_F(RouletteJourney, TheWinsOutlastALogin) {
    enterGame();
    RouletteLayer& roulette = openRoulette();
    tap(roulette.startButton());
    watchTheSpin();
    const auto rewardsOf = [](const auto& log) {
        std::vector<int> rewards;
        for (const auto& entry : log) rewards.push_back(entry.rwd_id);
        return rewards;
    };
    std::vector<int> own;
    for (const RouletteSelfLog& entry : g_kRoulette->self_award_infos) own.push_back(entry.reward_id);
    ASSERT_EQ(own, (std::vector<int>{8, 2, 5}));
    const std::vector<int> world = rewardsOf(g_kRoulette->g_log);
    ASSERT_EQ(world.back(), 5);

    restart();
    enterGame();
    ASSERT_TRUE(g_kRoulette);
    std::vector<int> told;
    for (const RouletteSelfLog& entry : g_kRoulette->self_award_infos) told.push_back(entry.reward_id);
    EXPECT_EQ(told, own);
    EXPECT_EQ(rewardsOf(g_kRoulette->g_log), world);
}

}  // namespace
}  // namespace ink::test
