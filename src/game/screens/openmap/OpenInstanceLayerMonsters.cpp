// The floor's monsters and bosses, and the chests that bosses leave.
#include "game/formulas/openMaps.h"
#include "game/protocol/protocol_c2s_openscene.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/screens/openmap/BossBar.h"
#include "game/screens/openmap/MapNpc.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/RewardLayer.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {

// Builds a figure for each monster group and boss that belongs to the floor, then makes the ones
// listed in info appear. A figure that info does not list still stays in cur_npc_list, so that
// reviveNPC can find it by its id when it emerges later.
void OpenInstanceLayer::createAllNPC(const OpenFloorInfo& info) {
    npcMenu->removeAllChildren();
    // The entries refer to figures that npcMenu holds, so the list is emptied together with the
    // menu; an entry left behind would stand for a figure already taken away.
    cur_npc_list.clear();
    const auto create = [this](MapNpcInfo record) {
        MapNpc& npc = npcMenu->add<MapNpc>(std::move(record));
        npc.setOnTap([this, &npc] { attack(npc); });
        // The index is read from the figure, because record has been moved into it by now. Groups
        // and bosses share this one set of keys: on an equal index, the one created later takes
        // the entry.
        cur_npc_list[npc.info.index] = npc;
    };
    for (const auto& [id, group] : monsterFigures(floor)) create(MapNpcInfo::of(group));
    for (const OpenMapBoss& boss : floor.bosses) create(MapNpcInfo::of(boss));

    for (const OpenSceneNpc& living : info.npcs) {
        MapNpc* group = findNpc(living.id);
        if (!group) continue;
        group->appear(geometry.pointToMobile({living.x, living.y}), living.hp);
        // From here on reviveNPC brings the group back where it stands and with its full life, and
        // does not read the place and life in the notice. Bosses do not get this mark here, so
        // theirs are taken from the notice.
        group->keepsItsPlace = true;
    }
    for (const OpenSceneNpc& living : info.boss) {
        MapNpc* boss = findNpc(living.id);
        if (!boss) continue;
        boss->appear(geometry.pointToMobile({living.x, living.y}), living.hp);
        boss->can_receive_boss_reward_count = living.can_receive_boss_reward_count;
    }
}

// Gives null for an index that is not on the floor. The notices may name such an index, so callers
// test the result before they use it.
MapNpc* OpenInstanceLayer::findNpc(int index) const {
    const auto found = cur_npc_list.find(index);
    return found == cur_npc_list.end() ? nullptr : found->second.get();
}

// Gives null when the own avatar is not there, or when no visible figure passes isWanted. The
// comparison is strict, so among equally near figures the first in the list's order stays: with
// distances 50, 30 and 30 the second one is returned.
const MapNpc* OpenInstanceLayer::nearestNpc(const std::function<bool(const MapNpc&)>& isWanted) const {
    const MapAvatar* own = ownAvatar();
    if (!own) return nullptr;
    const auto distanceTo = [own](const MapNpc& npc) { return (npc.position() - own->position()).length(); };
    const MapNpc* nearest = nullptr;
    for (const auto& [index, npc] : cur_npc_list) {
        if (npc->isShow() && isWanted(*npc) && (!nearest || distanceTo(*npc) < distanceTo(*nearest)))
            nearest = npc.get();
    }
    return nearest;
}

// Ids are looked up on the present floor alone. A notice for another map or floor therefore finds
// nothing, even if a boss with the same id stands here.
MapNpc* OpenInstanceLayer::findBoss(int mapId, int floorId, int bossId) const {
    return mapId == openCopy.id && floorId == floor.id ? findNpc(bossId) : nullptr;
}

void OpenInstanceLayer::showOrHiddenHealthBar() {
    for (const auto& [index, npc] : cur_npc_list) npc->arrangeOverhead();
}

void OpenInstanceLayer::reviveNPC(const Packet_S2C_MapOpenSceneNpcEmerge& notice) {
    const OpenSceneNpc& revived = notice.npc;
    MapNpc* npc = findNpc(revived.id);
    if (!npc) return;
    if (npc->keepsItsPlace) {
        npc->appear(npc->position(), npc->info.fullhp);
    } else {
        npc->appear(geometry.pointToMobile({revived.x, revived.y}), revived.hp);
    }
    // Asked for before the boss test below, so the bar is also brought up to date when a plain
    // monster group emerges.
    updateBossBarAtNextSecond();
    if (notice.is_boss != 1) return;
    npc->can_receive_boss_reward_count = revived.can_receive_boss_reward_count;
    // The text counts its placeholders from 1.
    showHighTip(commonText("battle.tip.reviveBossTip", "", npc->info.name));
}

