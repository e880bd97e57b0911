#include <functional>
#include <vector>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_tower.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/state/ChatBus.h"
#include "game/state/TowerStore.h"
#include "platform/base/Signal.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using namespace std::string_literals;
using Tower = StateTest;

constexpr FloorId floorOf(int id) {
    return FloorId{static_cast<std::int16_t>(id)};
}

TEST(TowerLayouts, HoldTheirBytes) {
    // A cooling fight is the result alone; a refusal carries a report that nobody reads; a fight that counts, its
    // progress after the report.
    EXPECT_EQ(encode(Packet_S2C_TowerAtkNpcResult{TowerFightResult::CoolingDown, 7}).buffer(), "\x0a"s);
    EXPECT_EQ(encode(Packet_S2C_TowerAtkNpcResult{TowerFightResult::NoAttacksLeft, 7}).buffer(), "\5\7\0\0\0\0\0\0\0"s);
    EXPECT_EQ(encode(Packet_S2C_TowerAtkNpcResult{TowerFightResult::Fought, 7, TowerFightProgress{floorOf(3), 1, 4}})
                  .buffer(),
              "\x08\7\0\0\0\0\0\0\0\3\0\1\0\4\0"s);
    EXPECT_EQ(encode(Packet_S2C_TowerQueryResult{floorOf(2), 5, 1, 4, {{floorOf(3), -1}}}).buffer(),
              "\2\0\5\0\1\0\4\0\1\3\0\xff"s);

    // The pet travels only without a suit.
    Packet_S2C_TowerFloorLoginNtf notice{.flag = FloorWay::Up,
                                         .charac_id = 9,
                                         .totems = "剑",
                                         .name = "燕",
                                         .pet_suit_id = 0,
                                         .pet_id = 5,
                                         .pet_lvl = 3};
    const std::string withPet = encode(notice).buffer();
    notice.pet_suit_id = 2;
    const std::string withSuit = encode(notice).buffer();
    EXPECT_EQ(withPet.size(), withSuit.size() + 6);
    EXPECT_EQ(decode<Packet_S2C_TowerFloorLoginNtf>(ProtocolPacket(S2C_TOWER_FLOOR_LOGIN_NTF, withPet)).pet_lvl, 3);

    EXPECT_EQ(encode(Packet_C2S_TowerHangUpStart{SweepKind::RepeatFloor, floorOf(4), floorOf(4), 3}).buffer(),
              "\0\4\0\4\0\3\0"s);

    // A reward notice that announces 12 items is read up to 10.
    Packet_S2C_TowerHangUpAccumulateReward many{.cur_floor_id = floorOf(1)};
    many.item.resize(12, {400241, 1, 0});
    std::string body = encode(many).buffer();
    body[16] = 12;
    body.append(std::size_t{16}, '\1');
    EXPECT_EQ(decode<Packet_S2C_TowerHangUpAccumulateReward>(ProtocolPacket(S2C_TOWER_HANGUP_ACCUMULATE_REWARD, body))
                  .item.size(),
              10u);
}

TEST_F(Tower, TheFirstProgressIsTakenWholeAndLaterOnesKeepTheFloorReached) {
    EXPECT_FALSE(g_towerInfo);
    s2c_dispatch_all.deliver(
        Packet_S2C_TowerQueryResult{floorOf(2), 5, 1, 4, {{floorOf(0), 2}, {floorOf(1), 2}, {floorOf(2), 2}}});
    ASSERT_TRUE(g_towerInfo);
    EXPECT_EQ(g_towerInfo->floor_id, floorOf(2));
    EXPECT_TRUE(g_towerInfo->isCleared(floorOf(1)));

    g_towerInfo->floor_id = floorOf(7);
    s2c_dispatch_all.deliver(Packet_S2C_TowerQueryResult{floorOf(1), 3, 2, 6, {}});
    EXPECT_EQ(g_towerInfo->floor_id, floorOf(7));
    EXPECT_EQ(g_towerInfo->rest_count, 3);
    EXPECT_EQ(g_towerInfo->purchased_reset_count, 6);
    EXPECT_TRUE(g_towerInfo->atked_floor.empty());
    EXPECT_TRUE(g_towerInfo->hasEnemyStanding(floorOf(1)));
}

