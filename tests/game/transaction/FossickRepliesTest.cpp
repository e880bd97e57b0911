#include <memory>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_fossick.h"
#include "game/state/FossickStore.h"
#include "game/state/ItemStore.h"
#include "game/tables/xml_fossickItem.h"
#include "game/toolkit/Scenes.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using FossickReplies = StateTest;

constexpr int PRIZE_STACK = 31, HAMMER_STACK = 32;

Packet_S2C_Fossick_Base_Info board(int held, int level = 1) {
    Packet_S2C_Fossick_Base_Info info{.left_count = 40, .cur_count = static_cast<std::int16_t>(held)};
    for (auto& box : info.boxes) box = {.box_type = static_cast<std::int8_t>(level), .item_idx = 1};
    return info;
}

Packet_S2C_FossickGrowupResult grown(std::vector<FossickGrowth> statuses) {
    statuses.resize(MAX_FOSSICK_BOX_COUNT, FossickGrowth::Kept);
    return {.result = FossickGrowResult::Ok, .box_status = std::move(statuses)};
}

// A grow is charged by the type that its request sent, whichever grow button was tapped since; one that nobody asked
// for charges nothing.
TEST_F(FossickReplies, AGrowIsChargedByTheTypeThatWasSent) {
    g_leadHero.money = 10'000;
    g_leadHero.golds = 100;
    s2c_dispatch_all.deliver(board(3, 4));
    s2c_dispatch_all.deliver(grown({}));
    EXPECT_EQ(g_leadHero.money, 10'000);
    EXPECT_EQ(fossickState.boxInfo->box(1).level, 4);

    ASSERT_TRUE(growBoard(GrowType::Gold));
    EXPECT_FALSE(growBoard(GrowType::Money)) << "one grow at a time";
    s2c_dispatch_all.deliver(grown({FossickGrowth::Rose, FossickGrowth::Broke, FossickGrowth::Kept}));
    EXPECT_EQ(g_leadHero.golds, 100 - g_fossickItem->costGold.at(2));
    EXPECT_EQ(g_leadHero.money, 10'000);
    const FossickBoxInfo& after = *fossickState.boxInfo;
    EXPECT_EQ(after.box(1).level, 5);
    EXPECT_TRUE(after.box(2).broken);
    EXPECT_EQ(after.box(3).level, 4);

    // A refusal charges nothing and leaves the board.
    ASSERT_TRUE(growBoard(GrowType::Money));
    s2c_dispatch_all.deliver(Packet_S2C_FossickGrowupResult{.result = static_cast<FossickGrowResult>(1)});
    EXPECT_EQ(g_leadHero.money, 10'000);
    EXPECT_EQ(fossickState.boxInfo->box(1).level, 5);

    // Only a run's own grows count towards its totals; a broken box may come back as a new one.
    fossickState.autoRun = AutoHuntRun{.isAutoGrowing = true};
    ASSERT_TRUE(growBoard(GrowType::Money));
    s2c_dispatch_all.deliver(grown({FossickGrowth::Rose, FossickGrowth::NewBox}));
    EXPECT_EQ(g_leadHero.money, 10'000 - g_fossickItem->costMoney.at(1));
    EXPECT_EQ(fossickState.autoTotals.money, g_fossickItem->costMoney.at(1));
    // The run grows again only once the board has shown a box growing.
    EXPECT_TRUE(fossickState.autoRun->isAutoGrowing);
    EXPECT_EQ(fossickState.boxInfo->box(2).level, 1);
    EXPECT_FALSE(fossickState.boxInfo->box(2).broken);

    // A run stopped while its grow is out keeps its totals: the late reply charges the role and adds nothing.
    ASSERT_TRUE(growBoard(GrowType::Gold));
    fossickState.autoRun.reset();
    s2c_dispatch_all.deliver(grown({FossickGrowth::Kept}));
    EXPECT_EQ(g_leadHero.golds, 100 - 2 * g_fossickItem->costGold.at(2));
    EXPECT_EQ(fossickState.autoTotals.money, g_fossickItem->costMoney.at(1));
    EXPECT_EQ(fossickState.autoTotals.gold, 0);

    // A grow sent before a run started, by hand or by the run stopped since, is not the new run's: it charges the role
    // and leaves the new run's totals at nothing and its own grow awaited.
    for (const bool byARun : {false, true}) {
        if (byARun) startAutoHuntRun(GrowType::Money, 5, 0);
        ASSERT_TRUE(growBoard(GrowType::Money));
        fossickState.autoRun.reset();
        startAutoHuntRun(GrowType::Money, 5, 0);
        fossickState.autoRun->isAutoGrowing = true;
        const double before = g_leadHero.money;
        s2c_dispatch_all.deliver(grown({FossickGrowth::Rose}));
        EXPECT_EQ(g_leadHero.money, before - g_fossickItem->costMoney.at(1)) << byARun;
        EXPECT_EQ(fossickState.autoTotals.money, 0) << byARun;
        EXPECT_TRUE(fossickState.autoRun->isAutoGrowing) << byARun;
    }
}

// An opened box gives its prize from the table by its level at the reply, and costs a hammer; a refused one stays in
// flight until the board changes; a box that nobody asked for, or outside the board, changes nothing.
TEST_F(FossickReplies, OpeningBooksThePrizeTheHammerAndTheLog) {
    const FossickPrize& prize = g_fossickItem->rewardPic.at(4).at(3);
    allEquipments = {{.id = PRIZE_STACK, .model_id = prize.itemId, .count = 5},
                     {.id = HAMMER_STACK, .model_id = HAMMER_ITEM, .count = 1}};
    s2c_dispatch_all.deliver(board(2, 4));
    s2c_dispatch_all.deliver(Packet_S2C_Fossick_Open_Box{FossickOpenResult::Opened, 0, 3});
    s2c_dispatch_all.deliver(Packet_S2C_Fossick_Open_Box{FossickOpenResult::Opened, 40, 3});
    EXPECT_EQ(fossickState.boxInfo->cur_count, 2) << "nobody asked";

    ASSERT_TRUE(openHuntBox(1));
    EXPECT_FALSE(openHuntBox(1)) << "in flight";
    s2c_dispatch_all.deliver(Packet_S2C_Fossick_Open_Box{FossickOpenResult::Opened, 0, 3});
    EXPECT_TRUE(fossickState.boxInfo->box(1).broken);
    EXPECT_EQ(fossickState.boxInfo->cur_count, 1);
    EXPECT_EQ(getCurrentItemCount(prize.itemId), 5 + prize.itemCount);
    EXPECT_EQ(getCurrentItemCount(HAMMER_ITEM), 0);
    ASSERT_EQ(fossickState.rewardLog.size(), 1U);
    EXPECT_EQ(fossickState.rewardLog.front(), (FossickLogLine{4, prize.itemId, prize.itemCount}));

    // A prize index that the table lacks still opens the box, with no line.
    ASSERT_TRUE(openHuntBox(2));
    s2c_dispatch_all.deliver(Packet_S2C_Fossick_Open_Box{FossickOpenResult::Opened, 1, 99});
    EXPECT_TRUE(fossickState.boxInfo->box(2).broken);
    EXPECT_EQ(fossickState.rewardLog.size(), 1U);
    EXPECT_FALSE(openHuntBox(3)) << "no hammers left";

    s2c_dispatch_all.deliver(board(1, 4));
    ASSERT_TRUE(openHuntBox(3));
    s2c_dispatch_all.deliver(Packet_S2C_Fossick_Open_Box{static_cast<FossickOpenResult>(5), 2, 0});
    EXPECT_FALSE(fossickState.boxInfo->box(3).broken);
    EXPECT_FALSE(openHuntBox(3)) << "a refused box stays in flight";
    ASSERT_TRUE(useGrowCard(8));
    s2c_dispatch_all.deliver(Packet_S2C_FossickUpgradeResult{FossickGrowResult::Ok, 8});
    EXPECT_FALSE(fossickState.boxInfo->box(3).isClicking);
    EXPECT_EQ(fossickState.boxInfo->box(3).level, 8);
}

// A grow card raises every box, broken ones included; a refused one is ignored though its level is present.
TEST_F(FossickReplies, AGrowCardStandsEveryBoxAtItsLevel) {
    auto info = board(0, 2);
    info.boxes[5].is_broken = 1;
    s2c_dispatch_all.deliver(info);
    EXPECT_TRUE(fossickState.boxInfo->box(6).broken);
    ASSERT_TRUE(useGrowCard(9));
    s2c_dispatch_all.deliver(Packet_S2C_FossickUpgradeResult{static_cast<FossickGrowResult>(2), 9});
    EXPECT_EQ(fossickState.boxInfo->box(1).level, 2);
    ASSERT_TRUE(useGrowCard(9));
    s2c_dispatch_all.deliver(Packet_S2C_FossickUpgradeResult{FossickGrowResult::Ok, 9});
    EXPECT_EQ(findBox(9).size(), 16U);
}

// A purchase books the counts and the gold that the server charged; each refusal has its own tip, told while the hunt
// that asked is open and the player still waits there for the answer, and, once the wait gave up, only when that hunt
// has closed.
TEST_F(FossickReplies, PurchasesAndTheirRefusals) {
    g_leadHero.golds = 500;
    s2c_dispatch_all.deliver(board(1));
    struct Case {
        FossickBuyResult result;
        const char* tip;
    };
    for (const Case& c :
         {Case{FossickBuyResult::Refused, nullptr}, Case{FossickBuyResult::TooMany, "common.label.hammerCount"},
          Case{FossickBuyResult::NotEnoughGold, "common.label.notEnoughGold"}}) {
        enum class Then { Waiting, Closed, GaveUp, GaveUpAndLeft };
        for (const Then then : {Then::Waiting, Then::Closed, Then::GaveUp, Then::GaveUpAndLeft}) {
            Node* hunt = &runningScene().add<Node>();
            ASSERT_TRUE(buyHammers(5, Asker(*hunt)));
            if (then == Then::GaveUp || then == Then::GaveUpAndLeft) Clock::advance(REPLY_TIMEOUT + 1);
            if (then == Then::Closed || then == Then::GaveUpAndLeft) std::exchange(hunt, nullptr)->removeFromParent();
            s2c_dispatch_all.deliver(Packet_S2C_Fossick_BuyHummer{c.result, 100, 5});
            if (hunt) hunt->removeFromParent();
            if (c.tip) {
                const bool told = then == Then::Waiting || then == Then::GaveUpAndLeft;
                EXPECT_EQ(tipped(c.tip), told) << c.tip << " " << static_cast<int>(then);
            }
            EXPECT_TRUE(tips.empty());
            EXPECT_EQ(fossickState.boxInfo->cur_count, 1);
        }
    }
    EXPECT_FALSE(buyHammers(0));
    const auto hunt = std::make_unique<Owner>();
    ASSERT_TRUE(buyHammers(5, Asker(*hunt)));
    s2c_dispatch_all.deliver(Packet_S2C_Fossick_BuyHummer{FossickBuyResult::Bought, 90, 5});
    EXPECT_EQ(fossickState.boxInfo->cur_count, 6);
    EXPECT_EQ(fossickState.boxInfo->left_count, 35);
    EXPECT_EQ(g_leadHero.golds, 410);
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    s2c_dispatch_all.deliver(Packet_S2C_Fossick_BuyHummer{FossickBuyResult::Bought, 90, 5});
    EXPECT_EQ(fossickState.boxInfo->cur_count, 6) << "nobody asked";

    // Once the wait gave up, a purchase is booked with no word over the hunt that stayed, and told once it has closed.
    for (const bool closes : {false, true}) {
        tips.clear();
        Node& scene = runningScene().add<Node>();
        ASSERT_TRUE(buyHammers(5, Asker(scene)));
        Clock::advance(REPLY_TIMEOUT + 1);
        if (closes) scene.removeFromParent();
        s2c_dispatch_all.deliver(Packet_S2C_Fossick_BuyHummer{FossickBuyResult::Bought, 90, 5});
        EXPECT_EQ(tipped("common.label.buySuccessed"), closes) << closes;
        if (!closes) scene.removeFromParent();
    }
    EXPECT_EQ(fossickState.boxInfo->cur_count, 16);
}

// A purchase, a grow or a card sent again after the last one's time-out is answered as well: each answer is paid for,
// a grow at the price of its own type, and the board stands at the last card's level.
TEST_F(FossickReplies, PurchasesGrowsAndCardsSentAgainAfterTheirTimeOutsAreEachBookedByTheirOwnAnswers) {
    g_leadHero.money = 10'000;
    g_leadHero.golds = 500;
    s2c_dispatch_all.deliver(board(1, 4));
    ASSERT_TRUE(buyHammers(5));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(buyHammers(2));
    s2c_dispatch_all.deliver(Packet_S2C_Fossick_BuyHummer{FossickBuyResult::Bought, 90, 5});
    s2c_dispatch_all.deliver(Packet_S2C_Fossick_BuyHummer{FossickBuyResult::Bought, 36, 2});
    EXPECT_EQ(fossickState.boxInfo->cur_count, 8);
    EXPECT_EQ(g_leadHero.golds, 500 - 90 - 36);

    ASSERT_TRUE(growBoard(GrowType::Money));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(growBoard(GrowType::Gold));
    s2c_dispatch_all.deliver(grown({FossickGrowth::Rose}));
    s2c_dispatch_all.deliver(grown({FossickGrowth::Rose}));
    EXPECT_EQ(g_leadHero.money, 10'000 - g_fossickItem->costMoney.at(1));
    EXPECT_EQ(g_leadHero.golds, 500 - 90 - 36 - g_fossickItem->costGold.at(2));
    EXPECT_EQ(fossickState.boxInfo->box(1).level, 6);
    s2c_dispatch_all.deliver(grown({FossickGrowth::Rose}));
    EXPECT_EQ(fossickState.boxInfo->box(1).level, 6) << "a third answer answers nothing sent";

    ASSERT_TRUE(useGrowCard(7));
    advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(useGrowCard(9));
    s2c_dispatch_all.deliver(Packet_S2C_FossickUpgradeResult{FossickGrowResult::Ok, 7});
    s2c_dispatch_all.deliver(Packet_S2C_FossickUpgradeResult{FossickGrowResult::Ok, 9});
    EXPECT_EQ(findBox(9).size(), 16U);
}

// The log keeps the newest nine lines, newest first; a new board empties it.
TEST_F(FossickReplies, TheLogKeepsTheNewestNine) {
    s2c_dispatch_all.deliver(board(0));
    Packet_S2C_Fossick_Log_Private logs;
    for (int line = 1; line <= 10; ++line) logs.logs.push_back({1, 400000 + line, 1});
    s2c_dispatch_all.deliver(logs);
    ASSERT_EQ(fossickState.rewardLog.size(), FOSSICK_LOG_LINES);
    EXPECT_EQ(fossickState.rewardLog.front().itemId, 400010);
    EXPECT_EQ(fossickState.rewardLog.back().itemId, 400002);
    s2c_dispatch_all.deliver(board(0));
    EXPECT_TRUE(fossickState.rewardLog.empty());
}

// The run's beat: stop at the hammers to keep, open no more than the hammers above them, grow only when nothing is
// left and no grow waits, stop when a grow cannot be paid.
TEST_F(FossickReplies, TheAutomaticRunsBeat) {
    g_leadHero.money = 10'000;
    g_leadHero.golds = 5;
    auto info = board(3, 3);
    info.boxes[1].box_type = info.boxes[4].box_type = info.boxes[9].box_type = 6;
    info.boxes[6].box_type = 7;
    s2c_dispatch_all.deliver(info);
    using Kind = AutoHuntStep::Kind;
    const auto step = [](AutoHuntRun run) { return autoHuntStep(run); };

    EXPECT_EQ(step({.level = 5, .endCount = 3}).kind, Kind::Stop);
    const AutoHuntStep open = step({.level = 5, .endCount = 1});
    EXPECT_EQ(open.kind, Kind::Open);
    EXPECT_EQ(open.boxes, (std::vector<int>{2, 5}));
    EXPECT_EQ(step({.level = 5}).boxes, (std::vector<int>{2, 5, 7}));
    EXPECT_EQ(step({.level = 8}).kind, Kind::Grow);
    EXPECT_EQ(step({.level = 8, .isAutoGrowing = true}).kind, Kind::Wait);
    const AutoHuntStep broke = step({.growType = GrowType::Gold, .level = 8});
    EXPECT_EQ(broke.kind, Kind::Stop);
    EXPECT_STREQ(broke.tip, "common.label.notEnoughGold");
}

// An automatic run ends with the way in that opens the screen anew, not with a board that nobody asked for.
TEST_F(FossickReplies, TheWayInEndsAnAutomaticRun) {
    fossickState.autoRun = AutoHuntRun{.endCount = 2};
    s2c_dispatch_all.deliver(board(3));
    EXPECT_TRUE(fossickState.autoRun);
    ASSERT_TRUE(enterTreasureHunt());
    s2c_dispatch_all.deliver(board(3));
    EXPECT_FALSE(fossickState.autoRun);
}

}  // namespace
}  // namespace ink::test
