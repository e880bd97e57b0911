// The hang-up's runs as they come, the answers to the panel's requests, and the panel rebuilt after a login.
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/bookHouse.h"
#include "game/screens/bookhouse/AutoDiveBookshouseLayer.h"
#include "game/state/BookHouseStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "platform/base/Strings.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr double ROW = 30;
constexpr int ROWS_SHOWN = 4;
constexpr double FONT = 9;
// Runs of this lot type are booked as money, and runs of another type as gold.
constexpr int MONEY_LOT = 1;

std::string entry(int kind, int count) {
    return fmt::format("{}×{}", bookResourceName(kind), count);
}

}  // namespace

// Each answer to a start lowers startsAwaited whether it was granted or refused, so the count is
// settled before ok is looked at. Refused answers of the other kinds change nothing here.
void AutoDiveBookshouseLayer::showAnswer(int what, bool ok) {
    const auto answer = static_cast<HangupAnswer>(what);
    if (answer == HangupAnswer::Started) {
        // An answer to a start that this panel does not wait for is dropped, so it cannot restart
        // the timers.
        if (startsAwaited == 0) return;
        --startsAwaited;
    }
    if (!ok) return;
    switch (answer) {
        case HangupAnswer::Started:
            // The estimate is of the runs that the start answered asked for.
            if (!bookHouseHangup) return;
            updateStartAndStop(false);
            // The factor is widened first, so the product is taken in 64 bits. With a cd_total of
            // 600 and 5 runs ordered, the countdown is given 3000.
            startTimers(Countdown::startingNow(std::int64_t{g_bookshouse->cd_total} * bookHouseHangup->order.count));
            break;
        case HangupAnswer::Stopped:
            stopTimers();
            updateStartAndStop(true);
            m_kAllIncome.clear();
            title->setText(commonText("bookshouse.label.hangup"));
            restTime->setText("00:00:00");
            sendClaim(true);
            break;
        case HangupAnswer::Collected:
            // The exchange reads the wish to close and clears it in one step. Without that wish, a
            // collected reward leaves the panel open and its timers alone.
            if (std::exchange(m_bClose, false)) {
                stopTimers();
                removeFromParent();
            }
            break;
    }
}

void AutoDiveBookshouseLayer::showHangupReward(const BHHangupInfo& run, bool isEnd) {
    addCost(run);
    // The store has already taken the run's resources and its dive.
    createHangupResult(run);
    // Held at zero, so a run that comes with the count already at 0 does not make it negative.
    diveTimes->setCount(std::max(diveTimes->count() - 1, 0));
    refreshKeys();
    // Has to follow createHangupResult, which adds this run's gains to m_kAllIncome.
    updateAllIncome();
    if (!isEnd) return;
    sendClaim(true);
    // The timers run on until the estimate is used up.
    updateStartAndStop(true);
}

void AutoDiveBookshouseLayer::addCost(const BHHangupInfo& run) {
    if (run.drawlot_type == MONEY_LOT) {
        m_iCostMoney += run.consume_money_gold;
        costMoney->setText(std::to_string(m_iCostMoney));
    } else {
        m_iCostGold += run.consume_money_gold;
        costGold->setText(std::to_string(m_iCostGold));
    }
}