TEST_F(Tower, FloorRepliesCountOnlyForWhatWasAskedDuringAVisit) {
    g_towerInfo = TowerProgress{
        .floor_id = floorOf(3), .rest_count = 2, .purchased_reset_count = 5, .atked_floor = {{floorOf(4), 1}}};
    g_leadHero.golds = 100;
    // Without a visit, nothing is booked.
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{1, 0}});
    EXPECT_EQ(g_towerInfo->floor_id, floorOf(3));

    EXPECT_EQ(beginTowerVisit(std::nullopt), floorOf(4)) << "the first floor not passed";
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{1, 0}});
    EXPECT_EQ(g_towerInfo->floor_id, floorOf(4));
    EXPECT_EQ(towerVisit->lastBeaten(), 1);

    // The reset is booked for the floor and at the price that were asked, whatever the reply names.
    ASSERT_TRUE(towerVisit->reset.begin({floorOf(4), towerResetGold(5)}));
    s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::Reset, floorOf(9)});
    EXPECT_EQ(g_leadHero.golds, 90);
    EXPECT_EQ(g_towerInfo->purchased_reset_count, 6);
    EXPECT_EQ(g_towerInfo->lastBeaten(floorOf(4)), NONE_BEATEN);
    EXPECT_FALSE(g_towerInfo->atked_floor.contains(floorOf(9)));
    EXPECT_EQ(towerVisit->lastBeaten(), NONE_BEATEN);
    // A second reply finds nothing pending.
    s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::Reset, floorOf(4)});
    EXPECT_EQ(g_towerInfo->purchased_reset_count, 6);

    ASSERT_TRUE(towerVisit->reset.begin({floorOf(4), 20}));
    s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::NothingToReset, floorOf(4)});
    EXPECT_TRUE(tipped("tower.tip.resetTip2"));
}

// An attack, a purchase or a reset sent again after the last one's time-out is answered as well: each answer is a
// fight fought or gold spent, and each is booked by what its own request sent.
TEST_F(Tower, RequestsSentAgainAfterTheirTimeOutsAreEachBookedByTheirOwnAnswers) {
    g_towerInfo = TowerProgress{.floor_id = floorOf(3), .rest_count = 5, .purchased_reset_count = 5};
    g_leadHero.golds = 100;
    beginTowerVisit(std::nullopt);
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{-1, 0}});
    std::vector<ReportID> fights;
    towerFightReady.connect(listener, [&fights](ReportID report, bool) { fights.push_back(report); });

    const auto sendAgain = [this](auto& pending, auto first, auto second) {
        ASSERT_TRUE(pending.begin(first));
        advance(REPLY_TIMEOUT + 1);
        ASSERT_TRUE(pending.begin(second));
    };
    sendAgain(towerVisit->attack, Packet_C2S_TowerAtkNpc{floorOf(4), 0}, Packet_C2S_TowerAtkNpc{floorOf(4), 0});
    s2c_dispatch_all.deliver(Packet_S2C_TowerAtkNpcResult{TowerFightResult::Fought, 7, {{floorOf(4), 0, 4}}});
    s2c_dispatch_all.deliver(Packet_S2C_TowerAtkNpcResult{TowerFightResult::Fought, 8, {{floorOf(4), 1, 3}}});
    EXPECT_EQ(fights, (std::vector<ReportID>{7, 8}));
    EXPECT_EQ(towerVisit->lastBeaten(), 1);
    EXPECT_EQ(g_towerInfo->rest_count, 3);

    // An attack answered after the player has gone on to another floor: its attacks are counted, and the floor
    // shown now neither moves on nor plays that fight.
    ASSERT_TRUE(towerVisit->attack.begin(Packet_C2S_TowerAtkNpc{floorOf(4), 2}));
    advance(REPLY_TIMEOUT + 1);
    enterTowerFloor(floorOf(5));
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{-1, 0}});
    s2c_dispatch_all.deliver(Packet_S2C_TowerAtkNpcResult{TowerFightResult::Fought, 9, {{floorOf(4), 2, 2}}});
    EXPECT_EQ(fights.size(), 2u);
    EXPECT_EQ(towerVisit->lastBeaten(), NONE_BEATEN);
    EXPECT_EQ(g_towerInfo->rest_count, 2);
    g_towerInfo->rest_count = 3;
    enterTowerFloor(floorOf(4));
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{1, 0}});

    sendAgain(towerVisit->purchase, 10.0, 20.0);
    s2c_dispatch_all.deliver(Packet_S2C_TowerBuyAtkResult{TowerBuyResult::Bought});
    s2c_dispatch_all.deliver(Packet_S2C_TowerBuyAtkResult{TowerBuyResult::Bought});
    EXPECT_EQ(g_leadHero.golds, 70);
    EXPECT_EQ(g_towerInfo->rest_count, 5);
    EXPECT_EQ(g_towerInfo->purchased_atk_count, 2);

    // The first reset is refused; the second, of another floor, is made at its own price.
    int standUp = 0;
    towerFloorReset.connect(listener, [&standUp] { ++standUp; });
    sendAgain(towerVisit->reset, TowerReset{floorOf(4), 10}, TowerReset{floorOf(2), 20});
    s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::NotFought, floorOf(4)});
    s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::Reset, floorOf(2)});
    EXPECT_TRUE(tipped("tower.tip.resetTip1"));
    EXPECT_EQ(g_leadHero.golds, 50);
    EXPECT_EQ(g_towerInfo->lastBeaten(floorOf(2)), NONE_BEATEN);
    EXPECT_EQ(towerVisit->lastBeaten(), 1) << "the floor shown was not reset";
    EXPECT_EQ(standUp, 0) << "nor do its enemies stand up again";
    s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::Reset, floorOf(4)});
    EXPECT_EQ(g_leadHero.golds, 50) << "a third answer answers nothing sent";

    // A start sent again is refused while the first runs: the sweep counted down is the first one's.
    const Packet_C2S_TowerHangUpStart once{SweepKind::RepeatFloor, floorOf(2), floorOf(2), 1};
    const Packet_C2S_TowerHangUpStart thrice{SweepKind::RepeatFloor, floorOf(2), floorOf(2), 3};
    sendAgain(towerHangUp.starting, TowerSweep{once, 1, 1}, TowerSweep{thrice, 3, 3});
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpStartResult{SweepStartResult::Started});
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpStartResult{SweepStartResult{3}});
    ASSERT_TRUE(towerHangUp.running);
    EXPECT_EQ(towerHangUp.running->attacks, 1);
    EXPECT_EQ(towerHangUp.running->timeLeft.left(), 120);
    EXPECT_TRUE(tipped("TOWER_ERROR_3"));

    // An entry asked again for another floor: neither answer names its floor, and each is its own request's.
    ASSERT_FALSE(towerVisit->entering.isWaiting());
    enterTowerFloor(floorOf(3));
    advance(REPLY_TIMEOUT + 1);
    enterTowerFloor(floorOf(1));
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{2, 0}});
    EXPECT_EQ(g_towerInfo->floor_id, floorOf(3));
    EXPECT_EQ(towerVisit->lastBeaten(), 2);
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{-1, 0}});
    EXPECT_EQ(g_towerInfo->floor_id, floorOf(1));
    EXPECT_EQ(towerVisit->lastBeaten(), NONE_BEATEN);

    // An acceleration sent again: the first answer refuses, and the second finishes the hang-up that still runs.
    ASSERT_TRUE(towerHangUp.running);
    sendAgain(towerHangUp.acceleration, 2.0, 2.0);
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpAccResult{SweepAccelerateResult{1}});
    EXPECT_TRUE(towerHangUp.running);
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpAccResult{SweepAccelerateResult::Finished});
    EXPECT_FALSE(towerHangUp.running) << "the second answer finished it";
}

