#include <functional>

#include "game/formulas/bookHouse.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_bookshouse.h"
#include "game/protocol/protocol_s2c_bookshouse.h"
#include "game/state/BookHouseStore.h"
#include "game/state/ItemStore.h"
#include "game/state/OfflineActivities.h"
#include "game/state/QuietCredit.h"
#include "game/state/RewardData.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "tests/game/protocol/Bytes.h"
#include "tests/game/state/SentAgain.h"
#include "tests/game/state/StateTest.h"

namespace ink::test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using BookHouse = StateTest;

/// Eight resource entries of kinds 8 down to 1, each holding ten times its kind.
std::string eightReses() {
    std::string bytes;
    for (int kind = 8; kind >= 1; --kind) bytes += fmt::format("{:02x} {:02x}000000 ", kind, kind * 10);
    return bytes;
}

TEST(BookHouseLayouts, TheStateSkipsTheLastDiveWithoutOneAndKeepsTheFirstFiftyHouses) {
    // No last dive: the rooms follow the house id at once.
    const auto noDive = fromBytes<Packet_s2c_BooksHouse_Info>(eightReses() + "02000000 00000000 02 01000000 03000000");
    EXPECT_EQ(noDive.reses.size(), 8u);
    EXPECT_EQ(noDive.reses[0].id, 8);
    EXPECT_EQ(noDive.reses[0].count, 80);
    EXPECT_EQ(noDive.iFreeKeys, 2);
    EXPECT_TRUE(noDive.kGotResesInfo.empty());
    EXPECT_THAT(noDive.kRoomId, ElementsAre(1, 3));

    // A last dive brings its eight gains and its items before the rooms.
    const auto dived = fromBytes<Packet_s2c_BooksHouse_Info>(eightReses() + "00000000 04000000" + eightReses() +
                                                             "01 6c1b0600 0300 01 04000000");
    EXPECT_EQ(dived.kGotResesInfo.size(), 8u);
    ASSERT_EQ(dived.kItemsInfo.size(), 1u);
    EXPECT_EQ(dived.kItemsInfo[0].id, 400236);
    EXPECT_EQ(dived.kItemsInfo[0].count, 3);
    EXPECT_THAT(dived.kRoomId, ElementsAre(4));

    std::string sixty = eightReses() + "00000000 00000000 3c";
    for (int house = 1; house <= 60; ++house) sixty += fmt::format(" {:02x}000000", house);
    EXPECT_EQ(fromBytes<Packet_s2c_BooksHouse_Info>(sixty).kRoomId.size(), BOOKSHOUSE_MAX_ROOM_COUNT);
}

TEST(BookHouseLayouts, FightsCarryRewardsOnlyWhenWonAndTheSettingsTravelInTheirOwnOrders) {
    // The guardian won: the reply ends after the guardian's life.
    const auto lost = fromBytes<Packet_s2c_BooksHouse_Fight>("00 03 0900000000000000 1e000000 02000000 32000000");
    ASSERT_TRUE(lost.fight);
    EXPECT_EQ(lost.fight->report_id, 9);
    EXPECT_EQ(lost.fight->area_life, 50);
    EXPECT_FALSE(lost.fight->reward);
    EXPECT_EQ(hexOf(Packet_s2c_BooksHouse_Fight{.result = DiveFightResult::CoolingDown}), "07");

    const auto won = fromBytes<Packet_s2c_BooksHouse_Fight>(
        "00 02 0900000000000000 64000000 01000000 00000000 c8000000 00000000 1e000000 00000000 00000000"
        " 02 03 0c000000 04 0c000000 00");
    ASSERT_TRUE(won.fight && won.fight->reward);
    EXPECT_EQ(won.fight->reward->reward_money, 200);
    EXPECT_EQ(won.fight->reward->reses_info.size(), 2u);

    const HangupSettings settings{.has_drawlot = 1,
                                  .drawlot_type = BookHouseLotKind::Gold,
                                  .drawlot_value = 3,
                                  .has_special_drawlot = 1,
                                  .lot_key = 5,
                                  .lot_value = 999,
                                  .special_drawlot_type = BookHouseLotKind::Money,
                                  .special_drawlot_value = 4};
    EXPECT_EQ(hexOf(Packet_c2s_BooksHouse_HangupStart{.house_id = 2, .count = 10, .settings = settings}),
              hex("02000000 0a00 01 02000000 03000000 01 05000000 e7030000 01000000 04000000"));
    // The saved settings: lot type and value, the special lot's type and value, then the key and its amount.
    const auto saved =
        fromBytes<Packet_s2c_BooksHouse_HangupConfigRes>("02000000 03000000 01000000 04000000 05000000 e7030000");
    EXPECT_EQ(saved.special_drawlot_value, 4);
    EXPECT_EQ(saved.lot_key, 5);
    EXPECT_EQ(saved.lot_value, 999);
    // The lot asked for is a whole number; the lot drawn, a multiplier.
    EXPECT_EQ(hexOf(Packet_c2s_BooksHouse_Drawlots{BookHouseLotKind::Gold}), "02000000");
    EXPECT_EQ(fromBytes<Packet_s2c_BooksHouse_Drawlots>("00 0000000000000e40 03").lots_type, 3.75);
    EXPECT_EQ(Packet_c2s_BooksHouse_HangupReward::MESSAGE, 3478);
    EXPECT_EQ(Packet_s2c_BooksHouse_HangupConfigRes::MESSAGE, 5527);
}

