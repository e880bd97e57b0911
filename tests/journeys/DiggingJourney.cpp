#include "game/formulas/digging.h"
#include "game/protocol/protocol_c2s_dig.h"
#include "game/protocol/protocol_s2c_dig.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/digging/DigLayer.h"
#include "game/screens/digging/DigPanels.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/state/DiggingChoices.h"
#include "game/state/DiggingStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/Vip.h"
#include "game/tables/xml_dig.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Style.h"
#include "platform/base/Numbers.h"
#include "platform/shell/InkAlertLayer.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int COARSE_SAND = 400423;

class DiggingJourney : public Journey {
protected:
    DiggingJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    DigLayer& openDigging() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        tap(picture("UI/056.png").in(a<DailyLayer>()));
        DigLayer& layer = waitFor<DigLayer>();
        waitWhileBusy();
        advance(1);
        return layer;
    }
};

TEST_BOTH_EDITIONS(DiggingJourney, GrowsPicksUpAndDigsACrystal) {
    enterGame();
    DigLayer& dig = openDigging();
    EXPECT_EQ(server.count<Packet_C2S_DigQuery>(), 1);
    EXPECT_EQ(server.count<Packet_C2S_DigEnterNtf>(), 1);
    // The veteran's crystal is part-grown: level 3, value 75 of the 100 that make level 4.
    ASSERT_EQ(diggingState.crystal, (DugCrystal{g_dig->kItems.at(3).item_id, 3, 75}));
    EXPECT_EQ(dig.shownValue(), 75);
    EXPECT_NEAR(dig.fillHeight(), 158.5 * 75 / 100, 0.01);
    EXPECT_TRUE(shows("75/100"));
    // The panel's quality is that of the crystal as it would be picked up now: its level's, not the value grown.
    const auto quality = [](int value) {
        return containing(commonText("dig.label.quality") + std::to_string(value)).in(a<DigCrystalPanel>());
    };
    EXPECT_TRUE(shows(quality(60)));
    screenshot("digging/growing");

    // The character button, in its ring, opens the hero window over the digging scene, which stays.
    EXPECT_TRUE(shows(picture("UI/ui_13_143.png")));
    tap(picture("UI/ui_4_12_1_1.png"));
    waitFor<BaseLayer>();
    closeScreen<BaseLayer>();
    EXPECT_TRUE(shows(a<DigLayer>()));

    // The vein refuses while a crystal waits.
    tap(dig.vein());
    EXPECT_TRUE(tipped("dig.label.pickupFirst"));

    // Gold buys the rest of the value: the bar fills up and the crystal of level 4 appears.
    const double golds = g_leadHero.golds;
    tap(dig.crystalPanel().goldButton());
    advance(1);
    screenshot("digging/gold");
    // The gold question is one wrapped label in the pale yellow of questions, as the item question is.
    {
        const auto* question =
            dynamic_cast<const Label*>(containing(formatWhole(crystalRaisePrice(3, 75))).in(a<InkAlertLayer>()).find());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->color(), TEXT_PLAIN);
    }
    tap("common.label.ok");
    EXPECT_EQ(server.count<Packet_C2S_DigNormalGrow>(), 1);
    waitWhileBusy();
    EXPECT_EQ(g_leadHero.golds, golds - crystalRaisePrice(3, 75));
    advance(3);
    EXPECT_EQ(diggingState.crystal->level, 4);
    EXPECT_EQ(dig.shownValue(), 100);
    EXPECT_TRUE(shows(quality(100)));
    EXPECT_TRUE(dig.crystalPanel().pickupButton().isEnabled());
    expectSamePurse();

    // An item adds its growth, and its stack loses one.
    const int sand = getCurrentItemCount(COARSE_SAND);
    const std::int64_t stack = *getCurrentItemId(COARSE_SAND);
    tap(dig.crystalPanel().itemButton());
    tap("common.label.ok");
    EXPECT_EQ(server.last<Packet_C2S_DigItemGrow>().iItemId, stack);
    waitWhileBusy();
    advance(3);
    EXPECT_EQ(getCurrentItemCount(COARSE_SAND), sand - 1);
    EXPECT_EQ(diggingState.crystal->value, 110);
    EXPECT_TRUE(shows("110/160"));
    EXPECT_TRUE(shows(quality(100)));
    expectSameItems();

    const int obtained = *diggingState.obtainCount;
    tap(dig.crystalPanel().pickupButton());
    EXPECT_EQ(server.count<Packet_C2S_DigReceive>(), 1);
    waitWhileBusy();
    // The crystal picked up flies off drawn over its frame and plate, which would hide it.
    {
        const std::vector<Node*> drawn = Target("anything", [](const Node&) { return true; }).in(a<DigLayer>()).all();
        const auto place = [&drawn](const std::string& path) {
            const Node* node = picture(path).in(a<DigLayer>()).find();
            return node ? std::ranges::find(drawn, node) - drawn.begin() : -1;
        };
        const auto crystal = place(g_items.at(g_dig->kItems.at(4).item_id).iconPath());
        EXPECT_GT(crystal, place("Equipment/1100016.png"));
        EXPECT_GT(place("Equipment/1100016.png"), place("Equipment/1100011.png"));
        EXPECT_GE(place("Equipment/1100011.png"), 0);
    }
    EXPECT_EQ(diggingState.obtainCount, obtained + 1);
    EXPECT_FALSE(dig.crystalPanel().goldButton().isEnabled());
    EXPECT_EQ(dig.fillHeight(), 0);
    advance(1);
    expectSameItems();

    // A new crystal: ticking "don't ask again" with OK stops the question.
    const double money = g_leadHero.money;
    tap(dig.vein());
    // The price question stays on one line: its wording white, the price yellow.
    {
        const std::string price = formatWhole(g_dig->iDigMoneyCost);
        const auto* question = dynamic_cast<const Label*>(containing(price).in(a<InkAlertLayer>()).find());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->layout().lines.size(), 1u) << question->text();
        EXPECT_NEAR(question->size().width, question->layout().width, 0.5) << "no wrapping width of its own";
        ASSERT_GE(question->runs().size(), 2u);
        for (const TextRun& run : question->runs())
            EXPECT_EQ(run.color, run.text == price ? Color::YELLOW : Color::WHITE);
        screenshot("digging/dig-question");
    }
    tap("common.alert.notip");
    tap("common.label.ok");
    EXPECT_EQ(server.count<Packet_C2S_DigGenerate>(), 1);
    waitWhileBusy();
    EXPECT_EQ(g_leadHero.money, money - g_dig->iDigMoneyCost);
    EXPECT_FALSE(g_bDig.asks());
    advance(3);
    EXPECT_EQ(diggingState.crystal->level, 1);
    EXPECT_TRUE(dig.crystalPanel().pickupButton().isEnabled());
    screenshot("digging/new");
    expectSamePurse();

    tap(picture("UI/ui_7_56_1.png"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_C2S_DigExitNtf>(), 1);
}