// An attack, a purchase, a reset or a hang-up start answered once the player gave up waiting is booked, and a fight
// fought still plays on the floor shown; no refusal tips over what he went on to. Waited for, each tips as ever.
TEST_F(Tower, AnswersAfterTheWaitGaveUpAreBookedWithNoTip) {
    g_towerInfo = TowerProgress{.floor_id = floorOf(3), .rest_count = 5};
    g_leadHero.golds = 100;
    beginTowerVisit(std::nullopt);
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{-1, 0}});
    std::vector<ReportID> fights;
    towerFightReady.connect(listener, [&fights](ReportID report, bool) { fights.push_back(report); });
    const Packet_C2S_TowerHangUpStart order{SweepKind::RepeatFloor, floorOf(2), floorOf(2), 1};

    struct Case {
        const char* refusal;
        std::function<void()> ask;
        std::function<void()> refuse;
        std::string tip;
    };
    const std::vector<Case> refusals{
        {"no attacks left",
         [] {
             ASSERT_TRUE(towerVisit->attack.begin({floorOf(4), 0}));
         },
         [] { s2c_dispatch_all.deliver(Packet_S2C_TowerAtkNpcResult{TowerFightResult::NoAttacksLeft}); },
         "tower.tip.notEnoughAtk"},
        {"cooling down",
         [] {
             ASSERT_TRUE(towerVisit->attack.begin({floorOf(4), 0}));
         },
         [] { s2c_dispatch_all.deliver(Packet_S2C_TowerAtkNpcResult{TowerFightResult::CoolingDown}); },
         "battle.label.fightCDing"},
        {"an attack bought without the gold", [] { ASSERT_TRUE(towerVisit->purchase.begin(10.0)); },
         [] { s2c_dispatch_all.deliver(Packet_S2C_TowerBuyAtkResult{TowerBuyResult::NotEnoughGold}); },
         "common.label.notEnoughGold"},
        {"a reset with nothing to reset",
         [] {
             ASSERT_TRUE(towerVisit->reset.begin({floorOf(4), 10}));
         },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::NothingToReset, floorOf(4)});
         },
         "tower.tip.resetTip2"},
        {"a reset of a floor not fought",
         [] {
             ASSERT_TRUE(towerVisit->reset.begin({floorOf(4), 10}));
         },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::NotFought, floorOf(4)});
         },
         "tower.tip.resetTip1"},
        {"a hang-up refused",
         [&order] {
             ASSERT_TRUE(towerHangUp.starting.begin({order, 1, 1}));
         },
         [] { s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpStartResult{SweepStartResult{3}}); }, "TOWER_ERROR_3"},
    };
    for (const Case& refused : refusals) {
        SCOPED_TRACE(refused.refusal);
        refused.ask();
        advance(REPLY_TIMEOUT + 1);
        refused.refuse();
        EXPECT_FALSE(tipped(refused.tip)) << "late";
        refused.ask();
        refused.refuse();
        EXPECT_TRUE(tipped(refused.tip)) << "waited for";
    }

    const auto late = [this](auto& pending, auto request) {
        ASSERT_TRUE(pending.begin(request));
        advance(REPLY_TIMEOUT + 1);
    };
    late(towerVisit->attack, Packet_C2S_TowerAtkNpc{floorOf(4), 0});
    s2c_dispatch_all.deliver(Packet_S2C_TowerAtkNpcResult{TowerFightResult::Fought, 7, {{floorOf(4), 0, 4}}});
    EXPECT_EQ(fights, std::vector<ReportID>{7}) << "the fight fought plays";
    EXPECT_EQ(g_towerInfo->rest_count, 4);
    late(towerVisit->purchase, 10.0);
    s2c_dispatch_all.deliver(Packet_S2C_TowerBuyAtkResult{TowerBuyResult::Bought});
    EXPECT_EQ(g_leadHero.golds, 90);
    EXPECT_EQ(g_towerInfo->rest_count, 5);
    late(towerVisit->reset, TowerReset{floorOf(4), 10});
    s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::Reset, floorOf(4)});
    EXPECT_EQ(g_leadHero.golds, 80);
    EXPECT_EQ(towerVisit->lastBeaten(), NONE_BEATEN);
    late(towerHangUp.starting, TowerSweep{order, 1, 1});
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpStartResult{SweepStartResult::Started});
    EXPECT_TRUE(towerHangUp.running);
    EXPECT_TRUE(tips.empty()) << tips.front();
}

