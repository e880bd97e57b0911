#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_fossick.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/arena/ArenaLayer.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/heroes/HeroPubLayer.h"
#include "game/screens/hunt/AutoHuntLayer.h"
#include "game/screens/hunt/BuyHammerLayer.h"
#include "game/screens/hunt/HuntLayer.h"
#include "game/screens/hunt/HuntRewardLog.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/FossickStore.h"
#include "game/state/ItemStore.h"
#include "game/state/PendingRequest.h"
#include "game/state/RoleStore.h"
#include "game/state/TreasureHuntChoices.h"
#include "game/tables/xml_fossickItem.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/Download.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Label.h"
#include "sandbox/TreasureHunt.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int TOP_CARD = 401014;

class TreasureHuntJourney : public Journey {
protected:
    TreasureHuntJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    HuntLayer& openHunt() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        tap(picture("UI/053.png").in(a<DailyLayer>()));
        HuntLayer& hunt = waitFor<HuntLayer>();
        waitWhileBusy();
        settle();
        return hunt;
    }

    /// The client's board is the server's.
    void expectSameBoard() {
        const auto& served = server.player().state<sandbox::HuntBoard>();
        ASSERT_TRUE(fossickState.boxInfo);
        EXPECT_EQ(fossickState.boxInfo->cur_count, served.held);
        EXPECT_EQ(fossickState.boxInfo->left_count, served.left);
        for (int number = 1; number <= MAX_FOSSICK_BOX_COUNT; ++number) {
            const auto& box = served.boxes.at(static_cast<std::size_t>(number - 1));
            EXPECT_EQ(fossickState.boxInfo->box(number).level, box.level) << "box " << number;
            EXPECT_EQ(fossickState.boxInfo->box(number).broken, box.broken) << "box " << number;
        }
    }
};

