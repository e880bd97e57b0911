#include <algorithm>

#include "game/formulas/bookHouse.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_bookshouse.h"
#include "game/state/Activeness.h"
#include "game/state/BookHouseStore.h"
#include "game/state/OfflineActivities.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_books.h"
#include "game/toolkit/Messages.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

/// Counts by id: an id not there yet starts at none.
template <typename Entry>
void addById(std::vector<Entry>& counts, const Entry& entry) {
    const auto held = std::ranges::find(counts, entry.id, &Entry::id);
    if (held == counts.end()) return counts.push_back(entry);
    held->count = static_cast<decltype(Entry::count)>(held->count + entry.count);
}

/// What a won fight brings to the purse and the role; only money and gold are shown on the way.
void gainFightRewards(const DiveFightReward& reward) {
    if (reward.reward_money != 0) setMoney(g_leadHero.money + reward.reward_money);
    if (reward.reward_gold != 0) setGold(g_leadHero.golds + reward.reward_gold);
    updateHeroExp(g_leadHero.hero_id, reward.reward_exp);
    g_leadHero.antecedents += reward.reward_antecedent;
    updateTotalAntecedents();
    g_leadHero.prestige += reward.reward_prestige;
    updateTotalPrestige();
}

// Each reply is booked by the request that it answers, whether or not a book-house screen is open; the screens follow
// the signals.

void transaction_BooksHouse_Info(const Packet_s2c_BooksHouse_Info& reply) {
    BookHouseInfo info{.iFreeKeys = reply.iFreeKeys,
                       .iLastHouseId = reply.iLastHouseId,
                       .kGotResesInfo = reply.kGotResesInfo,
                       .kItemsInfo = reply.kItemsInfo,
                       .kRoomId = reply.kRoomId};
    info.setReses(reply.reses);
    g_pBookshouseInfo = std::move(info);
    bookHouseChanged.emit();
}

void transaction_BooksHouse_CheckEnter(const Packet_s2c_BooksHouse_CheckEnter& reply) {
    const auto checked = bookHouseRequests.entryCheck.take();
    if (!checked) return;
    const bool allowed = reply.result == EnterCheckResult::Allowed;
    if (allowed) {
        g_pBookshouseInfo.useDive(reply.key_item_id);
        bookHouseDive = BookHouseDive{.house = checked->house};
        bookHouseChanged.emit();
    }
    bookHouseEntryChecked.emit(*checked, allowed);
    // The dive has opened over the lobby, when that is still there, and asked what it asks on opening; the deed is
    // told after it.
    if (allowed) Activeness::finishTask(Deed::BookHouse);
}

void transaction_BooksHouse_Enter(const Packet_s2c_BooksHouse_Enter& reply) {
    const auto house = bookHouseRequests.entering.take();
    if (!house || !bookHouseDive || bookHouseDive->house != *house) return;
    if (reply.result == DiveEnterResult::Entered) {
        bookHouseDive->entered = reply;
        bookHouseDive->lifeRate = reply.cur_life_rate;
        bookHouseDive->areas.clear();
        for (const BookHouseAreaUnit& area : reply.areas) {
            if (area.cur_life > 0) bookHouseDive->areas[area.area_id] = area;
        }
    }
    bookHouseDiveChanged.emit();
}

void transaction_BooksHouse_Fight(const Packet_s2c_BooksHouse_Fight& reply) {
    // A refusal is told while the player still waits for it; one that comes after the wait gave up tells nothing over
    // the dive he stayed on.
    const bool waitedFor = bookHouseRequests.fight.isWaiting();
    const auto area = bookHouseRequests.fight.take();
    if (!area || !bookHouseDive) return;
    switch (reply.result) {
        case DiveFightResult::Fought: break;
        case DiveFightResult::CoolingDown: return waitedFor ? showTip("battle.label.fightCDing") : void();
        case DiveFightResult::LifeRestoring: return waitedFor ? showTip("bookshouse.label.lifeRestore") : void();
        default: return;
    }
    if (!reply.fight) return;
    const DiveFight& fight = *reply.fight;
    BookHouseDive& dive = *bookHouseDive;
    dive.lifeRate = fight.cur_life;
    const bool won = fight.battle_result == BattleResult::BATTLE_RESULT_ATTACKER_WIN;
    const auto fought = dive.areas.find(fight.area_id);
    if (fought != dive.areas.end()) {
        if (won) {
            dive.areas.erase(fought);
        } else {
            fought->second.cur_life = fight.area_life;
        }
    }
    if (fight.reward) {
        gainFightRewards(*fight.reward);
        for (const BHResInfo& gain : fight.reward->reses_info) addById(dive.gains, gain);
        for (const BHItemInfo& item : fight.reward->items_info) addById(dive.items, item);
    }
    const bool cleared = won && dive.allBeaten();
    if (cleared) {
        g_pBookshouseInfo.markCleared(dive.house);
        bookHouseChanged.emit();
    }
    bookHouseDiveChanged.emit();
    bookHouseFought.emit(fight);
    // The last guardian ends the dive at once.
    if (cleared) finishDive();
}