TEST(BookHouseLayouts, AHangupKeepsItsFirstFiveHundredRuns) {
    BHHangupQueryResult record{.house_id = 3, .count = 700};
    record.item.resize(700, BHHangupInfo{.reward_idx = 1, .drawlot_multi = 1, .reses_info = {{1, 5}}});
    const auto read = decode<Packet_s2c_BooksHouse_HangupQueryNtf>(
        ProtocolPacket(S2C_BOOKSHOUSE_HANGUP_INFO_NTF, encode(Packet_s2c_BooksHouse_HangupQueryNtf{record}).buffer()));
    // The writer cuts its list too: the count on the wire says how many the reader was offered.
    EXPECT_EQ(read.record.item.size(), BOOKSHOUSE_MAX_HANGUP_COUNT);
    EXPECT_EQ(read.record.run_count, static_cast<int>(BOOKSHOUSE_MAX_HANGUP_COUNT));

    // A count above the list is kept as sent: the runs finished, of which the first five hundred are listed.
    record.run_count = 700;
    record.item.resize(BOOKSHOUSE_MAX_HANGUP_COUNT);
    const auto counted = decode<Packet_s2c_BooksHouse_HangupQueryNtf>(
        ProtocolPacket(S2C_BOOKSHOUSE_HANGUP_INFO_NTF, encode(Packet_s2c_BooksHouse_HangupQueryNtf{record}).buffer()));
    EXPECT_EQ(counted.record.run_count, 700);
    EXPECT_EQ(counted.record.item.size(), BOOKSHOUSE_MAX_HANGUP_COUNT);
}

TEST_F(BookHouse, TheStateTakesKnownKindsOnlyAndTheTotalsReplaceTheResources) {
    g_pBookshouseInfo.kReses = {{3, 7.5}};
    // Kind 9 and kind -1 are not resources: they are dropped rather than stored. Kinds left unnamed read 0.
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Info{
        .reses = {{2, 20}, {9, 90}, {static_cast<std::int8_t>(-1), 1}, {1, 10}}, .iFreeKeys = 1, .kRoomId = {1, 2}});
    EXPECT_THAT(g_pBookshouseInfo.kReses, ElementsAre(Pair(1, 10), Pair(2, 20), Pair(3, 0), Pair(4, 0), Pair(5, 0),
                                                      Pair(6, 0), Pair(7, 0), Pair(8, 0)));
    EXPECT_TRUE(g_pBookshouseInfo.hasCleared(2));
    EXPECT_FALSE(g_pBookshouseInfo.hasCleared(3));

    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_GotRes{.result = GotResResult{1}, .reses = {{1, 99}}});
    EXPECT_EQ(g_pBookshouseInfo.resource(1), 10) << "a refusal changes nothing";
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_GotRes{.reses = {{1, 99}, {0, 5}, {8, 4}}});
    EXPECT_EQ(g_pBookshouseInfo.resource(1), 99);
    EXPECT_EQ(g_pBookshouseInfo.resource(2), 0);
    EXPECT_EQ(g_pBookshouseInfo.resource(8), 4);
    EXPECT_FALSE(g_pBookshouseInfo.kReses.contains(0));
}

