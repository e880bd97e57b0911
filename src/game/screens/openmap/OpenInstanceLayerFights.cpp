// Fights against monsters, bosses and other players, and the auto fight.
#include "game/protocol/protocol_c2s_openscene.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/openmap/AutoFightNPCLayer.h"
#include "game/screens/openmap/HellionValueLayer.h"
#include "game/screens/openmap/MapNpc.h"
#include "game/screens/openmap/NextFloorSign.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/state/MapSettings.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_openedcopy.h"
#include "game/toolkit/Requests.h"

namespace ink {
namespace {

// Carries the fights on the floor from the tap to the end of their animation. An attack walks up
// to its target, checks what can be told locally and sends a request; the outcome comes only with
// the server's answer in `PVEResult` or `PVPResult`. These write the new values into the avatars
// first and then play the strikes. A won fight of the own hero closes the loop of the auto fight:
// `playFight`, `afterOwnKill`, `startAutoFightNPC` and `attack` again. `g_isAutoFightNPC` is the
// state they share, and its `Waiting` suspends that loop without ending it.
constexpr double FIGHT_FRAME_SECONDS = 0.1;
constexpr double DUEL_FRAME_SECONDS = 0.05;

// `Waiting` counts as fighting too, or `resumeAutoFight` could not take up a suspended auto fight.
bool isAutoFighting() {
    return g_isAutoFightNPC != AutoFight::Off;
}

// The limit itself is still enough: with a limit of 30, a hero at 30 fights on and one at 29 does
// not.
bool isBelowHealthLimit(const MapAvatar& figure) {
    return figure.info.hpPercent < g_healthyProtectValue;
}

void showRefusal(OpenSceneFightResult result) {
    showTip(refusalKey("RESULT_2224_", static_cast<int>(result)));
}

std::string outcomeText(bool won) {
    return commonText(won ? "battle.label.fightSuccessed" : "battle.label.fightFailed");
}

/// The side panel counts the lead hero's cooldowns down itself, from each that the map books.
void showOwnCooldowns(const MapAvatar& figure) {
    if (!figure.info.isOwn()) return;
    if (auto* panel = findOpen<HellionValueLayer>()) panel->showCooldowns(figure.info);
}

}  // namespace

void OpenInstanceLayer::attack(const MapNpc& npc) {
    // The walk may take a while, so the handle is tested again on arrival, before the figure is
    // used.
    approach(npc, [this, npc = Handle(npc)] {
        if (npc) killCallback(*npc);
    });
}

void OpenInstanceLayer::killCallback(const MapNpc& npc) {
    if (checkStaminaIsNotEnough(OPEN_SCENE_FIGHT_STAMINA)) return showTip("battle.label.staminaTip");
    // The request names the group by `index`, not by its table row `id`; `PVEResult` finds the
    // figure by the same number.
    sendAndWaitOutTimeout(Packet_C2S_MapOpenScenePVE{.is_boss = npc.info.isBoss, .npc_id = npc.info.index},
                          {.timeout = 0.5, .look = ProgressHUD::Look::Hidden});
}

void OpenInstanceLayer::PVEResult(const Packet_S2C_MapOpenScenePVEResult& fight) {
    if (fight.result != OpenSceneFightResult::Fought) return onFightRefused(fight);
    MapNpc* npc = findNpc(fight.npc_id);
    MapAvatar* fighter = findAvatar(fight.role_id);
    // Without both figures nothing of the answer is applied, not even its chest.
    if (!npc || !fighter) return;

    AvatarInfo& role = fighter->info;
    role.hpPercent = fight.role_hp;
    role.attac_cd = fight.attac_cd;
    role.hr_cd = fight.hr_cd;
    role.fh_cd = fight.fh_cd;
    showOwnCooldowns(*fighter);
    // The state changes at once, while the figure falls only when its strike in `playFight` is
    // over.
    if (!fight.isWon()) role.state = AvatarState::Dead;
    npc->setLife(fight.boss_npc_hp);
    npc->respawn = Countdown::startingNow(fight.boss_recover_cd);
    updateBossBarAtNextSecond();

    if (fight.boss_reward) addReward(fight.boss_reward->reward);
    if (role.isOwn()) afterOwnFight(fight, *npc);
    playFight(*fighter, *npc, fight.isWon());
}

void OpenInstanceLayer::onFightRefused(const Packet_S2C_MapOpenScenePVEResult& refusal) {
    constexpr double RETRY_SECONDS = 1;
    showRefusal(refusal.result);
    // The server's position wins, so a retry walks from where the server has the hero.
    if (MapAvatar* own = ownAvatar(); own && refusal.result == OpenSceneFightResult::OutOfPlace)
        own->setPosition(geometry.pointToMobile({refusal.x, refusal.y}));
    if (!isAutoFighting()) return;
    // The retry takes the auto fight up again, but not one that the player has stopped in the meantime: a stop that
    // undid itself a second later would leave the player no way to stop it.
    autoFightRetry.cancel();
    autoFightRetry = after(RETRY_SECONDS, [this] { resumeAutoFight(); });
}

void OpenInstanceLayer::afterOwnFight(const Packet_S2C_MapOpenScenePVEResult& fight, const MapNpc& npc) {
    showHighTip(outcomeText(fight.isWon()));
    // Kills are matched by the table row `id`, and a group adds its whole `count`: one of 3 moves
    // the sign from 2 to 5.
    if (fight.isWon()) nextFloorSign->countKills(npc.info.id, npc.info.count);
    // The budget shrinks only during an auto fight, and by lost fights too. From 2 it drops to 1
    // and goes on; from 1 it drops to 0 and stops.
    if (isAutoFighting() && --g_hangUpStaminaValue <= 0) startAutoFightNPC(false);
    if (!g_isShowFightReport || BattleViewer::isOpen()) return;

    closeScreen<ChatLayer>();
    const auto resumeMusic = [this] { playMusic(); };
    SingleBattleLayer::playReport(
        {.id = fight.report_id, .caller = Witness(*this), .winCallback = resumeMusic, .failedCallback = resumeMusic});
}

void OpenInstanceLayer::playFight(MapAvatar& fighter, MapNpc& npc, bool won) {
    const bool isOwn = fighter.info.isOwn();
    fighter.turnDirect(fighter.position().x, npc.position().x);
    // The callback runs only for a beaten NPC, once its death has played, so the next target is
    // not sought while this one is still falling.
    npc.fight(fighter.position(), won, [this, isOwn] {
        if (isOwn) afterOwnKill();
    });
    strike(fighter, FIGHT_FRAME_SECONDS, [won, isOwn](MapAvatar& figure) {
        // Read when the strike ends, so a winner shows the percentage booked by then. A loser's
        // bar goes to 0.
        figure.setHpPercent(won ? figure.info.hpPercent : 0);
        if (won) return figure.stand();
        figure.fallOnce();
        // A fallen hero cannot seek a target, so the auto fight is suspended here, not switched
        // off.
        if (isOwn && isAutoFighting()) g_isAutoFightNPC = AutoFight::Waiting;
    });
}

void OpenInstanceLayer::killHero(std::int64_t roleId) {
    // Keeps the id, not the figure: the player may leave during the walk, and `killHeroCallback`
    // looks him up again.
    if (const MapAvatar* target = findAvatar(roleId)) approach(*target, [this, roleId] { killHeroCallback(roleId); });
}

void OpenInstanceLayer::killHeroCallback(std::int64_t roleId) {
    if (roleId == g_leadHero.roleid || !floor.enabled_pk) return;
    if (!g_isKillMode) return showHighTip(commonText("battle.tip.notAllowPVPTip3"));
    const MapAvatar* target = findAvatar(roleId);
    if (!target) return;
    const std::string& gang = target->info.gangName;
    // Two players without a gang have equal, empty names; the test for emptiness keeps them from
    // counting as gang mates.
    if (!gang.empty() && gang == ownAvatar()->info.gangName)
        return showHighTip(commonText("battle.tip.notAllowPVPTip4"));

    sendAndWaitOutTimeout(Packet_C2S_MapOpenScenePVP{.role_id = roleId},
                          {.timeout = 1, .look = ProgressHUD::Look::Hidden});
}

void OpenInstanceLayer::PVPResult(const Packet_S2C_MapOpenScenePVPResult& fight) {
    if (fight.result != OpenSceneFightResult::Fought) return showRefusal(fight.result);
    MapAvatar* attacker = findAvatar(fight.attack_id);
    MapAvatar* target = findAvatar(fight.target_id);
    if (!attacker || !target) return;

    attacker->info.evil_val = fight.attack_evil_val;
    attacker->info.attac_cd = fight.attack_attack_cd;
    attacker->info.hr_cd = fight.attack_hr_cd;
    attacker->info.fh_cd = fight.attack_fh_cd;
    attacker->setHpPercent(fight.attack_hr_percent);
    // Only the attacker gets a new attack cooldown; the target's stays as it was.
    target->info.evil_val = fight.target_evil_val;
    target->info.hr_cd = fight.target_hr_cd;
    target->info.fh_cd = fight.target_fh_cd;
    target->setHpPercent(fight.target_hr_percent);
    for (const MapAvatar* fighter : {attacker, target}) showOwnCooldowns(*fighter);

    // The result is told from the attacker's side: if it is not a win, the target is the winner.
    const bool attackerWon = fight.pk_result == OPEN_SCENE_FIGHT_WON;
    MapAvatar& winner = attackerWon ? *attacker : *target;
    MapAvatar& loser = attackerWon ? *target : *attacker;
    loser.info.state = AvatarState::Dead;
    winner.turnDirect(winner.position().x, loser.position().x);
    loser.turnDirect(loser.position().x, winner.position().x);
    strike(loser, DUEL_FRAME_SECONDS, [this](MapAvatar& figure) { knockOut(figure); });
    strike(winner, DUEL_FRAME_SECONDS, [](MapAvatar& figure) { figure.stand(); });

    if (winner.info.isOwn()) afterOwnDuel(winner, true);
    if (loser.info.isOwn()) afterOwnDuel(loser, false);
}

void OpenInstanceLayer::afterOwnDuel(const MapAvatar& own, bool won) {
    // Ends the auto fight for good, whereas `afterOwnKill` merely suspends it at the same limit.
    if (isAutoFighting() && isBelowHealthLimit(own)) startAutoFightNPC(false);
    showHighTip(outcomeText(won));
}

void OpenInstanceLayer::knockOut(MapAvatar& loser) {
    constexpr int FIRST_FLOOR = 1;
    // On the first floor any loser is laid down at the start point. Higher up, only the own hero
    // is moved, by loading the first floor as a new scene, which also turns the auto fight off.
    if (floor.id == FIRST_FLOOR) {
        loser.setHpPercent(0);
        loser.lieFallen(true, MapAvatar::DEFEATED_BAR);
        loser.setPosition(startPoint());
    } else if (loser.info.isOwn() && isOnRunningScene()) {
        loadOpenInstance(FIRST_FLOOR);
    }
}

void OpenInstanceLayer::startAutoFightNPC(bool goOn) {
    if (goOn) {
        if (!isAutoFighting() || !ownAvatar() || current() != this) return;
        // With no NPC left to attack, control falls through to the stop below, just as for `goOn`
        // false. The return above it, by contrast, leaves the auto fight's state untouched.
        if (const MapNpc* npc = nearestNpc([](const MapNpc&) { return true; })) return attack(*npc);
    }
    g_isAutoFightNPC = AutoFight::Off;
    autoFightRetry.cancel();
    showTip("OPEN_SCENE_28");
    closeScreen<HellionValueLayer>();
    closeScreen<AutoFightNPCLayer>();
}

void OpenInstanceLayer::afterOwnKill() {
    const MapAvatar* own = ownAvatar();
    if (!own || !isAutoFighting()) return;
    if (!isBelowHealthLimit(*own)) return startAutoFightNPC(true);
    g_isAutoFightNPC = AutoFight::Waiting;
}

void OpenInstanceLayer::resumeAutoFight() {
    if (!isAutoFighting()) return;
    g_isAutoFightNPC = AutoFight::On;
    startAutoFightNPC(true);
}

}  // namespace ink