// A box opened again after its time-out is answered twice: each answer is its own request's, an answer that no
// request asked for tells nothing, and an answer about a floor left since leaves the floor shown alone.
TEST_F(Tower, BoxAnswersAreBookedByTheirOwnRequestsOnTheFloorShown) {
    g_towerInfo = TowerProgress{.floor_id = floorOf(3)};
    beginTowerVisit(std::nullopt);
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{2, 1}});
    std::vector<TowerBoxResult> told;
    towerBoxOpened.connect(listener, [&told](TowerBoxResult result) { told.push_back(result); });
    const TowerBoxResult refused{5};

    s2c_dispatch_all.deliver(Packet_S2C_TowerRecvBoxResult{TowerBoxResult::Claimed});
    EXPECT_TRUE(told.empty()) << "nothing was asked";
    EXPECT_EQ(towerVisit->towerInfo->is_box_exist, 1);

    ASSERT_TRUE(towerVisit->box.begin(floorOf(4)));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(towerVisit->box.begin(floorOf(4)));
    s2c_dispatch_all.deliver(Packet_S2C_TowerRecvBoxResult{TowerBoxResult::Claimed});
    s2c_dispatch_all.deliver(Packet_S2C_TowerRecvBoxResult{refused});
    s2c_dispatch_all.deliver(Packet_S2C_TowerRecvBoxResult{refused});
    EXPECT_EQ(told, (std::vector<TowerBoxResult>{TowerBoxResult::Claimed, refused})) << "a third answer asked nothing";
    EXPECT_EQ(towerVisit->towerInfo->is_box_exist, 0);

    // Asked on another floor than the one shown now: the box and the popup here are not that floor's.
    towerVisit->towerInfo->is_box_exist = 1;
    ASSERT_TRUE(towerVisit->box.begin(floorOf(2)));
    s2c_dispatch_all.deliver(Packet_S2C_TowerRecvBoxResult{TowerBoxResult::Claimed});
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(towerVisit->towerInfo->is_box_exist, 1);
}