TEST_F(BookHouse, AnAllowedEntryUsesAFreeDiveBeforeAKey) {
    const int key = g_bookshouse->keyModelID;
    appendNewItem({.new_item_id = 5'000'000'077, .new_model_id = key, .new_count = 2});
    g_pBookshouseInfo.iFreeKeys = 1;
    const auto checkEntry = [](int house, EnterCheckResult result) {
        EXPECT_TRUE(bookHouseRequests.entryCheck.begin({house}));
        s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_CheckEnter{result, 5'000'000'077});
    };
    checkEntry(2, EnterCheckResult::Allowed);
    EXPECT_EQ(g_pBookshouseInfo.iFreeKeys, 0);
    EXPECT_EQ(getCurrentItemCount(key), 2);
    ASSERT_TRUE(bookHouseDive);
    EXPECT_EQ(bookHouseDive->house, 2);
    EXPECT_FALSE(bookHouseDive->hasHero()) << "no hero before the enter reply";

    checkEntry(3, EnterCheckResult::Allowed);
    EXPECT_EQ(getCurrentItemCount(key), 1);
    checkEntry(3, EnterCheckResult{4});
    EXPECT_EQ(getCurrentItemCount(key), 1);
    // Nobody asked: nothing is spent.
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_CheckEnter{EnterCheckResult::Allowed, 5'000'000'077});
    EXPECT_EQ(getCurrentItemCount(key), 1);
}

TEST_F(BookHouse, TheDiveEndsOnceAndSettlesItsGainsTimesTheLot) {
    bookHouseDive = BookHouseDive{.house = 4};
    ASSERT_TRUE(bookHouseRequests.entering.begin(4));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Enter{
        .cdtime_total = 60, .cur_life_rate = 100, .areas = {{1, 300, 500, 100, 100}, {2, 600, 500, 0, 100}}});
    ASSERT_TRUE(bookHouseDive->hasHero());

    EXPECT_EQ(bookHouseDive->areas.size(), 1u) << "a guardian listed without life is none";

    int overs = 0;
    bookHouseDiveOver.connect(listener, [&] { ++overs; });
    const double money = g_leadHero.money;
    ASSERT_TRUE(bookHouseRequests.fight.begin(1));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Fight{
        .fight = DiveFight{.battle_result = BattleResult::BATTLE_RESULT_ATTACKER_WIN,
                           .cur_life = 80,
                           .area_id = 1,
                           .area_life = 30,
                           .reward = DiveFightReward{.reward_money = 400,
                                                     .reward_prestige = 6,
                                                     .reses_info = {{3, 5}, {3, 2}, {4, 1}},
                                                     .items_info = {{400416, 1}, {400001, 1}, {400416, 2}}}}});
    // What the fights gathered is counted by id, for the items as for the resources.
    EXPECT_EQ(bookHouseDive->items.size(), 2u);
    EXPECT_EQ(bookHouseDive->items.front().count, 3);
    EXPECT_TRUE(g_pBookshouseInfo.hasCleared(4)) << "its last guardian is beaten, whatever life it was left";
    EXPECT_EQ(bookHouseDive->lifeRate, 80);
    EXPECT_EQ(g_leadHero.money, money + 400);
    EXPECT_EQ(g_leadHero.prestige, 6);
    EXPECT_EQ(overs, 1) << "the last guardian ends the dive";

    EXPECT_FALSE(finishDive());
    // The time-up notice after the end is late: no second end, no second result to take.
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_TotalTimeOver{});
    EXPECT_EQ(overs, 1);
    EXPECT_FALSE(bookHouseDive->hasHero());

    // The lot's price comes off the purse on its answer; a refusal costs nothing.
    g_leadHero.money = 20000;
    g_leadHero.golds = 100;
    ASSERT_TRUE(bookHouseRequests.lot.begin(BookHouseLotKind::Gold));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Drawlots{.result = DrawLotResult{3}});
    EXPECT_EQ(g_leadHero.golds, 100);
    ASSERT_TRUE(bookHouseRequests.lot.begin(BookHouseLotKind::Money));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Drawlots{.lots_type = 1.5, .draw_type = 1});
    EXPECT_EQ(g_leadHero.money, 20000 - g_bookshouse->kDrawLots.at(1).price);
    EXPECT_EQ(g_leadHero.golds, 100);
    g_pBookshouseInfo.kReses = {{3, 1}};
    settleDive();
    EXPECT_EQ(g_pBookshouseInfo.resource(3), 1 + 7 * 1.5);
    EXPECT_EQ(g_pBookshouseInfo.resource(4), 1.5);
    EXPECT_FALSE(bookHouseDive);
    EXPECT_TRUE(bookHouseRequests.totals.isWaiting());
}