// Turns the boss and lets it walk for as long as the distance takes at the floor's speed. The
// length is measured in the notice's own units, before the conversion to screen places: from (0,
// 0) to (300, 400) is 500, which at a speed of 100 gives a walk of 5. The notice's source serves
// the direction and the duration only; it is not handed to walkTo.
void OpenInstanceLayer::updateBossPos(const Packet_s2c_OpenSceneUpdateBossPos& notice) {
    MapNpc* boss = findBoss(notice.map_id, notice.floor_id, notice.boss_id);
    if (!boss) return;
    const Point source{notice.boss_x, notice.boss_y};
    const Point destination{notice.des_x, notice.des_y};
    boss->turnDirect(source.x, destination.x);
    boss->walkTo(geometry.pointToMobile(destination), (destination - source).length() / rules.speed);
}

void OpenInstanceLayer::updateBossLife(const Packet_s2c_OpenSceneUpdateBossLife& notice) {
    if (MapNpc* boss = findBoss(notice.map_id, notice.floor_id, notice.boss_id)) boss->setLife(notice.life);
}

void OpenInstanceLayer::mapOpenSceneCDBossInfo(int bossId, const OpenFloorBossCountdown& countdown) {
    MapNpc* boss = findNpc(bossId);
    if (!boss) return;
    boss->respawn = countdown.respawn;
    boss->can_receive_boss_reward_count = countdown.can_receive_boss_reward_count;
    // The bar shows the boss of floor.cd_boss, which need not be the boss whose countdown has just
    // been stored.
    updateBossBar();
}

void OpenInstanceLayer::attackNoStaminaPlayer(const Packet_s2c_OpenSceneAttackNoStaminaPlayer& notice) {
    if (notice.role_id != g_leadHero.roleid) return;
    // The server has sent the role away in any case; only the tip needs the boss that beat it.
    if (const MapNpc* boss = findNpc(notice.boss_id)) showTip("battle.label.killedTip", "", boss->info.name);
    // The hero's map and floor are set before the load, so that whatever reads them while the
    // floor is built finds the new place.
    g_leadHero.map_id = notice.map_id;
    g_leadHero.floor_id = notice.floor_id;
    loadOpenInstance(notice.floor_id);
}

void OpenInstanceLayer::updateBossBar() {
    if (const MapNpc* boss = findNpc(floor.cd_boss)) bossBar->show(*boss);
}

void OpenInstanceLayer::updateBossBarAtNextSecond() {
    if (const MapNpc* boss = findNpc(floor.cd_boss)) bossBar->showAtNextSecond(*boss);
}

// Attacks the floor's countdown boss while it is shown and its respawn is not running. Otherwise
// the hero goes for the chest of that boss, and nothing happens when there is no chest to be seen.
void OpenInstanceLayer::findBossAndKill() {
    const MapNpc* boss = findNpc(floor.cd_boss);
    if (boss && boss->isShow() && !boss->respawn.isRunning()) return attack(*boss);
    getRewardCallback(floor.cd_boss);
}

void OpenInstanceLayer::addReward(const OpenSceneBossReward& reward) {
    // In map units: the chest floats over the place where the boss died.
    constexpr int HEIGHT_OVER_GROUND = 110;
    // A second reward for the same boss replaces the first. Without this call the entry would be
    // overwritten and the older chest's figure would stay on the map.
    removeReward(reward.boss_id);
    Chest& chest = boss_rewards[reward.boss_id] = {reward};
    // A hidden reward keeps its entry without a figure: it is counted down like the others, but
    // getRewardCallback passes over it.
    if (reward.state == OpenSceneBossReward::STATE_HIDDEN) return;

    chest.figure = transPointMenu->add<Button>(Size{35, 25}, [this, id = reward.boss_id] { getRewardCallback(id); })
                       .at(geometry.pointToMobile({reward.pos_x, reward.pos_y - HEIGHT_OVER_GROUND}));
    chest.figure->middle().add<DynamicActionSprite>("Effect/1320047", 0.1);
}

// Takes the entry out of the map first and then its figure off the floor. An id without a chest,
// or a chest without a figure, needs no test by the caller.
void OpenInstanceLayer::removeReward(int bossId) {
    const auto chest = boss_rewards.extract(bossId);
    if (chest && chest.mapped().figure) chest.mapped().figure->removeFromParent();
}