// The player gave up waiting and went on: a refusal tells nothing over what he went on to, gold spent is still booked,
// and the strategies he asked about open nothing.
TEST_F(Tower, AnswersAfterTheWaitGaveUpAreBookedWithoutATipAndOpenNoStrategies) {
    g_towerInfo = TowerProgress{.floor_id = floorOf(3), .rest_count = 5};
    g_leadHero.golds = 100;
    beginTowerVisit(std::nullopt);
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{0, 0}});

    struct Refusal {
        const char* tip;
        std::function<void()> ask, answer;
    };
    const std::vector<Refusal> refusals{
        {"tower.tip.notEnoughAtk",
         [] {
             ASSERT_TRUE(towerVisit->attack.begin({floorOf(4), 1}));
         },
         [] {
             s2c_dispatch_all.deliver(Packet_S2C_TowerAtkNpcResult{TowerFightResult::NoAttacksLeft, 7});
         }},
        {"battle.label.fightCDing",
         [] {
             ASSERT_TRUE(towerVisit->attack.begin({floorOf(4), 1}));
         },
         [] { s2c_dispatch_all.deliver(Packet_S2C_TowerAtkNpcResult{TowerFightResult::CoolingDown}); }},
        {"common.label.notEnoughGold", [] { ASSERT_TRUE(towerVisit->purchase.begin(10.0)); },
         [] { s2c_dispatch_all.deliver(Packet_S2C_TowerBuyAtkResult{TowerBuyResult::NotEnoughGold}); }},
        {"tower.tip.resetTip2",
         [] {
             ASSERT_TRUE(towerVisit->reset.begin({floorOf(4), 10}));
         },
         [] { s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::NothingToReset}); }},
        {"tower.tip.resetTip1",
         [] {
             ASSERT_TRUE(towerVisit->reset.begin({floorOf(4), 10}));
         },
         [] { s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::NotFought}); }},
    };
    for (const Refusal& refusal : refusals) {
        refusal.ask();
        refusal.answer();
        EXPECT_TRUE(tipped(refusal.tip)) << "while it is waited for";
        refusal.ask();
        advance(REPLY_TIMEOUT + 1);
        refusal.answer();
        EXPECT_FALSE(tipped(refusal.tip)) << "after the wait gave up";
    }

    // A reset made after the wait gave up is still paid for and stands the floor's enemies up again.
    ASSERT_TRUE(towerVisit->reset.begin({floorOf(4), 10}));
    advance(REPLY_TIMEOUT + 1);
    s2c_dispatch_all.deliver(Packet_S2C_TowerNpcResetResult{TowerResetResult::Reset, floorOf(4)});
    EXPECT_EQ(g_leadHero.golds, 90);
    EXPECT_EQ(towerVisit->lastBeaten(), NONE_BEATEN);

    int opened = 0;
    towerStrategyArrived.connect(listener, [&opened](const auto&) { ++opened; });
    const Packet_C2S_TowerQueryStrategy asked{floorOf(4), 0};
    const Packet_S2C_TowerFloorQueryStrategy strategies{.floor_id = floorOf(4), .npc_idx = 0};
    ASSERT_TRUE(towerVisit->strategy.begin(asked, 15));
    s2c_dispatch_all.deliver(strategies);
    EXPECT_EQ(opened, 1);
    ASSERT_TRUE(towerVisit->strategy.begin(asked, 15));
    advance(16);
    s2c_dispatch_all.deliver(strategies);
    EXPECT_EQ(opened, 1) << "the same enemy still waits, but so does the player no more";
}

TEST_F(Tower, AVisitBeginsAsThePlayerEntersAndEndsAsTheNextBegins) {
    g_towerInfo = TowerProgress{.floor_id = floorOf(3)};
    EXPECT_EQ(highestTowerFloorPassed(), floorOf(3));
    // A floor number counts from 1: the third floor is id 2.
    EXPECT_EQ(beginTowerVisit(FloorNumber{3}), floorOf(2));
    EXPECT_EQ(g_towerInfo->floor_id, floorOf(2)) << "the floor shown";
    EXPECT_EQ(highestTowerFloorPassed(), floorOf(3));
    // What the visit asks waits for its answers, which the floor's scene sends for.
    EXPECT_TRUE(towerVisit->entering.isWaiting());
    EXPECT_TRUE(towerVisit->statueQuery.isWaiting());
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{0, 0}});
    EXPECT_EQ(towerVisit->lastBeaten(), 0);

    // The floor above the highest passed is cleared: the visit holds it until it ends.
    towerVisit->passMaxFloor_idx = floorOf(4);
    EXPECT_EQ(highestTowerFloorPassed(), floorOf(4));
    EXPECT_EQ(beginTowerVisit(std::nullopt), floorOf(5)) << "the first floor not passed";
    EXPECT_EQ(towerVisit->passMaxFloor_idx, floorOf(4));
    EXPECT_EQ(towerVisit->lastBeaten(), NONE_BEATEN) << "nothing of the visit before";

    g_towerInfo.reset();
    EXPECT_EQ(beginTowerVisit(std::nullopt), NO_FLOOR);
}