// A won fight's experience is the lead hero's, as every other gain of the role: the heroes' next gain, such as an
// instance hang-up's run, keeps it. So does a reward credited without tips.
TEST_F(BookHouse, TheExperienceOfAWonFightStaysWithTheRoleAfterTheHeroesGainMore) {
    // High enough that none of these gains is a level.
    g_leadHero.level = allHeros.front().level = 60;
    bookHouseDive = BookHouseDive{.house = 4};
    ASSERT_TRUE(bookHouseRequests.entering.begin(4));
    s2c_dispatch_all.deliver(
        Packet_s2c_BooksHouse_Enter{.cdtime_total = 60, .cur_life_rate = 100, .areas = {{1, 300, 500, 100, 100}}});
    ASSERT_TRUE(bookHouseRequests.fight.begin(1));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Fight{
        .fight = DiveFight{.battle_result = BattleResult::BATTLE_RESULT_ATTACKER_WIN,
                           .cur_life = 100,
                           .area_id = 1,
                           .reward = DiveFightReward{.reward_money = 800, .reward_exp = 120}}});
    EXPECT_EQ(g_leadHero.exp_cur, 120);
    updateAllHerosAddExp(32);
    EXPECT_EQ(g_leadHero.exp_cur, 152);
    creditQuietly({.exp = 8});
    updateAllHerosAddExp(32);
    EXPECT_EQ(g_leadHero.exp_cur, 192);
}

// The resource of the special lot is kept by its position, in the kinds of the house that the answer names.
TEST_F(BookHouse, AStartedHangupSavesWhatItSentButNotWhetherItsLotsAreOn) {
    bookHouseChoices.l_kHangupConfig = HangupSettings{.has_drawlot = 1, .has_special_drawlot = 0};
    std::vector<std::pair<HangupAnswer, bool>> answers;
    bookHouseHangupAnswered.connect(listener, [&](HangupAnswer what, bool ok) { answers.emplace_back(what, ok); });
    const HangupSettings sent{.has_drawlot = 0,
                              .drawlot_type = BookHouseLotKind::Money,
                              .drawlot_value = 3,
                              .has_special_drawlot = 1,
                              .lot_key = 2,
                              .lot_value = 20,
                              .special_drawlot_type = BookHouseLotKind::Gold,
                              .special_drawlot_value = 1};
    ASSERT_TRUE(bookHouseRequests.hangupStart.begin({{.house_id = 3, .count = 2, .settings = sent}}));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult::Started, 3});
    HangupSettings saved = sent;
    saved.has_drawlot = 1;
    saved.has_special_drawlot = 0;
    EXPECT_EQ(bookHouseChoices.l_kHangupConfig, saved);

    // Answers that nobody waits for reach no panel.
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStopRes{});
    ASSERT_TRUE(bookHouseRequests.hangupStop.begin(true));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStopRes{HangupStopResult{2}});
    EXPECT_THAT(answers, ElementsAre(Pair(HangupAnswer::Started, true), Pair(HangupAnswer::Stopped, false)));

    // The third kind of the fourth house, answered for the fifth, whose third kind is the fourth.
    HangupSettings third = sent;
    third.lot_key = 3;
    ASSERT_TRUE(bookHouseRequests.hangupStart.begin({{.house_id = 4, .count = 2, .settings = third}}));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult::Started, 5});
    ASSERT_EQ(houseResourceKinds(5), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(bookHouseChoices.l_kHangupConfig->lot_key, 4);
}

TEST_F(BookHouse, ALostFightLeavesTheGuardianStandingWithItsLifeAndAnUnknownAreaChangesNone) {
    bookHouseDive = BookHouseDive{.house = 1};
    ASSERT_TRUE(bookHouseRequests.entering.begin(1));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Enter{.areas = {{1, 300, 500, 100, 100}, {2, 600, 500, 100, 100}}});
    for (const int area : {1, 77}) {
        ASSERT_TRUE(bookHouseRequests.fight.begin(area));
        s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Fight{
            .fight =
                DiveFight{.battle_result = BattleResult::BATTLE_RESULT_TARGET_WIN, .area_id = area, .area_life = 40}});
    }
    ASSERT_EQ(bookHouseDive->areas.size(), 2u);
    EXPECT_EQ(bookHouseDive->areas.at(1).cur_life, 40);
    EXPECT_FALSE(bookHouseDive->over);
    EXPECT_TRUE(bookHouseDive->gains.empty());
}