// The panel shows the crystal that the reply names, and the identify item of the reply's level.
TEST_F(DiggingJourney, ShowsTheCrystalThatTheReplyNames) {
    enterGame();
    server.ignore<Packet_C2S_DigQuery>();
    DigLayer& dig = openDigging();
    const int named = g_dig->kItems.at(5).item_id;
    push(Packet_S2C_DigQueryResult{
        .cResult = DigResult::Ok, .iObtainCount = 1, .iItemId = named, .iCurValue = 45, .iBegLvl = 3, .iCurLvl = 3});
    advance(1);
    EXPECT_TRUE(shows(containing(g_items.at(named).itemName).in(a<DigCrystalPanel>())));
    EXPECT_TRUE(shows(picture(fmt::format("UI/085_{}.png", g_dig->kItems.at(3).type)).in(a<DigCrystalPanel>())));
    EXPECT_EQ(dig.shownValue(), 45);
}

// The purse's detail writes money and gold out whole, rounded down, with every digit of a large sum.
TEST_F(DiggingJourney, ThePursesDetailWritesMoneyAndGoldOutWhole) {
    enterGame();
    openDigging();
    g_leadHero.money = 123456789012345678.0;
    g_leadHero.golds = 98765.75;
    tap(a<DigPurse>());
    EXPECT_TRUE(shows(containing(formatWhole(g_leadHero.money))));
    EXPECT_TRUE(shows(containing(commonText("common.label.gold") + " 98765")));
    EXPECT_FALSE(shows(containing("e+")));
}

// The replies are booked with no screen to show them: a pick-up that comes after the player has left still counts.
TEST_F(DiggingJourney, AReplyAfterLeavingIsStillBooked) {
    enterGame();
    DigLayer& dig = openDigging();
    server.holdReplies();
    tap(dig.crystalPanel().pickupButton());
    advance(11);
    dig.close();
    waitFor<SceneLayer>();
    server.releaseReplies();
    settle();
    EXPECT_FALSE(diggingState.crystal);
    EXPECT_EQ(diggingState.obtainCount, 2);
    expectSameItems();
}

// A pick-up answered after the player gave up the wait, left and came back to dig again is booked, and the screen
// opened since shows the field empty at once: no crystal flies off it, as that screen picked nothing up.
TEST_F(DiggingJourney, APickUpAnsweredAfterComingBackFliesNothingOnTheNewScreen) {
    enterGame();
    Handle<Node> again;
    answerAfterThePlayerWentOn<Packet_C2S_DigReceive>([&] { tap(openDigging().crystalPanel().pickupButton()); }, 11,
                                                      [&] {
                                                          tap(picture("UI/ui_7_56_1.png"));
                                                          waitFor<SceneLayer>();
                                                          again = openDigging();
                                                      },
                                                      Packet_S2C_DigReceiveResult{.cResult = DigResult::Ok});
    advance(0.1);
    ASSERT_TRUE(again);
    EXPECT_FALSE(diggingState.crystal);
    EXPECT_EQ(diggingState.obtainCount, 2);
    EXPECT_FALSE(shows(picture("Equipment/1100011.png").in(a<DigLayer>())));
    EXPECT_FALSE(findOpen<DigLayer>()->crystalPanel().pickupButton().isEnabled());
}