// The veteran breaks a box, raises the board with a grow card and grows it with gold, buys hammers and breaks every
// box, after which the board starts anew.
TEST_BOTH_EDITIONS(TreasureHuntJourney, BreaksGrowsBuysAndClearsTheBoard) {
    enterGame();
    HuntLayer& hunt = openHunt();
    EXPECT_EQ(server.count<Packet_C2S_FossickEnterNtf>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_FossickBaseInfo>(), 1);
    EXPECT_FALSE(hunt.box(4).isVisible()) << "broken before";
    EXPECT_TRUE(hunt.box(1).isVisible());
    EXPECT_EQ(hunt.hammerLabel().text(), "12");
    EXPECT_EQ(hunt.rewardLog().lines().size(), 3U);
    screenshot("hunt/board");
    // The way to the heroes is as large as its round backing, its icon at its own size in the middle.
    const Rect backing = waitFor(picture("UI/ui_7_8_1.png").in(hunt.heroShortcut())).screenBounds();
    const Rect icon = waitFor(picture("UI/ui_4_12_1_1.png").in(hunt.heroShortcut())).screenBounds();
    EXPECT_EQ(hunt.heroShortcut().size(), DynamicSprite("UI/ui_7_8_1.png").size());
    EXPECT_EQ(backing.size(), hunt.heroShortcut().screenBounds().size());
    EXPECT_EQ(icon.size(), DynamicSprite("UI/ui_4_12_1_1.png").size());
    EXPECT_EQ(icon.center(), backing.center());
    // A box's level stands as its caption, begun as a caption is, though the log's sentences go on with the same words.
    EXPECT_TRUE(shows(text(capitalized(commonText("hunt.label.level", 1))).in(a<HuntRewardPreview>())));
    // The rules hang from a fifth of the way across and a quarter of the way down.
    tap("hunt.label.tiptitle");
    const Rect rules = waitFor<TipLayer>().screenBounds();
    EXPECT_NEAR(rules.x, SCREEN.width * 0.2, 0.5);
    EXPECT_NEAR(rules.top(), SCREEN.height * 0.75, 0.5);
    screenshot("hunt/rules");
    tapAt({460, 20});
    // The button that opens the list of every level, and the one that closes it, cover no reward.
    const auto coversNoReward = [this](const Target& button) {
        const Rect corner = waitFor(button).screenBounds();
        for (const Node* icon : a<ShopItemButton>().in(a<HuntRewardPreview>()).all()) {
            EXPECT_FALSE(icon->screenBounds().intersects(corner)) << "a reward under the corner button";
        }
    };
    coversNoReward(picture("UI/ui_7_60_1.png"));
    // The rewards stand in lines of four, the first 20 above the middle of the level's frame and the next 35 lower.
    {
        const Rect frame = waitFor(picture("UI/ui_13_157.png").in(a<HuntRewardPreview>())).screenBounds();
        const std::vector<Node*> icons = a<ShopItemButton>().in(a<HuntRewardPreview>()).all();
        ASSERT_FALSE(icons.empty());
        for (std::size_t k = 0; k < icons.size(); ++k) {
            const double line = static_cast<double>(k / 4);
            EXPECT_NEAR(icons[k]->screenBounds().center().y - frame.center().y, 20 - 35 * line, 0.01) << k;
        }
    }
    // A reward of the list is described in full.
    tap(a<ShopItemButton>().in(a<HuntRewardPreview>()));
    EXPECT_TRUE(shows(a<ItemsInformationLayer>()));
    tapAt({460, 20});
    tap(hunt.rewardPreview().openButton());
    EXPECT_TRUE(hunt.rewardPreview().showsAllLevels());
    coversNoReward(picture("UI/ui_7_61_1.png"));
    // The rewards of the higher levels are of the glowing qualities, yet each shows only its picture on its frames.
    EXPECT_FALSE(shows(a<DynamicActionSprite>().in(a<HuntRewardPreview>()))) << "a reward glows";
    screenshot("hunt/allLevels");
    tap(picture("UI/ui_7_61_1.png"));
    EXPECT_FALSE(hunt.rewardPreview().showsAllLevels());

    tap(hunt.box(1));
    EXPECT_EQ(server.last<Packet_C2S_FossickOpenBox>().box_index, 0);
    advance(2);
    EXPECT_FALSE(hunt.box(1).isVisible());
    EXPECT_EQ(hunt.hammerLabel().text(), "11");
    // The find that every player hears of adds no second line.
    EXPECT_EQ(hunt.rewardLog().lines().size(), 4U);
    // Each line names its reward after a colon and a blank, in both editions.
    for (const std::string& line : hunt.rewardLog().lines()) {
        EXPECT_NE(line.find(": "), std::string::npos) << line;
        EXPECT_EQ(line.find("："), std::string::npos) << line;
    }
    expectSameBoard();
    expectSameItems();

    // A card below the highest standing box is refused; the top card raises every box, the broken ones too.
    tap(hunt.growCard(9));
    EXPECT_TRUE(tipped("FOSSICK_29"));
    EXPECT_EQ(server.count<Packet_C2S_FossickUpgrade>(), 0);
    const int cards = getCurrentItemCount(TOP_CARD);
    tap(hunt.growCard(10));
    advance(2);
    EXPECT_EQ(server.last<Packet_C2S_FossickUpgrade>().level, 10);
    EXPECT_EQ(findBox(10).size(), 16U);
    EXPECT_TRUE(hunt.box(1).isVisible());
    EXPECT_FALSE(shows(picture("Effect/1320060_7_2").in(hunt.box(1)))) << "the broken chest went with its break";
    EXPECT_EQ(getCurrentItemCount(TOP_CARD), cards - 1);
    expectSameBoard();

    // A gold grow asks first and is charged by its reply.
    const double golds = g_leadHero.golds;
    tap(hunt.growButton(GrowType::Gold));
    screenshot("hunt/growQuestion");
    tap("common.label.yes");
    advance(2);
    EXPECT_EQ(server.last<Packet_C2S_FossickGrowup>().grow_type, 2);
    EXPECT_EQ(g_leadHero.golds, golds - 10);
    expectSamePurse();

    // The count is held to what may still be bought, and the cost follows it.
    tap(hunt.buyButton());
    BuyHammerLayer& buy = waitFor<BuyHammerLayer>();
    EXPECT_TRUE(shows(picture("UI/ui_13_51.png").in(buy)));
    EXPECT_FALSE(shows(a<CloseButton>().in(buy))) << "cancel is the one way out";
    EXPECT_TRUE(buy.countBox().text().empty() && shows(text("0").in(buy.countBox())))
        << "the empty box shows its faint 0";
    screenshot("hunt/buyOpened");
    // A typed 0 stays and costs nothing.
    type(buy.countBox(), "0");
    settle();
    EXPECT_EQ(buy.countBox().text(), "0");
    type(buy.countBox(), "500");
    settle();
    EXPECT_EQ(buy.countBox().count(), 30);
    EXPECT_NE(buy.costLine().text().find("600"), std::string::npos);
    screenshot("hunt/buy");
    tap("common.label.ok");
    waitWhileBusy();
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    EXPECT_EQ(server.last<Packet_C2S_Fossick_BuyHummber>().count, 30);
    EXPECT_EQ(hunt.hammerLabel().text(), "41");
    EXPECT_NE(buy.leftLabel().text().find('0'), std::string::npos);
    // Only the gold label flashes: the money has not changed.
    EXPECT_TRUE(hunt.goldLabel().hasActions());
    EXPECT_FALSE(hunt.moneyLabel().hasActions());
    // Nothing is left to buy: the count falls to that, the cost with it, and a count typed now becomes 0.
    EXPECT_EQ(buy.countBox().text(), "0");
    EXPECT_EQ(buy.costLine().text().find("600"), std::string::npos);
    type(buy.countBox(), "7");
    settle();
    EXPECT_EQ(buy.countBox().text(), "0");
    tap("common.label.ok");
    EXPECT_EQ(server.count<Packet_C2S_Fossick_BuyHummber>(), 1);
    expectSamePurse();
    tap("common.label.cancel");
    waitUntilGone(a<BuyHammerLayer>());

    // Breaking the last box asks for a new board, which drops in.
    for (int number = 1; number <= MAX_FOSSICK_BOX_COUNT; ++number) {
        tap(hunt.box(number));
        advance(1);
    }
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_FossickReset>(), 1);
    EXPECT_EQ(findBox(1).size(), 16U);
    EXPECT_EQ(hunt.hammerLabel().text(), "25");
    EXPECT_EQ(hunt.rewardLog().lines().size(), FOSSICK_LOG_LINES);
    screenshot("hunt/newBoard");
    expectSameBoard();
    expectSameItems();

    tap(picture("UI/ui_7_56_1.png"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_FossickExitNtf>(), 1);
}