TEST_F(BookHouse, RefusalsShowTheirTextsAndTheOthersNone) {
    struct Case {
        std::int8_t code;
        const char* tip;
    };
    for (const Case& refusal : {Case{11, "text.money.notenough"}, Case{12, "common.label.notEnoughGold"}}) {
        ASSERT_TRUE(bookHouseRequests.hangupStart.begin({{.house_id = 1, .count = 5}, Asker(listener)}));
        s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult{refusal.code}, 1});
        EXPECT_TRUE(tipped(refusal.tip)) << refusal.code;
        // Once the panel that asked has closed, the refusal is told to nobody.
        ASSERT_TRUE(bookHouseRequests.hangupStart.begin({{.house_id = 1, .count = 5}}));
        s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult{refusal.code}, 1});
        EXPECT_FALSE(tipped(refusal.tip)) << refusal.code;
    }
    ASSERT_TRUE(bookHouseRequests.hangupStart.begin({{.house_id = 1, .count = 5}}));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult{5}, 1});
    EXPECT_FALSE(bookHouseHangup);
    EXPECT_TRUE(tips.empty()) << "another code has no text";

    bookHouseDive = BookHouseDive{.house = 1};
    for (const auto& [code, tip] : {std::pair{7, "battle.label.fightCDing"}, {8, "bookshouse.label.lifeRestore"}}) {
        ASSERT_TRUE(bookHouseRequests.fight.begin(1));
        s2c_dispatch_all.deliver(
            Packet_s2c_BooksHouse_Fight{.result = DiveFightResult{static_cast<std::int8_t>(code)}});
        EXPECT_TRUE(tipped(tip)) << code;
    }
    // A refused exchange is told while the window that asked is open, and not once it has closed.
    ASSERT_TRUE(bookHouseRequests.exchange.begin({1, Asker(listener)}));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_ExchangeBook{BookExchangeResult::NotEnoughResources, 1});
    EXPECT_TRUE(tipped("bookshouse.label.resNotEnough"));
    EXPECT_TRUE(tips.empty());
    ASSERT_TRUE(bookHouseRequests.exchange.begin({1}));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_ExchangeBook{BookExchangeResult::NotEnoughResources, 1});
    EXPECT_FALSE(tipped("bookshouse.label.resNotEnough"));
}

// A refusal that comes once the wait for it has given up is told nowhere, not even on the screen that asked and that
// the player stayed on.
TEST_F(BookHouse, RefusalsAnsweredAfterTheWaitGaveUpTellNothing) {
    bookHouseDive = BookHouseDive{.house = 1};
    const std::function<void()> refusals[]{
        [&] {
            ASSERT_TRUE(bookHouseRequests.hangupStart.begin({{.house_id = 1, .count = 5}, Asker(listener)}));
            Clock::advance(REPLY_TIMEOUT + 1);
            s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult::NotEnoughGold, 1});
        },
        [&] {
            ASSERT_TRUE(bookHouseRequests.fight.begin(1));
            Clock::advance(REPLY_TIMEOUT + 1);
            s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Fight{.result = DiveFightResult::CoolingDown});
        },
        [&] {
            ASSERT_TRUE(bookHouseRequests.exchange.begin({1, Asker(listener)}));
            Clock::advance(REPLY_TIMEOUT + 1);
            s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_ExchangeBook{BookExchangeResult::NotEnoughResources, 1});
        },
    };
    for (const auto& refuse : refusals) refuse();
    EXPECT_TRUE(tips.empty());
    EXPECT_FALSE(bookHouseRequests.fight.peek()) << "each answer is booked by its own request";
}

TEST_F(BookHouse, AnExchangeAskedAgainAfterItsTimeOutIsBookedForEachBookAnswered) {
    const std::vector<int> order = booksInExchangeOrder();
    ASSERT_GE(order.size(), 2u);
    const int first = order[0], second = order[1];
    g_pBookshouseInfo.setReses({});
    for (int kind = 1; kind <= 8; ++kind) g_pBookshouseInfo.kReses[kind] = 1000;
    const auto spent = [](int book) {
        std::map<int, double> left;
        for (int kind = 1; kind <= 8; ++kind) left[kind] = 1000;
        for (const auto& [kind, amount] : g_books->books.at(book).needs) left[kind] -= amount;
        return left;
    };

    // The first book goes unanswered past its time-out, and the player asks for the second; the server answers both.
    ASSERT_TRUE(bookHouseRequests.exchange.begin({first}));
    EXPECT_FALSE(bookHouseRequests.exchange.begin({second})) << "not while the first waits";
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(bookHouseRequests.exchange.begin({second}));
    std::vector<int> exchanged;
    bookHouseBookExchanged.connect(listener, [&](const BookExchangeAsked& asked) { exchanged.push_back(asked.book); });
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_ExchangeBook{BookExchangeResult::Exchanged, first});
    EXPECT_EQ(g_pBookshouseInfo.kReses, spent(first));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_ExchangeBook{BookExchangeResult::Exchanged, second});
    std::map<int, double> both = spent(first);
    for (const auto& [kind, amount] : g_books->books.at(second).needs) both[kind] -= amount;
    EXPECT_EQ(g_pBookshouseInfo.kReses, both);
    EXPECT_THAT(exchanged, ElementsAre(first, second));
}

