// What the fights and the chests of the open maps do to the role, what the server tells of their floors, and the
// countdowns of their bosses, and the answers to the chests' claims.
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/state/Activeness.h"
#include "game/state/OpenMapStore.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

RewardData rewardOf(double money, const std::vector<HeroExpGain>& heroes) {
    RewardData reward{.money = money};
    for (const HeroExpGain& hero : heroes) reward.hero.push_back({hero.hero_id, hero.exp});
    return reward;
}

/// Books the own fights' gains and stamina, and every fight for the floor to play. The gains and the stamina are
/// booked even when the floor is no longer shown or no longer has that group: the server has fought the fight and
/// spent the stamina all the same.
void transaction_MapOpenScenePVEResult(const Packet_S2C_MapOpenScenePVEResult& fight) {
    openFloor.fight = fight;
    if (fight.result == OpenSceneFightResult::Fought && fight.npc_id != 0 && fight.role_id == g_leadHero.roleid) {
        if (fight.isWon()) Activeness::finishTask(Deed::OpenInstance);
        if (fight.npc_reward) updateTotalRewardData(rewardOf(fight.npc_reward->money, fight.npc_reward->hero));
        costStamina(OPEN_SCENE_FIGHT_STAMINA);
    }
    openFloorChanged.emit(OpenFloorNews::Fought, fight.npc_id);
}

/// A chest claimed is the role's also when the answer comes after the floor has gone; an answer that no claim of its
/// chest asked for grants nothing. Its gains are told while the player waits for them; one that comes after the wait
/// gave up is booked without a tip over wherever he went on to.
void transaction_MapOpenSceneRecRewardResult(const Packet_S2C_MapOpenSceneRecRewardResult& claim) {
    const auto asked = chestClaimsAsked.takeFirst([&](const ChestClaim& sent) { return sent.bossId == claim.boss_id; });
    if (!asked) return;
    if (claim.result == BossRewardResult::Received) {
        const RewardData gains = rewardOf(claim.money, claim.hero);
        // One that comes after the wait is told only once the floor that claimed has closed: over it, the player has
        // gone on.
        asked->asker.isWaiting() || !isStillOpen(asked->floor) ? updateRewardData(gains) : bookRewardData(gains);
    }
    openFloor.claims[claim.boss_id] = {claim.result, asked->asker};
    openFloorChanged.emit(OpenFloorNews::ChestClaimed, claim.boss_id);
}

void transaction_MapGetSceneBossCD(const Packet_s2c_MapGetSceneBossCD& reply) {
    const std::optional<int> asked = sceneBossCountdownsAsked.take();
    if (!asked) return;
    sceneBossCountdowns = SceneBossCountdowns{*asked, reply.bossInfos};
    sceneBossCountdownsChanged.emit();
}

/// Each answer is its own tap's: of two taps on a point before the first answer, only one takes the role up.
void transaction_MapEnterPortalResult(const Packet_S2C_MapEnterPortalResult& reply) {
    const std::optional<Asker> asker = portalsAsked.take();
    if (!asker) return;
    if (reply.result == EnterPortalResult::Passed) g_leadHero.floor_id = reply.layout_id;
    openFloor.portal = PortalAnswer{*asker, reply.result, reply.layout_id};
    openFloorChanged.emit(OpenFloorNews::Portal, reply.layout_id);
}

void transaction_MapOpenSceneNpcEmerge(const Packet_S2C_MapOpenSceneNpcEmerge& notice) {
    openFloor.revivals[notice.npc.id] = notice;
    openFloorChanged.emit(OpenFloorNews::Revived, notice.npc.id);
}

void transaction_OpenSceneUpdateBossPos(const Packet_s2c_OpenSceneUpdateBossPos& notice) {
    openFloor.bossWalks[notice.boss_id] = notice;
    openFloorChanged.emit(OpenFloorNews::BossWalks, notice.boss_id);
}

void transaction_OpenSceneUpdateBossLife(const Packet_s2c_OpenSceneUpdateBossLife& notice) {
    openFloor.bossLives[notice.boss_id] = notice;
    openFloorChanged.emit(OpenFloorNews::BossLife, notice.boss_id);
}

void transaction_MapOpenSceneCDBossInfo(const Packet_s2c_MapOpenSceneCDBossInfo& notice) {
    openFloor.bossCountdowns[notice.boss_id] = {Countdown::startingNow(notice.time),
                                                notice.can_receive_boss_reward_count};
    openFloorChanged.emit(OpenFloorNews::BossCountdown, notice.boss_id);
}

void transaction_MapOpenSceneRewardEndNtf(const Packet_S2C_MapOpenSceneRewardEndNtf& notice) {
    openFloorChanged.emit(OpenFloorNews::ChestGone, notice.boss_id);
}

/// The own evil value is the server's after every duel that the role fought in.
void transaction_MapOpenScenePVPResult(const Packet_S2C_MapOpenScenePVPResult& fight) {
    openFloor.duel = fight;
    if (fight.result == OpenSceneFightResult::Fought) {
        if (fight.attack_id == g_leadHero.roleid) g_leadHero.evil_val = fight.attack_evil_val;
        if (fight.target_id == g_leadHero.roleid) g_leadHero.evil_val = fight.target_evil_val;
    }
    openFloorChanged.emit(OpenFloorNews::Duel, 0);
}

void transaction_OpenSceneAttackNoStaminaPlayer(const Packet_s2c_OpenSceneAttackNoStaminaPlayer& notice) {
    openFloor.beaten = notice;
    openFloorChanged.emit(OpenFloorNews::Beaten, notice.boss_id);
}

const Handlers handlers{transaction_MapOpenScenePVEResult,
                        transaction_MapOpenSceneRecRewardResult,
                        transaction_MapGetSceneBossCD,
                        transaction_MapEnterPortalResult,
                        transaction_MapOpenSceneNpcEmerge,
                        transaction_OpenSceneUpdateBossPos,
                        transaction_OpenSceneUpdateBossLife,
                        transaction_MapOpenSceneCDBossInfo,
                        transaction_MapOpenSceneRewardEndNtf,
                        transaction_MapOpenScenePVPResult,
                        transaction_OpenSceneAttackNoStaminaPlayer};

}  // namespace
}  // namespace ink
