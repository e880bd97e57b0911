// The raft's run: the river, the team and the bandits on the raft, and the way back to the lobby.
#include "game/screens/drift/DriftFightLayer.h"

#include <cmath>

#include <fmt/format.h>

#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/screens/drift/DriftWarLayer.h"
#include "game/state/Activeness.h"
#include "game/state/DriftChoices.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_driftwar.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/WarFigures.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr double ASSASSIN_PRICE = 20, GROW_PRICE = 30;
/// The river's strip slides by a step for each unit of distance, and repeats after a wave.
constexpr double RIVER_STEP = 4, RIVER_WAVE = 40;
/// The height of the raft on screen, where the server places the team and the bandits.
constexpr double RAFT_Y = 135;
/// The width of the server's map, in its own units.
constexpr double WEB_WIDTH = 1280;
constexpr std::string_view FALLBACK_MODEL = "1060230";

std::string figureModelOf(int heroId) {
    const int* model = g_playerTypesInfo->model.find(heroId);
    return model ? std::to_string(*model) : std::string(FALLBACK_MODEL);
}

const DriftEnemy* enemyOf(int row) {
    return g_drift->enemies.find(row);
}

const int opensRaft = [] {
    driftRaftWanted.connect(Owner::forever(), [] {
        if (!isLayerExit<DriftFightLayer>()) openAsScene<DriftFightLayer>();
        Activeness::finishTask(Deed::DriftWar);
    });
    return 0;
}();

}  // namespace

const UnlistedScreen<DriftFightLayer> unlisted{
    "needs a team that the server has let set off", [] {
        DriftRun run{.members = {{.member = ownDriftMember(), .x = 500, .y = 450}}, .started = true};
        run.monsters[1] = {.npc_id = 1, .model_id = 10101, .x = 700, .y = 420, .dstX = 700, .dstY = 420, .hp = 100};
        driftRun = std::move(run);
        openAsScene<DriftFightLayer>();
    }};

DriftFightLayer::DriftFightLayer() {
    initBackgroungLayer(*this, "Map/1230090.jpg");
    river = add<DynamicSprite>("UI/drift_river.png").at(SCREEN.width / 2, RAFT_Y);
    raft = add<DynamicSprite>("UI/drift_raft.png").sized(300, 110).at(SCREEN.width / 2, RAFT_Y);
    distance = sceneId ? g_drift->courses.at(*sceneId).xmlDistance : 0;

    countdown = add<Label>("", 14, Color::YELLOW).at(SCREEN.width / 2, 296);
    scoreLine = add<Label>("", 10, Color::GREEN).anchored(Anchor::Left).at(12, 296);
    add<TextButton>(commonText("drift.label.assassin"), [this] { callAssassin(); }).at(300, 24);
    add<TextButton>(commonText("drift.label.boost"), [this] { boost(); }).at(370, 24);
    add<TextButton>(commonText("drift.label.leave"), [this] { close(); }).at(440, 296);

    driftRunChanged.connect(*this, [this] { redraw(); });
    s2c_dispatch_all.listen<Packet_S2C_DriftWarFightResult>(*this, [this](const auto& reply) {
        isFighting = false;
        if (reply.result == DriftResult::Done) onFight(reply.fight);
    });
    s2c_dispatch_all.listen<Packet_S2C_DriftWarFightNtf>(*this, [this](const auto& notice) { onFight(notice.fight); });
    every(1, [this] { tick(); });
    tick();
    redraw();
}

WalkingNpcFigure* DriftFightLayer::monsterFigure(std::int32_t npcId) const {
    const auto found = monsterFigures.find(npcId);
    return found == monsterFigures.end() ? nullptr : found->second.get();
}

void DriftFightLayer::close() {
    if (leaving) return;
    leaving = true;
    // The exit notice answers with the run's gains, and the lobby opens on it.
    send(Packet_C2S_DriftWarExitNtf{});
    if (!isDriftRunOn()) backToLobby();
}

void DriftFightLayer::backToLobby() {
    if (std::exchange(endShown, true) && !leaving) return;
    DriftWarLayer::enter();
}

/// The ready countdown first, then the distance that the raft has left, which the river's scroll follows.
void DriftFightLayer::tick() {
    if (!driftRun) return;
    if (!driftRun->started) {
        readyLeft = std::max(0, readyLeft - 1);
        countdown->setText(commonText("drift.label.ready", readyLeft));
        return;
    }
    const int speed = sceneId ? g_drift->courses.at(*sceneId).xmlSpeed : 0;
    distance = std::max(0, distance - speed);
    countdown->setText(commonText("drift.label.distance", distance));
    river->setPosition({SCREEN.width / 2 - std::fmod(RIVER_STEP * distance, RIVER_WAVE), RAFT_Y});
}

