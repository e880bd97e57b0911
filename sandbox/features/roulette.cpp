#include "game/formulas/roulette.h"

#include <algorithm>
#include <array>

#include "game/protocol/protocol_c2s_roulette.h"
#include "game/protocol/protocol_s2c_roulette.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int ROULETTE_CARD = 400493;
constexpr std::int16_t CARD_PRICE = 20, SPIN_SCORE = 10;
constexpr int ROULETTE_DAYS = 7, DAY = 24 * 3600;
/// The last good of the score mall is offered for a day, and refused as expired after it.
constexpr std::size_t SHORT_OFFER = 5;

/// How long the client's wheel turns at most, with its tick and the won prize's flight to the corner, and a margin.
/// A win is announced only then, so that the log and the chat do not give the prize away while the wheel turns.
double longestSpinSeconds() {
    constexpr double TICK_SECONDS = 0.05, FLIGHT_SECONDS = 1, MARGIN_SECONDS = 0.5;
    const int total = rouletteSpinSteps(0, ROULETTE_SLOTS - 1);
    int ticks = 1;
    for (int done = 0, step = 0; (step = rouletteStepAt(done, total)) > 0; done += step) ++ticks;
    return ticks * TICK_SECONDS + FLIGHT_SECONDS + MARGIN_SECONDS;
}

/// The wheel pays from a fixed order, so that a journey knows what comes.
constexpr std::array<std::int8_t, 4> WINS{5, 0, 11, 3};

