#include <map>
#include <utility>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/bookHouse.h"
#include "game/protocol/protocol_c2s_bookshouse.h"
#include "game/protocol/protocol_s2c_bookshouse.h"
#include "game/screens/bookhouse/AutoDiveBookshouseLayer.h"
#include "game/screens/bookhouse/AutoDiveBookshouseMoreLayer.h"
#include "game/screens/bookhouse/BookshouseLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/state/BookHouseStore.h"
#include "game/state/ItemStore.h"
#include "game/state/OfflineActivities.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/TickBox.h"
#include "game/toolkit/WheelPicker.h"
#include "sandbox/Belongings.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// The veteran has cleared the second house, and its VIP allows hang-ups.
constexpr int CLEARED = 2;

class BookHouseHangupJourney : public Journey {
protected:
    AutoDiveBookshouseLayer& openPanel() {
        BookshouseLayer::show();
        BookshouseLayer& lobby = waitFor<BookshouseLayer>();
        waitWhileBusy();
        // The lower houses come into view.
        drag(lobby.houseButton(CLEARED + 1), {0, 200});
        settle();
        tap(lobby.houseButton(CLEARED));
        tapAt({240, 160});
        tap(lobby.autoDiveButton());
        return waitFor<AutoDiveBookshouseLayer>();
    }

    static int dives() { return BookshouseLayer::getKeyNum(); }
    static double runSeconds() { return g_bookshouse->cd_total; }
};

