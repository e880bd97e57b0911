#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/state/GodWeaponStore.h"
#include "game/state/GraveStore.h"
#include "game/state/RoleStore.h"

namespace ink {
namespace {

// The replies change the weapons and the grave also after their windows have closed. An answer that comes after its
// wait gave up is booked the same, but its dialog is no longer the asker: it tips nothing and stays open.

void transaction_SuppressGodWeapon(const Packet_S2C_SuppressGodWeapon& reply) {
    const bool waitedFor = godWeaponAskers.suppress.isWaiting();
    const std::optional<Asker> asked = godWeaponAskers.suppress.take();
    const Asker asker = waitedFor && asked ? *asked : Asker{};
    if (reply.result == SuppressResult::NotEnoughGold) godWeaponSuppressRefused.emit(asker);
    if (!reply.weapon) return;
    const SuppressedWeapon& suppressed = *reply.weapon;
    if (suppressed.current_gold != g_leadHero.golds) setGold(suppressed.current_gold);
    OwnedGodWeapon* weapon = findOwnedGodWeapon(suppressed.god_weapon_id);
    if (!weapon) return;
    weapon->gold_weapon_level = suppressed.god_weapon_level;
    weapon->exp = suppressed.god_weapon_exp;
    weapon->suppress_count = suppressed.suppress_count;
    godWeaponChanged.emit(weapon->god_weapon_id);
}

void transaction_SacrificeGodWeapon(const Packet_S2C_SacrificeGodWeapon& reply) {
    const bool waitedFor = godWeaponAskers.sacrifice.isWaiting();
    const std::optional<Asker> asked = godWeaponAskers.sacrifice.take();
    const Asker asker = waitedFor && asked ? *asked : Asker{};
    if (reply.result == SacrificeResult::NotEnoughItems) godWeaponSacrificeRefused.emit(asker);
    if (!reply.weapon) return;
    if (OwnedGodWeapon* weapon = findOwnedGodWeapon(reply.weapon->god_weapon_id)) {
        weapon->exp = reply.weapon->god_weapon_current_exp;
        weapon->gold_weapon_level = reply.weapon->god_weapon_level;
        godWeaponChanged.emit(weapon->god_weapon_id);
    }
    lastSacrifice = reply.weapon;
    godWeaponSacrificed.emit(asker);
}

void transaction_GodWeaponFollow(const Packet_S2C_GodWeaponFollow& reply) {
    if (!godWeaponInfo) return;
    godWeaponInfo->followGodWeaponId = reply.god_weapon_id;
    godWeaponChanged.emit(reply.god_weapon_id);
}

void transaction_QueryGodWeaponGrave(const Packet_S2C_QueryGodWeaponGrave& reply) {
    graveVisit.godWeaponGraveInfo = GraveSealState{reply.god_weapon_id, reply.seal_level};
    graveChanged.emit();
}

void transaction_OpenGodWeaponGrave(const Packet_S2C_OpenGodWeaponGrave& reply) {
    const bool asked = graveVisit.fightsAsked.take().has_value();
    if (!reply.fight || !graveVisit.godWeaponGraveInfo) return;
    const GraveFight& fight = *reply.fight;
    GraveSealState& grave = *graveVisit.godWeaponGraveInfo;
    grave.god_weapon_id = fight.god_weapon_id;
    if (fight.battle_result == BattleResult::BATTLE_RESULT_ATTACKER_WIN) grave.seal_level = fight.seal_level;
    const GraveBattleResult result{fight.god_weapon_id, fight.battle_result, fight.seal_level};
    if (!asked) {
        // The grave has closed before its fight came: nothing is played, but a weapon pulled out is the player's.
        if (result.battle_result == BattleResult::BATTLE_RESULT_ATTACKER_WIN && result.seal_level == 0) {
            gainFreedGodWeapon(result);
        }
        return;
    }
    resultObj = result;
    // Taken after the seal level has moved, so that the fight's result sees the seal just fought.
    godWeaponInfoTemp = grave;
    graveFightReady.emit(fight.report_id);
}

void transaction_GodWeaponQueryStrategy(const Packet_S2C_GodWeaponQueryStrategy& reply) {
    graveVisit.strategyTable = reply.strategies;
    // A list that comes after the grave gave up waiting is kept, and opens nothing over the grave that stayed.
    const bool waitedFor = graveStrategyAskers.isWaiting();
    const std::optional<Asker> asked = graveStrategyAskers.take();
    graveStrategiesArrived.emit(waitedFor && asked ? *asked : Asker{});
}

const Handlers handlers{
    transaction_SuppressGodWeapon,   transaction_SacrificeGodWeapon, transaction_GodWeaponFollow,
    transaction_QueryGodWeaponGrave, transaction_OpenGodWeaponGrave, transaction_GodWeaponQueryStrategy,
};

}  // namespace
}  // namespace ink
