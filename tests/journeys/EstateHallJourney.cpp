#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_estate_hall.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/screens/estate/DrawMoneyPanel.h"
#include "game/screens/estate/EstateEventLayer.h"
#include "game/screens/estate/EstateHallLayer.h"
#include "game/screens/estate/EstateInfoPannel.h"
#include "game/screens/estate/EstateLevelUpLayer.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/state/Cooldowns.h"
#include "game/state/EstateHallStore.h"
#include "game/state/EstateStore.h"
#include "game/state/EventStore.h"
#include "game/state/MenuSlots.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "sandbox/Estate.h"
#include "sandbox/EstateHall.h"
#include "sandbox/OtherPlayers.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class EstateHallJourney : public Journey {
protected:
    EstateHallJourney() { server.playerKind = sandbox::RoleKind::Veteran; }

    EstateHallLayer& openHall() {
        tapMenu(MenuSlot::Estate);
        waitFor<SelfEstateLayer>();
        settle();
        tap(picture("UI/135_05.png"));
        auto& hall = waitFor<EstateHallLayer>();
        waitWhileBusy();
        return hall;
    }

    /// The hall's level-up window, opened from the own estate's information panel.
    EstateLevelUpLayer& openLevelUp() {
        tapMenu(MenuSlot::Estate);
        waitFor<SelfEstateLayer>();
        settle();
        tap(text("estate.level.up").in(a<EstateInfoPannel>()));
        return waitFor<EstateLevelUpLayer>();
    }

    std::string nameOf(std::size_t other) const { return sandbox::otherPlayers(edition)[other].charac_name; }
};