// While the files of the hit and the break are still on their way, the box opens without them: it goes at once, and
// the files come for the next box.
TEST_F(TreasureHuntJourney, ABoxOpensAtOnceWhileItsEffectsAreFetched) {
    enterGame();
    HuntLayer& hunt = openHunt();
    server.web.hold("Effect/1320");
    tap(hunt.box(1));
    waitWhileBusy();
    advance(0.1);
    EXPECT_FALSE(hunt.box(1).isVisible());
    EXPECT_EQ(hunt.hammerLabel().text(), "11");
    EXPECT_GT(server.web.count("Effect/132003_2"), 0) << "the hit's files are asked for";
    server.web.release();
    settle();
    EXPECT_THAT(Download::missingAmong({"Effect/132003_2.plist", "Effect/132003_2.pvr.ccz"}), testing::IsEmpty());
    expectSameBoard();

    // With its files here, the next box plays its hit and its break before it goes.
    tap(hunt.box(2));
    waitWhileBusy();
    // Well inside the hit's 0.18 s.
    advance(0.05);
    EXPECT_TRUE(hunt.box(2).isVisible());
    advance(0.2);
    screenshot("hunt/breaking");
    advance(1);
    EXPECT_FALSE(hunt.box(2).isVisible());
}

// The automatic run opens the boxes at its level, grows the board with money when none is left, and stops when it
// has spent its hammers; leaving during a run asks first.
TEST_BOTH_EDITIONS(TreasureHuntJourney, TheAutomaticRunSpendsItsHammers) {
    enterGame();
    HuntLayer& hunt = openHunt();
    tap(hunt.autoButton());
    AutoHuntLayer& panel = waitFor<AutoHuntLayer>();
    screenshot("hunt/autoPanel");
    const double captionSize = panel.levelButton().caption().layout().fontSize;
    tap(panel.levelButton());
    tap(panel.levelChoice(8));
    EXPECT_EQ(panel.chosenLevel(), 8);
    EXPECT_EQ(panel.levelButton().caption().layout().fontSize, captionSize) << "the chosen level is written as large";
    // An empty box holds no number; a 0 starts a run that keeps every hammer and stops at its first beat.
    tap(panel.startButton());
    EXPECT_TRUE(tipped("hunt.label.error"));
    // Nor does one that the player has cleared.
    type(panel.countBox(), "3");
    type(panel.countBox(), "");
    EXPECT_EQ(panel.countBox().text(), "");
    tap(panel.startButton());
    EXPECT_TRUE(tipped("hunt.label.error"));
    EXPECT_FALSE(shows("common.label.yes")) << "no question is asked";
    type(panel.countBox(), "0");
    EXPECT_EQ(panel.countBox().text(), "0");
    tap(panel.startButton());
    tap("common.label.yes");
    EXPECT_TRUE(fossickState.autoRun);
    advance(1.3);
    EXPECT_FALSE(fossickState.autoRun);
    EXPECT_EQ(server.count<Packet_C2S_FossickOpenBox>(), 0);
    EXPECT_TRUE(panel.startButton().isVisible());
    // A typed count is not cut to the most that "max" writes: a big store of hammers may all be spent.
    const int held = fossickState.boxInfo->cur_count;
    fossickState.boxInfo->cur_count = 12000;
    type(panel.countBox(), "10000");
    EXPECT_EQ(panel.countBox().count(), 10000);
    fossickState.boxInfo->cur_count = held;
    type(panel.countBox(), "20");
    tap(panel.startButton());
    EXPECT_TRUE(tipped("hunt.label.error"));
    type(panel.countBox(), "5");
    tap(panel.startButton());
    // The refusals' tips have faded by the time a player reads the question.
    advance(3);
    screenshot("hunt/autoQuestion");
    // The cost and the question are one sentence, joined by a plain comma.
    EXPECT_TRUE(shows(writesWordsApart() ? "Tự động tầm bảo sẽ trưởng thành bằng bạc, mỗi lần tốn 2000 bạc, tiếp tục?"
                                         : "自动寻宝将以银两成长，每次花费2000银两,继续"));
    tap("common.label.yes");
    EXPECT_TRUE(fossickState.autoRun);
    EXPECT_FALSE(hunt.autoButton().isVisible());
    // The purchase waits for the run's end, and looks it.
    EXPECT_TRUE(shows(picture("UI/ui_7_33_3.png").in(hunt.buyButton())));
    const double money = g_leadHero.money;
    advance(1.3);
    // Boxes 6 and 12 stand at 8 and above.
    EXPECT_EQ(server.count<Packet_C2S_FossickOpenBox>(), 2);
    screenshot("hunt/autoRun");

    // Closing the panel leaves the run going.
    tap("common.label.close");
    waitUntilGone(a<AutoHuntLayer>());
    EXPECT_TRUE(fossickState.autoRun);
    tap(picture("UI/ui_7_56_1.png"));
    EXPECT_TRUE(shows("FOSSICK_22"));
    // The alert's own buttons: OK leaves, Cancel stays.
    EXPECT_TRUE(shows("common.label.ok"));
    tap("common.label.cancel");
    EXPECT_TRUE(a<HuntLayer>().find());

    waitUntil([] { return !fossickState.autoRun; }, 120);
    EXPECT_EQ(fossickState.boxInfo->cur_count, 7);
    EXPECT_LT(g_leadHero.money, money) << "it grew with money";
    EXPECT_TRUE(hunt.autoButton().isVisible());
    EXPECT_TRUE(hunt.box(1).isEnabled());
    EXPECT_TRUE(shows(picture("UI/ui_7_33_1.png").in(hunt.buyButton())));
    expectSameBoard();
    expectSamePurse();
    expectSameItems();

    // Entered from the hero pub, the hunt goes back there.
    tap(picture("UI/ui_7_56_1.png"));
    waitFor<SceneLayer>();
    ExpandMenuLayer::open(MenuSlot::Tavern);
    waitFor<HeroPubLayer>();
    advance(1);
    tap(picture("UI/ui_7_184_1.png").in(a<HeroPubLayer>()));
    waitFor<HuntLayer>();
    waitWhileBusy();
    tap(picture("UI/ui_7_56_1.png"));
    waitFor<HeroPubLayer>();
    EXPECT_EQ(server.count<Packet_C2S_FossickExitNtf>(), 2);
}

