// The book house: the role's resources and keys, dives with their guardians and lots, the exchange of books, and the
// hang-up that runs a cleared house many times.
#include "game/formulas/bookHouse.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "game/protocol/protocol_c2s_bookshouse.h"
#include "game/protocol/protocol_s2c_bookshouse.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "game/tables/xml_vip.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/BookHouse.h"
#include "sandbox/Fights.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TableWords.h"

namespace ink::sandbox {
namespace {

constexpr int GUARDIAN_LIFE = 100;
/// What a guardian that wins keeps of its life.
constexpr int GUARDIAN_LIFE_AFTER_WIN = 70;
/// The guardians of this group beat the hero the first time it meets one in a dive.
constexpr int STRONG_GROUP = 3;
/// The first of this group that the hero fights in a dive holds him to a draw: neither falls, and the hero keeps this
/// much of its life.
constexpr int DRAWING_GROUP = 2, LIFE_AFTER_A_DRAW = 60;
/// What beating a guardian of the strong group pays besides money and experience.
constexpr int STRONG_GOLD = 2, STRONG_PRESTIGE = 10, STRONG_ANTECEDENT = 5;
/// Each kind that a house rewards, for each guardian beaten.
constexpr int GAIN_PER_KIND = 12;
/// A dive's whole time, in seconds. Its end is told a second later, when the client's count of this time, which starts
/// as our answer reaches it, has come to 0.
constexpr int DIVE_SECONDS = 300;
constexpr double DIVE_END_TOLD_AFTER = DIVE_SECONDS + 1;
/// Countdowns that end within this of a limit count as ended: the client's ticks and ours need not meet exactly.
constexpr double CLOCK_SLACK = 0.1;
/// What each lot multiplies by: the money lot 1.5 first and half more each time, the gold lot one more up to three.
constexpr double MONEY_LOT_MULTIPLIER = 1.5;
constexpr double LOT_CAP = 3;
constexpr int KIND_COUNT = static_cast<int>(BOOKSHOUSE_RES_MAX_COUNT);

/// A dive between its entry check and its end.
struct SandboxDive {
    int house{};
    bool entered = false;
    /// Told by the client that the dive is over: its gains wait for the next ask of the totals.
    bool exited = false;
    /// Counts the dives, so that a dive's time-up notice leaves a later dive alone.
    int number{};
    std::map<int, int> lifeByArea;
    std::map<int, int> gains;
    double multiplier = 1;
    /// The strong guardians that have won once.
    std::set<int> wonOnce;
    /// A monk has held the hero to a draw.
    bool drawn = false;
    /// The clock at which the next fight may start, and at which the hero is up again after a defeat.
    double nextFight{};
    double lifeBack{};
};

/// A hang-up under way, or finished and not yet collected.
struct SandboxHangup {
    Packet_c2s_BooksHouse_HangupStart order;
    std::vector<BHHangupInfo> runs;
    /// The clock when the next run ends.
    double nextRunAt{};
    /// Ends the wait for the next run with the hang-up.
    std::unique_ptr<Owner> course;

    bool isDone() const { return static_cast<int>(runs.size()) >= order.count; }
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
        lastGains = {{1, 24}, {2, 36}};
    }