TEST_BOTH_EDITIONS(EstateHallJourney, DrawsClearsTheCooldownAppointsAStewardAndLeavesAMaster) {
    enterGameAsVeteran();
    auto& hall = openHall();
    EXPECT_TRUE(shows(text(edition == Edition::Chinese ? "山庄：听雨山庄" : "Sơn trang: Thính Vũ").in(hall)));
    EXPECT_TRUE(shows(containing("12/30").in(hall)));
    EXPECT_TRUE(shows(text(nameOf(9)).in(hall)));
    EXPECT_FALSE(shows(text(nameOf(13)).in(hall))) << "a fourth guest has no slot";
    EXPECT_TRUE(shows(picture("UI/123.png").in(hall))) << "the sweeper's badge";
    EXPECT_TRUE(shows(text("estate.null.title").in(hall)));
    screenshot("estate/hall");

    // A free draw: the money comes, the count falls and the cooldown runs.
    const double money = g_leadHero.money;
    tap(text("estate.draw.button").in(hall));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_GetEstateReward>(), 1);
    EXPECT_EQ(g_leadHero.money, money + 5000);
    EXPECT_TRUE(shows(containing("11/30").in(hall)));
    EXPECT_TRUE(shows(text("estate.cd.time").in(hall)));
    // No free draw is given before the cooldown is over: it is told as locked, and counts down in red.
    EXPECT_EQ(allCDTime.at(CD_ESTATE_HALL).state, 1);
    EXPECT_EQ(drawCooldownColor(), (Color{255, 0, 0}));
    advance(3);
    screenshot("estate/hallCooldown");
    expectSamePurse();

    // A refused clear shows its tip and leaves the busy indicator to its time-out; the cooldown runs on.
    server.answerWith<Packet_C2S_ClearCDTime>(
        Packet_S2C_ClearCDTimeResult{.result = ClearCDResult::Failed, .cd_id = CD_ESTATE_HALL});
    tap(picture("UI/hall_clear.png").in(hall));
    tap("common.label.yes");
    advance(1);
    EXPECT_TRUE(tipped("common.label.clearCDFailed"));
    EXPECT_TRUE(ProgressHUD::isOpen()) << "a refusal ends no wait";
    waitWhileBusy();
    EXPECT_TRUE(shows(text("estate.cd.time").in(hall)));
    server.restore<Packet_C2S_ClearCDTime>();

    // Cleared for a gold a started seven minutes: 1800 seconds cost 5. The price asked is the one sent, however long
    // the question stays open; the server takes its own, and the reply says what.
    const double gold = g_leadHero.golds;
    tap(picture("UI/hall_clear.png").in(hall));
    EXPECT_TRUE(shows(containing(goldAmount(5)).in(a<InkAlertLayer>())));
    advance(400);
    screenshot("estate/hallClearAsked");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_C2S_ClearCDTime>().cd_id, CD_ESTATE_HALL);
    EXPECT_EQ(server.last<Packet_C2S_ClearCDTime>().gold, 5U);
    EXPECT_EQ(g_leadHero.golds, gold - 4);
    EXPECT_FALSE(shows(text("estate.cd.time").in(hall)));
    expectSamePurse();

    // The free guests are offered, the sweeper and the escort not; one becomes steward at once.
    tap(text("estate.arrange.title").in(hall));
    EXPECT_TRUE(shows(text(nameOf(13)).in(hall)));
    EXPECT_FALSE(shows(text(nameOf(7)).nth(1).in(hall)));
    screenshot("estate/hallGuests");
    tap(text(nameOf(13)).in(hall));
    const auto appointed = server.last<Packet_C2S_ChangeVisitorPosition>();
    EXPECT_EQ(appointed.position_type, GuestPost::Steward);
    EXPECT_EQ(appointed.visitor_id, sandbox::otherPlayers(edition)[13].charac_id);
    EXPECT_TRUE(shows(text("estate.abandon.title").in(hall)));
    // The steward's share comes by a notice, which changes the amount's line and not the hall's record.
    settle();
    EXPECT_TRUE(shows(text(joinWords({commonText("estate.got.money"), " ", "6000"})).in(hall)));
    EXPECT_EQ(HallInfo->reward_money, 5000);
    // A refused draw redraws nothing: the line keeps what the notice told.
    server.answerWith<Packet_C2S_GetEstateReward>(
        Packet_S2C_GetEstateRewardResult{.result = EstateResult::ESTATE_ERR_GET_REWARD_NO_TIMES});
    tap(text("estate.draw.button").in(hall));
    waitWhileBusy();
    EXPECT_TRUE(tipped("estate.draw.over"));
    EXPECT_TRUE(shows(text(joinWords({commonText("estate.got.money"), " ", "6000"})).in(hall)));
    screenshot("estate/hallDrawRefused");
    server.restore<Packet_C2S_GetEstateReward>();
    tap(text("estate.abandon.title").in(hall));
    EXPECT_EQ(server.last<Packet_C2S_ChangeVisitorPosition>().position_type, GuestPost::None);
    EXPECT_TRUE(shows(text("estate.arrange.title").in(hall)));
    settle();
    EXPECT_TRUE(shows(text(joinWords({commonText("estate.got.money"), " ", "5000"})).in(hall)));

    // A guest who holds another post keeps it, on both sides, whatever a late list still offered.
    const std::int64_t sweeper = sandbox::otherPlayers(edition)[7].charac_id;
    changeGuestPost(sweeper, GuestPost::Steward);
    settle();
    EXPECT_EQ(guestOf(sweeper)->position_type, GuestPost::Sweeper);
    const auto& served = server.player().state<sandbox::Hall>().guests;
    EXPECT_EQ(std::ranges::find(served, sweeper, &HallRelation::roleId)->position_type, GuestPost::Sweeper);
    EXPECT_TRUE(shows(text(joinWords({commonText("estate.got.money"), " ", "5000"})).in(hall))) << "no steward came";

    // Leaving a master's hall: the hall is asked for again, and its notice empties the slot.
    const int asked = server.count<Packet_C2S_GetHallInfo>();
    tap(a<CloseButton>().in(hall).near(text(nameOf(6))));
    tap("common.text.yes");
    EXPECT_TRUE(tipped(commonText("opposite.over.relation", nameOf(6))));
    settle();
    EXPECT_EQ(server.last<Packet_C2S_RemoveMasterRelation>().master_id, sandbox::otherPlayers(edition)[6].charac_id);
    EXPECT_EQ(server.count<Packet_C2S_GetHallInfo>(), asked + 1);
    EXPECT_FALSE(isMyMaster(sandbox::otherPlayers(edition)[6].charac_id));
    EXPECT_FALSE(shows(text(nameOf(6)).in(hall)));

    // Opened again with the hall's record on its way, the hall leaves its draw's lines empty rather than show the
    // record held since; the cooldown's row it weighs from that record at once.
    tap(text("estate.draw.button").in(hall));
    waitWhileBusy();
    tapClose(a<EstateHallLayer>());
    server.ignore<Packet_C2S_GetHallInfo>();
    tap(picture("UI/135_05.png"));
    auto& again = waitFor<EstateHallLayer>();
    waitWhileBusy();
    EXPECT_FALSE(shows(containing("/30").in(again)));
    EXPECT_FALSE(shows(text("estate.draw.free").in(again)));
    EXPECT_TRUE(shows(text("estate.cd.time").in(again)));
    server.restore<Packet_C2S_GetHallInfo>();
}