void DriftFightLayer::redraw() {
    if (!driftRun) {
        // The exit notice has booked the run's end: back to the lobby.
        if (!leaving) leaving = true;
        return backToLobby();
    }
    placeMembers();
    placeMonsters();
    scoreLine->setText(commonText("drift.label.score", driftRun->ownScore));
    if (driftRun->isEnded() && !endShown) showEnd();
}

void DriftFightLayer::placeMembers() {
    for (const DriftWarMember& member : driftRun->members) {
        const Point at = changePointToMobile({static_cast<double>(member.x), static_cast<double>(member.y)});
        auto& figure = memberFigures[member.member.role_id];
        if (!figure) {
            figure = Handle<WalkingNpcFigure>(
                add<WalkingNpcFigure>(member.member.name, figureModelOf(member.member.hero_id), 1.0).at(at));
            figure->faceRight(true);
            figure->showName(true);
            figure->setTouchEnabled(false);
            memberGoals[member.member.role_id] = at;
        } else if (Point& goal = memberGoals[member.member.role_id]; goal != at) {
            goal = at;
            figure->walkTo(at, 0.5, false);
        }
    }
}

void DriftFightLayer::placeMonsters() {
    for (auto it = monsterFigures.begin(); it != monsterFigures.end();) {
        if (driftRun->monsters.contains(it->first)) {
            ++it;
            continue;
        }
        if (it->second) it->second->fight(true, 0);
        monsterGoals.erase(it->first);
        it = monsterFigures.erase(it);
    }
    for (const auto& [id, monster] : driftRun->monsters) {
        const Point to = changePointToMobile({static_cast<double>(monster.dstX), static_cast<double>(monster.dstY)});
        auto& figure = monsterFigures[id];
        if (!figure) {
            const DriftEnemy* enemy = enemyOf(monster.model_id);
            const std::string model = enemy ? std::to_string(enemy->xmlModel) : std::string(FALLBACK_MODEL);
            const Point from = changePointToMobile({static_cast<double>(monster.x), static_cast<double>(monster.y)});
            figure = Handle<WalkingNpcFigure>(
                add<WalkingNpcFigure>(enemy ? enemy->xmlNPCName : std::string(), model, 1.0).at(from));
            figure->showName(true);
            figure->setOnTap([this, id] { attack(id); });
        }
        // Only a new destination starts a walk: the notices repeat those that stand.
        Point& goal = monsterGoals[id];
        if (goal != to) {
            goal = to;
            const double seconds = std::hypot(to.x - figure->position().x, to.y - figure->position().y) /
                                   (WalkingNpcFigure::SPEED * SCREEN.width / WEB_WIDTH);
            if (seconds > 0) figure->walkTo(to, seconds, false);
        }
    }
}

void DriftFightLayer::attack(std::int32_t npcId) {
    if (isFighting || !isDriftRunOn() || !driftRun->started) return;
    isFighting = true;
    send(Packet_C2S_DriftWarFight{npcId});
}

void DriftFightLayer::onFight(const DriftFight& fight) {
    const bool roleFalls = fight.battle_result != DriftBattleResult::NpcFell;
    if (auto found = memberFigures.find(fight.role_id); found != memberFigures.end() && found->second) {
        found->second->fight(false, fight.role_life_percent / 100.0);
        found->second->setLife(roleFalls ? 0 : fight.role_life_percent / 100.0);
    }
    if (fight.role_id == g_leadHero.roleid && fight.role_score > 0) {
        showTipText(commonText("drift.tip.scored", fight.role_score), Color::GREEN);
    }
}

void DriftFightLayer::callAssassin() {
    if (!isDriftRunOn() || !driftRun->started) return;
    if (g_leadHero.golds < ASSASSIN_PRICE) return showTip("common.label.notEnoughGold");
    confirmPrice(*this, g_driftAssassinAsks,
                 goldQuestion(ASSASSIN_PRICE, {TextRun{commonText("drift.label.assassinFor"), Color::WHITE}}),
                 [] { sendAndWait<Packet_S2C_DriftWarCallAssassinResult>(Packet_C2S_DriftWarCallAssassin{}); });
}

void DriftFightLayer::boost() {
    if (!isDriftRunOn() || !driftRun->started) return;
    if (g_leadHero.golds < GROW_PRICE) return showTip("common.label.notEnoughGold");
    confirmPrice(*this, g_driftGrowAsks,
                 goldQuestion(GROW_PRICE, {TextRun{commonText("drift.label.boostFor"), Color::WHITE}}),
                 [] { sendAndWait<Packet_S2C_DriftWarBuyGrowResult>(Packet_C2S_DriftWarBuyGrow{}); });
}

void DriftFightLayer::showEnd() {
    endShown = true;
    add<DriftEndPanel>(*driftRun->end, [this] {
        // The run is spent; the lobby opens again on its river.
        leaving = true;
        spendDriftRestIncome();
        send(Packet_C2S_DriftWarExitNtf{});
        driftRun.reset();
        DriftWarLayer::enter();
    });
}

}  // namespace ink