TEST_BOTH_EDITIONS(BookHouseHangupJourney, HangsUpAClearedHouseWithTheLotsSetAndCollects) {
    enterGameAsVeteran();
    AutoDiveBookshouseLayer& panel = openPanel();
    // The saved settings: a gold lot of value 2, and the special lot on the second kind of resource.
    EXPECT_TRUE(panel.isInStartMode());
    EXPECT_EQ(panel.runCount().text(), "1");
    EXPECT_EQ(panel.typeWheel().chosen(), 2);
    EXPECT_EQ(panel.valueWheel().chosen(), lotWheelPosition(2));
    EXPECT_TRUE(panel.keysLabel().text().ends_with(std::to_string(dives())));
    screenshot("bookhouse/hangup");

    tap(panel.maxButton());
    EXPECT_EQ(panel.runCount().count(), std::min(dives(), 99));
    type(panel.runCount(), "3");
    EXPECT_EQ(panel.runCount().count(), 3);

    // The value wheel turns by a drag of more than two fifths of a position.
    drag(panel.valueWheel(), {0, 30});
    const int value = panel.valueWheel().chosen();
    EXPECT_NE(value, lotWheelPosition(2));

    // The special lot's wheels turn only while it is on, keep their places when it is switched, and a close without
    // saving leaves the panel's settings as they were.
    const HangupWheels before = panel.hangupSet();
    tap(panel.moreButton());
    {
        AutoDiveBookshouseMoreLayer& draft = waitFor<AutoDiveBookshouseMoreLayer>();
        if (before.iSpecialDrawlot == 1) tap(draft.tickBox());
        const int type = draft.typeWheel().chosen();
        drag(draft.typeWheel(), {0, 30});
        EXPECT_EQ(draft.typeWheel().chosen(), type);
        // The count reads grey while the special lot is off and white while it is on.
        const auto countColor = [&] {
            const std::string shown = draft.countField().text();
            return dynamic_cast<const Label&>(waitFor(text(shown).in(draft.countField()))).color();
        };
        EXPECT_FALSE(draft.countField().isEnabled());
        EXPECT_EQ(countColor(), Color(128, 128, 128));
        tap(draft.tickBox());
        EXPECT_TRUE(draft.countField().isEnabled());
        EXPECT_EQ(countColor(), Color::WHITE);
        drag(draft.typeWheel(), {0, 30});
        const int turned = draft.typeWheel().chosen();
        EXPECT_NE(turned, type);
        tap(draft.tickBox());
        tap(draft.tickBox());
        EXPECT_EQ(draft.typeWheel().chosen(), turned);
        tap(draft.closeButton());
    }
    EXPECT_EQ(panel.hangupSet(), before);
    EXPECT_TRUE(panel.runCount().isVisible());

    // The special lot, edited and saved.
    tap(panel.moreButton());
    AutoDiveBookshouseMoreLayer& more = waitFor<AutoDiveBookshouseMoreLayer>();
    EXPECT_FALSE(panel.runCount().isVisible());
    EXPECT_TRUE(shows(text(worded("残卷数量：", "Số tàn quyển:")).in(a<AutoDiveBookshouseMoreLayer>())));
    screenshot("bookhouse/hangup-more");
    type(more.countField(), "45");
    tap(more.saveButton());
    EXPECT_TRUE(panel.runCount().isVisible());
    EXPECT_EQ(panel.hangupSet().iLotValue, 45);

    const int divesBefore = dives();
    const double goldBefore = g_leadHero.golds;
    tap(panel.startButton());
    const auto& order = server.last<Packet_c2s_BooksHouse_HangupStart>();
    EXPECT_EQ(order.house_id, CLEARED);
    EXPECT_EQ(order.count, 3);
    EXPECT_EQ(order.settings.drawlot_type, BookHouseLotKind::Gold);
    EXPECT_EQ(order.settings.drawlot_value, lotValueAt(value));
    EXPECT_EQ(order.settings.lot_key, 2);
    EXPECT_EQ(order.settings.lot_value, 45);
    waitWhileBusy();
    EXPECT_FALSE(panel.isInStartMode());
    EXPECT_TRUE(panel.hasTimers());
    EXPECT_EQ(panel.restTimeLabel().text(), dateFormate(3 * static_cast<std::int64_t>(g_bookshouse->cd_total)));
    advance(0.6);
    EXPECT_TRUE(panel.titleLabel().text().starts_with(commonText("bookshouse.label.autoHangup")));

    // Each run adds its row, spends its lot and a dive.
    advance(runSeconds() + 0.5);
    EXPECT_EQ(panel.rowCount(), 1);
    EXPECT_EQ(dives(), divesBefore - 1);
    EXPECT_EQ(panel.runCount().count(), 2);
    EXPECT_EQ(panel.costGoldLabel().text(), fmt::format("{:.0f}", drawLotPrice(2)));
    EXPECT_EQ(g_leadHero.golds, goldBefore - drawLotPrice(2));
    EXPECT_EQ(panel.incomeTexts().size(), houseResourceKinds(CLEARED).size());
    screenshot("bookhouse/hangup-running");

    // The last run sends the claim, and the panel is ready to start again while its time runs out.
    advance(2 * runSeconds() + 0.5);
    EXPECT_EQ(panel.rowCount(), 3);
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_HangupReward>(), 1);
    waitWhileBusy();
    EXPECT_TRUE(panel.isInStartMode());
    EXPECT_FALSE(bookHouseHangup);
    const int first = houseResourceKinds(CLEARED).front();
    // The sandbox's lot of value v brings 1 + v / 2 times its twelve.
    const int perRun = static_cast<int>(12 * (1 + 0.5 * lotValueAt(value)));
    EXPECT_EQ(panel.incomeTexts().front(), fmt::format("{}×{}", g_books->reses.at(first).name, 3 * perRun));
    screenshot("bookhouse/hangup-done");
    advance(2);
    EXPECT_FALSE(panel.hasTimers());
    tapClose(panel);
    waitUntilGone(a<AutoDiveBookshouseLayer>());
}