void transaction_BooksHouse_ExchangeBook(const Packet_s2c_BooksHouse_ExchangeBook& reply) {
    const bool waitedFor = bookHouseRequests.exchange.isWaiting();
    const auto asked = bookHouseRequests.exchange.take();
    if (!asked) return;
    // A refusal is told while the window that asked is open and the player still waits there for it.
    if (reply.result == BookExchangeResult::NotEnoughResources) {
        if (waitedFor && asked->asker.open<Owner>()) showTip("bookshouse.label.resNotEnough");
        return;
    }
    if (reply.result != BookExchangeResult::Exchanged) return;
    // The answer names the book exchanged: its price is the one paid, and it is the book that flies off.
    if (const BookExchange* price = g_books->books.find(reply.book_id)) {
        for (const auto& [kind, amount] : price->needs) g_pBookshouseInfo.kReses[kind] -= amount;
    }
    bookHouseChanged.emit();
    bookHouseBookExchanged.emit({reply.book_id, asked->asker});
}

void transaction_BooksHouse_TotalTimeOver(const Packet_s2c_BooksHouse_TotalTimeOver&) {
    // Once the dive is over, a late notice changes nothing.
    finishDive();
}

void transaction_BooksHouse_LifeTimeOver(const Packet_s2c_BooksHouse_LifeTimeOver&) {}

void transaction_BooksHouse_Drawlots(const Packet_s2c_BooksHouse_Drawlots& reply) {
    const auto lot = bookHouseRequests.lot.take();
    if (!lot) return;
    std::optional<double> drawn;
    if (reply.result == DrawLotResult::Drawn && bookHouseDive) {
        drawn = reply.lots_type;
        bookHouseDive->multiplier = drawn;
        // The lot's price comes off the purse here: the server does not send the new total.
        const double price = drawLotPrice(static_cast<int>(*lot));
        if (*lot == BookHouseLotKind::Money) {
            spendMoney(price);
        } else {
            spendGold(price);
        }
    }
    bookHouseLotDrawn.emit(drawn, reply.draw_type);
}

void transaction_BooksHouse_GotRes(const Packet_s2c_BooksHouse_GotRes& reply) {
    bookHouseRequests.totals.take();
    if (reply.result != GotResResult::Counted) return;
    g_pBookshouseInfo.setReses(reply.reses);
    bookHouseChanged.emit();
}

void transaction_BooksHouse_HangupStartRes(const Packet_s2c_BooksHouse_HangupStartRes& reply) {
    const bool waitedFor = bookHouseRequests.hangupStart.isWaiting();
    const auto asked = bookHouseRequests.hangupStart.take();
    if (!asked) return;
    // A refusal is told while the panel that asked is open and the player still waits there: not on the lobby, nor on
    // a panel opened since, nor on the panel he stayed on once the wait gave up.
    const bool told = waitedFor && asked->asker.open<Owner>() != nullptr;
    switch (reply.result) {
        case HangupStartResult::Started: {
            bookHouseHangup = BookHouseHangup{.order = asked->order};
            // The settings sent are the saved ones from now on; whether a lot is on stays as the server said.
            HangupSettings saved = asked->order.settings;
            const HangupSettings before = bookHouseChoices.l_kHangupConfig.value_or(HangupSettings{});
            saved.has_drawlot = before.has_drawlot;
            saved.has_special_drawlot = before.has_special_drawlot;
            // The special lot's resource is kept as the kind at the position chosen on the panel, in the list of
            // the house that the answer names.
            const int keyPosition = lotKeyPosition(saved.lot_key, houseResourceKinds(asked->order.house_id));
            saved.lot_key = lotKeyAt(keyPosition, houseResourceKinds(reply.house_id));
            bookHouseChoices.l_kHangupConfig = saved;
            break;
        }
        case HangupStartResult::NotEnoughMoney:
            if (told) showTip("text.money.notenough");
            break;
        case HangupStartResult::NotEnoughGold:
            if (told) showTip("common.label.notEnoughGold");
            break;
        default: break;
    }
    bookHouseHangupChanged.emit();
    bookHouseHangupAnswered.emit(HangupAnswer::Started, reply.result == HangupStartResult::Started);
}