TEST_BOTH_EDITIONS(EstateHallJourney, TheGroundsDrawWaitsForItsCooldownAndThePaidDrawAsksItsPrice) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Estate);
    waitFor<SelfEstateLayer>();
    settle();
    EXPECT_TRUE(shows(text("current.can.draw")));
    tap(picture("Effect/1320056"));
    waitWhileBusy();
    EXPECT_TRUE(shows(containing("11/30")));
    // The clear button ends the cooldown's line, inside the panel, and covers neither the cooldown nor the count.
    const Rect clear = waitFor(picture("UI/hall_clear.png")).screenBounds();
    const Rect count = waitFor(containing("11/30")).screenBounds();
    const Rect cooldown = waitFor(containing("00:")).screenBounds();
    const Rect panel = waitFor(picture("UI/ui_13_237.png").near(text("11/30"))).screenBounds();
    EXPECT_TRUE(panel.contains(clear.center()));
    EXPECT_GT(clear.center().y, panel.center().y) << "on the upper line";
    EXPECT_FALSE(clear.intersects(count));
    EXPECT_FALSE(clear.intersects(cooldown));
    screenshot("estate/drawPanel");

    // Drawn again during the cooldown: the server refuses, and the clear is offered.
    tap(picture("Effect/1320056"));
    waitWhileBusy();
    EXPECT_TRUE(shows(a<InkAlertLayer>()));
    tap("common.label.no");

    // The grounds ask their price first and count the gold on the answer.
    const double held = g_leadHero.golds;
    g_leadHero.golds = 0;
    tap(picture("UI/hall_clear.png"));
    EXPECT_FALSE(tipped("common.label.notEnoughGold")) << "not before the question";
    EXPECT_TRUE(shows(a<InkAlertLayer>()));
    screenshot("estate/clearAsked");
    tap("common.label.yes");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    screenshot("estate/clearRefused");
    EXPECT_EQ(server.count<Packet_C2S_ClearCDTime>(), 0);
    g_leadHero.golds = held;

    // With no free draw left the price is asked, and the next ones too until the box is ticked; in the veteran's
    // discount event the first costs half its usual 2 gold.
    HallInfo->leftFreeCount = 0;
    server.player().state<sandbox::Hall>().leftFreeCount = 0;
    hallInfoChanged.emit();
    settle();
    EXPECT_TRUE(shows(text("estate.label.costGoldGet")));
    const double gold = g_leadHero.golds;
    tap(picture("Effect/1320056"));
    EXPECT_TRUE(shows(containing(goldAmount(1))));
    // The question ends on the draw's caption, as the hall's does.
    EXPECT_TRUE(shows(text(joinWords({commonText("common.alert.askCost"), goldAmount(1),
                                      uncapitalized(commonText("estate.draw.panchan"))}))
                          .in(a<InkAlertLayer>())));
    screenshot("estate/groundsPaidDrawAsked");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(g_leadHero.golds, gold - 1);
    EXPECT_EQ(HallInfo->rewardGoldTimes, 1);
    expectSamePurse();

    // Past the day's paid draws the server refuses the next: its tip, and nothing paid or counted.
    server.player().state<sandbox::Hall>().paidToday = sandbox::PAID_DRAWS_A_DAY;
    tap(picture("Effect/1320056"));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_TRUE(tipped("estate.draw.over"));
    EXPECT_EQ(g_leadHero.golds, gold - 1);
    EXPECT_EQ(HallInfo->rewardGoldTimes, 1);
    expectSamePurse();
}

