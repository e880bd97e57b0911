// The book house: the role's resources and keys, dives with their guardians and lots, and the exchange of books.
#include "game/formulas/bookHouse.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "game/protocol/protocol_c2s_bookshouse.h"
#include "game/protocol/protocol_s2c_bookshouse.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int GUARDIAN_LIFE = 100;
/// Each kind that a house rewards, for each guardian beaten.
constexpr int GAIN_PER_KIND = 12;
/// What each lot multiplies by, and the outcome it shows.
const std::map<BookHouseLotKind, std::pair<double, std::int8_t>> LOT_OUTCOMES{{BookHouseLotKind::Money, {1.5, 1}},
                                                                              {BookHouseLotKind::Gold, {2, 2}}};
constexpr int KIND_COUNT = static_cast<int>(BOOKSHOUSE_RES_MAX_COUNT);

/// A dive between its entry check and its end.
struct SandboxDive {
    int house{};
    bool entered = false;
    std::map<int, int> lifeByArea;
    std::map<int, int> gains;
    double multiplier = 1;
};

/// The veteran has cleared the first two houses, holds resources of every kind and a free dive; a new role has its
/// free dive and nothing else.
struct BookHouseHoldings {
    explicit BookHouseHoldings(Role& role) {
        for (int kind = 1; kind <= KIND_COUNT; ++kind) reses[kind] = 0;
        if (!role.isVeteran()) return;
        for (int kind = 1; kind <= KIND_COUNT; ++kind) reses[kind] = 40 * kind + 20;
        rooms = {1, 2};
        lastHouse = 2;
        lastGains = {{2, 24}, {3, 36}};
    }

    std::map<int, int> reses;
    int freeKeys = 1;
    std::vector<int> rooms;
    int lastHouse = 0;
    std::map<int, int> lastGains;
    std::optional<SandboxDive> dive;
};

BookHouseHoldings& holdingsOf(Session& session) {
    return session.state<BookHouseHoldings>();
}

std::vector<BHResInfo> entries(const std::map<int, int>& amounts) {
    std::vector<BHResInfo> listed;
    for (int kind = 1; kind <= KIND_COUNT; ++kind) {
        const auto found = amounts.find(kind);
        listed.push_back({static_cast<std::int8_t>(kind), found == amounts.end() ? 0 : found->second});
    }
    return listed;
}

void tellState(Session& session, const Packet_c2s_BooksHouse_Info&) {
    const BookHouseHoldings& held = holdingsOf(session);
    Packet_s2c_BooksHouse_Info reply{.reses = entries(held.reses),
                                     .iFreeKeys = held.freeKeys,
                                     .iLastHouseId = held.lastHouse,
                                     .kRoomId = held.rooms};
    if (held.lastHouse != 0) reply.kGotResesInfo = entries(held.lastGains);
    session.send(reply);
}

void checkEntry(Session& session, const Packet_c2s_BooksHouse_EnterCheck& request) {
    BookHouseHoldings& held = holdingsOf(session);
    const BookHouseFloor* house = findBookFloor(request.house_id);
    const auto refuse = [&](std::int8_t why) {
        session.send(Packet_s2c_BooksHouse_CheckEnter{.result = static_cast<EnterCheckResult>(why)});
    };
    if (!house || session.state<RoleRecord>().level < house->role_level) return refuse(1);
    std::int64_t keyId = 0;
    if (held.freeKeys > 0) {
        --held.freeKeys;
    } else {
        // The client takes the key away by itself.
        Inventory& bag = session.state<Inventory>();
        const ItemInstance* key = bag.findModel(g_bookshouse->keyModelID);
        if (!key) return refuse(2);
        keyId = key->id;
        if (!bag.consume(keyId, 1)) return refuse(2);
    }
    held.dive = SandboxDive{.house = house->id};
    session.send(Packet_s2c_BooksHouse_CheckEnter{.result = EnterCheckResult::Allowed, .key_item_id = keyId});
}

void enter(Session& session, const Packet_c2s_BooksHouse_Enter& request) {
    BookHouseHoldings& held = holdingsOf(session);
    const BookHouseFloor* house = findBookFloor(request.house_id);
    if (!house || !held.dive || held.dive->house != house->id || held.dive->entered) {
        return session.send(Packet_s2c_BooksHouse_Enter{.result = DiveEnterResult{1}});
    }
    held.dive->entered = true;
    Packet_s2c_BooksHouse_Enter reply{.cdtime_total = g_bookshouse->cd_total,
                                      .cur_life_rate = 100,
                                      .pos_x = static_cast<std::int16_t>(house->enter_x),
                                      .pos_y = static_cast<std::int16_t>(house->enter_y)};
    for (const auto& [id, area] : house->kAreas) {
        held.dive->lifeByArea[id] = GUARDIAN_LIFE;
        reply.areas.push_back({.area_id = id,
                               .pos_x = static_cast<std::int16_t>(area.x),
                               .pos_y = static_cast<std::int16_t>(area.y),
                               .cur_life = GUARDIAN_LIFE,
                               .total_life = GUARDIAN_LIFE});
    }
    session.send(reply);
}

