#include <array>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_shops.h"
#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/protocol/protocol_s2c_estate_wing.h"
#include "game/protocol/protocol_s2c_estate_workshop.h"
#include "game/state/Cooldowns.h"
#include "game/state/CrystalStore.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateShops.h"
#include "game/state/EstateStore.h"
#include "game/state/Store.h"
#include "game/state/WingStore.h"
#include "game/state/WorkshopStore.h"
#include "game/toolkit/Scenes.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using WorkshopReplies = StateTest;
using WingReplies = StateTest;

/// Goods of the first grade: a minute each. One of the second grade: a quarter of an hour.
constexpr std::int32_t QUICK = 400122, SLOW = 400126;

WorkshopEntry entry(std::int32_t id, WorkshopStatus status, std::int32_t model = QUICK) {
    return {.res_model_id = model, .res_id = id, .status = status, .produce_count = 1};
}

TEST(EstateWorkshopLayouts, HoldTheirBytes) {
    EXPECT_EQ(hexOf(Packet_S2C_GetWorkshopInfoResult{30, 60, {entry(7, WorkshopStatus::Producing)}}),
              hex("1e000000 3c000000 0100 fa1a0600 07000000 01 0100 0000"));
    EXPECT_EQ(hexOf(Packet_S2C_GetWorkshopInfoResult{}), hex("00000000 00000000 0000"));
    // A refused collect or finish is its code alone; a refused production still carries every field.
    EXPECT_EQ(hexOf(Packet_S2C_GetResourceResult{.result = WorkshopResult::ESTATE_RESULT_FAILED, .res_id = 4}), "01");
    EXPECT_EQ(hexOf(Packet_S2C_ClearProduceTimeResult{.result = WorkshopResult::ESTATE_RESULT_FAILED, .gold = 3}),
              "01");
    EXPECT_EQ(hexOf(Packet_S2C_ProduceResourceResult{.result = WorkshopResult::ESTATE_RESULT_FAILED, .res_id = 2}),
              hex("01 00000000 02000000 00 0000 00000000"));
    EXPECT_EQ(hexOf(Packet_S2C_ProduceCancelResult{.result = WorkshopResult::ESTATE_RESULT_FAILED, .pos = 3}),
              hex("01 0300 00000000"));
    // A visited workshop's good names its id before its model, and has no status.
    EXPECT_EQ(
        hexOf(Packet_S2C_VisitWorkshopFinishedResult{30, {{.res_id = 7, .res_model_id = QUICK, .rest_count = 2}}}),
        hex("1e000000 0100 07000000 fa1a0600 0000 0200"));
    // A practice refused for its cooldown ends at its code; the box's level is four bytes wide.
    EXPECT_EQ(
        hexOf(Packet_S2C_EstateWingPracResult{.result = EstateResult::ESTATE_ERR_WING_PRAC_CDTIME, .wing_lvl = 2}),
        "23");
    EXPECT_EQ(hexOf(Packet_S2C_EstateWingOpenBox{EstateResult::ESTATE_OK, 9, 3}), hex("01 09000000 03000000"));
    EXPECT_EQ(hexOf(Packet_S2C_EstateWingQueryInfoResult{{{1, 0, 2}}}), hex("0100 0000 0200"));
    // Four boxes follow whatever the count says.
    Packet_S2C_EstateWingQueryBox boxes{.result = 1, .box_open_times = 1, .resource_count = 2};
    boxes.box_open_status[3] = {4, 1, 5};
    const std::string threeClosedBoxes(std::size_t{72}, '0');
    EXPECT_EQ(hexOf(boxes), hex("01 01000000 02000000" + threeClosedBoxes + "04000000 01000000 05000000"));
}