// Leaving during a run asks first. A tick counts only with a leave: ticked and cancelled, the next leave asks again;
// ticked and confirmed, no later leave during a run asks.
TEST_F(TreasureHuntJourney, LeavingDuringARunAsksUntilTheTickIsConfirmed) {
    enterGame();
    HuntLayer* hunt = &openHunt();
    // No box reaches a level past the top: the run goes on growing, and never stops by itself.
    hunt->autoOpenBox(GrowType::Money, FOSSICK_TOP_LEVEL + 1, 0);
    tap(picture("UI/ui_7_56_1.png"));
    EXPECT_TRUE(shows("FOSSICK_22"));
    tap("common.alert.notip");
    tap("common.label.cancel");
    EXPECT_TRUE(a<HuntLayer>().find());
    EXPECT_EQ(server.count<Packet_C2S_FossickExitNtf>(), 0);

    tap(picture("UI/ui_7_56_1.png"));
    EXPECT_TRUE(shows("FOSSICK_22")) << "a cancelled tick asks again";
    tap("common.alert.notip");
    tap("common.label.ok");
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_FossickExitNtf>(), 1);

    // The same leave when no run is on, and when one is on again.
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        HuntLayer::checkResource();
        hunt = &waitFor<HuntLayer>();
        waitWhileBusy();
        if (running) hunt->autoOpenBox(GrowType::Money, FOSSICK_TOP_LEVEL + 1, 0);
        tap(picture("UI/ui_7_56_1.png"));
        EXPECT_FALSE(shows("FOSSICK_22"));
        waitFor<SceneLayer>();
    }
    EXPECT_EQ(server.count<Packet_C2S_FossickExitNtf>(), 3);
    g_exitSearchInAuto.setAsks(true);
}

