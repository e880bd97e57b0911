// Attacks on the city war's field: a tap on a player or a fort walks the player up to it, then asks the server for
// the fight, whose outcome comes back as a notice.
#include <optional>
#include <utility>

#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/screens/battlefield/CityWarLayer.h"
#include "game/state/RoleStore.h"
#include "game/state/WarFieldStore.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/WarFigures.h"

namespace ink {
namespace {

/// How close the player walks to a target before striking it.
constexpr double WITHIN_REACH = 20;

}  // namespace

bool CityWarLayer::fightCoolingDown() const {
    return own && own->fightCooldown.left() > 0;
}

void CityWarLayer::onGroundTouched() {
    pendingDuel.reset();
    pendingFortStrike = false;
}

bool CityWarLayer::withinReach(Point target) {
    MapAvatar* lead = ownAvatar();
    if ((lead->position() - target).length() > WITHIN_REACH) {
        // The same walk as a touch of the ground there, with its refusals.
        walkOwnFigure(
            getMoveToDesPoint(lead->position(), target), [this] { strikeOnArrival(); }, Route::Corrected,
            Arrival::ActInstead);
        return false;
    }
    // A strike within reach leaves a walk under way, and the strike that waits for it, as they are.
    lead->turnDirect(lead->position().x, target.x);
    return true;
}

void CityWarLayer::strikeOnArrival() {
    // The duel's request takes the place of the walk's stop; a strike at a fort is followed by it.
    if (const std::optional<std::int64_t> roleId = std::exchange(pendingDuel, std::nullopt))
        return killHeroCallback(*roleId);
    if (std::exchange(pendingFortStrike, false)) killBossCallback();
    send(Packet_C2S_MapRoleMoveStop{});
}

void CityWarLayer::killHero(std::int64_t roleId) {
    pendingDuel = roleId;
    const MapAvatar* target = findAvatar(roleId);
    if (!ownAvatar() || !target || !withinReach(target->position())) return;
    pendingDuel.reset();
    killHeroCallback(roleId);
}

void CityWarLayer::killHeroCallback(std::int64_t roleId) {
    if (fightCoolingDown()) return showTip("battle.label.fightCDing");
    const MapAvatar* target = findAvatar(roleId);
    if (!target || target->info.isOwn() || target->info.gangID == g_leadHero.iGangId) return;
    cityWarField.duelsAsked.queue(Asker(*this));
    send(Packet_C2S_CityWarPVP{.role_id = roleId, .gang_id = target->info.gangID});
}

void CityWarLayer::attackFort(bool attackersFort) {
    // Each side strikes only the other's fort.
    if (attackersFort && g_leadHero.iGangId == atkGangId) return;
    if (!attackersFort && g_leadHero.iGangId == defGangId) return;
    const FortFigure* fort = attackersFort ? atkFort.get() : defFort.get();
    if (!fort || !ownAvatar()) return;
    pendingFortStrike = true;
    if (!withinReach(fort->position())) {
        // The walk leads to the fort now, away from the player that it went to: at its end the fort is struck, not
        // that player, who may stand anywhere by then.
        pendingDuel.reset();
        return;
    }
    pendingFortStrike = false;
    killBossCallback();
}

void CityWarLayer::killBossCallback() {
    if (fightCoolingDown()) return showTip("battle.label.fightCDing");
    // The server knows the player's side, and so the fort.
    send(Packet_C2S_CityWarPKFort{});
}

}  // namespace ink