TEST_F(WorkshopReplies, TheQueueRunsOnTheClockAndABagCollectGainsItsExperience) {
    s2c_dispatch_all.deliver(
        Packet_S2C_GetWorkshopInfoResult{30,
                                         60,
                                         {entry(1, WorkshopStatus::Finished), entry(2, WorkshopStatus::Producing),
                                          entry(3, WorkshopStatus::Waiting, SLOW)}});
    const Workshop& workshop = g_kWorkShopInfo;
    EXPECT_EQ(workshop.secondsLeft(), 30);
    EXPECT_EQ(workshop.startPercent, 50);

    // When the countdown runs out the next waiting good starts with the table's time, without a request.
    Clock::advance(31);
    tickWorkshop();
    EXPECT_EQ(workshop.queue->at(1).status, WorkshopStatus::Finished);
    EXPECT_EQ(workshop.queue->at(2).status, WorkshopStatus::Producing);
    EXPECT_EQ(workshop.secondsLeft(), 900);

    // A collect from the estate's bag, with no page open: the goods leave and the experience is a gain.
    EstateInfo.workshop = {.level = 1};
    ASSERT_TRUE(g_kWorkShopInfo.collect.begin({1}));
    s2c_dispatch_all.deliver(Packet_S2C_GetResourceResult{.res_id = 1, .res_count = 1, .exp = 10});
    EXPECT_EQ(workshop.queue->size(), 2U);
    EXPECT_EQ(EstateInfo.workshop, (EstateShopProgress{.level = 3, .exp = 2}));
    // A second reply that nothing asked for changes nothing.
    s2c_dispatch_all.deliver(Packet_S2C_GetResourceResult{.res_id = 2, .res_count = 1, .exp = 10});
    EXPECT_EQ(workshop.queue->size(), 2U);
    EXPECT_EQ(EstateInfo.workshop.level, 3);
}

// The record's countdown replaces the one counted here: a production that the server has finished while a few seconds
// were still left here shows no countdown, and offers no finish for gold, once its record says that none runs.
TEST_F(WorkshopReplies, ARecordWithNothingProducingStopsTheCountdown) {
    s2c_dispatch_all.deliver(Packet_S2C_GetWorkshopInfoResult{30, 60, {entry(1, WorkshopStatus::Producing)}});
    const Workshop& workshop = g_kWorkShopInfo;
    Clock::advance(27);
    s2c_dispatch_all.deliver(Packet_S2C_GetWorkshopInfoResult{0, 0, {entry(1, WorkshopStatus::Finished)}});
    EXPECT_EQ(workshop.secondsLeft(), 0);
    EXPECT_EQ(workshop.startPercent, 0);
    EXPECT_EQ(produceClearPrice(), 0);
    Clock::advance(5);
    tickWorkshop();
    EXPECT_EQ(workshop.queue->at(0).status, WorkshopStatus::Finished);
}

TEST_F(WorkshopReplies, ProductionCancelAndFinishKeepTheQueueInStep) {
    s2c_dispatch_all.deliver(Packet_S2C_GetWorkshopInfoResult{});
    g_leadHero.money = 3000;
    ASSERT_TRUE(g_kWorkShopInfo.produce.begin(QUICK));
    s2c_dispatch_all.deliver(Packet_S2C_ProduceResourceResult{
        .res_model_id = QUICK, .res_id = 5, .status = WorkshopStatus::Producing, .produce_count = 1, .cdTime = 60});
    EXPECT_EQ(g_leadHero.money, 2200) << "the table's price";
    EXPECT_EQ(g_kWorkShopInfo.secondsLeft(), 60);
    ASSERT_TRUE(g_kWorkShopInfo.produce.begin(SLOW));
    s2c_dispatch_all.deliver(Packet_S2C_ProduceResourceResult{
        .res_model_id = SLOW, .res_id = 6, .status = WorkshopStatus::Waiting, .produce_count = 1});
    ASSERT_EQ(g_kWorkShopInfo.queue->size(), 2U);
    EXPECT_EQ(g_kWorkShopInfo.secondsLeft(), 60) << "a waiting good leaves the countdown";

    // Cancelling what produces starts the next at once; the refund comes with the answer.
    cancelProduction(5);
    ASSERT_EQ(g_kWorkShopInfo.queue->size(), 1U);
    EXPECT_EQ(g_kWorkShopInfo.producing()->res_id, 6);
    EXPECT_EQ(g_kWorkShopInfo.secondsLeft(), 900);
    s2c_dispatch_all.deliver(Packet_S2C_ProduceCancelResult{.money = 400});
    EXPECT_EQ(g_leadHero.money, 800);
    s2c_dispatch_all.deliver(Packet_S2C_ProduceCancelResult{.money = 400});
    EXPECT_EQ(g_leadHero.money, 800) << "an answer to no cancel gives nothing back";

    // Finished for gold: the price follows the time left, and the answer takes the gold it names.
    EXPECT_EQ(produceClearPrice(), 2);
    g_leadHero.golds = 10;
    ASSERT_TRUE(g_kWorkShopInfo.clear.begin(6));
    s2c_dispatch_all.deliver(Packet_S2C_ClearProduceTimeResult{.gold = 2});
    EXPECT_EQ(g_leadHero.golds, 8);
    EXPECT_EQ(g_kWorkShopInfo.queue->at(0).status, WorkshopStatus::Finished);
    EXPECT_EQ(g_kWorkShopInfo.secondsLeft(), 0);
}