// The run grows again only when a box has finished growing on the board, not as soon as the grow is answered.
TEST_F(TreasureHuntJourney, TheRunGrowsAgainOnceTheBoardHasShownTheGrowth) {
    enterGame();
    HuntLayer& hunt = openHunt();
    // The growth's effects are here, whatever level a box stands at.
    for (int level = 1; level <= FOSSICK_TOP_LEVEL; ++level) {
        for (const std::string& file : animationFiles("Effect/1320060_" + std::to_string(level) + "_1"))
            Download::downloadFile(file);
    }
    for (const std::string& file : animationFiles("Effect/1320060_11")) Download::downloadFile(file);
    advance(3);
    // No box reaches a level past the top: the run grows at every chance.
    hunt.autoOpenBox(GrowType::Money, FOSSICK_TOP_LEVEL + 1, 0);
    const int grows = server.count<Packet_C2S_FossickGrowup>();
    waitUntil([] { return fossickState.autoTotals.money > 0; });
    EXPECT_TRUE(fossickState.autoRun->isAutoGrowing) << "the boxes still show their growth";
    advance(0.6);
    EXPECT_FALSE(fossickState.autoRun->isAutoGrowing);
    EXPECT_EQ(server.count<Packet_C2S_FossickGrowup>(), grows + 1);
    hunt.stopAutoOpenBox();
}

// A grow answered only after the player left the board and came back is booked, and the board entered since shows its
// boxes as they now stand, without the grow's effects.
TEST_F(TreasureHuntJourney, AGrowAnsweredLateShowsNoEffectsOnTheBoardEnteredSince) {
    enterGame();
    HuntLayer& first = openHunt();
    // A grow answered at once brings the effects' files: a grow shows its effects from then on.
    tap(first.growButton(GrowType::Money));
    waitWhileBusy();
    advance(3);
    server.ignore<Packet_C2S_FossickGrowup>();
    tap(first.growButton(GrowType::Money));
    advance(REPLY_TIMEOUT + 1);
    tap(picture("UI/ui_7_56_1.png"));
    waitUntilGone(a<HuntLayer>());
    settle();
    HuntLayer::checkResource();
    HuntLayer& again = waitFor<HuntLayer>();
    waitWhileBusy();
    settle();
    const int level = fossickState.boxInfo->box(1).level;
    // The boxes' own glows play already.
    const auto effects = countOf(a<DynamicActionSprite>().in(again));

    push(Packet_S2C_FossickGrowupResult{.result = FossickGrowResult::Ok,
                                        .box_status = std::vector(MAX_FOSSICK_BOX_COUNT, FossickGrowth::Rose)});
    EXPECT_EQ(fossickState.boxInfo->box(1).level, level + 1);
    EXPECT_TRUE(shows(text(std::to_string(level + 1)).in(again.box(1))));
    EXPECT_EQ(countOf(a<DynamicActionSprite>().in(again)), effects);
}