// Adds the run's gains to the totals and then builds its row. A repeated number replaces the row
// but adds its gains again, so callers pass each run once.
void AutoDiveBookshouseLayer::createHangupResult(const BHHangupInfo& run) {
    for (const BHResInfo& gain : run.reses_info) m_kAllIncome[gain.id] += gain.count;

    // The old row of the same number goes first, or two rows would lie on one place. The handle
    // itself may be empty, hence the second test.
    if (auto* earlier = rows.contains(run.reward_idx) ? rows.at(run.reward_idx).get() : nullptr) {
        earlier->removeFromParent();
    }
    Node& content = list->content();
    auto& row = content.add<Node>(Size{list->width(), ROW});
    row.add<Label>(replaceAll(commonText("bookshouse.label.hangupNo"), "{0}", std::to_string(run.reward_idx)), FONT,
                   Color::YELLOW)
        .anchored(Anchor::Left)
        .at(4, ROW * 0.72)
        .fitted(70);
    row.add<Label>(joinWords({commonText("bookshouse.label.multi"), std::max(run.drawlot_multi, 1.0)}), FONT)
        .anchored(Anchor::Left)
        .at(80, ROW * 0.72)
        .fitted(list->width() - 84);
    std::vector<TextRun> gains{{commonText("bookshouse.label.hangupIncome"), Color::WHITE}};
    for (const BHResInfo& gain : run.reses_info) gains.push_back({entry(gain.id, gain.count) + " ", Color::GREEN});
    row.add<Label>(std::move(gains), FONT).anchored(Anchor::Left).at(4, ROW * 0.28).fitted(list->width() - 8);
    rows[run.reward_idx] = row;

    // The list is as long as the newest run's number says, and never shorter than what it shows.
    const double height = std::max(ROWS_SHOWN, run.reward_idx) * ROW;
    content.setSize({list->width(), height});
    // All rows are placed anew because the height may have changed. With run 7 the height is 7 ×
    // 30 = 210, so run 1 sits at 180 and run 7 at 0; with run 2 it is 120, and the rows sit at 90
    // and 60.
    for (const auto& [number, placed] : rows) placed->at(0, height - number * ROW);
}

void AutoDiveBookshouseLayer::updateAllIncome() {
    std::size_t next = 0;
    const int kinds = static_cast<int>(g_books->reses.size());
    // Labels are filled from the first one on, in order of kind, without gaps: gains of kinds 2
    // and 5 alone take the first two labels. Kinds left over once the labels run out are not
    // shown.
    for (int kind = 1; kind <= kinds && next < incomes.size(); ++kind) {
        const auto total = m_kAllIncome.find(kind);
        if (total == m_kAllIncome.end() || total->second == 0) continue;
        incomes[next]->setText(entry(kind, total->second));
        incomes[next]->setVisible(true);
        ++next;
    }
}

std::vector<std::string> AutoDiveBookshouseLayer::incomeTexts() const {
    std::vector<std::string> shown;
    for (const Handle<Label>& income : incomes) {
        if (income->isVisible()) shown.push_back(income->text());
    }
    return shown;
}

std::vector<std::string> AutoDiveBookshouseLayer::rowTexts(int run) const {
    std::vector<std::string> texts;
    if (!rows.contains(run)) return texts;
    for (const Node* child : rows.at(run)->children()) {
        if (const auto* label = dynamic_cast<const Label*>(child)) texts.push_back(label->text());
    }
    return texts;
}

std::optional<Point> AutoDiveBookshouseLayer::rowPlace(int run) const {
    if (!rows.contains(run)) return std::nullopt;
    return rows.at(run)->position();
}

double AutoDiveBookshouseLayer::listHeight() const {
    return list->content().height();
}

void AutoDiveBookshouseLayer::sendClaim(bool withIndicator) {
    // Nothing is sent when begin() declines the claim, so callers may ask without checking first.
    if (!bookHouseRequests.hangupReward.begin(true)) return;
    if (withIndicator) return sendAndWait<Packet_s2c_BooksHouse_HangupRewardRes>(Packet_c2s_BooksHouse_HangupReward{});
    send(Packet_c2s_BooksHouse_HangupReward{});
}

void AutoDiveBookshouseLayer::rebuild(const BHHangupQueryResult& hangUp) {
    // The record counts the runs finished even where it lists fewer of them.
    const int finished = hangUp.run_count;
    diveTimes->setCount(std::max(hangUp.count - finished, 0));
    if (finished < hangUp.count) updateStartAndStop(false);
    for (const BHHangupInfo& run : hangUp.item) {
        // A live run's resources are in the store before the panel hears of it; those of a
        // recorded run are added here.
        g_pBookshouseInfo.addReses(run.reses_info);
        createHangupResult(run);
        addCost(run);
    }
    updateAllIncome();
    // addCost writes only the label of the currency a run used, so both are written here, even for
    // an empty record.
    costMoney->setText(std::to_string(m_iCostMoney));
    costGold->setText(std::to_string(m_iCostGold));
    if (const Countdown left{hangUp.count_down, hangUp.timeStamp}; left.isRunning()) startTimers(left);
    // With no run left to wait for, the reward is claimed at once, without the waiting indicator.
    if (finished >= hangUp.count) sendClaim(false);
}

}  // namespace ink