// The saved special lot, a money lot on 30 of the second resource, takes over from the gold lot once the hang-up has
// gathered that many: each spent total counts the runs that its purse paid.
TEST_F(BookHouseHangupJourney, TheSpecialLotTakesOverOnceItsResourceIsGathered) {
    enterGameAsVeteran();
    AutoDiveBookshouseLayer& panel = openPanel();
    ASSERT_EQ(panel.hangupSet().iSpecialDrawlot, 1);
    type(panel.runCount(), "3");
    tap(panel.startButton());
    waitWhileBusy();
    // The gold lot of value 2 brings 24 a run: the second run reaches 30, the third draws the special lot.
    advance(2 * runSeconds() + 0.5);
    EXPECT_EQ(panel.costGoldLabel().text(), fmt::format("{:.0f}", 2 * drawLotPrice(2)));
    EXPECT_EQ(panel.costMoneyLabel().text(), "0");
    advance(runSeconds());
    EXPECT_EQ(panel.rowCount(), 3);
    EXPECT_EQ(panel.costGoldLabel().text(), fmt::format("{:.0f}", 2 * drawLotPrice(2)));
    EXPECT_EQ(panel.costMoneyLabel().text(), fmt::format("{:.0f}", drawLotPrice(1)));
}

// A run's notice names both totals; only the purse that paid its lot takes its own, whether the panel is open or not.
TEST_F(BookHouseHangupJourney, ARunSetsOnlyThePurseThatPaidItsLot) {
    enterGameAsVeteran();
    const double money = g_leadHero.money, gold = g_leadHero.golds;
    server.push(
        Packet_s2c_BooksHouse_HangupRewardNtf{.money = money - 500,
                                              .gold = gold + 77,
                                              .info = {.reward_idx = 1, .drawlot_type = 1, .consume_money_gold = 500}});
    settle();
    EXPECT_EQ(g_leadHero.money, money - 500);
    EXPECT_EQ(g_leadHero.golds, gold);
    server.push(
        Packet_s2c_BooksHouse_HangupRewardNtf{.money = money + 99,
                                              .gold = gold - 20,
                                              .info = {.reward_idx = 2, .drawlot_type = 2, .consume_money_gold = 20}});
    settle();
    EXPECT_EQ(g_leadHero.money, money - 500);
    EXPECT_EQ(g_leadHero.golds, gold - 20);
}

// The run count is a number of 1 to 99: an emptied field shows 0 while the player types and 1 once he is done, as
// "00" does. Max and Start both hold it to the dives there are: 3 keys and 2 free dives make 5.
TEST_F(BookHouseHangupJourney, TheRunCountStaysWithinItsRangeAndTheDivesThereAre) {
    enterGameAsVeteran();
    AutoDiveBookshouseLayer& panel = openPanel();
    tap(panel.runCount());
    director().pressKey(Key::End);
    director().pressKey(Key::Backspace);
    settle();
    EXPECT_EQ(panel.runCount().text(), "0");
    director().clearTextFocus();
    settle();
    EXPECT_EQ(panel.runCount().text(), "1");
    type(panel.runCount(), "00");
    EXPECT_EQ(panel.runCount().text(), "1");

    const int keyModel = g_bookshouse->keyModelID;
    g_pBookshouseInfo.iFreeKeys = 2;
    setCurrentItemCountByModelId(keyModel, 3 - getCurrentItemCount(keyModel));
    tap(panel.maxButton());
    EXPECT_EQ(panel.runCount().text(), "5");
    // Typed key by key: the emptied field's "0" gives way to the first digit.
    tap(panel.runCount());
    director().pressKey(Key::End);
    director().pressKey(Key::Backspace);
    director().typeText("4");
    director().typeText("0");
    director().clearTextFocus();
    settle();
    EXPECT_EQ(panel.runCount().text(), "40");
    tap(panel.startButton());
    EXPECT_EQ(panel.runCount().text(), "5");
    ASSERT_EQ(server.count<Packet_c2s_BooksHouse_HangupStart>(), 1);
    EXPECT_EQ(server.last<Packet_c2s_BooksHouse_HangupStart>().count, 5);
}

