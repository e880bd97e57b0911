/*
 * Works out what a grave fight pays and which weapon it frees, and sets or clears the records that
 * describe the fight on show.
 */
#include "game/state/GraveStore.h"

#include "game/state/GodWeaponStore.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_godWeapon.h"
#include "platform/base/Numbers.h"

namespace ink {

const ResourceReward* graveFightReward() {
    constexpr int LAST_SEAL = 5;
    if (!godWeaponInfoTemp) return nullptr;
    // A copy, so the steps below leave the stored seals alone.
    auto [weaponId, seal] = *godWeaponInfoTemp;
    if (!resultObj) {
        // Without a result the seals are those before the fight: 2 broken means that seal 3 was
        // fought.
        ++seal;
    } else if (seal == 0) {
        // With a result they are those after it: weapon 4 with 0 seals means that weapon 3's seal
        // 5 was broken.
        --weaponId;
        seal = LAST_SEAL;
    }
    const GodWeaponConfig* weapon = data_Utils_xmlUtils_getGodWeaponById(weaponId);
    return weapon ? weapon->sealRewards.find(seal) : nullptr;
}

const GodWeaponConfig* gainFreedGodWeapon(const GraveBattleResult& fight) {
    const GodWeaponConfig* weapon = data_Utils_xmlUtils_getGodWeaponById(saturatingAdd(fight.god_weapon_id, -1));
    if (!weapon) return nullptr;
    // The grave opens only once the owned weapons have come; a freed weapon is kept all the same.
    if (!godWeaponInfo) godWeaponInfo.emplace();
    godWeaponInfo->godWeapons.push_back({.god_weapon_id = weapon->id, .gold_weapon_level = 1});
    return weapon;
}

void forgetGraveFight() {
    graveVisit.fightsAsked = {};
    godWeaponInfoTemp.reset();
    resultObj.reset();
}

void replayGraveStrategy(ReportID report) {
    if (!graveVisit.godWeaponGraveInfo) return;
    // Both records are set before the signal, so its listeners already find them.
    godWeaponInfoTemp = graveVisit.godWeaponGraveInfo;
    resultObj.reset();
    graveFightReady.emit(report);
}

}  // namespace ink