void transaction_BooksHouse_HangupStopRes(const Packet_s2c_BooksHouse_HangupStopRes& reply) {
    if (!bookHouseRequests.hangupStop.take()) return;
    if (reply.result == HangupStopResult::Stopped && bookHouseHangup) bookHouseHangup->finished = true;
    bookHouseHangupChanged.emit();
    // There is one hang-up, whichever panel shows it: one opened since the stop was sent shows the same runs, so it
    // goes back to its start and claims them, as the player asked by stopping.
    bookHouseHangupAnswered.emit(HangupAnswer::Stopped, reply.result == HangupStopResult::Stopped);
}

void transaction_BooksHouse_HangupAccRes(const Packet_s2c_BooksHouse_HangupAccRes&) {}

void transaction_BooksHouse_HangupRewardNtf(const Packet_s2c_BooksHouse_HangupRewardNtf& reply) {
    // Each run used a dive and brought its resources, whether the panel is open or not.
    g_pBookshouseInfo.addReses(reply.info.reses_info);
    g_pBookshouseInfo.useDive(std::nullopt);
    // Only the purse that paid the run's lot takes the total that the notice names.
    if (reply.info.drawlot_type == static_cast<int>(BookHouseLotKind::Money)) {
        setMoney(reply.money);
    } else {
        setGold(reply.gold);
    }
    Activeness::finishTask(Deed::BookHouse);
    if (bookHouseHangup) {
        bookHouseHangup->runs.push_back(reply.info);
        if (reply.is_end == 1) bookHouseHangup->finished = true;
    }
    bookHouseChanged.emit();
    bookHouseHangupChanged.emit();
    bookHouseHangupRan.emit(reply.info, reply.is_end == 1);
}

void transaction_BooksHouse_HangupQueryNtf(const Packet_s2c_BooksHouse_HangupQueryNtf& reply) {
    // Only the joined record arrives here: the parts before the last are held by the dispatch.
    BHHangupQueryResult record = reply.record;
    record.timeStamp = Clock::seconds();
    g_bookshouseHangUp = std::move(record);
}

/// Each part of a new hang-up state, the last one before it is joined, drops the one that no scene has shown yet: a
/// scene built while parts are missing shows nothing rather than the older state.
const bool dropsTheOlderHangup = [] {
    s2c_dispatch_all.listenChunks<Packet_s2c_BooksHouse_HangupQueryNtf>(Owner::forever(),
                                                                        [] { g_bookshouseHangUp.reset(); });
    return true;
}();

void transaction_BooksHouse_HangupRewardRes(const Packet_s2c_BooksHouse_HangupRewardRes& reply) {
    if (!bookHouseRequests.hangupReward.take()) return;
    if (reply.result == HangupRewardResult::Collected) bookHouseHangup.reset();
    bookHouseHangupChanged.emit();
    bookHouseHangupAnswered.emit(HangupAnswer::Collected, reply.result == HangupRewardResult::Collected);
}

void transaction_BooksHouse_HangupConfigRes(const Packet_s2c_BooksHouse_HangupConfigRes& reply) {
    bookHouseRequests.hangupConfig.take();
    bookHouseChoices.l_kHangupConfig = HangupSettings{
        .has_drawlot = static_cast<std::int8_t>(reply.drawlot_type != BookHouseLotKind::None),
        .drawlot_type = reply.drawlot_type,
        .drawlot_value = reply.drawlot_value,
        .has_special_drawlot = static_cast<std::int8_t>(reply.special_drawlot_type != BookHouseLotKind::None),
        .lot_key = reply.lot_key,
        .lot_value = reply.lot_value,
        .special_drawlot_type = reply.special_drawlot_type,
        .special_drawlot_value = reply.special_drawlot_value};
    bookHouseHangupChanged.emit();
}

const Handlers handlers{
    transaction_BooksHouse_Info,
    transaction_BooksHouse_CheckEnter,
    transaction_BooksHouse_Enter,
    transaction_BooksHouse_Fight,
    transaction_BooksHouse_ExchangeBook,
    transaction_BooksHouse_TotalTimeOver,
    transaction_BooksHouse_LifeTimeOver,
    transaction_BooksHouse_Drawlots,
    transaction_BooksHouse_GotRes,
    transaction_BooksHouse_HangupStartRes,
    transaction_BooksHouse_HangupStopRes,
    transaction_BooksHouse_HangupAccRes,
    transaction_BooksHouse_HangupRewardNtf,
    transaction_BooksHouse_HangupQueryNtf,
    transaction_BooksHouse_HangupRewardRes,
    transaction_BooksHouse_HangupConfigRes,
};

}  // namespace
}  // namespace ink