// The answer names the book exchanged: that book is paid for and flies off, whichever one the request named.
TEST_F(BookHouse, AnExchangeIsPaidForTheBookItsAnswerNames) {
    const std::vector<int> order = booksInExchangeOrder();
    ASSERT_GE(order.size(), 2u);
    const int asked = order[0], answered = order[1];
    g_pBookshouseInfo.setReses({});
    for (int kind = 1; kind <= 8; ++kind) g_pBookshouseInfo.kReses[kind] = 1000;
    std::map<int, double> left = g_pBookshouseInfo.kReses;
    for (const auto& [kind, amount] : g_books->books.at(answered).needs) left[kind] -= amount;
    std::vector<int> exchanged;
    bookHouseBookExchanged.connect(listener, [&](const BookExchangeAsked& book) { exchanged.push_back(book.book); });
    ASSERT_TRUE(bookHouseRequests.exchange.begin({asked}));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_ExchangeBook{BookExchangeResult::Exchanged, answered});
    EXPECT_EQ(g_pBookshouseInfo.kReses, left);
    EXPECT_THAT(exchanged, ElementsAre(answered));
}

// A fight or a lot sent again after the last one's time-out is answered as well: each answer is booked, and a lot is
// charged at the price of its own kind.
TEST_F(BookHouse, FightsAndLotsSentAgainAfterTheirTimeOutsAreEachBookedByTheirOwnAnswers) {
    bookHouseDive = BookHouseDive{.house = 1};
    ASSERT_TRUE(bookHouseRequests.entering.begin(1));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Enter{
        .areas = {{1, 300, 500, 100, 100}, {2, 600, 500, 100, 100}, {3, 900, 500, 100, 100}}});
    std::vector<int> fought;
    bookHouseFought.connect(listener, [&](const DiveFight& fight) { fought.push_back(fight.area_id); });
    ASSERT_TRUE(bookHouseRequests.fight.begin(1));
    EXPECT_FALSE(bookHouseRequests.fight.begin(2)) << "not while the first waits";
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(bookHouseRequests.fight.begin(2));
    for (const int area : {1, 2}) {
        s2c_dispatch_all.deliver(
            Packet_s2c_BooksHouse_Fight{.fight = DiveFight{.battle_result = BattleResult::BATTLE_RESULT_ATTACKER_WIN,
                                                           .area_id = area,
                                                           .reward = DiveFightReward{.reses_info = {{1, 4}}}}});
    }
    EXPECT_THAT(fought, ElementsAre(1, 2));
    EXPECT_EQ(bookHouseDive->areas.size(), 1u);
    ASSERT_EQ(bookHouseDive->gains.size(), 1u);
    EXPECT_EQ(bookHouseDive->gains[0].count, 8);

    ASSERT_TRUE(finishDive());
    g_leadHero.money = 20000;
    g_leadHero.golds = 100;
    ASSERT_TRUE(bookHouseRequests.lot.begin(BookHouseLotKind::Money));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(bookHouseRequests.lot.begin(BookHouseLotKind::Gold));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Drawlots{.lots_type = 1.5, .draw_type = 1});
    EXPECT_EQ(g_leadHero.money, 20000 - g_bookshouse->kDrawLots.at(1).price);
    EXPECT_EQ(g_leadHero.golds, 100);
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Drawlots{.lots_type = 2, .draw_type = 2});
    EXPECT_EQ(g_leadHero.golds, 100 - drawLotPrice(2));
    EXPECT_EQ(bookHouseDive->multiplier, 2);
}

// A lot that the server never answered ends with its dive: the next dive's lot is charged at its own price.
TEST_F(BookHouse, ALotLeftUnansweredEndsWithItsDive) {
    g_leadHero.money = 20000;
    g_leadHero.golds = 100;
    bookHouseDive = BookHouseDive{.house = 1, .gains = {{1, 4}}, .over = true};
    ASSERT_TRUE(bookHouseRequests.lot.begin(BookHouseLotKind::Gold));
    Clock::advance(REPLY_TIMEOUT + 1);
    settleDive();

    bookHouseDive = BookHouseDive{.house = 1, .gains = {{1, 4}}, .over = true};
    ASSERT_TRUE(bookHouseRequests.lot.begin(BookHouseLotKind::Money));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Drawlots{.lots_type = 1.5, .draw_type = 1});
    EXPECT_EQ(g_leadHero.money, 20000 - g_bookshouse->kDrawLots.at(1).price);
    EXPECT_EQ(g_leadHero.golds, 100);
    EXPECT_EQ(bookHouseDive->multiplier, 1.5);
}