// With no free draw left the hall prices the next paid draw, refuses a poor player before it asks, and asks until
// the box is ticked; the cooldown's row stays hidden.
TEST_BOTH_EDITIONS(EstateHallJourney, APaidDrawInTheHallIsPricedCheckedAndAskedUntilTheBoxIsTicked) {
    enterGameAsVeteran();
    auto& hall = openHall();
    tap(text("estate.draw.button").in(hall));
    waitWhileBusy();
    EXPECT_TRUE(shows(text("estate.cd.time").in(hall)));
    // A record with no free draw left hides the cooldown's row, which runs on.
    auto& served = server.player().state<sandbox::Hall>();
    served.leftFreeCount = 0;
    served.rewardGoldTimes = 4;
    send(Packet_C2S_GetHallInfo{});
    settle();
    EXPECT_GT(drawCooldownLeft(), 0);
    // The fifth paid draw costs 10 gold, the sixth 20, at the veteran's discount.
    const double factor = priceFactor(DiscountType::EstateHallDraw);
    EXPECT_TRUE(shows(text(commonText("draw.cost.gold", formatNumber(10 * factor))).in(hall)));
    EXPECT_FALSE(shows(text("estate.cd.time").in(hall)));
    screenshot("estate/hallPaidDraw");

    const double gold = g_leadHero.golds;
    g_leadHero.golds = 1;
    tap(text("estate.draw.button").in(hall));
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    g_leadHero.golds = gold;

    tap(text("estate.draw.button").in(hall));
    EXPECT_TRUE(shows(containing(goldAmount(10 * factor)).in(a<InkAlertLayer>())));
    // The question ends on the draw's caption, with no mark of its own after it.
    EXPECT_TRUE(shows(text(joinWords({commonText("common.alert.askCost"), goldAmount(10 * factor),
                                      uncapitalized(commonText("estate.draw.panchan"))}))
                          .in(a<InkAlertLayer>())));
    screenshot("estate/hallPaidDrawAsked");
    tap("common.alert.notip");
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(g_leadHero.golds, gold - std::floor(10 * factor));
    EXPECT_EQ(HallInfo->rewardGoldTimes, 5);
    EXPECT_TRUE(shows(text(commonText("draw.cost.gold", formatNumber(20 * factor))).in(hall)));
    EXPECT_FALSE(shows(text("estate.cd.time").in(hall)));

    // Ticked, the next goes without a question.
    tap(text("estate.draw.button").in(hall));
    EXPECT_FALSE(shows(a<InkAlertLayer>()));
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_C2S_GetEstateReward>(), 3);
    EXPECT_EQ(HallInfo->rewardGoldTimes, 6);
    expectSamePurse();
}

// The server prices the estate's cooldowns itself: an offer below the price pays the price, and the client books
// what the reply says was spent.
TEST_F(EstateHallJourney, TheServerChargesItsOwnPriceForTheEstatesCooldowns) {
    auto& cooldowns = server.player().state<sandbox::Cooldowns>().byId;
    auto& role = server.player().state<sandbox::RoleRecord>();
    enterGameAsVeteran();
    struct Case {
        int cooldown, seconds;
        double gold;
    };
    // Two started units of seven minutes at a gold each; two of twelve minutes at the wing's unit price.
    const double wingPrice = std::ceil(2 * g_goldconfig.at(381));
    for (const Case& each : {Case{CD_ESTATE_HALL, 500, 2}, {CD_ESTATE_WING, 1000, wingPrice}}) {
        cooldowns[each.cooldown] = Countdown::startingNow(each.seconds);
        const double held = role.golds;
        const double shown = g_leadHero.golds;
        const double price = each.gold;
        send(Packet_C2S_ClearCDTime{.cd_id = each.cooldown, .gold = 0});
        settle();
        EXPECT_GT(price, 0) << each.cooldown;
        EXPECT_EQ(role.golds, held - price) << each.cooldown;
        EXPECT_EQ(g_leadHero.golds, shown - price) << each.cooldown;
        EXPECT_FALSE(cooldowns.contains(each.cooldown));
    }

    // Nothing runs any more, or never ran: the clearing is refused, and neither side spends.
    std::vector<ClearCDResult> results;
    const Owner heard;
    s2c_dispatch_all.listen<Packet_S2C_ClearCDTimeResult>(
        heard, [&results](const Packet_S2C_ClearCDTimeResult& reply) { results.push_back(reply.result); });
    for (const int id : {CD_ESTATE_HALL, CD_ARENA_CHALLENGE}) {
        const double held = role.golds;
        const double shown = g_leadHero.golds;
        send(Packet_C2S_ClearCDTime{.cd_id = id, .gold = 3});
        settle();
        EXPECT_EQ(results, std::vector{ClearCDResult::Failed}) << id;
        results.clear();
        EXPECT_EQ(role.golds, held) << id;
        EXPECT_EQ(g_leadHero.golds, shown) << id;
    }
}