    std::map<int, int> reses;
    int freeKeys = 1;
    std::vector<int> rooms;
    int lastHouse = 0;
    std::map<int, int> lastGains;
    std::optional<SandboxDive> dive;
    int dives = 0;
    std::optional<SandboxHangup> hangup;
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

/// The login's state leaves out what an uncollected hang-up has gathered: the report of the hang-up that follows it
/// brings those runs, and the client adds each of them as it lists it.
void tellState(Session& session, const Packet_c2s_BooksHouse_Info&) {
    const BookHouseHoldings& held = holdingsOf(session);
    std::map<int, int> reses = held.reses;
    if (held.hangup) {
        for (const BHHangupInfo& run : held.hangup->runs) {
            for (const BHResInfo& gain : run.reses_info) reses[gain.id] -= gain.count;
        }
    }
    Packet_s2c_BooksHouse_Info reply{
        .reses = entries(reses), .iFreeKeys = held.freeKeys, .iLastHouseId = held.lastHouse, .kRoomId = held.rooms};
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
    held.dive->number = ++held.dives;
    session.after(DIVE_END_TOLD_AFTER, [number = held.dive->number](Session& later) {
        const std::optional<SandboxDive>& dive = holdingsOf(later).dive;
        if (dive && dive->entered && dive->number == number) later.send(Packet_s2c_BooksHouse_TotalTimeOver{});
    });
    Packet_s2c_BooksHouse_Enter reply{.cdtime_total = DIVE_SECONDS,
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
    countSideTaskOf(session, ENTER_BOOK_HOUSE_SIDE_TASK);
}

/// A strong guardian beats the hero the first time, a monk holds him to a draw the first time; every other fight is
/// won. Fights wait for the fight countdown, and after a defeat for the hero's life to come back, which is told.
void fight(Session& session, const Packet_c2s_BooksHouse_Fight& request) {
    BookHouseHoldings& held = holdingsOf(session);
    const auto refuse = [&](DiveFightResult why) { session.send(Packet_s2c_BooksHouse_Fight{.result = why}); };
    if (!held.dive || !held.dive->entered) return refuse(DiveFightResult{1});
    SandboxDive* dive = &*held.dive;
    const auto life = dive->lifeByArea.find(request.area_id);
    if (life == dive->lifeByArea.end() || life->second <= 0) return refuse(DiveFightResult{1});
    const double now = Clock::now();
    if (now + CLOCK_SLACK < dive->lifeBack) return refuse(DiveFightResult::LifeRestoring);
    if (now + CLOCK_SLACK < dive->nextFight) return refuse(DiveFightResult::CoolingDown);
    dive->nextFight = now + g_bookshouse->cd_fight;

    const BookHouseFloor& house = *findBookFloor(dive->house);
    const BookHouseArea& area = house.kAreas.at(request.area_id);
    const BookHouseGuardian& guardian = g_bookshouse->kNpcGroup.at(area.npcgroup);
    const std::string guardianName = tableWord(session.edition, g_bookshouse, guardian.name);
    if (area.npcgroup == STRONG_GROUP && dive->wonOnce.insert(request.area_id).second) {
        dive->lifeBack = now + g_bookshouse->cd_life;
        life->second = GUARDIAN_LIFE_AFTER_WIN;
        const ReportID report = recordFight(session.role(), {.won = false, .rival = Rival{guardianName}});
        session.after(g_bookshouse->cd_life, [number = dive->number](Session& later) {
            const std::optional<SandboxDive>& current = holdingsOf(later).dive;
            if (current && current->entered && current->number == number) {
                later.send(Packet_s2c_BooksHouse_LifeTimeOver{});
            }
        });
        return session.send(
            Packet_s2c_BooksHouse_Fight{.fight = DiveFight{.battle_result = BattleResult::BATTLE_RESULT_TARGET_WIN,
                                                           .report_id = report,
                                                           .cur_life = 0,
                                                           .area_id = request.area_id,
                                                           .area_life = life->second}});
    }

    if (area.npcgroup == DRAWING_GROUP && !std::exchange(dive->drawn, true)) {
        const ReportID report = recordFight(session.role(), {.won = false, .rival = Rival{guardianName}});
        return session.send(
            Packet_s2c_BooksHouse_Fight{.fight = DiveFight{.battle_result = BattleResult::BATTLE_RESULT_DOGFALL,
                                                           .report_id = report,
                                                           .cur_life = LIFE_AFTER_A_DRAW,
                                                           .area_id = request.area_id,
                                                           .area_life = life->second}});
    }

    life->second = 0;
    DiveFightReward reward{.reward_money = 200 * house.id, .reward_exp = 30 * house.id};
    // A bronze man pays a little gold, prestige and antecedent besides.
    if (area.npcgroup == STRONG_GROUP) {
        reward.reward_gold = STRONG_GOLD;
        reward.reward_prestige = STRONG_PRESTIGE;
        reward.reward_antecedent = STRONG_ANTECEDENT;
    }
    for (const int kind : g_bookshouse->kRewards.at(house.id).kItems) {
        reward.reses_info.push_back({static_cast<std::int8_t>(kind), GAIN_PER_KIND});
        dive->gains[kind] += GAIN_PER_KIND;
    }
    const ReportID report = recordWinnings(session, {.rival = Rival{guardianName}},
                                           {.money = static_cast<double>(reward.reward_money),
                                            .gold = static_cast<double>(reward.reward_gold),
                                            .prestige = reward.reward_prestige,
                                            .exp = reward.reward_exp,
                                            .antecedent = reward.reward_antecedent});
    session.send(
        Packet_s2c_BooksHouse_Fight{.fight = DiveFight{.battle_result = BattleResult::BATTLE_RESULT_ATTACKER_WIN,
                                                       .report_id = report,
                                                       .cur_life = 100,
                                                       .area_id = request.area_id,
                                                       .area_life = 0,
                                                       .reward = reward}});
    const bool cleared = std::ranges::all_of(dive->lifeByArea, [](const auto& each) { return each.second <= 0; });
    if (cleared && std::ranges::find(held.rooms, house.id) == held.rooms.end()) held.rooms.push_back(house.id);
}

void leaveHouse(Session& session, const Packet_c2s_BooksHouse_Exit_House&) {
    BookHouseHoldings& held = holdingsOf(session);
    if (held.dive) {
        held.dive->entered = false;
        held.dive->exited = true;
    }
}

void drawLot(Session& session, const Packet_c2s_BooksHouse_Drawlots& request) {
    BookHouseHoldings& held = holdingsOf(session);
    RoleRecord& record = session.state<RoleRecord>();
    const auto refuse = [&] { session.send(Packet_s2c_BooksHouse_Drawlots{.result = DrawLotResult{1}}); };
    const bool known = request.lots_type == BookHouseLotKind::Money || request.lots_type == BookHouseLotKind::Gold;
    if (!held.dive || !held.dive->exited || !known) return refuse();
    const bool isMoney = request.lots_type == BookHouseLotKind::Money;
    const double drawn = isMoney ? std::max(MONEY_LOT_MULTIPLIER, held.dive->multiplier + 0.5)
                                 : std::min(LOT_CAP, std::floor(held.dive->multiplier) + 1);
    if (drawn <= held.dive->multiplier) return refuse();
    const double price = drawLotPrice(static_cast<int>(request.lots_type));
    if (!(isMoney ? record.payMoney(price) : record.payGold(price))) return refuse();
    held.dive->multiplier = drawn;
    session.send(Packet_s2c_BooksHouse_Drawlots{
        .lots_type = drawn, .draw_type = static_cast<std::int8_t>(std::min(3.0, std::floor(drawn)))});
}

/// The dive's gains, multiplied by its lot, join the totals the first time they are asked for after it.
void tellTotals(Session& session, const Packet_c2s_BooksHouse_Got_Res&) {
    BookHouseHoldings& held = holdingsOf(session);
    if (held.dive && held.dive->exited) {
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

int diveCount(Session& session) {
    return holdingsOf(session).freeKeys + session.state<Inventory>().countOf(g_bookshouse->keyModelID);
}

/// A run uses a free dive first, then a key.
void useDive(Session& session) {
    BookHouseHoldings& held = holdingsOf(session);
    if (held.freeKeys > 0) {
        --held.freeKeys;
        return;
    }
    // The start counted the dives, so the key is there.
    [[maybe_unused]] const bool used = session.state<Inventory>().consumeModel(g_bookshouse->keyModelID, 1);
}

/// The lot that a run draws: the special one once the hang-up has gathered the set count of its resource, the normal
/// one before; none when the one that applies is off.
std::pair<BookHouseLotKind, int> lotOfRun(const SandboxHangup& hangup) {
    const HangupSettings& lots = hangup.order.settings;
    int gathered = 0;
    for (const BHHangupInfo& run : hangup.runs) {
        for (const BHResInfo& gain : run.reses_info) gathered += gain.id == lots.lot_key ? gain.count : 0;
    }
    if (lots.has_special_drawlot == 1 && lots.lot_value > 0 && gathered >= lots.lot_value) {
        return {lots.special_drawlot_type, lots.special_drawlot_value};
    }
    if (lots.has_drawlot == 1) return {lots.drawlot_type, lots.drawlot_value};
    return {BookHouseLotKind::None, 0};
}

/// One run of the hang-up: every kind of the house, raised by the lot that it draws, which is paid by its kind.
BHHangupInfo playRun(Session& session, SandboxHangup& hangup) {
    BHHangupInfo run{.reward_idx = static_cast<std::int32_t>(hangup.runs.size() + 1)};
    double multiplier = 1;
    if (const auto [kind, value] = lotOfRun(hangup); kind != BookHouseLotKind::None) {
        const double price = drawLotPrice(static_cast<int>(kind));
        RoleRecord& record = session.state<RoleRecord>();
        const bool paid = kind == BookHouseLotKind::Money ? record.payMoney(price) : record.payGold(price);
        if (paid) {
            run.drawlot_type = static_cast<std::int8_t>(kind);
            run.drawlot_value = static_cast<std::int8_t>(value);
            run.consume_money_gold = static_cast<std::int32_t>(price);
            multiplier = 1 + 0.5 * std::clamp(value, 0, 4);
            run.drawlot_multi = multiplier;
        }
    }
    BookHouseHoldings& held = holdingsOf(session);
    for (const int kind : g_bookshouse->kRewards.at(hangup.order.house_id).kItems) {
        const int gained = static_cast<int>(std::floor(GAIN_PER_KIND * multiplier));
        held.reses[kind] += gained;
        run.reses_info.push_back({static_cast<std::int8_t>(kind), gained});
    }
    useDive(session);
    return hangup.runs.emplace_back(run);
}

void awaitRun(Session& session) {
    SandboxHangup& hangup = *holdingsOf(session).hangup;
    if (hangup.isDone()) return;
    hangup.nextRunAt = Clock::now() + g_bookshouse->cd_total;
    session.after(g_bookshouse->cd_total, [course = Witness(*hangup.course)](Session& later) {
        std::optional<SandboxHangup>& running = holdingsOf(later).hangup;
        if (!course.alive() || !running) return;
        const BHHangupInfo run = playRun(later, *running);
        const RoleRecord& record = later.state<RoleRecord>();
        later.send(Packet_s2c_BooksHouse_HangupRewardNtf{.is_end = static_cast<std::int8_t>(running->isDone()),
                                                         .money = record.money,
                                                         .gold = record.golds,
                                                         .info = run});
        awaitRun(later);
    });
}

/// Only a cleared house, with the VIP that allows it, for no more runs than dives; a set lot must be affordable for
/// every run.
void startHangup(Session& session, const Packet_c2s_BooksHouse_HangupStart& request) {
    BookHouseHoldings& held = holdingsOf(session);
    const auto answer = [&](HangupStartResult result) {
        session.send(Packet_s2c_BooksHouse_HangupStartRes{.result = result, .house_id = request.house_id});
    };
    const bool cleared = std::ranges::find(held.rooms, request.house_id) != held.rooms.end();
    const bool allowed = vipPrivilegeAt(session.state<RoleRecord>().vip_level, VipPrivilege::BookHouseAutoDive) != 0;
    if (held.hangup || !allowed || !cleared || request.count < 1 || request.count > diveCount(session)) {
        return answer(HangupStartResult{1});
    }
    const HangupSettings& lots = request.settings;
    if (lots.has_drawlot == 1 && lots.drawlot_type != BookHouseLotKind::None) {
        const double price = drawLotPrice(static_cast<int>(lots.drawlot_type)) * request.count;
        const RoleRecord& record = session.state<RoleRecord>();
        if (lots.drawlot_type == BookHouseLotKind::Money && record.money < price) {
            return answer(HangupStartResult::NotEnoughMoney);
        }
        if (lots.drawlot_type == BookHouseLotKind::Gold && record.golds < price) {
            return answer(HangupStartResult::NotEnoughGold);
        }
    }
    held.hangup = SandboxHangup{.order = request, .course = std::make_unique<Owner>()};
    answer(HangupStartResult::Started);
    awaitRun(session);
}

void stopHangup(Session& session, const Packet_c2s_BooksHouse_HangupStop&) {
    std::optional<SandboxHangup>& hangup = holdingsOf(session).hangup;
    if (!hangup) return session.send(Packet_s2c_BooksHouse_HangupStopRes{.result = HangupStopResult{1}});
    // What is left is never run.
    hangup->course = std::make_unique<Owner>();
    hangup->order.count = static_cast<std::int16_t>(hangup->runs.size());
    session.send(Packet_s2c_BooksHouse_HangupStopRes{});
}

void collectHangup(Session& session, const Packet_c2s_BooksHouse_HangupReward&) {
    std::optional<SandboxHangup>& hangup = holdingsOf(session).hangup;
    if (!hangup || !hangup->isDone()) {
        return session.send(Packet_s2c_BooksHouse_HangupRewardRes{.result = HangupRewardResult{1}});
    }
    hangup.reset();
    session.send(Packet_s2c_BooksHouse_HangupRewardRes{});
}

/// A hang-up under way or not collected is reported after the login's state, and runs on.
void resumeHangupAtLogin(Session& session, const Packet_c2s_BooksHouse_Info&) {
    std::optional<SandboxHangup>& hangup = holdingsOf(session).hangup;
    if (!hangup) return;
    const int left = hangup->order.count - static_cast<int>(hangup->runs.size());
    const double untilNext = std::max(0.0, hangup->nextRunAt - Clock::now());
    const int seconds = left <= 0 ? 0 : static_cast<int>(std::ceil(untilNext)) + (left - 1) * g_bookshouse->cd_total;
    session.send(
        Packet_s2c_BooksHouse_HangupQueryNtf{.record = {.house_id = hangup->order.house_id,
                                                        .count = hangup->order.count,
                                                        .settings = hangup->order.settings,
                                                        .count_down = seconds,
                                                        .run_count = static_cast<std::int16_t>(hangup->runs.size()),
                                                        .item = hangup->runs}});
    // The old connection's wait ended with it.
    hangup->course = std::make_unique<Owner>();
    if (left > 0) awaitRun(session);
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
    sandbox.on(startHangup);
    sandbox.on(stopHangup);
    sandbox.on(collectHangup);
    sandbox.alsoOn(resumeHangupAtLogin);
    sandbox.on(openLobby);
    sandbox.on(closeLobby);
});

}  // namespace

void refundBookPrice(Session& session, int bookId) {
    const BookExchange* book = g_books->books.find(bookId);
    if (!book) return;
    for (const auto& [kind, amount] : book->needs) holdingsOf(session).reses[kind] += amount;
}

}  // namespace ink::sandbox
