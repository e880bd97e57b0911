// What the server's notices do to an open battlefield: members come and go and revive, guards walk, each fight's
// reported outcome plays and moves the ranking, and the war starts and ends.
#include <algorithm>

#include "game/formulas/warRanks.h"
#include "game/protocol/protocol_c2s_citytask.h"
#include "game/screens/battlefield/BattlefieldLayer.h"
#include "game/screens/battlefield/BattlefieldWars.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_wrest.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/WarFigures.h"
#include "game/toolkit/WarMapFrame.h"
#include "platform/shell/InkAlertLayer.h"

namespace ink {
namespace {

constexpr double FRAME_STRIKE = 0.05;

}  // namespace

void playNpcFight(MapAvatar& avatar, WalkingNpcFigure& npc, const NpcFightNotice& fight, Point fallsAt) {
    const bool won = fight.result == NpcFightResult::Won;
    npc.faceRight(npc.position().x < avatar.position().x);
    avatar.turnDirect(avatar.position().x, npc.position().x);
    npc.fight(won, fight.npc_hp / 100.0);

    avatar.isLock = true;
    avatar.playPose("_gj", playedOnce(avatar, FRAME_STRIKE, [avatar = Handle(avatar), won, fight, fallsAt] {
                        if (!avatar) return;
                        avatar->isLock = false;
                        if (won) {
                            avatar->hpBar().setPercent(fight.role_hp / 100.0);
                            return avatar->stand();
                        }
                        avatar->hpBar().setPercent(0);
                        avatar->setPosition(fallsAt);
                        avatar->lieFallen(false);
                    }));
}

template <typename Messages>
void BattlefieldLayer::listenTo() {
    s2c_dispatch_all.listen<typename Messages::JoinNtf>(*this, [this](const auto& notice) { joinNtf(notice.player); });
    s2c_dispatch_all.listen<typename Messages::ExitNtf>(*this, [this](const auto& notice) { exitNtf(notice.role_id); });
    s2c_dispatch_all.listen<typename Messages::RecoverNtf>(*this,
                                                           [this](const auto& notice) { recoverNtf(notice.role_ids); });
    s2c_dispatch_all.listen<typename Messages::NpcMoveNtf>(*this,
                                                           [this](const auto& notice) { npcMoveNtf(notice.npc); });
    s2c_dispatch_all.listen<typename Messages::FightNtf>(*this, [this](const auto& notice) { fightNtf(notice); });
    s2c_dispatch_all.listen<typename Messages::StartNtf>(*this, [this](const auto&) { started(); });
    s2c_dispatch_all.listen<typename Messages::EndNtf>(*this, [this](const auto& notice) {
        ended(notice.result == WarOutcome::Won);
        send(typename Messages::QueryReward{});
    });
}

template void BattlefieldLayer::listenTo<TreasureFieldMessages>();
template void BattlefieldLayer::listenTo<WrestFieldMessages>();

void BattlefieldLayer::joinNtf(const PlayerInfo& player) {
    addHero(player);
    const auto entry = std::ranges::find(members, player.role_id, &PlayerInfo::role_id);
    if (entry != members.end()) {
        *entry = player;
    } else {
        members.push_back(player);
    }
}

void BattlefieldLayer::exitNtf(std::int64_t roleId) {
    loginOut(roleId);
}

void BattlefieldLayer::recoverNtf(const std::vector<std::int64_t>& roleIds) {
    for (const std::int64_t roleId : roleIds) {
        MapAvatar* avatar = findAvatar(roleId);
        if (!avatar) continue;
        avatar->info.fh_cd = 0;
        avatar->info.state = AvatarState::Alive;
        avatar->hpBar().setPercent(1);
        avatar->stand();
        if (avatar->info.isOwn() && own) {
            own->fh_cd = 0;
            own->recovery = {};
            hud->setFightState("", "");
        }
    }
}

void BattlefieldLayer::npcMoveNtf(const std::vector<NpcInfo>& moves) {
    for (const NpcInfo& move : moves) {
        if (!findNpc(move.npc_id)) addNpc(move);
        WalkingNpcFigure& npc = *findNpc(move.npc_id);
        const Point from{double(move.x), double(move.y)}, to{double(move.dst_x), double(move.dst_y)};
        npc.faceRight(move.dst_x > move.x);
        npc.walkTo(geometry.pointToMobile(to), (to - from).length() / WalkingNpcFigure::SPEED, move.state != 0);
    }
}

void BattlefieldLayer::fightNtf(const NpcFightNotice& fight) {
    MapAvatar* avatar = findAvatar(fight.role_id);
    WalkingNpcFigure* npc = findNpc(fight.npc_id);
    if (!avatar || !npc) return;

    avatar->info.hpPercent = fight.role_hp;
    avatar->info.fh_cd = fight.role_hp <= 0 ? fight.role_recover_cd : 0;
    if (avatar->info.isOwn() && own) {
        own->fh_cd = avatar->info.fh_cd;
        own->recovery = Countdown::startingNow(avatar->info.fh_cd);
        own->fightCooldown = Countdown::startingNow(fight.role_pk_cd);
    }
    fightNPCResultTip(fight);
    if (avatar->info.isOwn()) haltOwnFigure();
    playNpcFight(*avatar, *npc, fight, geometry.pointToMobile({double(fight.role_x), double(fight.role_y)}));

    const auto entry = std::ranges::find(members, fight.role_id, &PlayerInfo::role_id);
    if (entry != members.end()) {
        entry->hurt_val = fight.hurt_val;
        entry->rank = fight.rank;
        placeRankRow(ranks, {.name = entry->name, .hurt_val = fight.hurt_val, .rank = fight.rank});
    }
    updateRank();
}

void BattlefieldLayer::fightNPCResultTip(const NpcFightNotice& fight) {
    if (!own || fight.role_id != g_leadHero.roleid) return;
    if (fight.result == NpcFightResult::Won) return showTip("battle.label.fightSuccessed");
    showTip("battle.label.fightFailed");
    InkAlertLayer::showAlert(commonText("castelet.fight.died"), {},
                             {.firstLabel = commonText("common.label.ok"), .singleButton = true});
    hud->setFightState(commonText("battle.label.recoverCD") + ": ", "");
    --own->leave_times;
    updateFhTimeLabel();
}

void BattlefieldLayer::started() {
    updateCDSate();
}

void BattlefieldLayer::ended(bool won) {
    updateCDSate();
    if (war == FieldWar::Wrest && won) {
        send(Packet_C2S_CityTask_Query{});
        g_leadHero.gangCityID = WREST_STRONGHOLD_ID;
    }
    const char* text = war == FieldWar::Treasure ? (won ? "treasure.fight.successed" : "treasure.fight.failed")
                                                 : (won ? "BATTLE_FOR_CITY_7" : "castelet.fight.failed");
    InkAlertLayer::showAlert(commonText(text),
                             [layer = Handle(*this)](AlertButton) {
                                 if (layer) layer->close();
                             },
                             {.firstLabel = commonText("common.label.ok"), .singleButton = true});
}

}  // namespace ink
