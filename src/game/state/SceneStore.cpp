#include "game/state/SceneStore.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/state/CrystalStore.h"
#include "game/state/GangStore.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

template <typename Pending, typename Request>
bool ask(Pending& pending, const Request& request) {
    if (!pending.begin(request)) return false;
    send(request);
    return true;
}

}  // namespace

bool enterSubscene(const Packet_C2S_Subscene_Enter& request) {
    return ask(sceneRequests.enter, request);
}

bool leaveScene(const Packet_C2S_Scene_Leave& request) {
    return ask(sceneRequests.leave, request);
}

bool resetSubscene(const Packet_C2S_Scene_Reset& request) {
    return ask(sceneRequests.reset, request);
}

bool fightSceneNpc(const Packet_C2S_Scene_PK_Npc& request) {
    return ask(sceneRequests.fight, request);
}

bool claimScenePassReward(const Packet_C2S_Scene_Get_PassReward& request) {
    return ask(sceneRequests.passReward, request);
}

bool startSceneHangUp(const Packet_C2S_Scene_Hangup_Start& request, const Asker& asker) {
    if (!sceneRequests.hangUpStart.begin({request, asker})) return false;
    send(request);
    return true;
}

bool finishSceneHangUpAtOnce(std::int32_t sceneId, const Asker& asker, double timeout) {
    const Packet_C2S_Scene_Hangup_Acc request{sceneId};
    if (!sceneRequests.hangUpAcc.begin({request, asker}, timeout)) return false;
    send(request);
    return true;
}

void stopSceneHangUp(std::int32_t sceneId) {
    send(Packet_C2S_Scene_Hangup_Stop{sceneId});
}

void bookSceneCost(const Packet_S2C_Scene_Dec_Resource& notice) {
    const int num = notice.num;
    switch (static_cast<SceneCost>(notice.costType)) {
        case SceneCost::Gold: return spendGold(num);
        case SceneCost::Money: return setMoney(std::max(0.0, g_leadHero.money - num));
        case SceneCost::Prestige:
            g_leadHero.prestige = saturatingDifference(g_leadHero.prestige, num);
            return updateTotalPrestige();
        case SceneCost::Stamina: return costStamina(num);
        case SceneCost::GangContribution:
            if (GangRecord* gang = ownGang()) gang->iCurContris = saturatingDifference(gang->iCurContris, num);
            return;
        case SceneCost::Cultivation:
            // What shows the cultivation points follows at once, as it does after the gold, money and prestige here,
            // rather than showing the points that were spent until something else refreshes it.
            g_leadHero.xiuwei = saturatingDifference(g_leadHero.xiuwei, num);
            return updateTotalXiuwei();
        // The trials screen follows every change of the bag and shows the count of the sect keys, the one model that
        // the floors take; another model taken here leaves that count as it is.
        case SceneCost::Items: return setCurrentItemCountByModelId(notice.modelID, saturatingDifference(0, num));
        case SceneCost::Crystals:
            if (auto held = g_crystal.find(notice.modelID); held != g_crystal.end()) {
                held->second = saturatingDifference(held->second, num);
            }
            return;
        case SceneCost::Foob: g_leadHero.foob = saturatingDifference(g_leadHero.foob, num); return;
    }
}

}  // namespace ink