// Rows stand by their run's number, whatever the order of their notices, and the list is as high as the newest run's
// number asks, four rows at least. A lot that multiplied nothing shows 1. Each run takes a free dive before a key.
TEST_F(BookHouseHangupJourney, RowsStandByRunNumberAndEachRunTakesAFreeDiveFirst) {
    enterGameAsVeteran();
    AutoDiveBookshouseLayer& panel = openPanel();
    const int keyModel = g_bookshouse->keyModelID;
    g_pBookshouseInfo.iFreeKeys = 2;
    setCurrentItemCountByModelId(keyModel, 5 - getCurrentItemCount(keyModel));
    const int kind = houseResourceKinds(CLEARED).front();
    const auto run = [&](int number, double multiplier) {
        server.push(
            Packet_s2c_BooksHouse_HangupRewardNtf{.money = g_leadHero.money,
                                                  .gold = g_leadHero.golds,
                                                  .info = {.reward_idx = number,
                                                           .drawlot_type = 2,
                                                           .drawlot_multi = multiplier,
                                                           .reses_info = {{static_cast<std::int8_t>(kind), 3}}}});
        settle();
    };
    const auto multiplierText = [](double shown) { return joinWords({commonText("bookshouse.label.multi"), shown}); };

    run(6, 0);
    EXPECT_EQ(panel.listHeight(), 6 * 30);
    EXPECT_EQ(panel.rowPlace(6), Point(0, 0)) << "the sixth run is the lowest of six rows";
    const std::vector<std::string> sixth = panel.rowTexts(6);
    ASSERT_EQ(sixth.size(), 3u);
    EXPECT_EQ(sixth[1], multiplierText(1));
    EXPECT_EQ(g_pBookshouseInfo.iFreeKeys, 1);
    EXPECT_EQ(getCurrentItemCount(keyModel), 5);
    EXPECT_TRUE(panel.keysLabel().text().ends_with("6"));

    run(2, 2.5);
    EXPECT_EQ(panel.listHeight(), 4 * 30) << "the list follows the newest run's number";
    EXPECT_EQ(panel.rowPlace(2), Point(0, 2 * 30));
    EXPECT_EQ(panel.rowTexts(2)[1], multiplierText(2.5));
    EXPECT_EQ(panel.rowCount(), 2);
    EXPECT_EQ(g_pBookshouseInfo.iFreeKeys, 0);
    EXPECT_EQ(getCurrentItemCount(keyModel), 5);

    run(3, 1);
    EXPECT_EQ(getCurrentItemCount(keyModel), 4) << "no free dive is left: a key goes";
    EXPECT_TRUE(panel.keysLabel().text().ends_with("4"));
    EXPECT_EQ(panel.incomeTexts(), std::vector<std::string>{fmt::format("{}×{}", bookResourceName(kind), 9)});
}

TEST_BOTH_EDITIONS(BookHouseHangupJourney, AHangupUnderWayAtLoginReopensInTheCityAndStopsOnClose) {
    enterGameAsVeteran();
    AutoDiveBookshouseLayer& panel = openPanel();
    type(panel.runCount(), "5");
    tap(panel.startButton());
    waitWhileBusy();
    advance(runSeconds() + 0.5);
    ASSERT_EQ(panel.rowCount(), 1);
    std::map<int, double> held;
    for (const int kind : houseResourceKinds(CLEARED)) held[kind] = g_pBookshouseInfo.resource(kind);

    // A new login: the city shows the hang-up as the server reports it, and its run is counted once among the
    // resources.
    enterGameAsVeteran();
    AutoDiveBookshouseLayer& rebuilt = waitFor<AutoDiveBookshouseLayer>();
    for (const auto& [kind, amount] : held) EXPECT_EQ(g_pBookshouseInfo.resource(kind), amount) << kind;
    EXPECT_TRUE(shows(a<SceneLayer>()));
    EXPECT_FALSE(g_bookshouseHangUp) << "shown once";
    EXPECT_EQ(rebuilt.rowCount(), 1);
    EXPECT_FALSE(rebuilt.isInStartMode());
    EXPECT_EQ(rebuilt.runCount().count(), 4);
    EXPECT_TRUE(rebuilt.hasTimers());
    screenshot("bookhouse/hangup-rebuilt");

    // Closing while it runs asks; yes stops it, collects it, and only then closes.
    tapClose(rebuilt);
    tap("common.label.ok");
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_HangupStop>(), 1);
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_HangupReward>(), 1);
    waitWhileBusy();
    waitUntilGone(a<AutoDiveBookshouseLayer>());
    advance(runSeconds() + 1);
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_HangupReward>(), 1) << "no run after the stop";
}