// The field as the server tells it, at its edges: a refused query leaves the panel off and the vein asking; Cancel asks
// again even with the box ticked; the pick-ups used up come before the crystal that waits; at the top level the next
// threshold is the top one and the question names the top crystal; a full crystal refuses both identifications; a
// raise by several levels fills the old bar up to the new level's value before the new crystal shows.
TEST_F(DiggingJourney, TheFieldsEdges) {
    enterGame();
    server.ignore<Packet_C2S_DigQuery>();
    const auto reopen = [this](DigLayer& open, int level, int value, int obtained) -> DigLayer& {
        open.close();
        waitFor<SceneLayer>();
        DigLayer& dig = openDigging();
        push(Packet_S2C_DigQueryResult{.cResult = DigResult::Ok,
                                       .iObtainCount = obtained,
                                       .iItemId = g_dig->kItems.at(level).item_id,
                                       .iCurValue = value,
                                       .iBegLvl = 1,
                                       .iCurLvl = level});
        // The bar fills a step a frame.
        for (int frame = 0; frame < 800; ++frame) advance(1.0 / 60);
        return dig;
    };

    DigLayer& refused = openDigging();
    push(Packet_S2C_DigQueryResult{.cResult = DigResult::DIG_ERROR_NOT_EXIST_ITEM, .iObtainCount = 0});
    advance(1);
    for (const Button* button : {&refused.crystalPanel().goldButton(), &refused.crystalPanel().itemButton(),
                                 &refused.crystalPanel().pickupButton()}) {
        EXPECT_FALSE(button->isEnabled());
    }
    tap(refused.vein());
    tap("common.alert.notip");
    EXPECT_FALSE(g_bDig.asks());
    tap("common.label.cancel");
    EXPECT_TRUE(g_bDig.asks());
    EXPECT_EQ(server.count<Packet_C2S_DigGenerate>(), 0);

    const int top = g_dig->kItems.size();
    const int topValue = crystalLevelValue(top);
    const std::string& topName = g_items.at(g_dig->kItems.at(top).item_id).itemName;
    DigLayer& growing = reopen(refused, top, topValue - 1, vipPrivilege(VipPrivilege::CrystalExtractions));
    tap(growing.vein());
    EXPECT_TRUE(tipped("dig.label.cannotDig"));
    EXPECT_TRUE(shows(fmt::format("{}/{}", topValue - 1, topValue)));
    EXPECT_TRUE(shows(containing(fmt::format("{}/{}", topValue, topValue))));
    tap(growing.crystalPanel().goldButton());
    EXPECT_TRUE(shows(containing(topName).in(a<InkAlertLayer>())));
    tap("common.label.cancel");

    DigLayer& full = reopen(growing, top, topValue, 1);
    EXPECT_TRUE(shows("dig.label.upFullTips"));
    tap(full.crystalPanel().goldButton());
    EXPECT_TRUE(tipped("dig.label.digFullTips"));
    advance(1);
    tap(full.crystalPanel().itemButton());
    EXPECT_TRUE(tipped("dig.label.digFullTips"));
    EXPECT_TRUE(full.crystalPanel().pickupButton().isEnabled());

    DigLayer& raised = reopen(full, 3, 75, 1);
    const int reached = crystalLevelValue(6);
    server.answerWith<Packet_C2S_DigNormalGrow>(Packet_S2C_DigNormalGrowResult{
        .iItemId = g_dig->kItems.at(6).item_id, .iCurLvl = 6, .iCurValue = reached + 5, .fGold = g_leadHero.golds});
    tap(raised.crystalPanel().goldButton());
    tap("common.label.ok");
    // The old bar's last height, before the new crystal's bar starts again from 0.
    double highest = 0, oldBar = 0;
    bool restarted = false;
    for (int frame = 0; frame < 600; ++frame) {
        advance(1.0 / 60);
        restarted = restarted || raised.shownValue() < highest;
        if (restarted) continue;
        highest = raised.shownValue();
        oldBar = raised.fillHeight();
    }
    EXPECT_EQ(highest, reached);
    EXPECT_NEAR(oldBar, 158.5, 0.01);
    EXPECT_EQ(raised.shownValue(), reached + 5);
    EXPECT_TRUE(raised.crystalPanel().pickupButton().isEnabled());
}

}  // namespace
}  // namespace ink::test
