#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_xinfa.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/bookhouse/BookshouseLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/drift/DriftWarLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/heroes/HeroStrip.h"
#include "game/screens/xinfa/XinfaAdvanceLayer.h"
#include "game/screens/xinfa/XinfaLayer.h"
#include "game/screens/xinfa/XinfaPanels.h"
#include "game/state/HeartMethodStore.h"
#include "game/state/HeroStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_xinfa.h"
#include "game/toolkit/ProgressHUD.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "sandbox/HeartMethods.h"
#include "sandbox/Inventory.h"
#include "sandbox/Story.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/Player.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int STRONGMAN = 100005;

class XinfaJourney : public Journey {
protected:
    XinfaJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    XinfaLayer& openXinfa() {
        tapMenu(MenuSlot::HeartMethod);
        return waitFor<XinfaLayer>();
    }

    void expectSameAsServer() {
        EXPECT_EQ(g_leadHero.xiuwei, record().xiuwei);
        EXPECT_EQ(ownedHeartMethods, server.player().state<sandbox::HeartMethodBook>().methods);
    }
};

TEST_BOTH_EDITIONS(XinfaJourney, PractisesWearsRemovesAndAdvancesHeartMethods) {
    enterGame();
    const int lead = g_leadHero.hero_id;
    openXinfa();
    EXPECT_EQ(server.count<Packet_c2s_XinFa_Enter>(), 1);
    advance(2);
    screenshot("xinfa/scene");

    tap(waitFor<XinfaCultivation>().tenTimesButton());
    EXPECT_EQ(server.last<Packet_c2s_XinFa_Update>().updateTimes, 10);
    EXPECT_EQ(findWornHeartMethod(lead)->lvl, 58);
    expectSameAsServer();

    // The detail popup: a row for each of the first ten steps, the first taken by its active second tier, and the
    // popup as wide as its widest row.
    tap(picture("UI/ui_4_36_1.png").in(a<XinfaTips>()));
    tap(picture("UI/106.png").in(a<XinfaTips>()));
    const Node& detail = waitFor<XinfaTips>().detailPopup();
    ASSERT_TRUE(detail.isVisible());
    double widest = 0, rightmost = 0;
    int rows = 0, advanced = 0;
    for (const Node* child : detail.children()) {
        const auto* label = dynamic_cast<const Label*>(child);
        if (!label) continue;
        ++rows;
        // A step reads as its attribute's name and value, with no sign between them.
        EXPECT_EQ(label->text().find('+'), std::string::npos) << label->text();
        widest = std::max(widest, label->size().width);
        rightmost = std::max(rightmost, label->position().x + label->size().width);
        if (label->text().find(commonText("xinfa.label.yijinjie")) != std::string::npos) {
            ++advanced;
            EXPECT_EQ(label->color(), Color::GREEN);
        }
    }
    EXPECT_EQ(rows, 13) << "two headings, the values and ten steps";
    EXPECT_EQ(advanced, 1) << "level 58 reaches the eleventh step";
    EXPECT_DOUBLE_EQ(detail.size().width, widest + 20);
    EXPECT_LE(rightmost, detail.size().width);
    screenshot("xinfa/detail");
    tap(picture("UI/ui_4_36_1.png").in(a<XinfaTips>()));

    // The free method goes on the lead hero, whose old one joins the free list.
    tap(picture("Effect/xf002_2"));
    EXPECT_EQ(server.last<Packet_c2s_XinFa_Equip>().hero_id, lead);
    EXPECT_EQ(findWornHeartMethod(lead)->id, 2);
    EXPECT_TRUE(shows(picture("Effect/xf001_2_1")));

    // Taken off, the hero wears nothing: no practise, and the way to earn cultivation points instead.
    tap(waitFor<XinfaCultivation>().centreSlot());
    EXPECT_EQ(server.last<Packet_c2s_XinFa_Unequip>().xinfa_id, 2);
    EXPECT_EQ(findWornHeartMethod(lead), nullptr);
    EXPECT_FALSE(waitFor<XinfaCultivation>().practiseButton().isEnabled());
    EXPECT_FALSE(shows(a<XinfaTips>()));
    EXPECT_TRUE(shows(picture("UI/105.png")));

    tap(text("xinfa.label.remove").near(picture("Effect/xf001_2_1")));
    advance(1);
    screenshot("xinfa/remove");
    // The question goes on after its plain comma, and closes with the edition's own marks; its tip is written alike.
    EXPECT_TRUE(
        shows(containing(worded("回到第一重,确定废除", "trở về tầng 1, chắc chắn phế bỏ")).in(a<InkAlertLayer>())));
    if (edition == Edition::Vietnamese) {
        EXPECT_THAT(scriptFaults(waitFor<InkAlertLayer>()), testing::IsEmpty());
    }
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_c2s_XinFa_Remove>().xinfa_id, 1);
    EXPECT_THAT(tips, testing::Contains(testing::HasSubstr(worded("回到第一重,获得", "trở về tầng 1, nhận được"))));
    EXPECT_EQ(findHeartMethod(1)->lvl, 1);
    expectSameAsServer();

    tap(picture("UI/ui_7_124_1.png"));
    waitFor<XinfaAdvanceLayer>();
    advance(1);
    screenshot("xinfa/advance");
    // The cost names its item with the item's icon.
    EXPECT_TRUE(shows(picture(g_items.at(403534).iconPath()).in(a<XinfaAdvanceLayer>())));
    tap(text("xinfa.label.advance").in(a<XinfaAdvanceLayer>()));
    tap("common.label.yes");
    EXPECT_EQ(server.last<Packet_c2s_XinFa_Upgrade>().xinfa_id, 1);
    waitUntilGone(a<XinfaAdvanceLayer>());
    EXPECT_THAT(ownedHeartMethods, ElementsAre(FieldsAre(2, 20, 0), FieldsAre(4, 6, STRONGMAN), FieldsAre(3, 1, 0)));
    EXPECT_TRUE(shows(picture("Effect/xf003_2")));
    expectSameAsServer();

    tap(picture("UI/ui_7_55_1.png"));
    waitFor<SceneLayer>();
    EXPECT_EQ(server.count<Packet_c2s_XinFa_Exit>(), 1);
}