// A finish for gold answered after the player gave up the wait, once the countdown had ended that production here,
// takes its gold and ends nothing more: the good that the clock set going meanwhile still produces.
TEST_F(WorkshopReplies, AFinishAnsweredAfterTheClockEndedItsProductionEndsNoOther) {
    Clock::drive(1000);
    s2c_dispatch_all.deliver(Packet_S2C_GetWorkshopInfoResult{
        5, 60, {entry(1, WorkshopStatus::Producing), entry(2, WorkshopStatus::Waiting, SLOW)}});
    g_leadHero.golds = 10;
    ASSERT_TRUE(g_kWorkShopInfo.clear.begin(1));
    Clock::advance(REPLY_TIMEOUT);
    tickWorkshop();
    ASSERT_EQ(g_kWorkShopInfo.producing()->res_id, 2);

    s2c_dispatch_all.deliver(Packet_S2C_ClearProduceTimeResult{.gold = 1});
    EXPECT_EQ(g_leadHero.golds, 9);
    EXPECT_EQ(g_kWorkShopInfo.queue->at(1).status, WorkshopStatus::Producing);
    EXPECT_EQ(g_kWorkShopInfo.secondsLeft(), 900);
    Clock::release();
}

// Sent again after the busy indicator's time-out, a workshop or wing request is answered twice: each answer books its
// own good, entry, gold, cooldown or box.
TEST_F(WorkshopReplies, RequestsSentAgainAfterTheirTimeOutBookBothAnswers) {
    Clock::drive(1000);
    const auto twice = [](auto& pending, auto first, auto second) {
        ASSERT_TRUE(pending.begin(first));
        EXPECT_FALSE(pending.begin(second)) << "one waits at a time";
        Clock::advance(REPLY_TIMEOUT);
        ASSERT_TRUE(pending.begin(second));
    };
    s2c_dispatch_all.deliver(Packet_S2C_GetWorkshopInfoResult{0, 0, {entry(1, WorkshopStatus::Finished)}});
    EstateInfo.workshop = {.level = 1};
    g_leadHero.money = 3000;
    g_leadHero.golds = 10;

    twice(g_kWorkShopInfo.produce, QUICK, QUICK);
    s2c_dispatch_all.deliver(Packet_S2C_ProduceResourceResult{
        .res_model_id = QUICK, .res_id = 5, .status = WorkshopStatus::Producing, .produce_count = 1, .cdTime = 60});
    s2c_dispatch_all.deliver(Packet_S2C_ProduceResourceResult{
        .res_model_id = QUICK, .res_id = 6, .status = WorkshopStatus::Waiting, .produce_count = 1});
    EXPECT_EQ(g_kWorkShopInfo.queue->size(), 3U);
    EXPECT_EQ(g_leadHero.money, 1400) << "both goods paid";

    twice(g_kWorkShopInfo.clear, 5, 5);
    s2c_dispatch_all.deliver(Packet_S2C_ClearProduceTimeResult{.gold = 2});
    s2c_dispatch_all.deliver(Packet_S2C_ClearProduceTimeResult{.gold = 3});
    EXPECT_EQ(g_leadHero.golds, 5);

    twice(g_kWorkShopInfo.collect, WorkshopCollect{1}, WorkshopCollect{5});
    s2c_dispatch_all.deliver(Packet_S2C_GetResourceResult{.res_id = 1, .res_count = 1, .exp = 1});
    s2c_dispatch_all.deliver(Packet_S2C_GetResourceResult{.res_id = 5, .res_count = 1, .exp = 1});
    EXPECT_EQ(g_kWorkShopInfo.queue->size(), 1U);
    EXPECT_EQ(EstateInfo.workshop, (EstateShopProgress{.level = 1, .exp = 2}));

    s2c_dispatch_all.deliver(Packet_S2C_EstateWingQueryInfoResult{{{0, 0, 0}}});
    twice(wingStore.practice, WingPracticeAsked{.level = 1}, WingPracticeAsked{.level = 1});
    for (const std::int32_t cooldown : {100, 90}) {
        s2c_dispatch_all.deliver(Packet_S2C_EstateWingPracResult{.result = EstateResult::ESTATE_OK,
                                                                 .wing_lvl = 1,
                                                                 .is_next_wing_active = 1,
                                                                 .cd_id = CD_ESTATE_WING,
                                                                 .cd_time = cooldown,
                                                                 .rwd_id = 2});
    }
    EXPECT_EQ(wingStore.timesAt(2), 2);
    EXPECT_EQ(g_crystal[1], 40);
    EXPECT_EQ(wingCooldownLeft(), 90);

    twice(wingStore.active, Asker{}, Asker{});
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingActiveResult{EstateResult::ESTATE_OK, 3});
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingActiveResult{EstateResult::ESTATE_OK, 3});
    EXPECT_EQ(wingStore.timesAt(3), 2);

    Packet_S2C_EstateWingQueryBox boxes{.box_open_times = 2, .resource_count = 4};
    for (int level = 1; level <= MAX_WING_LEVEL; ++level) boxes.box_open_status[level - 1] = {level, 0, 99};
    s2c_dispatch_all.deliver(boxes);
    twice(wingStore.openBox, WingBoxOpening{1}, WingBoxOpening{2});
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingOpenBox{EstateResult::ESTATE_OK, 0, 1});
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingOpenBox{EstateResult::ESTATE_OK, 0, 2});
    EXPECT_EQ(g_estateWingBox()->box_open_times, 0);
    EXPECT_TRUE(g_estateWingBox()->box_open_status[1].isOpened());
    Clock::release();
}