// A raise granted after the player gave up the wait and opened the level-up window again: that window stays open,
// drawn again for the level reached.
TEST_F(EstateHallJourney, ARaiseGrantedOnceItsWindowWasOpenedAgainRedrawsTheWindowOpenedSince) {
    enterGameAsVeteran();
    openLevelUp();
    answerAfterThePlayerWentOn<Packet_C2S_EstateHallUpdateByGold>(
        [&] {
            tap(text("estate.level.forceup").in(a<EstateLevelUpLayer>()));
            tap("common.label.yes");
        },
        REPLY_TIMEOUT + 1,
        [&] {
            tapClose(a<EstateLevelUpLayer>());
            waitUntilGone(a<EstateLevelUpLayer>());
            tap(text("estate.level.up").in(a<EstateInfoPannel>()));
            waitFor<EstateLevelUpLayer>();
            settle();
        },
        Packet_s2c_EstateHallUpdateByGold{EstateResult::ESTATE_OK});
    waitUntil([] { return EstateInfo.hallLvl == 4; });
    settle();
    ASSERT_TRUE(shows(a<EstateLevelUpLayer>()));
    EXPECT_TRUE(shows(picture("UI/126.png").in(a<EstateLevelUpLayer>()))) << "the top level reached";
    EXPECT_FALSE(shows(text("estate.level.forceup").in(a<EstateLevelUpLayer>())));
}

// A hall raised meanwhile elsewhere refuses the forced raise of a window built below the top, and says why.
TEST_F(EstateHallJourney, AForcedRaiseRefusedAtTheTopSaysSo) {
    enterGameAsVeteran();
    auto& window = openLevelUp();
    server.player().state<sandbox::EstateRecord>().hallLvl = 4;
    const double gold = g_leadHero.golds;
    tap(text("estate.level.forceup").in(window));
    tap("common.label.yes");
    settle();
    EXPECT_TRUE(tipped("estate.update.max"));
    EXPECT_TRUE(shows(a<EstateLevelUpLayer>()));
    EXPECT_EQ(g_leadHero.golds, gold);
    EXPECT_EQ(EstateInfo.hallLvl, 3);
}

