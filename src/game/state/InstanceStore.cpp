#include "game/state/InstanceStore.h"

#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/RoleStore.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

constexpr int SECONDS_BETWEEN_FIGHTS = 2;

auto& lastFightTime = runStore<std::int64_t>();
/// Whether each fight asked for and not answered yet was paid for. A fight asked for again after the last one's
/// time-out is fought as well: its answer is paid for only when its own request was.
struct AskedFight {
    AskedOpponent opponent;
    bool isPaid{};
};
auto& askedFights = roleStore<PendingRequestQueue<AskedFight>>();
auto& askedStrategies = roleStore<PendingRequestQueue<AskedOpponent>>();

}  // namespace

void requestHangUp(Owner& asker, int instanceId, int count) {
    hungUpInstance = instanceId;
    // No busy indicator keeps the player from a second start: the server answers each.
    hangUpStartsAsked.queue(Asker(asker));
    send(Packet_C2S_ReqHangUp{.instance_id = instanceId, .count = static_cast<std::int16_t>(count)});
}

void accelerateHangUp(Owner& asker, double timeout) {
    hangUpAccelerationsAsked.queue(Asker(asker), timeout);
    send(Packet_C2S_HangUpAcc{});
}

bool requestStoryFight(int instanceId, int npcId, bool isPaid) {
    if (Clock::seconds() - lastFightTime <= SECONDS_BETWEEN_FIGHTS) return false;
    if (!askedFights.begin({.opponent = {instanceId, npcId}, .isPaid = isPaid}, SECONDS_BETWEEN_FIGHTS)) return false;
    lastFightTime = Clock::seconds();
    // The charge goes only with a fight that is sent: on its own, the server would take the gold for no fight.
    if (isPaid) send(Packet_C2S_SingleInstancePKCostNtf{});
    send(Packet_C2S_SingleInstanceFight{.instance_id = instanceId, .npc_id = npcId});
    return true;
}

bool askStoryStrategies(int instanceId, int npcId) {
    if (!askedStrategies.begin({.instanceId = instanceId, .npcId = npcId}, STRATEGY_TIMEOUT)) return false;
    send(Packet_C2S_InstanceNpcGuide{.instance_id = instanceId, .npc_id = npcId});
    return true;
}

bool bookStoryStrategies(const std::vector<StrategyEntry>& players) {
    const std::optional<AskedOpponent> asked = askedStrategies.take();
    if (!asked) return false;
    storyStrategies = players;
    storyStrategiesOf = asked;
    storyStrategiesArrived.emit();
    return true;
}

bool bookStoryFight(InstanceFightResult result) {
    const std::optional<AskedFight> asked = askedFights.take();
    if (!asked) return false;
    if (result == InstanceFightResult::Won) costStamina(STORY_FIGHT_STAMINA);
    // The server took the gold with the request: it comes off whether or not the scene is still there to replay it.
    if (asked->isPaid) spendGold(paidFightPrice());
    storyFightOf = asked->opponent;
    return true;
}

}  // namespace ink