// Any touch on the screen closes the detail popup, a tap on another control too; its own button opens and closes it.
TEST_F(XinfaJourney, ATouchAnywhereClosesTheDetailPopup) {
    enterGame();
    openXinfa();
    const XinfaTips& tips = waitFor<XinfaTips>();
    tap(picture("UI/ui_4_36_1.png").in(a<XinfaTips>()));
    ASSERT_TRUE(tips.isLong());
    tap(picture("UI/106.png").in(a<XinfaTips>()));
    ASSERT_TRUE(tips.detailPopup().isVisible());
    tap(picture("UI/106.png").in(a<XinfaTips>()));
    EXPECT_FALSE(tips.detailPopup().isVisible()) << "its button closes it";
    tap(picture("UI/106.png").in(a<XinfaTips>()));
    ASSERT_TRUE(tips.detailPopup().isVisible());
    tap(picture("UI/ui_4_36_1.png").in(a<XinfaTips>()));
    EXPECT_FALSE(tips.isLong());
    EXPECT_FALSE(tips.detailPopup().isVisible()) << "the switch to the short panel closes it";
}

// The line of the attribute that level 50 switches on floats up from the tenth mark, at the rim of the ring: it stays
// inside its panel, clear of the hero list, and stops short of the cultivation points and the advancement button.
TEST_BOTH_EDITIONS(XinfaJourney, TheLineOfANewAttributeRisesInsideItsPanel) {
    enterGame();
    openXinfa();
    const XinfaCultivation& cultivation = waitFor<XinfaCultivation>();
    for (int times = 0; times < 2; ++times) {
        tap(cultivation.practiseButton());
        waitUntil([&] { return cultivation.practiseButton().isEnabled(); });
    }
    ASSERT_EQ(findWornHeartMethod(g_leadHero.hero_id)->lvl, 50);
    advance(0.75);
    const Node* line = containing(commonText("xinfa.label.xinfaTip", 50)).in(a<XinfaCultivation>()).find();
    ASSERT_NE(line, nullptr);
    const Rect panel = cultivation.screenBounds(), shown = line->screenBounds();
    EXPECT_GE(shown.x, panel.x);
    EXPECT_LE(shown.right(), panel.right());
    EXPECT_FALSE(shown.intersects(picture("UI/ui_7_124_1.png").in(a<XinfaCultivation>()).find()->screenBounds()));
    EXPECT_THAT(layoutFaults(cultivation), testing::IsEmpty());
    screenshot("xinfa/attribute");
}