// A grow that breaks every box left standing leaves the board empty: only the last box that a hammer opens asks for a
// new board. The purse shows its amounts rounded down, in all their digits.
TEST_F(TreasureHuntJourney, AGrowThatBreaksTheLastBoxesAsksForNoNewBoard) {
    enterGame();
    g_leadHero.money = 2000.6;
    g_leadHero.golds = 1e15;
    HuntLayer& hunt = openHunt();
    EXPECT_EQ(hunt.moneyLabel().text(), "2000") << "a part of a coin is not yet a coin";
    EXPECT_EQ(hunt.goldLabel().text(), "1000000000000000");
    server.ignore<Packet_C2S_FossickGrowup>();
    tap(hunt.growButton(GrowType::Money));
    push(Packet_S2C_FossickGrowupResult{.result = FossickGrowResult::Ok,
                                        .box_status = std::vector(MAX_FOSSICK_BOX_COUNT, FossickGrowth::Broke)});
    advance(3);
    for (int number = 1; number <= MAX_FOSSICK_BOX_COUNT; ++number) EXPECT_FALSE(hunt.box(number).isVisible());
    EXPECT_EQ(server.count<Packet_C2S_FossickReset>(), 0);
}

// A board that comes with every box broken shows none and asks for no new one by itself; any card may raise it, and a
// card that is not held describes itself and sends nothing.
TEST_F(TreasureHuntJourney, ABoardOfBrokenBoxesShowsNoneAndTakesAnyCard) {
    enterGame();
    for (sandbox::HuntBoardBox& box : server.player().state<sandbox::HuntBoard>().boxes) box.broken = true;
    HuntLayer& hunt = openHunt();
    advance(3);
    for (int number = 1; number <= MAX_FOSSICK_BOX_COUNT; ++number) EXPECT_FALSE(hunt.box(number).isVisible());
    EXPECT_EQ(server.count<Packet_C2S_FossickReset>(), 0);

    constexpr int SEVEN = 401019;
    setCurrentItemCountByModelId(SEVEN, -getCurrentItemCount(SEVEN));
    hunt.updateHammerUplevelCard();
    tap(hunt.growCard(7));
    EXPECT_TRUE(shows(a<ItemsInformationLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_FossickUpgrade>(), 0);
    tapAt({460, 20});

    tap(hunt.growCard(6));
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_FossickUpgrade>(), 1);
    EXPECT_EQ(server.last<Packet_C2S_FossickUpgrade>().level, 6);
}

// A board that the server sends of itself while the hunt is shown builds the screen again from it: a VIP level reached
// since shows the third grow, and an automatic run under way ends with the screen that ran it. Elsewhere it opens
// nothing.
TEST_F(TreasureHuntJourney, ABoardSentUnaskedBuildsTheShownScreenAgain) {
    enterGame();
    g_leadHero.vip_level = 0;
    const Handle<HuntLayer> first(openHunt());
    EXPECT_FALSE(first->growButton(GrowType::MuchGold).isVisible());
    g_leadHero.vip_level = 5;
    fossickState.autoRun = AutoHuntRun{};

    server.push(Packet_S2C_Fossick_Base_Info{.left_count = 40, .cur_count = 7});
    advance(2);
    EXPECT_FALSE(first) << "the screen shown was built again";
    HuntLayer& again = waitFor<HuntLayer>();
    EXPECT_TRUE(again.growButton(GrowType::MuchGold).isVisible());
    EXPECT_EQ(again.hammerLabel().text(), "7");
    EXPECT_FALSE(fossickState.autoRun);

    again.close();
    waitFor<SceneLayer>();
    settle();
    server.push(Packet_S2C_Fossick_Base_Info{.left_count = 40, .cur_count = 5});
    advance(2);
    EXPECT_EQ(fossickState.boxInfo->cur_count, 5);
    EXPECT_FALSE(shows(a<HuntLayer>())) << "once left, the hunt opens no more";
}

// A grow waits for its answer only as long as its busy indicator: after it a tap grows again, and each answer is
// charged by its own grow.
TEST_F(TreasureHuntJourney, AGrowUnansweredPastItsIndicatorMayBeAskedAgain) {
    enterGame();
    HuntLayer& hunt = openHunt();
    const double money = g_leadHero.money;
    server.holdReplies();
    tap(hunt.growButton(GrowType::Money));
    advance(1);
    tap(hunt.growButton(GrowType::Money));
    EXPECT_EQ(server.count<Packet_C2S_FossickGrowup>(), 2);
    server.releaseReplies();
    settle();
    EXPECT_EQ(g_leadHero.money, money - 2 * g_fossickItem->costMoney.at(1));
}