// A collect answered once its wait gave up still takes the goods out and gains their experience, the grade that it
// opens included. Over the page or bag that asked, where the player stayed, it tells of neither; once that has closed,
// or answered in time, it tells of both.
TEST_F(WorkshopReplies, ACollectAnsweredAfterTheWaitGaveUpTipsOnlyOnceItsAskerHasClosed) {
    Clock::drive(1000);
    s2c_dispatch_all.deliver(Packet_S2C_GetWorkshopInfoResult{
        0,
        0,
        {entry(1, WorkshopStatus::Finished), entry(2, WorkshopStatus::Finished), entry(3, WorkshopStatus::Finished)}});
    auto& bag = runningScene().add<Node>();
    EstateInfo.workshop = {.level = 9, .exp = 0};
    ASSERT_TRUE(g_kWorkShopInfo.collect.begin({1, Asker(bag)}));
    Clock::advance(REPLY_TIMEOUT);
    s2c_dispatch_all.deliver(Packet_S2C_GetResourceResult{.res_id = 1, .res_count = 2, .exp = 30});
    EXPECT_EQ(g_kWorkShopInfo.queue->size(), 2U);
    EXPECT_EQ(EstateInfo.workshop.level, 10);
    EXPECT_THAT(openWorkshopGrades(), testing::ElementsAre(20, 35));
    EXPECT_TRUE(raisedTips.empty()) << testing::PrintToString(raisedTips);

    for (const bool late : {true, false}) {
        raisedTips.clear();
        EstateInfo.workshop = {.level = 9, .exp = 0};
        const std::int32_t id = late ? 2 : 3;
        ASSERT_TRUE(g_kWorkShopInfo.collect.begin({id}));
        if (late) Clock::advance(REPLY_TIMEOUT);
        s2c_dispatch_all.deliver(Packet_S2C_GetResourceResult{.res_id = id, .res_count = 2, .exp = 30});
        EXPECT_EQ(raisedTips.size(), 2U) << late << testing::PrintToString(raisedTips);
    }
    Clock::release();
}

