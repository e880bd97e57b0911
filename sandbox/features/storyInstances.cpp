#include <utility>
#include <vector>

#include "game/formulas/instanceCosts.h"
#include "game/formulas/instances.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "game/tables/xml_npc.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/Instances.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Story.h"
#include "sandbox/Townsfolk.h"

namespace ink::sandbox {
namespace {

constexpr std::size_t IDS_PER_PAGE = 10;
/// The role beats an opponent up to this many levels above it.
constexpr int LEVELS_OF_GRACE = 5;
/// A grade byte is two halves that add up: 6 and 7 make a plain win; below 4 is the mark of a loss.
constexpr std::uint8_t PASS_GRADE = 0x67;

/// The drops of a cleared gate that the role has not yet taken out of the instance.
struct GateDrops {
    explicit GateDrops(Role&) {}
    std::vector<WonItem> items;
};

const CopyNpc& opponentOf(const StoryCopyConfig& copy, int npcId) {
    const auto found = std::ranges::find(copy.level.npc, npcId, &CopyNpc::id);
    return copy.level.npc.at(found - copy.level.npc.begin() + 1);
}

/// The opponent on the map and its fighter share nothing but their name.
Fight fightAgainst(const StoryCopyConfig& copy, const CopyNpc& npc) {
    Fight fight{.background = static_cast<int>(parseInteger(copy.level.battleBg).value())};
    for (const auto& [id, fighter] : g_npcList) {
        if (fighter.name == npc.name) fight.opponents = {id};
    }
    return fight;
}

void listCleared(Session& session, const Packet_C2S_GetCompletedInstance&) {
    using Reply = Packet_S2C_GetCompletedInstanceResult;
    const std::set<int>& ids = session.state<ClearedInstances>().ids;
    for (const Reply& page : cutIntoPages(Reply{.list = {ids.begin(), ids.end()}}, &Reply::list, IDS_PER_PAGE))
        session.send(page);
}

void passGate(Session& session, const StoryCopyConfig& copy) {
    const int level = copyLevel(copy);
    PassGateReward reward{.estimate = PASS_GRADE,
                          .money = 2 * moneyForLevel(level),
                          .hero = grantExp(session.role(), expForLevel(level)),
                          .item = {dropsOf(copy.id).back()}};
    grantReward(session, {.money = static_cast<double>(reward.money)});
    session.state<ClearedInstances>().ids.insert(copy.id);
    // The pass popup shows the drop once the fight has been played; it reaches the bag, with its tip, as the player
    // leaves the cleared instance, and not while the fight that wins it is still on screen.
    session.state<GateDrops>().items.push_back(reward.item[0]);
    session.send(Packet_S2C_PassGateRewardNtf{reward});
    countStoryWin(session, copy.id);
}

/// Leaving an instance hands over what its cleared gate dropped.
void handOverDrops(Session& session, const Packet_C2S_LeaveSingleInstanceNtf&) {
    for (const WonItem& item : std::exchange(session.state<GateDrops>().items, {})) {
        giveItem(session, item.id, item.count, item.quality);
    }
}

void fight(Session& session, const Packet_C2S_SingleInstanceFight& request) {
    const StoryCopyConfig& copy = g_copyConfig->story.at(request.instance_id);
    const CopyNpc& npc = opponentOf(copy, request.npc_id);
    RoleRecord& record = session.state<RoleRecord>();
    Fight plan = fightAgainst(copy, npc);
    plan.won = record.level + LEVELS_OF_GRACE >= npc.level && record.payStamina(STORY_FIGHT_STAMINA);
    if (!plan.won) {
        return session.send(
            Packet_S2C_SingleInstanceFightResult{InstanceFightResult::Lost, recordFight(session.role(), plan)});
    }

    plan.money = moneyForLevel(npc.level);
    plan.exp = expForLevel(npc.level);
    grantReward(session, {.money = static_cast<double>(plan.money)});
    session.send(Packet_S2C_SingleInstanceFightResult{.result = InstanceFightResult::Won,
                                                      .report_id = recordFight(session.role(), plan),
                                                      .money = plan.money,
                                                      .hero = grantExp(session.role(), plan.exp)});
    if (&npc == copy.level.npc.find(copy.level.npc.size())) passGate(session, copy);
    reportPotential(session);
}

void chargeForFight(Session& session, const Packet_C2S_SingleInstancePKCostNtf&) {
    if (!session.state<RoleRecord>().payGold(paidFightPrice())) session.close();
}

void listStrategies(Session& session, const Packet_C2S_InstanceNpcGuide& request) {
    const StoryCopyConfig& copy = g_copyConfig->story.at(request.instance_id);
    const CopyNpc& npc = opponentOf(copy, request.npc_id);
    Packet_S2C_InstanceNpcGuideResult reply;
    // The townsfolk who beat the opponent, each at his own level, as every other answer gives it.
    for (const MapRoleInfo& player : Townsfolk::cast(session.edition)) {
        const auto level = static_cast<std::int16_t>(findScripted(player.charac_id)->level);
        Fight plan = fightAgainst(copy, npc);
        plan.attacker = Rival{player.name, player.hero_id, level};
        reply.players.push_back({player.name, level, recordFight(session.role(), plan)});
    }
    session.send(reply);
}

const Feature storyInstances([](Sandbox& sandbox) {
    sandbox.on(listCleared);
    sandbox.on(fight);
    sandbox.on(chargeForFight);
    sandbox.on(listStrategies);
    sandbox.on([](Session&, const Packet_C2S_EnterSingleInstanceNtf&) {});
    sandbox.on(handOverDrops);
});

}  // namespace
}  // namespace ink::sandbox
