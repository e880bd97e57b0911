#include <algorithm>
#include <array>
#include <utility>

#include "game/protocol/protocol_c2s_goldegg.h"
#include "game/protocol/protocol_s2c_goldegg.h"
#include "game/protocol/protocol_s2c_openserverreward.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/protocol/protocol_s2c_util.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int GOLD_EGG_CARD = 400838;
/// The gold eggs' entry in the table of activities.
constexpr int GOLD_EGG_ACTIVITY = 4;
constexpr int EGG_PRICE = 30;
constexpr int EGG_DAYS = 3;

/// What the eggs give, in turn: the same every time, so that a journey knows what comes.
const std::array<RewardEquipItem, 4> EGG_PRIZES{{{2, 400241, 1}, {1, 400727, 3}, {3, 400220, 2}, {1, 400144, 4}}};

/// The gold-egg event runs for both roles for a few days from their first login.
struct GoldEggEvent {
    explicit GoldEggEvent(Role&) {}

    double started = Clock::seconds() - 3600;
    double ends = started + EGG_DAYS * 24 * 3600.0;
    std::size_t broken = 0;
    /// Another player's big win has been told to the world.
    bool neighbourWon = false;
};

/// A moment after the player first looks at the eggs, a townsman wins their best prize, and the world hears of it.
void tellANeighboursWin(Session& session) {
    constexpr double NEIGHBOUR_WINS_AFTER = 1;
    session.after(NEIGHBOUR_WINS_AFTER, [](Session& later) {
        const ScriptedPlayer& winner = *scriptedIn(WorldPart::Townsman).front();
        Packet_s2c_GetRewardBroadcast2 told{
            .reward_type = RewardSource::GoldEgg,
            .winner = {winner.name.in(later.role().edition), winner.innerForce, winner.innerForceRound}};
        told.reward.items = {EGG_PRIZES.back()};
        later.send(told);
    });
}

void eggStatus(Session& session, const Packet_c2s_GoldEgg_CheckStatus&) {
    const GoldEggEvent& event = session.state<GoldEggEvent>();
    session.send(Packet_s2c_Activity_Status{GOLD_EGG_ACTIVITY, floorToInt(event.ends - Clock::seconds())});
}

void eggInfos(Session& session, const Packet_c2s_GoldEgg_QueryInfos&) {
    GoldEggEvent& event = session.state<GoldEggEvent>();
    GoldEggInfo info{.start_time = static_cast<std::uint32_t>(event.started),
                     .end_time = static_cast<std::uint32_t>(event.ends),
                     .spare_count = 100,
                     .cost_gold = EGG_PRICE};
    for (const RewardEquipItem& prize : EGG_PRIZES) {
        info.reward.push_back(
            {.type = GoldEggReward::ITEM, .count = prize.num, .id = prize.id, .quality = prize.quality});
    }
    // A kind that the screen leaves as an empty slot.
    info.reward.push_back({.type = 1, .count = 100});
    session.send(Packet_s2c_GoldEgg_Infos{info});
    if (!std::exchange(event.neighbourWon, true)) tellANeighboursWin(session);
}

void breakEgg(Session& session, const Packet_c2s_GoldEgg_Start& request) {
    GoldEggEvent& event = session.state<GoldEggEvent>();
    RoleRecord& record = session.state<RoleRecord>();
    Packet_s2c_GoldEgg_Start reply{.cost_type = request.cost_type, .egg_index = request.egg_index};
    const auto refuse = [&] {
        reply.result = static_cast<GoldEggResult>(1);
        session.send(reply);
    };
    // No egg, no price: the egg is checked before the card or the gold is taken.
    if (request.egg_index < 1 || request.egg_index > 12) return refuse();
    const bool paid =
        request.cost_type == GoldEggCost::Card ? takeItem(session, GOLD_EGG_CARD) : record.payGold(EGG_PRICE);
    if (!paid) return refuse();
    const RewardEquipItem prize = EGG_PRIZES[event.broken++ % EGG_PRIZES.size()];
    giveItem(session, prize.id, prize.num, prize.quality);
    if (request.cost_type == GoldEggCost::Gold) {
        session.send(Packet_S2C_GetReward{.money = record.money, .gold = floorToInt(record.golds)});
    }
    reply.gains.items = {prize};
    session.send(reply);
}

