// The raft's fights: the walk up to a bandit, auto fight, how a fight plays for any member, the countdowns of the
// fallen and of the player's next fight, the dropped items, and the two paid actions.
#include <cmath>

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/screens/drift/DriftFightLayer.h"
#include "game/screens/map/MapAvatar.h"
#include "game/state/MapEventChoices.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/WarFigures.h"
#include "platform/engine/Action.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

/// The seconds of each frame of a fight: the member's strike when it falls and when it wins, the strike and the fall
/// of an NPC that dies, and the strike and the idling of one that stands.
constexpr double MEMBER_FALLING_STRIKE_FRAME = 0.12, MEMBER_WINNING_STRIKE_FRAME = 0.1;
constexpr double NPC_STRIKE_FRAME = 0.12, NPC_STANDING_STRIKE_FRAME = 0.1;

/// Seconds that a member stays down, or waits to be restored, by how the fight ended.
int restoreSecondsOf(DriftBattleResult result) {
    return result == DriftBattleResult::NpcFell ? 7 : 10;
}

std::string nameOf(std::int64_t roleId) {
    if (!driftRun) return {};
    for (const DriftWarMember& member : driftRun->members) {
        if (member.member.role_id == roleId) return member.member.name;
    }
    return {};
}

}  // namespace

bool DriftFightLayer::isDown(std::int64_t roleId) const {
    const auto found = isHeroDie.find(roleId);
    return found != isHeroDie.end() && found->second;
}

/// A tap on a bandit walks the player's role up to it, and the fight is asked for on arrival.
void DriftFightLayer::attack(std::int32_t npcId) {
    if (isDriftAutoFight || isFighting || !isDriftRunOn() || !driftRun->started) return;
    if (isDown(g_leadHero.roleid)) return showTip("battle.tip.hroRestore");
    WalkingNpcFigure* target = monsterFigure(npcId);
    if (!target) return;
    const Point web = changePointToWeb(target->position());
    send(Packet_C2S_MapRoleMove{static_cast<std::int16_t>(web.x), static_cast<std::int16_t>(web.y)});
    currentKillNPC = npcId;
    walkMember(g_leadHero.roleid, web, true);
}

/// The nearest landed bandit, or rather the nearest landed assassin when there is one.
void DriftFightLayer::autoFight() {
    MapAvatar* own = memberFigure(g_leadHero.roleid);
    if (!own) return;
    std::int32_t nearest = 0, nearestFat = 0;
    double best = INFINITY, bestFat = INFINITY;
    for (const auto& [id, monster] : driftRun->monsters) {
        WalkingNpcFigure* figure = monsterFigure(id);
        if (!figure || !landed.contains(id)) continue;
        const Point way = figure->position() - own->position();
        const double length = std::hypot(way.x, way.y);
        if (length < best) best = length, nearest = id;
        if (isDriftFatAssassin(monster.model_id) && length < bestFat) bestFat = length, nearestFat = id;
    }
    const std::int32_t target = nearestFat ? nearestFat : nearest;
    if (!target) return;
    currentKillNPC = target;
    const Point web = changePointToWeb(monsterFigure(target)->position());
    send(Packet_C2S_MapRoleMove{static_cast<std::int16_t>(web.x), static_cast<std::int16_t>(web.y)});
    walkMember(g_leadHero.roleid, web, true);
}

