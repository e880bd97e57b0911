// The mine battle's figures: players listed, changed and gone, walking within the road, attacks and fights, dying,
// reviving and the player's own countdowns.
#include <algorithm>
#include <cmath>

#include "game/protocol/protocol_c2s_minebattle.h"
#include "game/screens/minebattle/MineBattleLayer.h"
#include "game/screens/minebattle/MineBattleWidgets.h"
#include "game/state/AllianceChoices.h"
#include "game/state/MapSettings.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Lookup.h"

namespace ink {
namespace {

/// Between the player's figure and what it attacks or gathers, on the ground.
constexpr double REACH = 20;
constexpr double STRIKE_FRAME_SECONDS = 0.05;
constexpr double MARKER_FRAME_SECONDS = 0.1;

// Converts the place in the record to map coordinates. A record without one gives the origin, so
// callers that move an existing figure check `src` first.
Point placeOf(const BroadcastPlayerInfo& player) {
    return player.src ? MineBattleLayer::pointToMobile({double(player.src->x), double(player.src->y)}) : Point{};
}

}  // namespace

const MinerState* MineBattleLayer::miner(std::int64_t roleId) const {
    return findIn(miners, roleId);
}

// Looks the ids up in the store and draws those found; an id the store does not hold is passed
// over.
void MineBattleLayer::playersListed(const std::vector<std::int64_t>& ids) {
    std::vector<MineBattlePlayerInfo> players;
    for (const std::int64_t id : ids) {
        if (const auto found = g_mineBattle_store.players.find(id); found != g_mineBattle_store.players.end())
            players.push_back(found->second);
    }
    getPlayersInfoResult(players);
}

void MineBattleLayer::getPlayersInfoResult(const std::vector<MineBattlePlayerInfo>& players) {
    for (const MineBattlePlayerInfo& record : players) createHeroByPlayer(record);
}

// Adds a figure for the record and fills it in, returning null when there is no role type. Map
// place and tap handler are given at creation; state, cooldowns and mining counts follow through
// copyInto.
MapAvatar* MineBattleLayer::createHeroByPlayer(const MineBattlePlayerInfo& record) {
    const BroadcastPlayerInfo& player = record.player;
    // A figure cannot be drawn without its role type.
    if (!player.hero_id) return nullptr;
    AvatarInfo role = AvatarInfo::of(player);
    role.side = record.side;
    // Taken before the role is moved into addHero, after which `role` can no longer be relied on.
    const std::int64_t id = role.id;
    MapAvatar& figure = addHero(std::move(role), placeOf(player),
                                {.isShowHP = true, .onTap = [this, id] { playerCallback(id); }, .isMineBattle = true});
    // Starts from a clean state, so a fall noted for an earlier figure of the same player does not
    // carry over. It must come before copyInto, which writes the mining counts into it.
    miners[id] = {};
    copyInto(figure, record, false);
    // A player who joins shows the life bar whatever the switch says; the switch acts on those it finds.
    figure.setHpPercent(figure.info.hpPercent);
    if (figure.info.state == AvatarState::Dead) figure.lieFallen();

    if (figure.info.isOwn()) {
        followWithCamera(figure);
        // The player's camp carries one marker: the old one goes before a new one is put on the
        // emblem of his side, emblem 0 for side 1 and emblem 1 for any other.
        if (campMarker) campMarker->removeFromParent();
        campMarker = emblems[figure.info.side == 1 ? 0 : 1]
                         ->add<DynamicActionSprite>("Effect/1320165", MARKER_FRAME_SECONDS)
                         .at(18, 18);
    }
    return &figure;
}

// Brings a figure's data up to date from a record that may be partial. Side and mining counts are
// always taken, while life and cooldowns change only if the record has them; a notice without
// cooldowns leaves a running revival count as it is. The life percentage goes into the figure's
// info, and callers that want the bar to follow set it themselves. Place is optional, since a
// notice must not pull a walking figure back.
void MineBattleLayer::copyInto(MapAvatar& figure, const MineBattlePlayerInfo& record, bool withPlace) {
    const BroadcastPlayerInfo& player = record.player;
    MinerState& state = miners[figure.info.id];
    state.mineCD = record.mineCD;
    state.maxMineCD = record.maxMineCD;
    figure.info.side = record.side;
    if (player.health) {
        figure.info.state = player.health->dead == 1 ? AvatarState::Dead : AvatarState::Alive;
        figure.info.hpPercent = player.health->hp;
    }
    if (player.cooldowns) {
        figure.info.hr_cd = player.cooldowns->recover_cd;
        figure.info.fh_cd = player.cooldowns->revive_cd;
    }
    // The countdowns on screen are the player's own, so other figures' records must not reach
    // them.
    if (figure.info.isOwn()) {
        countdowns->setGatherPause(record.mineInterval);
        if (player.cooldowns) {
            countdowns->setFightCooldown(player.cooldowns->atk_cd);
            countdowns->setLife(figure.info.hr_cd, figure.info.fh_cd);
        }
    }
    if (withPlace && player.src) figure.setPosition(placeOf(player));
}

void MineBattleLayer::standUp(MapAvatar& figure) {
    // Cleared so that the next notice does not make a figure already standing get up again.
    miners[figure.info.id].fellHere = false;
    figure.hpBar().setPercent(1);
    figure.stand();
}

void MineBattleLayer::playerNoticed(std::int64_t roleId) {
    const auto noticed = g_mineBattle_store.players.find(roleId);
    if (noticed == g_mineBattle_store.players.end()) return;
    MapAvatar* figure = findAvatar(roleId);
    if (!figure) {
        createHeroByPlayer(noticed->second);
        return;
    }
    // A notice says only what has changed: its place is left alone, and a figure that fell here stands up.
    copyInto(*figure, noticed->second, false);
    if (miners[figure->info.id].fellHere) standUp(*figure);
}

// Removes the figure together with its entry in `miners`, so the two stay in step. Erasing an id
// that has no entry does nothing.
void MineBattleLayer::playerLeft(std::int64_t roleId) {
    loginOut(roleId);
    miners.erase(roleId);
}

// Brings a wish to walk off the road back to a spot within it.
Point MineBattleLayer::walkTarget(Point aim) const {
    const MapSpot spot = road.clamped({aim.x, aim.y});
    return {spot.x, spot.y};
}

// Bars walking while the player's own figure waits to revive, which ends when updateCD or a new
// record brings the count to 0. Without an own figure nothing is barred here.
bool MineBattleLayer::mayWalk() {
    const MapAvatar* own = ownAvatar();
    if (own && own->info.fh_cd > 0) {
        showTip("battle.tip.hroRestore");
        return false;
    }
    return true;
}

// A touch on the ground replaces whatever the player meant to do before. A walk towards an enemy
// that is still under way finds attackPending cleared and does not strike.
void MineBattleLayer::onGroundTouched() {
    attackPending = boxPending = targetInSafeArea = sameBox = false;
    chosenBox.reset();
}

// Walks within reach of the target and hands `act` to the walk, or turns and acts at once when
// already near. From (100, 100) to (112, 116) the distance is exactly 20, which counts as near.
// Without an own figure `act` is dropped.
void MineBattleLayer::approach(Point target, std::function<void()> act) {
    MapAvatar* own = ownAvatar();
    if (!own) return;
    const Point from = own->position();
    if ((target - from).length() > REACH) {
        walkOwnFigure(getMoveToDesPoint(from, target), std::move(act));
        return;
    }
    own->turnDirect(from.x, target.x);
    act();
}

bool MineBattleLayer::inSafeArea(Point onGround) const {
    // The safe areas are kept in web coordinates, so the place on the ground has to be converted
    // before it is tested.
    const Point web = MINE_MAP.pointToWeb(onGround);
    return std::ranges::any_of(safeAreas, [web](const MapArea& area) { return area.contains({web.x, web.y}); });
}

// Starts an attack on the tapped player: gathering stops, and the player's figure goes up to where
// the target stands now. Whether that is a safe area is judged at the tap, not on arrival. Tapping
// one's own figure is at distance 0 and acts at once, and killHeroCallback then drops it.
void MineBattleLayer::playerCallback(std::int64_t roleId) {
    attackTarget = roleId;
    attackPending = true;
    cancelGathering();
    const MapAvatar* target = findAvatar(roleId);
    if (!ownAvatar() || !target) return;
    if (inSafeArea(target->position())) targetInSafeArea = true;
    approach(target->position(), [this] {
        // The walk takes time, and a touch on the ground meanwhile calls the attack off.
        if (!attackPending) return;
        attackPending = false;
        killHeroCallback();
    });
}

// Looks both figures up again by id, since either may have left during the walk. Fellow players of
// the same side and targets in a safe area bring a tip instead of a request; the outcome of a
// request that is sent is played by pvpResult.
void MineBattleLayer::killHeroCallback() {
    const MapAvatar* own = ownAvatar();
    const MapAvatar* target = attackTarget ? findAvatar(*attackTarget) : nullptr;
    if (!own || !target || target == own) return;
    if (target->info.side == own->info.side) return showTip("MINE_BATTLE_14");
    if (targetInSafeArea) {
        targetInSafeArea = false;
        return showTip("RESULT_MINE_BATTLE_13");
    }
    send(Packet_C2S_MineBattle_Atk{.target_id = target->info.id});
}

void MineBattleLayer::pvpResult() {
    if (!g_mineBattle_store.fight) return;
    const Packet_S2C_MineBattle_Atk& fight = *g_mineBattle_store.fight;
    MapAvatar* attacker = findAvatar(fight.atker.player.charac_id);
    MapAvatar* target = findAvatar(fight.target.player.charac_id);
    if (!attacker || !target) return;
    // The attack did not take place. The player's own figure is put where the record has it, while
    // another attacker's figure is left alone.
    if (fight.result == MineBattleResult::OutOfPlace) {
        showTip("RESULT_MINE_BATTLE_12");
        if (attacker->info.isOwn() && fight.atker.player.src) attacker->setPosition(placeOf(fight.atker.player));
        return;
    }
    if (fight.result != MineBattleResult::Ok || attacker == target) return;

    // The report texts are told from the player's side: keys 1 and 2 for a fight he started, 3 and
    // 4 for one he was drawn into. Key 3 therefore means the attacker won and the player lost.
    // Fights between others add no report.
    const bool attackerWon = fight.attackerWon();
    if (attacker->info.isOwn()) {
        reportList.push_back(
            {fight.report_id, commonText(attackerWon ? "MINE_BATTLE_24_1" : "MINE_BATTLE_24_2", target->info.name)});
    } else if (target->info.isOwn()) {
        reportList.push_back(
            {fight.report_id, commonText(attackerWon ? "MINE_BATTLE_24_3" : "MINE_BATTLE_24_4", attacker->info.name)});
    }

    for (auto [figure, record] : {std::pair{attacker, &fight.atker}, std::pair{target, &fight.target}}) {
        // The places must be set before the two are turned, because each turns by comparing
        // positions.
        copyInto(*figure, *record, true);
        figure->setHpPercent(figure->info.hpPercent);
    }
    attacker->turnDirect(attacker->position().x, target->position().x);
    target->turnDirect(target->position().x, attacker->position().x);

    MapAvatar& winner = attackerWon ? *attacker : *target;
    MapAvatar& loser = attackerWon ? *target : *attacker;
    // The state changes at once, but the figure lies down only after its strike, in the handler
    // below.
    loser.info.state = AvatarState::Dead;
    // The fight ends the player's walk where it puts him, and with it the mark of where he was going and what he meant
    // to do there.
    if (winner.info.isOwn() || loser.info.isOwn()) haltOwnFigure();
    for (MapAvatar* figure : {&winner, &loser}) {
        figure->isLock = true;
        const bool falls = figure == &loser;
        // Kept so that the figure ends its strike where the fight was, even if something moved it
        // meanwhile.
        const Point place = figure->position();
        const std::int64_t id = figure->info.id;
        figure->playPose("_gj", playedOnce(*figure, STRIKE_FRAME_SECONDS, [this, id, falls, place] {
                             // Found by id and not through the loop's pointer, since the player
                             // may leave while the pose plays and his figure be gone.
                             MapAvatar* done = findAvatar(id);
                             if (!done) return;
                             done->isLock = false;
                             done->setPosition(place);
                             if (!falls) return done->stand();
                             done->setHpPercent(0);
                             done->lieFallen();
                             // Tells playerNoticed that this figure lies where it fell, so that
                             // the next notice for the player makes it stand up.
                             miners[id].fellHere = true;
                         }));
    }

    // Onlookers see the strike but get no tip. For the player both outcomes name a figure from the
    // settings, one for a win and one for a loss.
    if (!winner.info.isOwn() && !loser.info.isOwn()) return;
    const bool won = winner.info.isOwn();
    showTip("MINE_BATTLE_21", commonText(won ? "MINE_BATTLE_20_3" : "MINE_BATTLE_20_2"),
            won ? g_mineBattle->mineIntervalReduceOneKill : g_mineBattle->mineIntervalReduceOneKillFail);
}

// Counts every figure's recovery and revival down by the seconds passed.
void MineBattleLayer::updateCD(int seconds) {
    for (const auto& [id, handle] : g_role_list()) {
        MapAvatar& figure = *handle;
        AvatarInfo& info = figure.info;
        if (lowerCount(info.hr_cd, seconds)) figure.hpBar().setPercent(1);
        if (info.fh_cd > 0) {
            // Uses the revival count before it is lowered on the next line, so the bar's climb is
            // worked out from the time left at the start of this step.
            figure.setHpPercent(climbed(info.hpPercent, 100, info.fh_cd, seconds));
            if (lowerCount(info.fh_cd, seconds)) {
                // The figure is marked alive and raised here, without waiting for a notice.
                // standUp also clears the mark of the fall, so a later notice does not repeat it.
                info.state = AvatarState::Alive;
                standUp(figure);
            }
        }
    }
}

// Offers to buy off the revival wait, once the player can pay. Agreeing sends the request and
// leaves the countdown alone; new cooldowns reach the figure through copyInto.
void MineBattleLayer::clearReviveCD() {
    const double cost = g_mineBattle->clearReviveCdCost;
    if (!canAfford(cost)) return;
    confirm(
        g_killMineReviveCD, commonText("MINE_BATTLE_12", cost), [] { send(Packet_C2S_MineBattle_ReviveGold{}); },
        yesOrAskAgain(g_killMineReviveCD));
}

void MineBattleLayer::showHealthBars(bool shown) {
    // Kept as the current setting as well as applied to the figures present. The player's own bar
    // is left out, so the switch cannot hide it.
    g_isShowHealthBar = shown;
    for (const auto& [id, figure] : g_role_list())
        if (!figure->info.isOwn()) figure->showHpBar(shown);
}

}  // namespace ink