TEST_BOTH_EDITIONS(EstateHallJourney, RaisesTheHallForGoldAndReadsTheLog) {
    enterGameAsVeteran();
    auto& window = openLevelUp();
    EXPECT_TRUE(shows(picture("UI/hall_title.png").in(window))) << "the window's title is its picture";
    EXPECT_TRUE(shows(picture("UI/127_4.png").in(window)));
    // What the next level offers, under a heading that ends in the narrow colon.
    EXPECT_TRUE(shows(text(worded("名庄功能:", "Danh trang - chức năng:")).in(window)));
    screenshot("estate/levelUp");
    // The current level's tip opens over its box.
    const Node& box = *waitFor(picture("UI/127_3.png").in(window)).findAncestor<Button>();
    tap(box);
    const Rect tip = waitFor(a<TipLayer>()).screenBounds();
    EXPECT_NEAR(tip.y, box.screenBounds().top() + 2, 0.5);
    EXPECT_NEAR(tip.center().x, box.screenBounds().center().x, 0.5);
    screenshot("estate/levelTip");

    // For money the buildings must have reached the next level's: the refusal names the workshop's.
    tap(text("estate.level.up").in(window));
    settle();
    EXPECT_TRUE(tipped(worded("需要作坊等级30", "Cần xưởng cấp 30"))) << "the building goes on after the need";
    EXPECT_TRUE(shows(a<EstateLevelUpLayer>()));

    const double gold = g_leadHero.golds;
    tap(text("estate.level.forceup").in(window));
    EXPECT_TRUE(shows(containing(goldAmount(2000))));
    tap("common.label.yes");
    waitUntilGone(a<EstateLevelUpLayer>());
    settle();
    EXPECT_EQ(EstateInfo.hallLvl, 4);
    EXPECT_EQ(g_leadHero.golds, gold - 2000);
    EXPECT_TRUE(shows(picture("Scene/003_4.jpg").in(a<SelfEstateLayer>())));
    expectSamePurse();

    // At the top there is nothing more to raise.
    tap(text("estate.level.up").in(a<EstateInfoPannel>()));
    auto& top = waitFor<EstateLevelUpLayer>();
    EXPECT_TRUE(shows(picture("UI/126.png").in(top)));
    EXPECT_FALSE(shows(text("estate.level.forceup").in(top)));
    screenshot("estate/levelTop");
    tapClose(a<EstateLevelUpLayer>());

    // The log opens empty, fills with the pages that follow the estate's record, and takes a theft as it comes.
    tap(picture("UI/133.png"));
    auto& log = waitFor<EstateEventLayer>();
    settle();
    const std::string stolen = g_items.at(400241).itemName;
    EXPECT_EQ(countOf(containing(stolen).in(log)), 3);
    const FriendInfo manager = sandbox::otherPlayers(edition)[8];
    EXPECT_TRUE(shows(containing(manager.charac_name).in(log))) << "the name before the \"*\" of its value";
    EXPECT_FALSE(shows(containing(std::to_string(manager.charac_id)).in(log)));
    screenshot("estate/log");
    jump(25);
    settle();
    EXPECT_EQ(countOf(containing(stolen).in(log)), 4);
    EXPECT_TRUE(shows(containing(nameOf(3)).in(log)));
}

// A page of the log that comes once the log has closed builds nothing there; the next opening starts empty, and fills
// with the pages that come while it is open, the newest first.
TEST_F(EstateHallJourney, TheLogOpensEmptyAndFillsWithThePagesThatComeWhileItIsOpen) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Estate);
    waitFor<SelfEstateLayer>();
    settle();
    tap(picture("UI/133.png"));
    waitFor<EstateEventLayer>();
    settle();
    tapClose(a<EstateEventLayer>());
    waitUntilGone(a<EstateEventLayer>());
    const std::string nobodyCame = commonText("EVENT_TYPE_CHAMBERLAIN_REWARD_ZERO");
    push(Packet_S2C_GetEstateEventResult{{1, 0, 0}, {{100, 23, ""}}});
    settle();
    ASSERT_EQ(estateEvents.size(), 1u);

    server.ignore<Packet_C2S_GetEstateInfo>();
    tap(picture("UI/133.png"));
    auto& log = waitFor<EstateEventLayer>();
    settle();
    EXPECT_FALSE(shows(containing(nobodyCame).in(log)));
    push(Packet_S2C_GetEstateEventResult{{0, 0, 0}, {{200, 23, ""}, {300, 22, "0|Zed"}}});
    push(Packet_S2C_GetEstateEventResult{{1, 2, 0}, {{250, 13, "0|777"}}});
    settle();
    EXPECT_EQ(countOf(containing(nobodyCame).in(log)), 1);
    const double newest = waitFor(containing("Zed").in(log)).screenBounds().y;
    const double middle = waitFor(containing("777").in(log)).screenBounds().y;
    const double oldest = waitFor(containing(nobodyCame).in(log)).screenBounds().y;
    EXPECT_GT(newest, middle);
    EXPECT_GT(middle, oldest);
}

}  // namespace
}  // namespace ink::test