/// The same for the player's fights and the team-mates': both stand where the server says and strike; the member
/// may fall, the bandit may die; then the countdowns, the report line, the score and the drops.
void DriftFightLayer::showFight(const DriftFightBooked& booked) {
    const DriftFight& fight = booked.fight;
    const bool own = fight.role_id == g_leadHero.roleid;
    // An outcome of no known kind plays as a defeat, as its report line reads: the NPC stays on the raft, as the run
    // keeps it, and keeps its figure.
    const bool falls = fight.battle_result != DriftBattleResult::NpcFell;
    const bool npcDies =
        fight.battle_result == DriftBattleResult::BothFell || fight.battle_result == DriftBattleResult::NpcFell;
    isFighting = true;
    const Point npcAt = changePointToMobile({double(fight.npc_x), double(fight.npc_y)});
    if (MapAvatar* figure = memberFigure(fight.role_id)) {
        const Point at = changePointToMobile({double(fight.role_x), double(fight.role_y)});
        figure->setPosition(at);
        figure->turnDirect(at.x, npcAt.x);
        figure->setHpPercent(fight.role_life_percent);
        // A member who wins strikes a little faster, stands when the strike is over and frees the taps; one who falls
        // lies down.
        const std::int64_t roleId = fight.role_id;
        figure->playPose("_gj", playedOnce(*figure, falls ? MEMBER_FALLING_STRIKE_FRAME : MEMBER_WINNING_STRIKE_FRAME,
                                           [this, roleId, falls] {
                                               MapAvatar* again = memberFigure(roleId);
                                               // The run's end has stopped every member where it was.
                                               if (!again || endShown) return;
                                               if (falls) return again->lieFallen();
                                               again->stand();
                                               isFighting = false;
                                           }));
    }
    if (auto found = monsterFigures.find(fight.npc_id); found != monsterFigures.end() && found->second) {
        Handle<WalkingNpcFigure> figure = found->second;
        figure->setPosition(npcAt);
        // It faces the member: mirrored unless the member stands left of it.
        figure->faceRight(!(changePointToMobile({double(fight.role_x), 0}).x < figure->position().x));
        figure->setLife(fight.npc_life_percent / 100.0);
        if (npcDies) {
            monsterFigures.erase(found);
            monsterGoals.erase(fight.npc_id);
            landed.erase(fight.npc_id);
        }
        // A dying NPC strikes and falls, then waits hidden for the next that comes aboard; one that stands strikes
        // faster and idles again. The taps are free once the NPC is done, unless the member won and frees them.
        const bool freesTaps = falls;
        const WalkingNpcFigure::FightPace pace =
            npcDies ? WalkingNpcFigure::FightPace{.strike = NPC_STRIKE_FRAME, .fall = NPC_STRIKE_FRAME}
                    : WalkingNpcFigure::FightPace{.strike = NPC_STANDING_STRIKE_FRAME,
                                                  .standAfter = NPC_STANDING_STRIKE_FRAME};
        figure->fight(npcDies, fight.npc_life_percent / 100.0, pace, [this, figure, npcDies, freesTaps] {
            if (npcDies && figure) npcFactory.push_back(figure);
            if (freesTaps) isFighting = false;
        });
    }
    isHeroDie[fight.role_id] = falls;
    startRestore(fight.role_id, restoreSecondsOf(fight.battle_result));
    if (own) fightCdLabel->count(FIGHT_COOL_DOWN);
    // Whose score rose: the fighter's, or the caller's of an assassin.
    if (booked.scorer) {
        if (isDriftFatAssassin(booked.model_id)) {
            showTipText(joinWords({commonText("drift.label.jisha"), nameOf(*booked.scorer),
                                   commonText("drift.label.getScore"), std::to_string(fight.role_score)}));
        } else if (own) {
            showTipText(capitalized(joinWords({commonText("drift.label.getScore"), std::to_string(fight.role_score)})));
        }
    }
    flyDrops(fight, npcAt);
}

bool DriftFightLayer::fightCoolDownOver() const {
    return !fightCdLabel->isCounting();
}

const Label& DriftFightLayer::restoreLabel() const {
    return *restoreCdLabel;
}

/// A member's restore countdown goes down by the seconds that have passed since its fight.
void DriftFightLayer::tickRestore(std::int64_t roleId, int seconds) {
    int& left = restoreSeconds[roleId];
    MapAvatar* figure = memberFigure(roleId);
    if (!lowerCount(left, seconds)) {
        if (figure && isDown(roleId)) figure->setHpPercent(100.0 * (1 - left / 10.0));
        return;
    }
    restoreTimers[roleId].cancel();
    // Up again, with full life. A member who walks meanwhile walks on: its arrival still asks for its fight and tells
    // where it stopped.
    isHeroDie[roleId] = false;
    isFighting = false;
    if (figure) {
        if (!figure->isWalking()) figure->stand();
        figure->setHpPercent(100);
    }
}

/// Each dropped item rises from the bandit's spot and flies to the bag's corner.
void DriftFightLayer::flyDrops(const DriftFight& fight, Point from) {
    for (const DriftFightItem& item : fight.items) {
        const ItemConfig* model = g_items.find(item.model_id);
        // Layered as every item's icon is: the quality frame below, its back over it, the picture on top.
        auto& icon =
            add<DynamicSprite>(fmt::format("Equipment/11000{}.png", 15 - item.quaily)).sized(30, 30).at(from).z(30);
        icon.add<DynamicSprite>(fmt::format("Equipment/11000{}.png", 16 + item.quaily)).sized(30, 30).at(15, 15);
        if (model) icon.add<DynamicSprite>(fmt::format("Equipment/{}.png", model->itemIcon)).sized(26, 26).at(15, 15);
        std::vector<Action> flight;
        flight.push_back(moveTo(0.8, {SCREEN.width - 40, 30}));
        flight.push_back(scaleTo(0.9, 0.6));
        std::vector<Action> steps;
        steps.push_back(delay(0.3));
        steps.push_back(spawn(std::move(flight)));
        steps.push_back(removeSelf());
        icon.run(sequence(std::move(steps)));
    }
}

void DriftFightLayer::boost() {
    if (!isDriftRunOn()) return;
    confirmPrice(*this, g_jiliItemIdentify,
                 goldQuestion(driftGrowPrice(), {TextRun{commonText("drift.label.jinxingjili"), Color::WHITE}}),
                 [this] {
                     if (!driftRequests.boosting.begin(Asker(*this))) return;
                     sendAndWait<Packet_S2C_DriftWarBuyGrowResult>(Packet_C2S_DriftWarBuyGrow{});
                 });
}

void DriftFightLayer::callAssassin() {
    if (!isDriftRunOn()) return;
    confirmPrice(*this, g_fatItemIdentify,
                 goldQuestion(driftAssassinPrice(driftRun->callFatTimes),
                              {TextRun{commonText("drift.label.callFat"), Color::WHITE}}),
                 [this] {
                     if (!driftRequests.callingAssassin.begin(Asker(*this))) return;
                     sendAndWait<Packet_S2C_DriftWarCallAssassinResult>(Packet_C2S_DriftWarCallAssassin{});
                 });
}

}  // namespace ink