// A removal answered once the busy indicator gave up finds the player still on the screen: the points are booked, and
// the screen draws them but tells nothing of the removal.
TEST_F(XinfaJourney, ARemovalAnsweredAfterTheWaitIsDrawnButToldNowhere) {
    server.player().state<sandbox::HeartMethodBook>().methods = {{.id = 1, .lvl = 48, .hero_id = FIRST_ROLE_HERO_ID},
                                                                 {.id = 2, .lvl = 20}};
    enterGame();
    openXinfa();
    const auto pointsBefore = g_leadHero.xiuwei;
    server.holdReplies();
    tap(text("xinfa.label.remove").near(picture("Effect/xf002_2")));
    tap("common.label.yes");
    advance(REPLY_TIMEOUT + 1);
    server.releaseReplies();
    settle();
    EXPECT_EQ(findHeartMethod(2)->lvl, 1);
    const auto points = g_leadHero.xiuwei - pointsBefore;
    ASSERT_GT(points, 0);
    expectSameAsServer();
    EXPECT_TRUE(shows(a<XinfaLayer>()));
    EXPECT_FALSE(tipped(joinWords({inBrackets(g_xinfa->find(2)->name), commonText("xinfa.label.oneLevel"), ",",
                                   uncapitalized(commonText("common.label.getReward")), std::to_string(points),
                                   uncapitalized(commonText("xinfa.label.xiuwei"))})));
}

// "Don't ask again" counts together with a yes: ticked and answered no, the next removal asks again; ticked and
// answered yes, the removals after it go at once for the rest of the login.
TEST_F(XinfaJourney, DontAskAgainBeforeARemovalCountsWithAYes) {
    server.player().state<sandbox::HeartMethodBook>().methods = {
        {.id = 1, .lvl = 48, .hero_id = FIRST_ROLE_HERO_ID}, {.id = 2, .lvl = 20}, {.id = 3, .lvl = 5}};
    enterGame();
    openXinfa();
    const auto removalOf = [](const char* icon) { return text("xinfa.label.remove").near(picture(icon)); };
    tap(removalOf("Effect/xf002_2"));
    tap("common.alert.notip");
    tap("common.label.no");
    EXPECT_EQ(server.count<Packet_c2s_XinFa_Remove>(), 0);

    tap(removalOf("Effect/xf002_2"));
    EXPECT_TRUE(shows(a<InkAlertLayer>())) << "a no asks again";
    tap("common.alert.notip");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_XinFa_Remove>().xinfa_id, 2);

    tap(removalOf("Effect/xf003_2"));
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_XinFa_Remove>(), 2);
    EXPECT_EQ(server.last<Packet_c2s_XinFa_Remove>().xinfa_id, 3);
    expectSameAsServer();
}