// An entry check or a hang-up start sent again after the last one's time-out is answered as well: each entry let in
// takes its own dive, and the hang-up that runs is the one that the server started first.
TEST_F(BookHouse, ChecksAndStartsSentAgainAfterTheirTimeOutsAreEachBookedByTheirOwnAnswers) {
    g_pBookshouseInfo.iFreeKeys = 2;
    ASSERT_TRUE(bookHouseRequests.entryCheck.begin({2}));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(bookHouseRequests.entryCheck.begin({3}));
    std::vector<int> checked;
    bookHouseEntryChecked.connect(listener,
                                  [&](const BookHouseEntryCheck& check, bool) { checked.push_back(check.house); });
    for (int answer = 0; answer < 2; ++answer)
        s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_CheckEnter{EnterCheckResult::Allowed});
    EXPECT_THAT(checked, ElementsAre(2, 3));
    EXPECT_EQ(g_pBookshouseInfo.iFreeKeys, 0);
    ASSERT_TRUE(bookHouseDive);
    EXPECT_EQ(bookHouseDive->house, 3);

    const HangupSettings moneyLot{.has_drawlot = 1, .drawlot_type = BookHouseLotKind::Money, .drawlot_value = 1};
    const HangupSettings goldLot{.has_drawlot = 1, .drawlot_type = BookHouseLotKind::Gold, .drawlot_value = 2};
    ASSERT_TRUE(bookHouseRequests.hangupStart.begin({{.house_id = 1, .count = 2, .settings = moneyLot}}));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(bookHouseRequests.hangupStart.begin({{.house_id = 2, .count = 5, .settings = goldLot}}));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult::Started, 1});
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult{1}, 2});
    ASSERT_TRUE(bookHouseHangup);
    EXPECT_EQ(bookHouseHangup->order.house_id, 1);
    EXPECT_EQ(bookHouseHangup->order.count, 2);
    ASSERT_TRUE(bookHouseChoices.l_kHangupConfig);
    EXPECT_EQ(bookHouseChoices.l_kHangupConfig->drawlot_type, BookHouseLotKind::Money);
}

// The door of a dive passed after the last dive's entry went unanswered: the late answer is that dive's and lets no
// hero into the new one, whose own answer comes after it.
TEST_F(BookHouse, AnEntryAnsweredAfterItsTimeOutIsBookedForItsOwnDive) {
    sendAgainAfterTheTimeOut({.what = "an entry",
                              .send =
                                  [](bool later) {
                                      const int house = later ? 3 : 2;
                                      if (!bookHouseDive || bookHouseDive->house != house)
                                          bookHouseDive = BookHouseDive{.house = house};
                                      return bookHouseRequests.entering.begin(house);
                                  },
                              .answer =
                                  [](bool later) {
                                      s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_Enter{
                                          .result = DiveEnterResult::Entered, .cur_life_rate = later ? 70 : 40});
                                  },
                              .expectBoth =
                                  [] {
                                      ASSERT_TRUE(bookHouseDive->entered);
                                      EXPECT_EQ(bookHouseDive->house, 3);
                                      EXPECT_EQ(bookHouseDive->lifeRate, 70) << "the new dive's own answer";
                                  }});
}

// A hang-up started or stopped again after a time-out is answered twice: a refused first answer does not take the place
// of the second, which was granted.
TEST_F(BookHouse, AHangupStartedOrStoppedAgainAfterItsTimeOutBooksEachAnswerByItsOwn) {
    ASSERT_TRUE(bookHouseRequests.hangupStart.begin({{.house_id = 2, .count = 5}}));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(bookHouseRequests.hangupStart.begin({{.house_id = 2, .count = 3}}));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult::NotEnoughGold, 2});
    EXPECT_FALSE(bookHouseHangup);
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult::Started, 2});
    ASSERT_TRUE(bookHouseHangup);
    EXPECT_EQ(bookHouseHangup->order.count, 3);

    ASSERT_TRUE(bookHouseRequests.hangupStop.begin(true));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(bookHouseRequests.hangupStop.begin(true));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStopRes{HangupStopResult{2}});
    EXPECT_FALSE(bookHouseHangup->finished);
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStopRes{HangupStopResult::Stopped});
    EXPECT_TRUE(bookHouseHangup->finished);

    ASSERT_TRUE(bookHouseRequests.hangupReward.begin(true));
    Clock::advance(REPLY_TIMEOUT + 1);
    ASSERT_TRUE(bookHouseRequests.hangupReward.begin(true));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupRewardRes{HangupRewardResult{1}});
    EXPECT_TRUE(bookHouseHangup);
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupRewardRes{HangupRewardResult::Collected});
    EXPECT_FALSE(bookHouseHangup);
}