constexpr int LOTTERY_ACTIVITY = 2;
constexpr int LOTTERY_PRICE = 50;
constexpr int LOTTERY_DAYS = 5;

/// The open-server lottery's rewards, listed out of order; the veteran has won two of them. A draw wins the reward of
/// the smallest id still in the pool.
struct Lottery {
    explicit Lottery(Role& role) {
        using enum LotteryPrize;
        rewards = {{12, Item, 1, 400144, 4},
                   {3, Gold, 50},
                   {7, Item, 2, 400241, 1},
                   {1, Money, 20000},
                   {5, Prestige, 300},
                   {9, Xiuwei, 500},
                   {2, Item, 1, 400727, 3},
                   {4, Item, 5, 400220, 2},
                   {6, Gold, 20},
                   {8, Money, 5000},
                   {10, Item, 1, 400062, 2},
                   {11, Item, 3, 400233, 1}};
        if (!role.isVeteran()) return;
        for (OpenServerReward& reward : rewards) {
            if (reward.reward_id == 1 || reward.reward_id == 2) reward.status = 1;
        }
    }

    double ends = Clock::seconds() + LOTTERY_DAYS * 24 * 3600.0;
    std::vector<OpenServerReward> rewards;
};

void lotteryStatus(Session& session, const Packet_C2S_OpenServerReward_status&) {
    const Lottery& lottery = session.state<Lottery>();
    session.send(
        Packet_s2c_Activity_Status{LOTTERY_ACTIVITY, std::max(0, floorToInt(lottery.ends - Clock::seconds()))});
}

void lotteryList(Session& session, const Packet_C2S_OpenServerReward_query&) {
    const Lottery& lottery = session.state<Lottery>();
    session.send(Packet_s2c_OpenServerReward_Infos{
        {LOTTERY_PRICE, floorToInt(lottery.ends - Clock::seconds()), lottery.rewards}});
}

/// The currencies are the client's to add; the price is told by a notice of the new totals.
void lotteryDraw(Session& session, const Packet_C2S_OpenServerReward_start&) {
    Lottery& lottery = session.state<Lottery>();
    RoleRecord& record = session.state<RoleRecord>();
    OpenServerReward* next = nullptr;
    for (OpenServerReward& reward : lottery.rewards) {
        if (!reward.isWon() && (!next || reward.reward_id < next->reward_id)) next = &reward;
    }
    // Once its days are over, the lottery draws no more, whatever is left in the pool.
    if (Clock::seconds() >= lottery.ends) {
        return session.send(Packet_s2c_OpenServerReward_Start{static_cast<OpenServerDrawResult>(3)});
    }
    if (!next) return session.send(Packet_s2c_OpenServerReward_Start{static_cast<OpenServerDrawResult>(2)});
    if (!record.payGold(LOTTERY_PRICE)) {
        return session.send(Packet_s2c_OpenServerReward_Start{static_cast<OpenServerDrawResult>(1)});
    }
    session.send(Packet_S2C_GetReward{.money = record.money, .gold = floorToInt(record.golds)});
    next->status = 1;
    switch (next->type) {
        case LotteryPrize::Money: grantReward(session, {.money = static_cast<double>(next->count)}); break;
        case LotteryPrize::Gold: grantReward(session, {.gold = static_cast<double>(next->count)}); break;
        case LotteryPrize::Prestige: grantReward(session, {.prestige = next->count}); break;
        case LotteryPrize::Xiuwei: grantReward(session, {.xiuwei = next->count}); break;
        default: giveItem(session, next->id, next->count, next->quality);
    }
    session.send(Packet_s2c_OpenServerReward_Start{OpenServerDrawResult::Won, next->reward_id});
    // The world hears of the win, the winner too.
    session.sandbox.push(Packet_s2c_GetRewardBroadcast{
        .winner = {record.rolename, record.inner_force_lvl, record.inner_force_round},
        .items = {{static_cast<std::int8_t>(next->type), next->count, next->id, next->quality}}});
}

const Feature lotteries([](Sandbox& sandbox) {
    sandbox.on(lotteryStatus);
    sandbox.on(lotteryList);
    sandbox.on(lotteryDraw);
    sandbox.on(eggStatus);
    sandbox.on(eggInfos);
    sandbox.on(breakEgg);
});

}  // namespace
}  // namespace ink::sandbox