// A refused advance is not answered on the screen: the popup stays as it was under the busy indicator, which waits
// out its time-out.
TEST_F(XinfaJourney, ARefusedAdvanceKeepsThePopupUnderTheBusyIndicatorUntilItsTimeOut) {
    constexpr int PAGES = 403534;
    enterGame();
    openXinfa();
    tap(picture("UI/ui_7_124_1.png"));
    waitFor<XinfaAdvanceLayer>();
    // The server's pages are gone, which the popup does not know.
    auto& bag = server.player().state<sandbox::Inventory>();
    ASSERT_TRUE(bag.consumeModel(PAGES, bag.countOf(PAGES)));
    tap(text("xinfa.label.advance").in(a<XinfaAdvanceLayer>()));
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_c2s_XinFa_Upgrade>(), 1);
    EXPECT_TRUE(ProgressHUD::isOpen());
    EXPECT_TRUE(shows(a<XinfaAdvanceLayer>()));
    advance(REPLY_TIMEOUT);
    EXPECT_FALSE(ProgressHUD::isOpen());
    EXPECT_TRUE(shows(a<XinfaAdvanceLayer>()));
    expectSameAsServer();
}

// An advance answered once the busy indicator gave up finds the player still on the popup: the methods are booked,
// and the popup, which shows the new candidates, neither closes nor tells of the points.
TEST_F(XinfaJourney, AnAdvanceAnsweredAfterTheWaitLeavesThePopupOpenAndTellsNothing) {
    enterGame();
    openXinfa();
    tap(picture("UI/ui_7_124_1.png"));
    waitFor<XinfaAdvanceLayer>();
    const auto pointsBefore = g_leadHero.xiuwei;
    server.holdReplies();
    tap(text("xinfa.label.advance").in(a<XinfaAdvanceLayer>()));
    tap("common.label.yes");
    advance(REPLY_TIMEOUT + 1);
    server.releaseReplies();
    settle();
    EXPECT_EQ(findHeartMethod(1), nullptr) << "advanced";
    expectSameAsServer();
    EXPECT_TRUE(shows(a<XinfaAdvanceLayer>()));
    const auto points = g_leadHero.xiuwei - pointsBefore;
    ASSERT_GT(points, 0);
    EXPECT_FALSE(tipped(joinWords({commonText("common.label.getxiuwei"), " + ", std::to_string(points)})));
}

// The popup closed once the wait gave up: the late advance tells its points over the heart-method screen beneath.
TEST_F(XinfaJourney, AnAdvanceAnsweredAfterItsPopupClosedTellsItsPoints) {
    enterGame();
    openXinfa();
    tap(picture("UI/ui_7_124_1.png"));
    const auto pointsBefore = g_leadHero.xiuwei;
    server.holdReplies();
    tap(text("xinfa.label.advance").in(a<XinfaAdvanceLayer>()));
    tap("common.label.yes");
    advance(REPLY_TIMEOUT + 1);
    tap(waitFor<XinfaAdvanceLayer>().closeButton());
    EXPECT_FALSE(shows(a<XinfaAdvanceLayer>()));
    server.releaseReplies();
    settle();
    EXPECT_EQ(findHeartMethod(1), nullptr) << "advanced";
    const auto points = g_leadHero.xiuwei - pointsBefore;
    ASSERT_GT(points, 0);
    EXPECT_TRUE(tipped(joinWords({commonText("common.label.getxiuwei"), " + ", std::to_string(points)})));
}

