#include <array>

#include "game/protocol/protocol_c2s_goldegg.h"
#include "game/protocol/protocol_s2c_goldegg.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/protocol/protocol_s2c_util.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/ItemNotices.h"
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
};

void eggStatus(Session& session, const Packet_c2s_GoldEgg_CheckStatus&) {
    const GoldEggEvent& event = session.state<GoldEggEvent>();
    session.send(Packet_s2c_Activity_Status{GOLD_EGG_ACTIVITY, floorToInt(event.ends - Clock::seconds())});
}

void eggInfos(Session& session, const Packet_c2s_GoldEgg_QueryInfos&) {
    const GoldEggEvent& event = session.state<GoldEggEvent>();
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
}

void breakEgg(Session& session, const Packet_c2s_GoldEgg_Start& request) {
    GoldEggEvent& event = session.state<GoldEggEvent>();
    RoleRecord& record = session.state<RoleRecord>();
    Packet_s2c_GoldEgg_Start reply{.cost_type = request.cost_type, .egg_index = request.egg_index};
    const bool paid =
        request.cost_type == GoldEggCost::Card ? takeItem(session, GOLD_EGG_CARD) : record.payGold(EGG_PRICE);
    if (!paid || request.egg_index < 1 || request.egg_index > 12) {
        reply.result = static_cast<GoldEggResult>(1);
        return session.send(reply);
    }
    const RewardEquipItem prize = EGG_PRIZES[event.broken++ % EGG_PRIZES.size()];
    giveItem(session, prize.id, prize.num, prize.quality);
    if (request.cost_type == GoldEggCost::Gold) {
        session.send(Packet_S2C_GetReward{.money = record.money, .gold = floorToInt(record.golds)});
    }
    reply.gains.items = {prize};
    session.send(reply);
}

const Feature lotteries([](Sandbox& sandbox) {
    sandbox.on(eggStatus);
    sandbox.on(eggInfos);
    sandbox.on(breakEgg);
});

}  // namespace
}  // namespace ink::sandbox