// A new role, off the usual path: no hammer at first, a purchase the gold cannot pay, boxes broken from the last to the
// first, the hammers run out again, a grow that takes the last of the money, and a visit that leaves and comes back
// to the board as it was.
TEST_BOTH_EDITIONS(TreasureHuntJourney, ANewRoleRunsOutOfHammersAndComesBack) {
    server.playerKind = sandbox::RoleKind::New;
    enterGame();
    HuntLayer::checkResource();
    HuntLayer& hunt = waitFor<HuntLayer>();
    waitWhileBusy();
    settle();
    EXPECT_EQ(hunt.hammerLabel().text(), "0");
    EXPECT_FALSE(hunt.growButton(GrowType::MuchGold).isVisible()) << "below VIP 5";
    // Every grow card tells how many are held, in green, also when none is. It stands on its quality's two frames,
    // without the glow that other icons of that quality have.
    for (const GrowCard& card : GROW_CARDS) {
        const Node& count =
            waitFor(text(std::to_string(getCurrentItemCount(card.itemId))).in(hunt.growCard(card.level)));
        EXPECT_EQ(count.color(), (Color{0, 255, 0})) << card.level;
        const int quality = g_items.find(card.itemId)->quality;
        EXPECT_TRUE(shows(picture(fmt::format("Equipment/11000{}.png", 15 - quality)).in(hunt.growCard(card.level))));
        EXPECT_TRUE(shows(picture(fmt::format("Equipment/11000{}.png", 16 + quality)).in(hunt.growCard(card.level))));
        EXPECT_FALSE(shows(a<DynamicActionSprite>().in(hunt.growCard(card.level)))) << card.level;
    }

    tap(hunt.box(7));
    EXPECT_TRUE(tipped("common.label.notEnoughHammer"));
    EXPECT_EQ(server.count<Packet_C2S_FossickOpenBox>(), 0);
    BuyHammerLayer& buy = waitFor<BuyHammerLayer>();
    // 100 gold pays five hammers of 20, not six.
    type(buy.countBox(), "6");
    tap("common.label.ok");
    waitWhileBusy();
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(hunt.hammerLabel().text(), "0");
    type(buy.countBox(), "5");
    tap("common.label.ok");
    waitWhileBusy();
    EXPECT_EQ(hunt.hammerLabel().text(), "5");
    EXPECT_EQ(g_leadHero.golds, 0);
    expectSamePurse();
    screenshot("hunt/newRoleBought");
    advance(1);
    EXPECT_EQ(hunt.goldLabel().text(), "0") << "once its flash has ended";
    tap("common.label.cancel");
    waitUntilGone(a<BuyHammerLayer>());

    for (const int number : {16, 1, 11, 6, 13}) {
        tap(hunt.box(number));
        advance(2);
        EXPECT_FALSE(hunt.box(number).isVisible()) << "box " << number;
    }
    EXPECT_EQ(hunt.hammerLabel().text(), "0");
    EXPECT_EQ(hunt.rewardLog().lines().size(), 5U);
    expectSameBoard();
    expectSameItems();

    tap(hunt.box(2));
    EXPECT_TRUE(tipped("common.label.notEnoughHammer"));
    EXPECT_EQ(server.count<Packet_C2S_FossickOpenBox>(), 5);
    waitFor<BuyHammerLayer>();
    tap("common.label.cancel");
    waitUntilGone(a<BuyHammerLayer>());

    // The money holds exactly one grow; the next is refused before anything is sent.
    tap(hunt.growButton(GrowType::Money));
    advance(2);
    EXPECT_EQ(server.count<Packet_C2S_FossickGrowup>(), 1);
    EXPECT_EQ(g_leadHero.money, 0);
    EXPECT_EQ(hunt.moneyLabel().text(), "0");
    expectSamePurse();
    expectSameBoard();
    tap(hunt.growButton(GrowType::Money));
    EXPECT_TRUE(tipped("common.label.notEnoughMoney"));
    EXPECT_EQ(server.count<Packet_C2S_FossickGrowup>(), 1);
    screenshot("hunt/newRoleGrown");

    // Back on the map and in again: the same board, and the server's log of the five prizes.
    tap(picture("UI/ui_7_56_1.png"));
    waitFor<SceneLayer>();
    HuntLayer::checkResource();
    HuntLayer& again = waitFor<HuntLayer>();
    waitWhileBusy();
    settle();
    EXPECT_EQ(server.count<Packet_C2S_FossickEnterNtf>(), 2);
    EXPECT_EQ(again.hammerLabel().text(), "0");
    EXPECT_EQ(again.moneyLabel().text(), "0");
    EXPECT_EQ(again.goldLabel().text(), "0");
    EXPECT_EQ(again.rewardLog().lines().size(), 5U);
    for (int number = 1; number <= MAX_FOSSICK_BOX_COUNT; ++number) {
        EXPECT_EQ(again.box(number).isVisible(), fossickState.boxInfo->box(number).standing()) << "box " << number;
    }
    expectSameBoard();
    screenshot("hunt/newRoleBack");
}

