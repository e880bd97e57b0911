#include "game/state/InstanceStore.h"

#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/state/RoleStore.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

constexpr int SECONDS_BETWEEN_FIGHTS = 2;

auto& lastFightTime = runStore<std::int64_t>();
auto& awaitsPaidFight = roleStore<bool>();

}  // namespace

void requestHangUp(int instanceId, int count) {
    hungUpInstance = instanceId;
    send(Packet_C2S_ReqHangUp{.instance_id = instanceId, .count = static_cast<std::int16_t>(count)});
}

bool requestStoryFight(int instanceId, int npcId, bool isPaid) {
    if (Clock::seconds() - lastFightTime <= SECONDS_BETWEEN_FIGHTS) return false;
    lastFightTime = Clock::seconds();
    awaitsPaidFight = isPaid;
    if (isPaid) send(Packet_C2S_SingleInstancePKCostNtf{});
    send(Packet_C2S_SingleInstanceFight{.instance_id = instanceId, .npc_id = npcId});
    return true;
}

void bookStoryFight(InstanceFightResult result) {
    if (result == InstanceFightResult::Won) costStamina(STORY_FIGHT_STAMINA);
    if (std::exchange(awaitsPaidFight, false)) spendGold(paidFightPrice());
}

}  // namespace ink