// What a visit still waits for when the next begins is answered before that one's entry, each answer by its own
// request: the attacks and gold are booked, and the entry and statue of the visit that ended show nothing.
TEST_F(Tower, AVisitTakesOverWhatTheOneBeforeStillWaitsFor) {
    g_towerInfo = TowerProgress{.floor_id = floorOf(3), .rest_count = 4};
    g_leadHero.golds = 100;
    beginTowerVisit(std::nullopt);
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{-1, 0}});
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorStatueQueryResult{StatueResult{1}});
    ASSERT_TRUE(towerVisit->attack.begin(Packet_C2S_TowerAtkNpc{floorOf(4), 0}));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(towerVisit->purchase.begin(10));
    advance(REPLY_TIMEOUT + 1);
    enterTowerFloor(floorOf(2));
    advance(REPLY_TIMEOUT + 1);
    int fights = 0, entries = 0, statues = 0;
    towerFightReady.connect(listener, [&fights](ReportID, bool) { ++fights; });
    towerFloorEntered.connect(listener, [&entries] { ++entries; });
    towerStatueChanged.connect(listener, [&statues] { ++statues; });

    // The player has gone back to the city and comes in again.
    EXPECT_EQ(beginTowerVisit(std::nullopt), floorOf(4));
    s2c_dispatch_all.deliver(Packet_S2C_TowerAtkNpcResult{TowerFightResult::Fought, 7, {{floorOf(4), 0, 3}}});
    s2c_dispatch_all.deliver(Packet_S2C_TowerBuyAtkResult{TowerBuyResult::Bought});
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{2, 1}});
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorStatueQueryResult{StatueResult{1}});
    EXPECT_EQ(g_towerInfo->rest_count, 4) << "the fight took one, the purchase gave one";
    EXPECT_EQ(g_leadHero.golds, 90);
    EXPECT_EQ(fights, 0);
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(statues, 0);
    EXPECT_FALSE(towerVisit->floorShown()) << "the floor of the visit before is not entered";

    // Then this visit's own answers.
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{0, 0}});
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorStatueQueryResult{StatueResult{1}});
    EXPECT_EQ(towerVisit->floorShown(), floorOf(4));
    EXPECT_EQ(towerVisit->lastBeaten(), 0);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(statues, 1);
}

// The Start/Stop button forgets that an acceleration waits, but not its answer: one that finishes the hang-up stops
// it, and a refusal of it leaves a later acceleration's summary to come.
TEST_F(Tower, AnAccelerationTheStopButtonForgetsIsStillAnsweredByItsOwn) {
    g_towerInfo = TowerProgress{.floor_id = floorOf(5), .rest_count = 8};
    const Packet_C2S_TowerHangUpStart order{SweepKind::RepeatFloor, floorOf(2), floorOf(2), 3};
    const auto start = [&order] {
        ASSERT_TRUE(towerHangUp.starting.begin({order, 3, 3}));
        s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpStartResult{SweepStartResult::Started});
        ASSERT_TRUE(towerHangUp.running);
    };
    start();
    ASSERT_TRUE(accelerateTowerSweep(5));
    advance(REPLY_TIMEOUT + 1);
    dropTowerAcceleration();
    ASSERT_TRUE(accelerateTowerSweep(5));
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpAccResult{SweepAccelerateResult{1}});
    EXPECT_TRUE(towerHangUp.running->accelerating) << "the later one's summary is still to come";
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpAccResult{SweepAccelerateResult::Finished});
    EXPECT_FALSE(towerHangUp.running);

    start();
    ASSERT_TRUE(accelerateTowerSweep(5));
    advance(REPLY_TIMEOUT + 1);
    dropTowerAcceleration();
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpAccResult{SweepAccelerateResult::Finished});
    EXPECT_FALSE(towerHangUp.running) << "the server has finished it";
}

// A start that times out and is stopped, as the panel closes, is still answered, before the start sent once it opened
// again: that answer starts and tells nothing, and the later start is booked by its own.
TEST_F(Tower, AStartAnsweredAfterItsStopIsNotTakenForOneSentSince) {
    g_towerInfo = TowerProgress{.floor_id = floorOf(5), .rest_count = 8};
    const Packet_C2S_TowerHangUpStart once{SweepKind::RepeatFloor, floorOf(2), floorOf(2), 1};
    const Packet_C2S_TowerHangUpStart thrice{SweepKind::RepeatFloor, floorOf(2), floorOf(2), 3};
    ASSERT_TRUE(towerHangUp.starting.begin({once, 1, 1}));
    advance(REPLY_TIMEOUT + 1);
    stopTowerSweep();
    ASSERT_TRUE(towerHangUp.starting.begin({thrice, 3, 3}));

    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpStartResult{SweepStartResult{2}});
    EXPECT_FALSE(towerHangUp.running);
    EXPECT_TRUE(tips.empty());
    EXPECT_TRUE(towerHangUp.starting.isWaiting()) << "the later start still waits for its answer";
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpStartResult{SweepStartResult::Started});
    ASSERT_TRUE(towerHangUp.running);
    EXPECT_EQ(towerHangUp.running->attacks, 3);
}