TEST_F(BookHouse, AHangupReportedInPartsIsKeptOnlyWhenItsLastPartJoins) {
    BHHangupQueryResult record{.house_id = 2, .count = 3, .count_down = 120};
    for (int run = 1; run <= 3; ++run) record.item.push_back({.reward_idx = run, .reses_info = {{2, 4}}});
    const auto whole = encode(Packet_s2c_BooksHouse_HangupQueryNtf{record});

    const auto parts = cutIntoChunks(whole, whole.buffer().size() / 3 + 1);
    ASSERT_EQ(parts.size(), 3u);
    // An older record that no scene has shown yet is dropped with the first part of the new one.
    g_bookshouseHangUp = BHHangupQueryResult{.house_id = 1, .count = 1};
    s2c_dispatch_all.dispatch(parts[0]);
    EXPECT_FALSE(g_bookshouseHangUp);
    s2c_dispatch_all.dispatch(parts[1]);
    EXPECT_FALSE(g_bookshouseHangUp);
    s2c_dispatch_all.dispatch(parts[2]);
    ASSERT_TRUE(g_bookshouseHangUp);
    EXPECT_EQ(g_bookshouseHangUp->item.size(), 3u);
    EXPECT_EQ(g_bookshouseHangUp->count_down, 120);
    EXPECT_GT(g_bookshouseHangUp->timeStamp, 0);

    g_bookshouseHangUp.reset();
    // A later part with no first one is dropped; a record in one part comes at once.
    s2c_dispatch_all.dispatch(parts[2]);
    EXPECT_FALSE(g_bookshouseHangUp);
    for (const ProtocolPacket& part : cutIntoChunks(whole, 4096)) s2c_dispatch_all.dispatch(part);
    EXPECT_TRUE(g_bookshouseHangUp);
}

TEST_F(BookHouse, EachHangupRunAddsItsResourcesAndUsesADive) {
    g_pBookshouseInfo.iFreeKeys = 1;
    g_pBookshouseInfo.kReses = {{2, 10}};
    ASSERT_TRUE(bookHouseRequests.hangupStart.begin({{.house_id = 2, .count = 2}}));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult::Started, 2});
    ASSERT_TRUE(bookHouseHangup);
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupRewardNtf{
        .money = 5000, .gold = 70, .info = {.reward_idx = 1, .reses_info = {{2, 6}, {12, 6}}}});
    EXPECT_EQ(g_pBookshouseInfo.iFreeKeys, 0);
    EXPECT_EQ(g_pBookshouseInfo.resource(2), 16);
    EXPECT_EQ(g_leadHero.golds, 70);
    EXPECT_FALSE(bookHouseHangup->finished);
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupRewardNtf{.is_end = 1, .info = {.reward_idx = 2}});
    EXPECT_TRUE(bookHouseHangup->finished);
    EXPECT_EQ(bookHouseHangup->runs.size(), 2u);

    ASSERT_TRUE(bookHouseRequests.hangupReward.begin(true));
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupRewardRes{});
    EXPECT_FALSE(bookHouseHangup);

    // Saved settings turn the lot on where its type is set, and the special rule likewise.
    s2c_dispatch_all.deliver(Packet_s2c_BooksHouse_HangupConfigRes{
        .drawlot_type = BookHouseLotKind::Gold, .drawlot_value = 2, .lot_key = 3, .lot_value = 40});
    ASSERT_TRUE(bookHouseChoices.l_kHangupConfig);
    EXPECT_EQ(*bookHouseChoices.l_kHangupConfig, (HangupSettings{.has_drawlot = 1,
                                                                 .drawlot_type = BookHouseLotKind::Gold,
                                                                 .drawlot_value = 2,
                                                                 .has_special_drawlot = 0,
                                                                 .lot_key = 3,
                                                                 .lot_value = 40}));
}

}  // namespace
}  // namespace ink::test