// Level 55 reaches the eleventh step: the first mark turns second-tier and the others stay first-tier, under the
// emblem of a method above level 50. Three free methods lie still; a fourth lets the list be dragged.
TEST_F(XinfaJourney, FromLevelFiftyFiveTheMarksTurnSecondTierAndAFourthFreeMethodScrolls) {
    const int lead = FIRST_ROLE_HERO_ID;
    server.player().state<sandbox::HeartMethodBook>().methods = {
        {.id = 1, .lvl = 55, .hero_id = lead}, {.id = 2, .lvl = 20}, {.id = 3, .lvl = 1}, {.id = 4, .lvl = 6}};
    enterGame();
    openXinfa();
    advance(1);
    EXPECT_TRUE(shows(picture("Effect/xf001_1_1")));
    EXPECT_FALSE(shows(picture("Effect/xf001_1")));
    EXPECT_EQ(countOf(picture("Effect/xf001_2_1")), 1);
    EXPECT_EQ(countOf(picture("Effect/xf001_3")), XinfaCultivation::MARKS - 1);

    const auto freeListMoves = [&] {
        const Node* node = picture("Effect/xf002_2").find();
        const ScrollView* list = nullptr;
        for (; node && !list; node = node->parent()) list = dynamic_cast<const ScrollView*>(node);
        if (!list) return false;
        const Point before = list->offset();
        drag(picture("Effect/xf002_2"), {-100, 0});
        settle();
        return list->offset().x < before.x;
    };
    EXPECT_FALSE(freeListMoves()) << "three free methods";
    XinfaLayer::addToRunningLayer();
    settle();
    EXPECT_EQ(countOf(a<XinfaLayer>()), 1) << "opened again over itself, the screen is there once";

    tap(waitFor<XinfaCultivation>().centreSlot());
    waitWhileBusy();
    ASSERT_EQ(findWornHeartMethod(lead), nullptr);
    EXPECT_TRUE(freeListMoves()) << "four free methods";
}

// A practise or a removal answered after its wait has run out and its screen has closed books the level and the
// points, and plays none of its effects and shows no tip on the screen opened since, which only redraws.
// A practise shows no busy indicator, so no wait gives up on it: answered however late, on the screen that asked, it
// plays its effects and floats the line of the step it reached.
TEST_F(XinfaJourney, APractiseAnsweredLateOnItsOwnScreenPlaysItsEffects) {
    server.player().state<sandbox::HeartMethodBook>().methods = {{.id = 1, .lvl = 49, .hero_id = FIRST_ROLE_HERO_ID}};
    enterGame();
    openXinfa();
    server.holdReplies();
    tap(waitFor<XinfaCultivation>().practiseButton());
    advance(REPLY_TIMEOUT + 1);
    server.releaseReplies();
    waitUntil([] { return findHeartMethod(1)->lvl == 50; });
    advance(0.1);
    EXPECT_TRUE(shows(picture("Effect/xfts")));
    EXPECT_TRUE(shows(picture("Effect/xfdr")));
    EXPECT_TRUE(shows(containing(commonText("xinfa.label.xinfaTip", 50)).in(a<XinfaCultivation>())));
}

TEST_F(XinfaJourney, APractiseAnsweredAfterItsScreenClosedPlaysNothingOnTheNextOne) {
    const int lead = FIRST_ROLE_HERO_ID;
    server.player().state<sandbox::HeartMethodBook>().methods = {{.id = 1, .lvl = 49, .hero_id = lead},
                                                                 {.id = 2, .lvl = 20}};
    enterGame();
    openXinfa();
    const std::int64_t points = g_leadHero.xiuwei;
    answerAfterThePlayerWentOn<Packet_c2s_XinFa_Update>(
        [&] { tap(waitFor<XinfaCultivation>().practiseButton()); }, REPLY_TIMEOUT + 1,
        [&] {
            tap(picture("UI/ui_7_55_1.png"));
            waitFor<SceneLayer>();
            settle();
            openXinfa();
            settle();
        },
        Packet_s2c_XinFa_Update{.result = HeartMethodResult::Done, .xinfa_id = 1, .lvl = 50});
    advance(0.1);
    EXPECT_EQ(findHeartMethod(1)->lvl, 50);
    EXPECT_EQ(g_leadHero.xiuwei, points - practiseCost(1, 49, 50));
    EXPECT_FALSE(shows(picture("Effect/xfts")));
    EXPECT_FALSE(shows(picture("Effect/xfdr")));
    EXPECT_EQ(countOf(picture("Effect/xf001_3")), XinfaCultivation::MARKS) << "the redraw lights the tenth mark";

    constexpr int REFUND = 777;
    answerAfterThePlayerWentOn<Packet_c2s_XinFa_Remove>(
        [&] {
            tap(text("xinfa.label.remove").near(picture("Effect/xf002_2")));
            tap("common.label.yes");
        },
        REPLY_TIMEOUT + 1,
        [&] {
            tap(picture("UI/ui_7_55_1.png"));
            waitFor<SceneLayer>();
            settle();
            openXinfa();
            settle();
        },
        Packet_s2c_XinFa_Remove{.result = HeartMethodResult::Done, .xinfa_id = 2, .ret_value = REFUND});
    advance(0.1);
    EXPECT_EQ(findHeartMethod(2)->lvl, 1);
    EXPECT_EQ(g_leadHero.xiuwei, points - practiseCost(1, 49, 50) + REFUND);
    EXPECT_TRUE(std::ranges::none_of(
        tips, [&](const std::string& tip) { return tip.find(std::to_string(REFUND)) != std::string::npos; }));
}