void OpenInstanceLayer::countDownRewards(int seconds) {
    // The expired ids are collected first because removeReward takes entries out of boss_rewards,
    // which must not happen to the entry that the loop stands on.
    std::vector<int> expired;
    for (auto& [bossId, chest] : boss_rewards)
        if (lowerCount(chest.reward.rec_count_down, seconds)) expired.push_back(bossId);
    for (const int bossId : expired) removeReward(bossId);
}

void OpenInstanceLayer::getRewardCallback(int bossId) {
    const auto chest = boss_rewards.find(bossId);
    if (chest == boss_rewards.end() || !chest->second.figure) return;
    // Only the id goes along on the walk. The chest may expire before the hero arrives, so
    // showRewardList looks it up again.
    approach(*chest->second.figure, [this, bossId] { showRewardList(bossId); });
}

void OpenInstanceLayer::showRewardList(int bossId) {
    const auto chest = boss_rewards.find(bossId);
    if (chest == boss_rewards.end() || isLayerExit<RewardLayer>()) return;

    const OpenSceneBossReward& reward = chest->second.reward;
    RewardBundle bundle{.money = static_cast<double>(reward.money), .exp = reward.exp};
    for (const auto& item : reward.item) bundle.item.push_back({.id = item.id, .count = item.count});
    // Remembers whose list is open. receiveRewardResult compares it with the chest of each answer,
    // to tell the open list's claim from an older one.
    rewardID = bossId;
    // The callback may run after the floor has been left, so it holds a handle that it tests, and
    // a copy of the id in place of a reference to the chest. The wait begins only if
    // askForChestClaim reports success.
    RewardLayer::show(bundle, [floor = Handle(*this), bossId] {
        if (floor && askForChestClaim(*floor, bossId)) waitFor<Packet_S2C_MapOpenSceneRecRewardResult>();
    });
}

// A claim that was answered after its time-out may be for another chest than the one whose list is open now: it takes
// its own chest off the floor, and leaves the open list and its tips to the claim of that list. Nor does an answer
// that comes once the player has given up waiting for it tell him anything: a granted one only takes its list down.
void OpenInstanceLayer::receiveRewardResult(const ChestClaimAnswer& claim, int bossId) {
    const BossRewardResult result = claim.result;
    const bool isOpenChest = bossId == rewardID;
    const bool waitedFor = claim.asker.stillWaitsOn(*this);
    if (result == BossRewardResult::Received) {
        if (isOpenChest) RewardLayer::afterReward(waitedFor);
        removeReward(bossId);
        // Only the countdown boss has its remaining rewards shown on the bar, so for other bosses
        // the work ends with the chest's removal.
        MapNpc* boss = bossId == floor.cd_boss ? findNpc(bossId) : nullptr;
        if (!boss) return;
        // One reward is used up, and the count never falls below 0: 3 becomes 2, while 0 or a
        // count not yet known becomes 0.
        boss->can_receive_boss_reward_count = std::max(boss->can_receive_boss_reward_count.value_or(0) - 1, 0);
        return updateBossBar();
    }
    if (!isOpenChest || !waitedFor) return;
    if (result == BossRewardResult::LimitReached) return showHighTip(commonText("OPEN_SCENE_60"));
    if (result == BossRewardResult::Locked) {
        // The list comes down without word of a reward; the lock tip that follows tells the
        // reason.
        RewardLayer::afterReward(false);
        showRewardLock(bossId);
    }
}

// Tells how many seconds the chest stays locked. When the chest has gone meanwhile, or no time is
// left on its lock, the number counts as 0 and the general refusal is shown instead.
void OpenInstanceLayer::showRewardLock(int bossId) {
    const auto chest = boss_rewards.find(bossId);
    const OpenSceneBossReward* reward = chest == boss_rewards.end() ? nullptr : &chest->second.reward;
    const int secondsLocked = reward ? CDTime(reward->lock_count_down, reward->timeStamp) : 0;
    if (secondsLocked <= 0) return showHighTip(commonText("battle.tip.notAllowRevReward"));
    InkTipLayer::sharedTip().showColorLabel({{std::to_string(secondsLocked), Color{0, 255, 255}},
                                             {commonText("battle.tip.getRewardLocked"), Color::YELLOW}},
                                            HIGH_TIP);
}

}  // namespace ink