// A login record lists at most five hundred runs; a longer hang-up that has run out is still over, and is collected.
TEST_F(BookHouseHangupJourney, ALoginRecordOfMoreRunsThanItListsCountsThemAll) {
    enterGameAsVeteran();
    BHHangupQueryResult record{.house_id = CLEARED, .count = 600, .run_count = 600};
    constexpr int LISTED = BOOKSHOUSE_MAX_HANGUP_COUNT;
    for (int run = 1; run <= LISTED; ++run) record.item.push_back({.reward_idx = run});
    AutoDiveBookshouseLayer::hangupQueryNtf(runningScene(), record);
    AutoDiveBookshouseLayer& rebuilt = waitFor<AutoDiveBookshouseLayer>();
    EXPECT_TRUE(rebuilt.isInStartMode());
    EXPECT_EQ(rebuilt.rowCount(), LISTED);
    settle();
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_HangupReward>(), 1);
}

// A start answered only after its wait, when its panel has been closed and another opened, is booked but not shown on
// the new panel, which started nothing.
TEST_F(BookHouseHangupJourney, AStartAnsweredAfterItsPanelClosedLeavesTheNewOneAlone) {
    enterGameAsVeteran();
    AutoDiveBookshouseLayer& panel = openPanel();
    server.holdReplies();
    tap(panel.startButton());
    advance(REPLY_TIMEOUT + 1);
    tapClose(panel);
    waitUntilGone(a<AutoDiveBookshouseLayer>());
    tap(runningScene().findChild<BookshouseLayer>()->autoDiveButton());
    AutoDiveBookshouseLayer& reopened = waitFor<AutoDiveBookshouseLayer>();
    server.releaseReplies();
    settle();
    EXPECT_TRUE(bookHouseHangup) << "the server runs it";
    EXPECT_TRUE(reopened.isInStartMode());
    EXPECT_FALSE(reopened.hasTimers());
}

TEST_BOTH_EDITIONS(BookHouseHangupJourney, WithoutDivesNothingStartsAndARefusalKeepsTheStartMode) {
    enterGameAsVeteran();
    AutoDiveBookshouseLayer& panel = openPanel();
    // A role whose VIP level no longer allows hang-ups is refused, without a tip.
    const auto vip = std::exchange(record().vip_level, 0);
    tap(panel.startButton());
    waitWhileBusy();
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_HangupStart>(), 1);
    EXPECT_TRUE(panel.isInStartMode());
    EXPECT_FALSE(bookHouseHangup);
    record().vip_level = vip;

    // A price that the purse cannot pay is refused with its tip.
    record().golds = 0;
    tap(panel.startButton());
    waitWhileBusy();
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_TRUE(panel.isInStartMode());

    // With no dives left, Max gives 0 and Start sends nothing.
    g_pBookshouseInfo.iFreeKeys = 0;
    setCurrentItemCountByModelId(g_bookshouse->keyModelID, -getCurrentItemCount(g_bookshouse->keyModelID));
    tap(panel.maxButton());
    EXPECT_EQ(panel.runCount().count(), 0);
    tap(panel.startButton());
    EXPECT_EQ(server.count<Packet_c2s_BooksHouse_HangupStart>(), 2);
}

}  // namespace
}  // namespace ink::test