// One practise waits at a time: another hero picked meanwhile shows his practise buttons off, not on for a tap that
// would send nothing, until the answer comes.
TEST_F(XinfaJourney, WhileAPractiseWaitsAnotherHerosPractiseButtonsStayOff) {
    enterGame();
    openXinfa();
    server.ignore<Packet_c2s_XinFa_Update>();
    tap(waitFor<XinfaCultivation>().practiseButton());
    tap(*waitFor<HeroStrip>().findHead(STRONGMAN));
    const XinfaCultivation& panel = waitFor<XinfaCultivation>();
    ASSERT_EQ(waitFor<XinfaLayer>().worn()->id, 4);
    EXPECT_FALSE(panel.practiseButton().isEnabled());
    EXPECT_FALSE(panel.tenTimesButton().isEnabled());

    server.restore<Packet_c2s_XinFa_Update>();
    push(Packet_s2c_XinFa_Update{.result = HeartMethodResult::Done, .xinfa_id = 1, .lvl = 49});
    EXPECT_EQ(findHeartMethod(1)->lvl, 49);
    EXPECT_TRUE(panel.practiseButton().isEnabled());
    tap(panel.practiseButton());
    EXPECT_EQ(server.last<Packet_c2s_XinFa_Update>().xinfa_id, 4);
}

// Back from the hero window the screen shows the lead hero again, at the top of a hero list that starts anew.
TEST_F(XinfaJourney, AfterTheHeroWindowTheListStartsAgainAtTheLeadHero) {
    for (auto& hero : server.player().state<sandbox::Roster>().heroes) hero.recruited = true;
    enterGame();
    EXPECT_EQ(openXinfa().tag(), XINFA_LAYER_TAG);
    const HeroStrip& strip = waitFor<HeroStrip>();
    const ScrollView* list = nullptr;
    for (const Node* child : strip.children()) list = list ? list : dynamic_cast<const ScrollView*>(child);
    ASSERT_NE(list, nullptr);
    const double top = list->offset().y;
    drag(strip, {0, 300});
    settle();
    ASSERT_NE(list->offset().y, top) << "ten heroes scroll";
    const int last = sortRecuritedHeroes().at(MAX_COUNT_RECRUITE_HEROES - 1);
    tap(*strip.findHead(last));
    EXPECT_TRUE(strip.findHead(last)->isSelected());

    tap(picture("UI/ui_4_12_1_1.png").in(a<XinfaLayer>()));
    waitFor<BaseLayer>();
    tapClose(a<BaseLayer>());
    waitUntilGone(a<BaseLayer>());
    EXPECT_EQ(list->offset().y, top);
    EXPECT_TRUE(strip.findHead(g_leadHero.hero_id)->isSelected());
    EXPECT_FALSE(strip.findHead(last)->isSelected());
}