// Each build that was sent gains its own experience, a refused one none; an answer that no build asked for books
// nothing, and each built item keeps the opening of the page that asked for it.
TEST_F(WorkshopReplies, EachBuildAnswerIsBookedByTheBuildThatItAnswers) {
    constexpr int RECIPE = 403600, EXP = 10;
    const auto built = [](std::int64_t id) {
        s2c_dispatch_all.deliver(Packet_S2C_BuildItemResult{.new_item_id = id, .new_model_id = RECIPE});
    };
    Clock::drive(1000);
    EstateInfo.blacksmithShop = {.level = 4};
    built(1);
    EXPECT_EQ(EstateInfo.blacksmithShop.exp, 0) << "asked for by no build";
    EXPECT_FALSE(lastBuiltItem);

    sendAgainAfterTheTimeOut({"builds",
                              [](bool later) {
                                  return pendingBuilds.begin({RECIPE, later ? 2 : 1});
                              },
                              [&](bool later) { built(later ? 3 : 2); },
                              [] {
                                  EXPECT_EQ(EstateInfo.blacksmithShop.exp, 2 * EXP);
                                  ASSERT_TRUE(lastBuiltItem);
                                  EXPECT_EQ(lastBuiltItem->id, 3);
                                  EXPECT_EQ(lastBuiltItem->visit, 2);
                                  EXPECT_EQ(lastBuiltItem->serial, 2);
                              }});

    ASSERT_TRUE(pendingBuilds.begin({RECIPE, 3}));
    s2c_dispatch_all.deliver(Packet_S2C_BuildItemResult{.result = BuildResult::ESTATE_RESULT_FAILED});
    built(4);
    EXPECT_EQ(EstateInfo.blacksmithShop.exp, 2 * EXP) << "the refusal took its build's place";
    EXPECT_EQ(lastBuiltItem->id, 3);
    Clock::release();
}

TEST_F(WorkshopReplies, ALevelBoughtForGoldOpensTheNextGrade) {
    EstateInfo.workshop = {.level = 9, .exp = 4};
    const Packet_s2c_EstateBuildingLevelupByGold raised{BuildingLevelupResult::ESTATE_OK, EstateBuilding::Workshop, 77};
    // Nothing asked for, or a level asked of another building: dropped.
    pendingLevelUps.queue({EstateBuilding::Foundry});
    s2c_dispatch_all.deliver(raised);
    EXPECT_EQ(EstateInfo.workshop, (EstateShopProgress{.level = 9, .exp = 4}));
    EXPECT_NE(g_leadHero.golds, 77);
    EXPECT_TRUE(raisedTips.empty());

    pendingLevelUps.queue({EstateBuilding::Workshop});
    s2c_dispatch_all.deliver(raised);
    EXPECT_EQ(EstateInfo.workshop, (EstateShopProgress{.level = 10}));
    EXPECT_EQ(g_leadHero.golds, 77);
    EXPECT_THAT(openWorkshopGrades(), testing::ElementsAre(20, 35));
    EXPECT_THAT(raisedTips, testing::Contains(commonText("REEL_19")));

    // No busy indicator waits for it: an answer that comes long after, on the page that bought the level or once it
    // has closed, books the level, the grade it opens and the gold, and tells of them.
    Clock::drive(1000);
    auto& page = runningScene().add<Node>();
    for (const bool pageStays : {true, false}) {
        EstateInfo.workshop = {.level = 9, .exp = 4};
        g_leadHero.golds = 500;
        raisedTips.clear();
        if (!pageStays) page.removeFromParent();
        pendingLevelUps.queue({EstateBuilding::Workshop});
        Clock::advance(3 * REPLY_TIMEOUT);
        s2c_dispatch_all.deliver(raised);
        EXPECT_EQ(EstateInfo.workshop, (EstateShopProgress{.level = 10})) << pageStays;
        EXPECT_EQ(g_leadHero.golds, 77) << pageStays;
        EXPECT_THAT(raisedTips,
                    testing::ElementsAre(commonText("workshop.can.produceNextlevel", 35), commonText("REEL_19")))
            << pageStays;
    }
    Clock::release();
}