// The countdown runs out as the server fights the last attack: its notice, coming after the stop, still clears the
// floor shown within the range swept, so that the progress asked for at the stop finds it beaten.
TEST_F(Tower, ANoticeAfterTheStopStillClearsTheFloorShown) {
    g_towerInfo = TowerProgress{.floor_id = floorOf(2), .rest_count = 5};
    beginTowerVisit(FloorNumber{3});
    s2c_dispatch_all.deliver(Packet_S2C_TowerFloorEnterResult{FloorEnterResult::Entered, FloorEntered{-1, 0}});
    ASSERT_EQ(towerVisit->floorShown(), floorOf(2));
    const Packet_C2S_TowerHangUpStart order{SweepKind::FloorRange, floorOf(1), floorOf(2), 1};
    ASSERT_TRUE(towerHangUp.starting.begin({order, 2, 2}));
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpStartResult{SweepStartResult::Started});
    s2c_dispatch_all.deliver(
        Packet_S2C_TowerHangUpAccumulateReward{.rest_atk_count = 4, .cur_floor_id = floorOf(1), .total_gold = 9});
    EXPECT_EQ(towerVisit->lastBeaten(), NONE_BEATEN) << "the floor shown is not swept yet";

    stopTowerSweep();
    s2c_dispatch_all.deliver(
        Packet_S2C_TowerHangUpAccumulateReward{.rest_atk_count = 3, .cur_floor_id = floorOf(2), .total_gold = 9});
    EXPECT_EQ(towerVisit->lastBeaten(), enemyCount(floorOf(2)) - 1);
    EXPECT_TRUE(g_towerInfo->isCleared(floorOf(2)));
}

TEST_F(Tower, TheResetPriceClimbsByTheResetsBought) {
    const std::pair<int, double> cases[] = {{0, 10}, {5, 10}, {6, 20}, {10, 20}, {11, 30}};
    for (const auto& [bought, gold] : cases) EXPECT_EQ(towerResetGold(bought), gold) << bought;
    EXPECT_EQ(floorToShow(floorOf(4)), floorOf(5));
    EXPECT_EQ(floorToShow(highestTowerFloor()), highestTowerFloor());
}

TEST_F(Tower, TheSweepEstimateCountsStandingEnemiesAndTheResetsBetweenRuns) {
    // Floors numbered 3 and 5 still have enemies standing; 2, 4 and 6 are cleared; 7 was reset.
    g_towerInfo = TowerProgress{
        .rest_count = 7,
        .purchased_reset_count = 4,
        .atked_floor = {{floorOf(1), 2}, {floorOf(2), 0}, {floorOf(3), 2}, {floorOf(5), 2}, {floorOf(6), NONE_BEATEN}}};
    struct Case {
        SweepKind kind;
        int start, end, times;
        int attacks;
        double gold;
    };
    const Case cases[] = {
        {SweepKind::FloorRange, 2, 6, 0, 2, 0},
        {SweepKind::FloorRange, 6, 6, 0, 0, 0},
        {SweepKind::FloorRange, 6, 2, 0, 0, 0},
        // Resets number 5, 6 and 7 on a cleared floor; one fewer where an enemy stands.
        {SweepKind::RepeatFloor, 2, 2, 3, 3, 50},
        {SweepKind::RepeatFloor, 3, 3, 3, 3, 30},
        {SweepKind::RepeatFloor, 7, 7, 1, 1, 0},
        // Held to the attacks left, and nothing for none or for a floor that the table lacks.
        {SweepKind::RepeatFloor, 2, 2, 9999, 7, 10 + 20 * 5 + 30},
        {SweepKind::RepeatFloor, 2, 2, 0, 0, 0},
        {SweepKind::RepeatFloor, 40, 40, 2, 0, 0},
    };
    for (const Case& test : cases) {
        const SweepEstimate estimate =
            estimateSweep(test.kind, FloorNumber{test.start}, FloorNumber{test.end}, test.times);
        EXPECT_EQ(estimate.attacks, test.attacks) << test.start << "-" << test.end << " x" << test.times;
        EXPECT_EQ(estimate.gold, test.gold) << test.start << "-" << test.end << " x" << test.times;
    }
    EXPECT_EQ(estimateSweep(SweepKind::FloorRange, FloorNumber{2}, FloorNumber{6}, 0).seconds(), 240);
}