// Below VIP 5 the panel offers two grow types. With no hammers nothing starts; the open list of levels holds the other
// controls back. A "no" after the tick asks again at the next start, a "yes" after it does not until the next login. A
// run that finds no box at its level and cannot pay for a grow stops at its first beat, with the shortage's tip.
TEST_F(TreasureHuntJourney, ThePanelRefusesAsksAndStopsOnAShortage) {
    server.playerKind = sandbox::RoleKind::New;
    enterGame();
    HuntLayer::checkResource();
    HuntLayer& hunt = waitFor<HuntLayer>();
    waitWhileBusy();
    tap(hunt.autoButton());
    AutoHuntLayer& panel = waitFor<AutoHuntLayer>();
    EXPECT_TRUE(panel.typeButton(GrowType::Gold).isVisible());
    EXPECT_FALSE(panel.typeButton(GrowType::MuchGold).isVisible()) << "below VIP 5";
    tap(panel.startButton());
    EXPECT_TRUE(tipped("hunt.label.num0"));
    EXPECT_FALSE(shows("common.label.yes"));

    tap(panel.levelButton());
    EXPECT_FALSE(panel.countBox().isVisible());
    EXPECT_FALSE(panel.startButton().isEnabled());
    tap(panel.levelChoice(10));
    EXPECT_TRUE(panel.countBox().isVisible());
    EXPECT_TRUE(panel.startButton().isEnabled());

    // Three hammers, no box at level 10, and less money than one grow takes.
    fossickState.boxInfo->cur_count = 3;
    g_leadHero.money = growPrice(GrowType::Money) - 1;
    type(panel.countBox(), "2");
    tap(panel.startButton());
    tap("common.alert.notip");
    tap("common.label.no");
    EXPECT_FALSE(fossickState.autoRun);
    tap(panel.startButton());
    ASSERT_TRUE(shows("common.label.yes")) << "a tick with a no asks again";
    tap("common.alert.notip");
    tap("common.label.yes");
    ASSERT_TRUE(fossickState.autoRun);
    EXPECT_EQ(fossickState.autoRun->endCount, 1);
    advance(1.3);
    EXPECT_TRUE(tipped("common.label.notEnoughMoney"));
    EXPECT_FALSE(fossickState.autoRun);
    EXPECT_EQ(server.count<Packet_C2S_FossickGrowup>(), 0);
    EXPECT_EQ(server.count<Packet_C2S_FossickOpenBox>(), 0);
    EXPECT_TRUE(panel.startButton().isVisible());
    EXPECT_TRUE(hunt.autoButton().isVisible());

    tap(panel.startButton());
    EXPECT_FALSE(shows("common.label.yes")) << "a tick with a yes holds";
    EXPECT_TRUE(fossickState.autoRun);
    hunt.stopAutoOpenBox();
    g_autoGrowBoxItemIdentify.setAsks(true);
}

// A board answered only after the player has gone on to another scene replaces nothing, and the server is told that
// the player left.
TEST_F(TreasureHuntJourney, ABoardAnsweredAfterThePlayerWentOnOpensNothing) {
    enterGame();
    answerAfterThePlayerWentOn<Packet_C2S_FossickBaseInfo>(
        [] { HuntLayer::checkResource(); }, 11, [this] { enterArena(); },
        Packet_S2C_Fossick_Base_Info{.left_count = 40, .cur_count = 3});
    EXPECT_FALSE(shows(a<HuntLayer>())) << "the arena stays";
    EXPECT_TRUE(shows(a<ArenaLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_FossickExitNtf>(), 1);
}

}  // namespace
}  // namespace ink::test