/// The roulette event runs for both roles; the veteran has won twice already and holds score for the score mall.
struct Roulette {
    explicit Roulette(Role& role) {
        using enum RouletteRewardType;
        const std::array<std::pair<RouletteRewardType, std::array<int, 2>>, 12> wheel{{{Money, {0, 20000}},
                                                                                       {Gold, {0, 30}},
                                                                                       {Item, {400241, 2}},
                                                                                       {Xiuwei, {0, 500}},
                                                                                       {Item, {400727, 1}},
                                                                                       {Prestige, {0, 200}},
                                                                                       {Antecedents, {0, 300}},
                                                                                       {Item, {400220, 3}},
                                                                                       {Gold, {0, 100}},
                                                                                       {Item, {400144, 1}},
                                                                                       {Money, {0, 5000}},
                                                                                       {Item, {400062, 2}}}};
        for (std::size_t at = 0; at < wheel.size(); ++at) {
            info.rwds.push_back(
                {static_cast<std::int8_t>(at), wheel[at].first, wheel[at].second[0], wheel[at].second[1]});
        }
        const auto now = static_cast<std::int32_t>(Clock::seconds());
        info.start_time = now - 3600;
        info.end_time = now + ROULETTE_DAYS * DAY;
        mall[SHORT_OFFER].end_time = now + DAY;
        if (!role.isVeteran()) return;
        info.self_award_infos = {{now - 7200, 8}, {now - 600, 2}};
        // Three scripted players' wins, the oldest first as each log holds them: a gang member's, a defender's and a
        // townsman's.
        const auto won = [now](int ago, std::int64_t id, std::int8_t reward) {
            const ScriptedPlayer& player = *findScripted(id);
            return RouletteGlobalLog{now - ago, player.name.chinese, player.innerForce, reward, player.innerForceRound};
        };
        globalLog = {won(4000, 9'003, 1), won(900, 870'002, 9), won(300, 7'000'000'003, 4)};
        credits = 120;
        consumed = 400;
    }

    RouletteInfo info{.exchange = 10, .lottery_cost = CARD_PRICE, .single_credits = SPIN_SCORE};
    /// Whether the event's end, and its return after it, have been set to be told.
    bool endAwaited = false, returnAwaited = false;
    std::vector<RouletteGlobalLog> globalLog;
    std::size_t spins = 0;
    int credits = 0, consumed = 0;
    std::vector<MallItem> mall{
        {.item_model_id = 400241, .costs = {{2, 30}}, .is_hot = 1, .limitations_count = 5, .current_count = 2},
        {.item_model_id = 400727, .costs = {{2, 80}}, .discounts = 80, .limitations_count = -1, .current_count = -1},
        {.item_model_id = 400220, .costs = {{1, 15}}, .limitations_count = 3, .current_count = 0},
        {.item_model_id = 400144, .costs = {{0, 8000}, {2, 60}}, .limitations_count = -1, .current_count = -1},
        {.item_model_id = 400062, .costs = {{1, 40}, {2, 90}}, .limitations_count = 10, .current_count = 10},
        {.item_model_id = 401025, .costs = {{1, 60}}, .limitations_count = -1, .current_count = -1},
    };
};

/// The log in the session's words: a scripted player by his name in the edition, a role by its own.
std::vector<RouletteGlobalLog> inWordsOf(Session& session, std::vector<RouletteGlobalLog> log) {
    for (RouletteGlobalLog& entry : log) {
        if (const ScriptedPlayer* player = scriptedNamed(entry.name)) entry.name = player->name.in(session.edition);
    }
    return log;
}

void awaitTheReturn(Session& session);

/// At the event's end the wheel stops and the score mall closes, and each session of the role is told.
void awaitTheEnd(Session& session) {
    Roulette& roulette = session.state<Roulette>();
    if (roulette.endAwaited) return;
    roulette.endAwaited = true;
    const double left = std::max<double>(roulette.info.end_time - Clock::seconds(), 0);
    session.afterForRole(left, [](Session& later) {
        later.state<Roulette>().info.result = RouletteResult::ROULETTE_NOT_START;
        later.send(Packet_S2C_RouletteOpNtf{RouletteResult::ROULETTE_NOT_START});
        later.send(Packet_S2C_MallStatusNtf{SCORE_MALL, 0});
        awaitTheReturn(later);
    });
}

/// A day after its end the event comes back for another week, its score mall open again; the client asks for the
/// new state when told.
void awaitTheReturn(Session& session) {
    Roulette& roulette = session.state<Roulette>();
    if (roulette.returnAwaited) return;
    roulette.returnAwaited = true;
    session.afterForRole(DAY, [](Session& later) {
        Roulette& back = later.state<Roulette>();
        if (back.info.result != RouletteResult::ROULETTE_OK) {
            const auto now = static_cast<std::int32_t>(Clock::seconds());
            back.info.result = RouletteResult::ROULETTE_OK;
            back.info.start_time = now;
            back.info.end_time = now + ROULETTE_DAYS * DAY;
            back.endAwaited = back.returnAwaited = false;
        }
        later.send(Packet_S2C_RouletteOpNtf{RouletteResult::ROULETTE_OK});
        later.send(Packet_S2C_MallStatusNtf{SCORE_MALL, 1});
    });
}

/// The newest `count` entries of a log, oldest first.
template <typename Entry>
std::vector<Entry> newest(const std::vector<Entry>& log, std::size_t count) {
    return {log.end() - static_cast<std::ptrdiff_t>(std::min(count, log.size())), log.end()};
}

/// The state tells the wins as they stand now, the role's own spins and the world's included, as many as the screen
/// shows.
void rouletteState(Session& session, const Packet_C2S_RouletteQueryInfo&) {
    awaitTheEnd(session);
    const Roulette& roulette = session.state<Roulette>();
    RouletteInfo info = roulette.info;
    info.g_log = inWordsOf(session, newest(roulette.globalLog, GLOBAL_LOG_DISPLAY_COUNT));
    session.send(Packet_S2C_RouletteQueryInfoResult{std::move(info)});
}

void rouletteLog(Session& session, const Packet_C2S_RouletteAwardLog& request) {
    const auto& log = session.state<Roulette>().globalLog;
    session.send(Packet_S2C_RouletteAwardLogResult{
        inWordsOf(session, newest(log, static_cast<std::size_t>(std::max<int>(request.count, 0))))});
}

void rouletteTotals(Session& session, const Packet_C2S_RouletteQueryConsume&) {
    const Roulette& roulette = session.state<Roulette>();
    session.send(Packet_S2C_RouletteQueryConsumeResult{roulette.consumed, static_cast<std::int16_t>(roulette.credits)});
}

/// A card goes first; the client takes it off and books the currencies won itself.
void rouletteSpin(Session& session, const Packet_C2S_RouletteLottery&) {
    Roulette& roulette = session.state<Roulette>();
    RoleRecord& record = session.state<RoleRecord>();
    if (roulette.info.result != RouletteResult::ROULETTE_OK) {
        return session.send(Packet_S2C_RouletteLotteryResult{RouletteResult::ROULETTE_NOT_START});
    }
    const bool byCard = session.state<Inventory>().consumeModel(ROULETTE_CARD, 1);
    if (!byCard) {
        if (!record.payGold(CARD_PRICE)) {
            return session.send(Packet_S2C_RouletteLotteryResult{RouletteResult::ROULETTE_NO_GOLD_NO_ITEM});
        }
        roulette.consumed += CARD_PRICE;
        roulette.credits += SPIN_SCORE;
    }
    const std::int8_t won = WINS[roulette.spins++ % WINS.size()];
    const RouletteReward& reward = roulette.info.rwds[won];
    ResourceReward prize;
    switch (reward.rwd_type) {
        case RouletteRewardType::Money: prize.money = reward.count; break;
        case RouletteRewardType::Gold: prize.gold = reward.count; break;
        case RouletteRewardType::Xiuwei: prize.xiuwei = reward.count; break;
        case RouletteRewardType::Antecedents: prize.antecedent = reward.count; break;
        case RouletteRewardType::Prestige: prize.prestige = reward.count; break;
        case RouletteRewardType::Item: prize.item.push_back({.id = reward.model_id, .count = reward.count}); break;
    }
    grantReward(session, prize);
    auto& own = roulette.info.self_award_infos;
    own.push_back({static_cast<std::int32_t>(Clock::seconds()), won});
    own = newest(own, SELF_LOG_DISPLAY_COUNT);
    session.send(Packet_S2C_RouletteLotteryResult{RouletteResult::ROULETTE_OK, RouletteWin{won, record.golds}});
    const RouletteGlobalLog win{static_cast<std::int32_t>(Clock::seconds()), record.rolename,
                                static_cast<std::int16_t>(record.inner_force_lvl), won, record.inner_force_round};
    session.after(longestSpinSeconds(), [win](Session& later) {
        later.state<Roulette>().globalLog.push_back(win);
        later.send(Packet_S2C_RouletteAwardLogNtf{win});
    });
}

/// The client takes the gold off itself.
void rouletteCards(Session& session, const Packet_C2S_RouletteBuyCard& request) {
    Roulette& roulette = session.state<Roulette>();
    RoleRecord& record = session.state<RoleRecord>();
    if (request.count < 1 || request.count > 999 || !record.payGold(static_cast<double>(CARD_PRICE) * request.count)) {
        return session.send(Packet_S2C_RouletteBuyCardResult{RouletteResult::ROULETTE_NO_GOLD_NO_ITEM, 0});
    }
    roulette.consumed += CARD_PRICE * request.count;
    giveItem(session, ROULETTE_CARD, request.count);
    session.send(Packet_S2C_RouletteBuyCardResult{RouletteResult::ROULETTE_OK, request.count});
}

void scoreMallList(Session& session, const Packet_C2S_MallQuery& request) {
    if (request.mall_type != SCORE_MALL || session.state<Roulette>().info.result != RouletteResult::ROULETTE_OK) {
        return session.send(Packet_S2C_MallQueryResult{MallResult::MALL_NOT_START});
    }
    session.send(Packet_S2C_MallQueryResult{.total_page = 1, .items = session.state<Roulette>().mall});
}

/// The client takes the price and the stock off itself.
void scoreMallBuy(Session& session, const Packet_C2S_MallBuyCommodity& request) {
    Roulette& roulette = session.state<Roulette>();
    RoleRecord& record = session.state<RoleRecord>();
    const auto refuse = [&](MallResult why) { session.send(Packet_S2C_MallBuyResult{why}); };
    if (request.mall_type != SCORE_MALL || roulette.info.result != RouletteResult::ROULETTE_OK) {
        return refuse(MallResult::MALL_NOT_START);
    }
    if (request.commodity_idx < 0 || request.commodity_idx >= static_cast<int>(roulette.mall.size())) {
        return refuse(MallResult::MALL_NO_SUCH_COMMODITY);
    }
    MallItem& item = roulette.mall[request.commodity_idx];
    if (item.end_time != 0 && item.end_time <= Clock::seconds()) return refuse(MallResult::MALL_COMMODITY_EXPIRE);
    if (item.current_count == 0) return refuse(MallResult::MALL_COMMODITY_NO_COUNT);
    const auto price = item.price();
    if (!price) return refuse(MallResult::MALL_NO_SUCH_COMMODITY);
    bool paid = false;
    switch (price->first) {
        case MallCurrency::Money: paid = record.payMoney(price->second); break;
        case MallCurrency::Gold: paid = record.payGold(price->second); break;
        case MallCurrency::Score:
            paid = roulette.credits >= price->second;
            if (paid) roulette.credits -= price->second;
            break;
    }
    if (!paid) return refuse(MallResult::MALL_CURRENCY_NOT_ENOUGH);
    if (item.limitations_count != -1) item.current_count -= 1;
    giveItem(session, item.item_model_id);
    session.send(Packet_S2C_MallBuyResult{MallResult::MALL_OK, MallPurchaseEcho{SCORE_MALL, request.commodity_idx}});
}

const Feature roulette([](Sandbox& sandbox) {
    sandbox.on(rouletteState);
    sandbox.on(rouletteLog);
    sandbox.on(rouletteTotals);
    sandbox.on(rouletteSpin);
    sandbox.on(rouletteCards);
    sandbox.on(scoreMallList);
    sandbox.on(scoreMallBuy);
});

}  // namespace
}  // namespace ink::sandbox