TEST_F(Tower, FirstPassNamesAreEscapedAndEveryFifthFloorHasASecondLine) {
    const std::string name = "<font color='red'>假</font>";
    s2c_dispatch_all.deliver(Packet_S2C_TowerFirstPassFloor{name, floorOf(8), 20, 0});
    ASSERT_EQ(g_chatMsg.size(), 1u);
    s2c_dispatch_all.deliver(Packet_S2C_TowerFirstPassFloor{name, floorOf(9), 20, 0});
    ASSERT_EQ(g_chatMsg.size(), 3u);
    for (const ChatMessage& line : g_chatMsg) {
        EXPECT_EQ(line.channel_id, ChatChannel::CC_ALL_SERVER);
        EXPECT_EQ(line.msg.at(0).text, name) << "the name stays one run of plain text";
        EXPECT_THAT(line.message, testing::Not(testing::HasSubstr("color='red'")));
    }
    EXPECT_THAT(g_chatMsg.at(1).message, testing::HasSubstr("10"));
}

TEST_F(Tower, ASweepCountsDownAndSumsUpFromWhatWasStarted) {
    g_towerInfo = TowerProgress{.floor_id = floorOf(5), .rest_count = 8, .atked_floor = {{floorOf(2), 0}}};
    const Packet_C2S_TowerHangUpStart order{SweepKind::RepeatFloor, floorOf(2), floorOf(2), 3};
    ASSERT_TRUE(towerHangUp.starting.begin({order, 3, 3}));
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpStartResult{SweepStartResult::Started});
    ASSERT_TRUE(towerHangUp.running);
    EXPECT_EQ(towerHangUp.running->timeLeft.left(), 360);
    advance(100);
    EXPECT_EQ(towerHangUp.running->timeLeft.left(), 260);

    // One attack's notice clears the floor and books the attacks and the gold.
    s2c_dispatch_all.deliver(
        Packet_S2C_TowerHangUpAccumulateReward{.rest_atk_count = 7, .cur_floor_id = floorOf(2), .total_gold = 55});
    EXPECT_TRUE(g_towerInfo->isCleared(floorOf(2)));
    EXPECT_EQ(g_towerInfo->rest_count, 7);
    EXPECT_EQ(g_leadHero.golds, 55);
    EXPECT_EQ(towerHangUp.running->attacksLeft, 2);

    // An acceleration that the panel drops leaves the next notice one attack's.
    ASSERT_TRUE(accelerateTowerSweep(5));
    dropTowerAcceleration();
    EXPECT_FALSE(towerHangUp.running->accelerating);
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpAccResult{SweepAccelerateResult{1}});
    EXPECT_FALSE(towerHangUp.acceleration.peek());

    // The accelerated rest sums up the runs that were ordered; a second acceleration waits for the first.
    ASSERT_TRUE(accelerateTowerSweep(5));
    EXPECT_TRUE(towerHangUp.running->accelerating);
    EXPECT_FALSE(accelerateTowerSweep(5));
    s2c_dispatch_all.deliver(
        Packet_S2C_TowerHangUpAccumulateReward{.rest_atk_count = 5, .cur_floor_id = floorOf(2), .total_gold = 50});
    EXPECT_FALSE(towerHangUp.running->accelerating);
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpAccResult{SweepAccelerateResult::Finished});
    EXPECT_FALSE(towerHangUp.running);

    // A refused start leaves nothing running and names its reason.
    ASSERT_TRUE(towerHangUp.starting.begin({order, 3, 3}));
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpStartResult{SweepStartResult{5}});
    EXPECT_FALSE(towerHangUp.running);
    EXPECT_TRUE(tipped("TOWER_ERROR_5"));
    // One whose code has no words says so rather than "nil".
    ASSERT_TRUE(towerHangUp.starting.begin({order, 3, 3}));
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpStartResult{SweepStartResult{77}});
    EXPECT_TRUE(tipped("common.label.unknowError"));

    // The gains of a notice are booked for the panel even before any progress, when only the gold is taken.
    g_towerInfo.reset();
    s2c_dispatch_all.deliver(Packet_S2C_TowerHangUpAccumulateReward{
        .cur_floor_id = floorOf(2), .total_gold = 40, .money = 12, .exp = 3, .item = {{400268, 2, 3}}});
    EXPECT_EQ(g_leadHero.golds, 40);
    EXPECT_EQ(towerHangUp.gained.money, 12);
    EXPECT_EQ(towerHangUp.gained.exp, 3);
    ASSERT_EQ(towerHangUp.gained.items.size(), 1U);
    EXPECT_EQ(towerHangUp.gained.items[0].count, 2);
}

}  // namespace
}  // namespace ink::test
