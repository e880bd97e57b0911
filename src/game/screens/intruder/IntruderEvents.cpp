// What the server's notices do to the open intruder map: players come and go, intruders march, each reported fight
// plays and moves the ranking, escapes lower the defence, and the event ends.
#include <fmt/format.h>

#include "game/screens/battlefield/BattlefieldLayer.h"
#include "game/screens/battlefield/WarField.h"
#include "game/screens/intruder/IntruderLayer.h"
#include "game/state/IntruderStore.h"
#include "game/state/MapSettings.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_intruder.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/WarFigures.h"
#include "platform/shell/InkAlertLayer.h"

namespace ink {
namespace {

Point mapPoint(std::int16_t x, std::int16_t y) {
    return {double(x), double(y)};
}

}  // namespace

void IntruderLayer::addNpc(const IntruderNpcInfo& npc) {
    const BattlefieldNpc* row = g_intruderConfig->npcList.find(npc.npc_type);
    auto& figure = npcLayer
                       ->add<WalkingNpcFigure>(row ? row->name : "", row ? std::to_string(row->modelID) : "",
                                               npc.hp_percent / 100.0)
                       .at(geometry.pointToMobile(mapPoint(npc.x, npc.y)));
    figure.showLifeBar(g_isShowHealthBar);
    // An intruder that has come where it was sent keeps its stance or stride until the server moves it on.
    figure.keepStepAtArrival();
    npcs[npc.npc_id] = figure;
}

WalkingNpcFigure* IntruderLayer::findNpc(int npcId) const {
    const auto found = npcs.find(npcId);
    return found == npcs.end() ? nullptr : found->second.get();
}

void IntruderLayer::joinNtf(const PlayerInfo& player) {
    addHero(player);
}

void IntruderLayer::exitNtf(std::int64_t roleId) {
    loginOut(roleId);
}

void IntruderLayer::npcMove(const std::vector<IntruderNpcInfo>& moves) {
    for (const IntruderNpcInfo& move : moves) {
        if (!findNpc(move.npc_id)) addNpc(move);
        WalkingNpcFigure& npc = *findNpc(move.npc_id);
        // The march stops the body, and with it the end of a strike that still plays: the intruder walks on with the
        // life that the fight left it, rather than standing still in the middle of its walk.
        npc.endStrikeForMarch();
        const Point from = mapPoint(move.x, move.y), to = mapPoint(move.dst_x, move.dst_y);
        npc.faceRight(move.dst_x > move.x);
        npc.walkTo(geometry.pointToMobile(to), (to - from).length() / WalkingNpcFigure::SPEED, move.state != 0);
    }
}

void IntruderLayer::fightNtf(const NpcFightNotice& fight) {
    MapAvatar* avatar = findAvatar(fight.role_id);
    WalkingNpcFigure* npc = findNpc(fight.npc_id);
    if (!avatar || !npc) return;

    avatar->info.hpPercent = fight.role_hp;
    avatar->info.fh_cd = fight.role_hp <= 0 ? fight.role_recover_cd : 0;
    if (avatar->info.isOwn()) {
        recovery = Countdown::startingNow(avatar->info.fh_cd);
        fightCooldown = Countdown::startingNow(fight.role_pk_cd);
        hud->moveFightCooldown(fightCooldown);
    }
    fightNPCResultTip(fight);
    if (avatar->info.isOwn()) haltOwnFigure();
    playNpcFight(*avatar, *npc, fight, geometry.pointToMobile(mapPoint(fight.role_x, fight.role_y)));
    updateRank();
}

void IntruderLayer::fightNPCResultTip(const NpcFightNotice& fight) {
    if (fight.role_id != g_leadHero.roleid) return;
    // The outcome floats up high, clear of the figures.
    if (fight.result == NpcFightResult::Won) return showOutcomeTip(commonText("battle.label.fightSuccessed"));
    showOutcomeTip(commonText("battle.label.fightFailed"));
    InkAlertLayer::showAlert(
        commonText("castelet.fight.died"), {},
        {.firstLabel = commonText("common.label.ok"), .secondLabel = commonText("common.label.cancel")});
}

void IntruderLayer::escapeNtf(const std::vector<std::int16_t>& escaped) {
    for (const std::int16_t npcId : escaped) {
        WalkingNpcFigure* npc = findNpc(npcId);
        if (!npc) continue;
        npc->setLife(0);
        npc->fight(true, 0);
    }
    if (g_IntruderInfo) showDefence(g_IntruderInfo->defense_val);
}

void IntruderLayer::ended(IntruderDefence result) {
    updateCDSate();
    InkAlertLayer::showAlert(
        commonText(result == IntruderDefence::Held ? "INTRUDER_1" : "intruder.fight.failed"),
        [layer = Handle(*this)](AlertButton) {
            if (layer) layer->close();
        },
        {.firstLabel = commonText("common.label.ok"), .secondLabel = commonText("common.label.cancel")});
}

}  // namespace ink