void fight(Session& session, const Packet_c2s_BooksHouse_Fight& request) {
    BookHouseHoldings& held = holdingsOf(session);
    const auto refuse = [&] { session.send(Packet_s2c_BooksHouse_Fight{.result = DiveFightResult{1}}); };
    if (!held.dive || !held.dive->entered) return refuse();
    SandboxDive* dive = &*held.dive;
    const auto life = dive->lifeByArea.find(request.area_id);
    if (life == dive->lifeByArea.end() || life->second <= 0) return refuse();
    const BookHouseFloor& house = *findBookFloor(dive->house);
    const BookHouseGuardian& guardian = g_bookshouse->kNpcGroup.at(house.kAreas.at(request.area_id).npcgroup);
    life->second = 0;
    DiveFightReward reward{.reward_money = 200 * house.id, .reward_exp = 30 * house.id};
    for (const int kind : g_bookshouse->kRewards.at(house.id).kItems) {
        reward.reses_info.push_back({static_cast<std::int8_t>(kind), GAIN_PER_KIND});
        dive->gains[kind] += GAIN_PER_KIND;
    }
    RoleRecord& record = session.state<RoleRecord>();
    record.money += reward.reward_money;
    const ReportID report = recordFight(session.role(), {.rival = Rival{guardian.name}, .money = reward.reward_money});
    session.send(
        Packet_s2c_BooksHouse_Fight{.fight = DiveFight{.battle_result = BattleResult::BATTLE_RESULT_ATTACKER_WIN,
                                                       .report_id = report,
                                                       .cur_life = 100,
                                                       .area_id = request.area_id,
                                                       .area_life = 0,
                                                       .reward = reward}});
    const bool cleared = std::ranges::all_of(dive->lifeByArea, [](const auto& area) { return area.second <= 0; });
    if (cleared && std::ranges::find(held.rooms, house.id) == held.rooms.end()) held.rooms.push_back(house.id);
}

void leaveHouse(Session& session, const Packet_c2s_BooksHouse_Exit_House&) {
    BookHouseHoldings& held = holdingsOf(session);
    if (held.dive) held.dive->entered = false;
}

void drawLot(Session& session, const Packet_c2s_BooksHouse_Drawlots& request) {
    BookHouseHoldings& held = holdingsOf(session);
    const auto outcome = LOT_OUTCOMES.find(request.lots_type);
    RoleRecord& record = session.state<RoleRecord>();
    const auto refuse = [&] { session.send(Packet_s2c_BooksHouse_Drawlots{.result = DrawLotResult{1}}); };
    if (!held.dive || outcome == LOT_OUTCOMES.end()) return refuse();
    const double price = drawLotPrice(static_cast<int>(request.lots_type));
    const bool paid = request.lots_type == BookHouseLotKind::Money ? record.payMoney(price) : record.payGold(price);
    if (!paid) return refuse();
    held.dive->multiplier = outcome->second.first;
    session.send(
        Packet_s2c_BooksHouse_Drawlots{.lots_type = outcome->second.first, .draw_type = outcome->second.second});
}

/// The dive's gains, multiplied by its lot, join the totals the first time they are asked for after it.
void tellTotals(Session& session, const Packet_c2s_BooksHouse_Got_Res&) {
    BookHouseHoldings& held = holdingsOf(session);
    if (held.dive && !held.dive->entered) {
        for (const auto& [kind, gain] : held.dive->gains) {
            held.reses[kind] += static_cast<int>(std::floor(gain * held.dive->multiplier));
        }
        held.lastHouse = held.dive->house;
        held.lastGains = held.dive->gains;
        held.dive.reset();
    }
    session.send(
        Packet_s2c_BooksHouse_GotRes{.res_count = static_cast<std::int16_t>(KIND_COUNT), .reses = entries(held.reses)});
}

void exchange(Session& session, const Packet_c2s_BooksHouse_ExchangeBook& request) {
    BookHouseHoldings& held = holdingsOf(session);
    const BookExchange* book = g_books->books.find(request.book_id);
    const auto answer = [&](BookExchangeResult result) {
        session.send(Packet_s2c_BooksHouse_ExchangeBook{.result = result, .book_id = request.book_id});
    };
    if (!book) return answer(BookExchangeResult{1});
    const bool affordable =
        std::ranges::all_of(book->needs, [&](const auto& need) { return held.reses[need.first] >= need.second; });
    if (!affordable) return answer(BookExchangeResult::NotEnoughResources);
    for (const auto& [kind, amount] : book->needs) held.reses[kind] -= amount;
    giveItem(session, request.book_id);
    answer(BookExchangeResult::Exchanged);
}

/// The veteran saved a gold lot, with the special rule on its second resource.
void tellHangupSettings(Session& session, const Packet_c2s_BooksHouse_HangupConfigGet&) {
    if (!session.role().isVeteran()) return session.send(Packet_s2c_BooksHouse_HangupConfigRes{});
    session.send(Packet_s2c_BooksHouse_HangupConfigRes{.drawlot_type = BookHouseLotKind::Gold,
                                                       .drawlot_value = 2,
                                                       .special_drawlot_type = BookHouseLotKind::Money,
                                                       .special_drawlot_value = 1,
                                                       .lot_key = 2,
                                                       .lot_value = 30});
}

void openLobby(Session&, const Packet_c2s_BooksHouse_EnterNtf&) {}
void closeLobby(Session&, const Packet_c2s_BooksHouse_ExitNtf&) {}

const Feature bookHouse([](Sandbox& sandbox) {
    sandbox.on(tellState);
    sandbox.on(checkEntry);
    sandbox.on(enter);
    sandbox.on(fight);
    sandbox.on(leaveHouse);
    sandbox.on(drawLot);
    sandbox.on(tellTotals);
    sandbox.on(exchange);
    sandbox.on(tellHangupSettings);
    sandbox.on(openLobby);
    sandbox.on(closeLobby);
});

}  // namespace
}  // namespace ink::sandbox
