// What the fights and the chests of the open maps do to the role, and the countdowns of their bosses. The map itself
// follows the same replies.
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/state/Activeness.h"
#include "game/state/OpenMapStore.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

RewardData rewardOf(double money, const std::vector<HeroExpGain>& heroes) {
    RewardData reward{.money = money};
    for (const HeroExpGain& hero : heroes) reward.hero.push_back({hero.hero_id, hero.exp});
    return reward;
}

void transaction_MapOpenScenePVEResult(const Packet_S2C_MapOpenScenePVEResult& fight) {
    if (fight.result != OpenSceneFightResult::Fought || fight.npc_id == 0) return;
    if (fight.role_id != g_leadHero.roleid) return;
    if (fight.isWon()) Activeness::finishTask(Deed::OpenInstance);
    if (fight.npc_reward) updateTotalRewardData(rewardOf(fight.npc_reward->money, fight.npc_reward->hero));
    costStamina(OPEN_SCENE_FIGHT_STAMINA);
}

void transaction_MapOpenSceneRecRewardResult(const Packet_S2C_MapOpenSceneRecRewardResult& claim) {
    if (claim.result == BossRewardResult::Received) updateRewardData(rewardOf(claim.money, claim.hero));
}

void transaction_MapGetSceneBossCD(const Packet_s2c_MapGetSceneBossCD& reply) {
    sceneBossCountdowns = reply.bossInfos;
    sceneBossCountdownsChanged.emit();
}

const Handlers handlers{transaction_MapOpenScenePVEResult, transaction_MapOpenSceneRecRewardResult,
                        transaction_MapGetSceneBossCD};

}  // namespace
}  // namespace ink