// Only a raise names a building, and only a building that can be raised goes up: the other levels and the gold stay.
TEST_F(WorkshopReplies, ALevelBoughtForGoldRaisesOnlyTheBuildingItNames) {
    constexpr EstateShopProgress BEFORE{.level = 2, .exp = 4}, RAISED{.level = 3};
    struct Case {
        BuildingLevelupResult result;
        std::uint8_t building;
        std::array<EstateShopProgress, 3> after;  // workshop, blacksmith, foundry
    };
    for (const auto& [result, building, after] :
         {Case{BuildingLevelupResult::ESTATE_OK, 2, {BEFORE, BEFORE, BEFORE}},
          Case{BuildingLevelupResult::ESTATE_ERR, 1, {BEFORE, BEFORE, BEFORE}},
          Case{BuildingLevelupResult::ESTATE_OK, 3, {BEFORE, RAISED, BEFORE}},
          Case{BuildingLevelupResult::ESTATE_OK, 4, {BEFORE, BEFORE, RAISED}}}) {
        EstateInfo.workshop = EstateInfo.blacksmithShop = EstateInfo.foundryShop = BEFORE;
        g_leadHero.golds = 500;
        pendingLevelUps.queue({static_cast<EstateBuilding>(building)});
        s2c_dispatch_all.deliver(
            Packet_s2c_EstateBuildingLevelupByGold{result, static_cast<EstateBuilding>(building), 77});
        const bool changes = after != std::array{BEFORE, BEFORE, BEFORE};
        EXPECT_EQ(EstateInfo.workshop, after[0]) << int{building};
        EXPECT_EQ(EstateInfo.blacksmithShop, after[1]) << int{building};
        EXPECT_EQ(EstateInfo.foundryShop, after[2]) << int{building};
        EXPECT_EQ(g_leadHero.golds, changes ? 77 : 500) << int{building};
    }
}

TEST_F(WingReplies, APracticeIsBookedAfterTheWingHasClosed) {
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingQueryInfoResult{{{0, 0, 0}}});
    EXPECT_EQ(wingStore.current, 1);
    // Nothing asked for: dropped.
    s2c_dispatch_all.deliver(
        Packet_S2C_EstateWingPracResult{.result = EstateResult::ESTATE_OK, .wing_lvl = 1, .cd_id = 20});
    EXPECT_FALSE(allCDTime.contains(CD_ESTATE_WING));

    ASSERT_TRUE(wingStore.practice.begin({.level = 1}));
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingPracResult{.result = EstateResult::ESTATE_OK,
                                                             .wing_lvl = 1,
                                                             .is_next_wing_active = 1,
                                                             .cd_id = CD_ESTATE_WING,
                                                             .state = 1,
                                                             .cd_time = 100,
                                                             .rwd_id = 2});
    EXPECT_EQ(wingCooldownLeft(), 100);
    EXPECT_TRUE(isWingCooldownLocked());
    EXPECT_EQ(g_crystal[1], 20) << "the second reward row of the first level";
    EXPECT_EQ(wingStore.timesAt(2), 1);
    EXPECT_TRUE(wingStore.justActivated[1]);
    EXPECT_EQ(wingStore.current, 2);
    // One unit of twelve minutes at the price table's unit, and never a part of a gold.
    EXPECT_EQ(wingCooldownClearPrice(), 1);

    // A refusal tells the wing, which ends a repeating practice, and changes nothing else.
    int refusals = 0;
    wingPracticeRefused.connect(listener, [&] { ++refusals; });
    ASSERT_TRUE(wingStore.practice.begin({.level = 2}));
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingPracResult{.result = EstateResult::ESTATE_ERR_WING_PRAC_CDTIME});
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(wingStore.timesAt(2), 1);
}

// A practice bought for gold tips its answer while the player waits for it, and after the wing that asked has closed.
// Once the wait gave up over the wing still open, he has gone on there, and it is booked silently.
TEST_F(WingReplies, APracticeBoughtForGoldTipsUnlessItComesLateOverTheWingThatAsked) {
    Clock::drive(1000);
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingQueryInfoResult{{{0, 0, 0}}});
    auto& wing = runningScene().add<Node>();
    ASSERT_TRUE(wingStore.active.begin(Asker(wing)));
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingActiveResult{EstateResult::ESTATE_OK, 3});
    EXPECT_THAT(raisedTips, testing::ElementsAre(estateResultText(EstateResult::ESTATE_OK)));
    raisedTips.clear();
    const auto late = [&](EstateResult result, bool closed) {
        ASSERT_TRUE(wingStore.active.begin(Asker(wing)));
        Clock::advance(REPLY_TIMEOUT);
        if (closed) wing.removeFromParent();
        s2c_dispatch_all.deliver(Packet_S2C_EstateWingActiveResult{result, 3});
    };
    late(EstateResult::ESTATE_OK, false);
    late(EstateResult::ESTATE_ERR_GOLD, false);
    EXPECT_EQ(wingStore.timesAt(3), 2);
    EXPECT_TRUE(raisedTips.empty());
    late(EstateResult::ESTATE_OK, true);
    EXPECT_EQ(wingStore.timesAt(3), 3);
    EXPECT_THAT(raisedTips, testing::ElementsAre(estateResultText(EstateResult::ESTATE_OK)));
    Clock::release();
}