TEST_BOTH_EDITIONS(XinfaJourney, FromTheBookHouseTheWayToCultivationPointsSaysToLeaveItFirst) {
    enterGame();
    tap(picture("UI/ui_7_26_1.png"));
    tap(picture("UI/ui_4_9_1.png"));
    waitFor<BookshouseLayer>();
    waitWhileBusy();
    tap(picture("UI/ui_4_47_1.png").in(a<BookshouseLayer>()));
    waitFor<XinfaLayer>();
    waitWhileBusy();
    tap(waitFor<XinfaCultivation>().centreSlot());
    tap(picture("UI/ui_7_16_1.png").in(a<XinfaLayer>()));
    settle();
    EXPECT_TRUE(tipped("xinfa.label.leaveCangjingge"));
    EXPECT_FALSE(shows(a<DriftWarLayer>()));
    EXPECT_EQ(server.count<Packet_C2S_DriftWarEntry>(), 0);
}

// A swipe over the right half turns the tip panel: down to the long one, up to the short one. One that starts or ends
// left of it does nothing.
TEST_F(XinfaJourney, ASwipeOnTheRightTurnsTheTipPanel) {
    enterGame();
    openXinfa();
    const XinfaTips& tips = waitFor<XinfaTips>();
    ASSERT_FALSE(tips.isLong());
    drag(Point{420, 250}, Point{420, 220});
    EXPECT_TRUE(tips.isLong()) << "down";
    drag(Point{420, 220}, Point{420, 250});
    EXPECT_FALSE(tips.isLong()) << "up";
    drag(Point{290, 250}, Point{420, 200});
    EXPECT_FALSE(tips.isLong()) << "from the left";
    drag(Point{420, 250}, Point{420, 240});
    EXPECT_FALSE(tips.isLong()) << "too short";
}

// The guide's step of the hero list is choosing the lead hero there: a method put on from the free list before it
// leaves the step as it is.
TEST_F(XinfaJourney, TheHeroListsGuideStepIsTheLeadHeroChosenThereNotAnEquip) {
    constexpr int PICK_LEAD = 755;
    record().guid_step = PICK_LEAD;
    enterGame();
    openXinfa();
    tap(picture("Effect/xf002_2"));
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_XinFa_Equip>().hero_id, g_leadHero.hero_id);
    EXPECT_EQ(server.count<Packet_C2S_Login_Guide_Complete>(), 0);
    EXPECT_EQ(g_leadHero.guid_step, PICK_LEAD);

    tap(*waitFor<HeroStrip>().findHead(g_leadHero.hero_id));
    EXPECT_EQ(g_newGuid.at(PICK_LEAD).NextID, PICK_LEAD + 1);
    EXPECT_EQ(record().guid_step, PICK_LEAD + 1);
}

TEST_BOTH_EDITIONS(XinfaJourney, PlaysTheHeartMethodSeries) {
    server.playerKind = sandbox::RoleKind::New;
    record().level = server.player().state<sandbox::Roster>().heroes.front().level = 12;
    // The task before the series gives the method's item and the first cultivation points.
    server.player().state<sandbox::StoryPlace>().moveTo({5, 4});
    record().guid_step = GUIDE_BETWEEN_SERIES;
    enterGame();
    Player player{*this};
    player.playUntil([] { return g_leadHero.guid_step != GUIDE_BETWEEN_SERIES; });
    player.playSeries();
    EXPECT_EQ(record().guid_step, GUIDE_BETWEEN_SERIES);
    EXPECT_EQ(server.last<Packet_c2s_XinFa_Equip>().hero_id, g_leadHero.hero_id);
    EXPECT_EQ(server.last<Packet_c2s_XinFa_Update>().updateTimes, 1);
    EXPECT_EQ(server.count<Packet_c2s_XinFa_Exit>(), 1);
    EXPECT_EQ(findWornHeartMethod(g_leadHero.hero_id)->lvl, 2);
    expectSameAsServer();
}

}  // namespace
}  // namespace ink::test