TEST_F(WingReplies, BoxesTellWhichLevelsGainedAndAnOpeningTakesItsNeed) {
    std::vector<int> gained;
    huahunGained.connect(listener, [&](int level) { gained.push_back(level); });
    Packet_S2C_EstateWingQueryBox state{.box_open_times = 1, .resource_count = 4};
    for (int level = 1; level <= MAX_WING_LEVEL; ++level) state.box_open_status[level - 1].level = level;
    state.box_open_status[1].value = 3;
    s2c_dispatch_all.deliver(state);
    EXPECT_TRUE(gained.empty()) << "the first state shows no gain";

    state.box_open_status[1].value = 4;
    state.box_open_status[3].value = 2;
    s2c_dispatch_all.deliver(state);
    EXPECT_THAT(gained, testing::ElementsAre(2, 4));

    state.box_open_status[0].value = 12;
    s2c_dispatch_all.deliver(state);
    ASSERT_TRUE(wingStore.openBox.begin({1}));
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingOpenBox{EstateResult::ESTATE_OK, 1, 1});
    const WingBox& first = g_estateWingBox()->box_open_status[0];
    EXPECT_EQ(first.value, 2);
    EXPECT_TRUE(first.isOpened());
    EXPECT_EQ(g_estateWingBox()->box_open_times, 0);
    EXPECT_TRUE(raisedTips.empty()) << "only the open wing tells of an opening";

    // Answered after the busy indicator gave up, an opening is booked and told on nobody, the wing that asked included.
    Clock::drive(1000);
    Owner column;
    std::vector<bool> toldOn;
    wingBoxOpened.connect(listener, [&](const Asker& asker) { toldOn.push_back(asker.stillOn(column)); });
    state.box_open_times = 2;
    state.box_open_status[1].value = 9;
    s2c_dispatch_all.deliver(state);
    ASSERT_TRUE(wingStore.openBox.begin({1, Asker(column)}));
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingOpenBox{EstateResult::ESTATE_OK, 1, 1});
    ASSERT_TRUE(wingStore.openBox.begin({2, Asker(column)}));
    Clock::advance(REPLY_TIMEOUT);
    s2c_dispatch_all.deliver(Packet_S2C_EstateWingOpenBox{EstateResult::ESTATE_OK, 1, 2});
    EXPECT_TRUE(g_estateWingBox()->box_open_status[1].isOpened());
    EXPECT_EQ(g_estateWingBox()->box_open_times, 0);
    EXPECT_THAT(toldOn, testing::ElementsAre(true, false));
    Clock::release();
}

// The boxes outlive a login: the same role logged in again finds them as it left them, and its next state flies huahun
// for what it gained since. Another role starts with none, and its first state flies nothing.
TEST_F(WingReplies, TheBoxesOfARoleOutliveItsLoginButNeverShowForAnother) {
    std::vector<int> gained;
    huahunGained.connect(listener, [&](int level) { gained.push_back(level); });
    Packet_S2C_EstateWingQueryBox state{.box_open_times = 1, .resource_count = 4};
    for (int level = 1; level <= MAX_WING_LEVEL; ++level) state.box_open_status[level - 1].level = level;
    state.box_open_status[2].value = 5;
    s2c_dispatch_all.deliver(state);

    const auto logIn = [](std::int64_t role) {
        initAllUserData();
        storeLeadRole({.roleid = role, .hero_id = LEAD, .level = 1});
    };
    logIn(1);
    ASSERT_TRUE(g_estateWingBox());
    EXPECT_EQ(g_estateWingBox()->box_open_status[2].value, 5);
    state.box_open_status[2].value = 7;
    s2c_dispatch_all.deliver(state);
    EXPECT_THAT(gained, testing::ElementsAre(3));

    logIn(2);
    EXPECT_FALSE(g_estateWingBox()) << "another role's boxes";
    state.box_open_status[2].value = 9;
    s2c_dispatch_all.deliver(state);
    EXPECT_THAT(gained, testing::ElementsAre(3)) << "a role's first state flies nothing";
    logIn(1);
    EXPECT_EQ(g_estateWingBox()->box_open_status[2].value, 7);
}

}  // namespace
}  // namespace ink::test
