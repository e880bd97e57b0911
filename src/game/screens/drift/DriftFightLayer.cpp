// The raft's run: the river, the team and the bandits on the raft, the walks on it and the way back to the lobby.
// The panels are in DriftRaftPanels.cpp, the fights and the paid actions in DriftRaftFights.cpp.
#include "game/screens/drift/DriftFightLayer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/screens/drift/DriftWarLayer.h"
#include "game/screens/map/InkHero.h"
#include "game/screens/map/MapAvatar.h"
#include "game/state/Activeness.h"
#include "game/state/RewardBundle.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_driftwar.h"
#include "game/toolkit/CachedFiles.h"
#include "game/toolkit/Download.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/LoadingNode.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/WarFigures.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

/// Map units a second of a member's walk, and the seconds of each frame of its run.
constexpr double WALK_SPEED = 200, WALK_FRAME = 0.03;
/// The river's strips: their pictures, their speeds in design units a second, from the back to the front.
constexpr std::string_view STRIP_PICTURES[3] = {"UI/1260017_2.png", "UI/1260017_4.png", "UI/1260017_3.png"};
constexpr double STRIP_SPEEDS[3] = {30, 10, 20};
/// The pictures' own width and the height of the lowest, and the seconds that the river flows whatever the distance.
constexpr double STRIP_WIDTH = 383, STRIP_HEIGHT = 230;
/// The shore beside the river's pictures.
constexpr double SHORE_SCALE = 0.6;
constexpr int RIVER_SECONDS = 60;
/// How far a bandit jumps onto the raft, and how long each of its two hops takes.
constexpr double JUMP_HEIGHT = 40, HOP_SECONDS = 0.2;
/// The seconds of each frame of a bandit's idling on the raft.
constexpr double STAND_FRAME = 0.05;
/// The raft riding the river, and the seconds of each of its frames.
constexpr std::string_view RAFT_EFFECT = "Effect/1260017_1_1";
constexpr double RAFT_FRAME = 0.2;
constexpr Size RAFT_FRAME_SIZE{640, 384};
/// A bandit's jump onto the raft and its landing there.
constexpr std::string_view JUMP_EFFECT = "Effect/1320069", LANDING_EFFECT = "Effect/1320070";
/// A bandit below this map line lands on the front half of the raft and rises onto it.
constexpr double FRONT_HALF = 590;
constexpr std::string_view FALLBACK_MODEL = "1060230";

/// The raft's deck in map units: a band between two lines that slant with it.
constexpr double DECK_TOP = 510, DECK_BOTTOM = 670, DECK_LEFT = 110, DECK_RIGHT = 1190;
constexpr double SLANT = 0.7442, SLANT_LOW = 755, SLANT_HIGH = 1400;

/// Every bandit's and assassin's figure in each of the moves that the raft plays, and their jump aboard and landing.
std::vector<std::string> figureAnimations() {
    std::set<int> models;
    for (const auto& [id, enemy] : g_drift->enemies) models.insert(enemy.xmlModel);
    std::vector<std::string> animations{std::string(JUMP_EFFECT), std::string(LANDING_EFFECT)};
    for (const int model : models) {
        for (const char* move : {"_dj", "_gj", "_pd", "_zd", "_sw"})
            animations.push_back(fmt::format("NPCModel/{}{}", model, move));
    }
    return animations;
}

/// The raft itself and the figures.
std::vector<std::string> raftFiles() {
    std::vector<std::string> files;
    std::vector<std::string> animations = figureAnimations();
    animations.emplace_back(RAFT_EFFECT);
    for (const std::string& animation : animations) {
        for (const std::string& file : animationFiles(animation)) files.push_back(file);
    }
    return files;
}

// The figures come first, so that none of them pops onto the raft after it has set off.
const int opensRaft = [] {
    driftRaftWanted.connect(Owner::forever(), [] {
        Activeness::finishTask(Deed::DriftWar);
        withResources(raftFiles(), [] {
            if (driftRun && !isLayerExit<DriftFightLayer>()) openAsScene<DriftFightLayer>();
        });
    });
    return 0;
}();

Point mobile(double x, double y) {
    return changePointToMobile({x, y});
}

}  // namespace

void fetchDriftFigures() {
    for (const std::string& file : Download::missingAmong(raftFiles())) Download::downloadFile(file);
}

bool isOnDriftDeck(Point web) {
    const double slant = SLANT * web.x + web.y;
    return web.x > DECK_LEFT && web.x < DECK_RIGHT && web.y > DECK_TOP && web.y < DECK_BOTTOM && slant > SLANT_LOW &&
           slant < SLANT_HIGH;
}

Point pullOntoDriftDeck(Point web) {
    web.y = std::clamp(web.y, DECK_TOP, DECK_BOTTOM);
    if (SLANT * web.x + web.y <= SLANT_LOW) web.x = (SLANT_LOW - web.y) / SLANT;
    if (SLANT * web.x + web.y >= SLANT_HIGH) web.x = (SLANT_HIGH - web.y) / SLANT;
    return web;
}

const UnlistedScreen<DriftFightLayer> unlisted{
    "needs a team that the server has let set off", [] {
        DriftRun run{.members = {{.member = ownDriftMember(), .x = 500, .y = 600}}, .started = true};
        run.monsters[1] = {.npc_id = 1, .model_id = 10101, .x = 700, .y = 560, .dstX = 700, .dstY = 560, .hp = 100};
        driftRun = std::move(run);
        openAsScene<DriftFightLayer>();
    }};

DriftFightLayer::DriftFightLayer() {
    setTag(DRIFT_FIGHT_LAYER_TAG);
    // The raft stands in for the map: the server's notices of players' looks concern its crew.
    InkHero::standIn(*this, memberFigures);
    distance = sceneId ? g_drift->courses.at(*sceneId).xmlDistance : 0;
    addRiver();
    // The raft rides the swell; its frames come with the figures, before the raft shows.
    // Its frames are of the whole window, stretched to it on either axis.
    raft = Handle<DynamicActionSprite>(
        add<DynamicActionSprite>(std::string(RAFT_EFFECT), AnimationOptions{.delay = RAFT_FRAME}).at(SCREEN_CENTER));
    raft->setScale(SCREEN.width / RAFT_FRAME_SIZE.width, SCREEN.height / RAFT_FRAME_SIZE.height);
    addCurrencyBar();
    addTitle();
    addTeamPanel();
    addReportPanel();
    addCoolDownPanel();
    addPaidButtons();
    // The figures are drawn over the panels and the paid buttons, and under the auto-fight box and the side menu.
    heroMenu = add();
    addAutoFight();
    addSideMenu();
    // The ready count steps once a second; a stall takes all its seconds off, so that the count keeps to the clock on
    // which the server sets the raft off.
    readyLabel = add<CountdownLabel>(Countdown{}, 15, Color::YELLOW).keepingStep().worded([](int seconds) {
        return commonText("drift.label.ready", seconds);
    });
    readyLabel->at(SCREEN_CENTER + Point{0, 40}).z(2);
    readyLabel->count(READY_SECONDS, CountdownLabel::Shown::AtNextSecond);
    readyLabel->setText("");

    driftRunChanged.connect(*this, [this] { redraw(); });
    driftFightShown.connect(*this, [this](const DriftFightBooked& booked) { showFight(booked); });
    driftMateWalked.connect(*this, [this](std::int64_t roleId) {
        if (isLayerExit<DriftFightLayer>() && !endShown) showWalk(roleId);
    });

    everySecond(*this, [this](int seconds) { tick(seconds); });
    // The nearer figures are drawn over the farther.
    every(0.2, [this] {
        for (auto& [id, figure] : memberFigures) {
            if (figure) figure->setZOrder(1000 - static_cast<int>(figure->position().y));
        }
    });
    everyFrame([this](double seconds) { scrollRiver(seconds); });
    redraw();
}

/// The figures' frames that came from the download cache are read again by the next run that wants them, and the
/// river's pictures go with the raft.
void DriftFightLayer::onExit() {
    for (const std::string& animation : figureAnimations()) {
        if (isInCache(animation + ".plist")) assets().forget(animation);
    }
    for (const std::string_view strip : STRIP_PICTURES) assets().forget(strip);
    ModalScreen::onExit();
}

WalkingNpcFigure* DriftFightLayer::monsterFigure(std::int32_t npcId) const {
    const auto found = monsterFigures.find(npcId);
    return found == monsterFigures.end() ? nullptr : found->second.get();
}

MapAvatar* DriftFightLayer::memberFigure(std::int64_t roleId) const {
    const auto found = memberFigures.find(roleId);
    return found == memberFigures.end() ? nullptr : found->second.get();
}

/// Three strips of river, each with a copy at its right edge, slide left at their own speeds for the run's minute.
/// The pictures are stretched to the window on either axis.
void DriftFightLayer::addRiver() {
    const double scaleX = SCREEN.width / STRIP_WIDTH, scaleY = SCREEN.height / STRIP_HEIGHT;
    for (int index = 0; index < 3; ++index) {
        const bool top = index == 1;
        auto& strip = add().at(0, top ? SCREEN.height : 0).z(-3 + index);
        for (int copy = 0; copy < 2; ++copy) {
            auto& picture = strip.add<DynamicSprite>(std::string(STRIP_PICTURES[index]))
                                .anchored(top ? Anchor::TopLeft : Anchor::BottomLeft)
                                .at(copy * SCREEN.width, 0);
            picture.setScale(scaleX, scaleY);
        }
        riverStrips[index] = Handle<Node>(strip);
    }
    // The shore comes into view on the last lap, so that its right edge meets the window's when the river stops.
    // It is stretched with the river's pictures.
    shore = riverStrips[0]->add<DynamicSprite>("UI/1260017_5.png").anchored(Anchor::BottomRight).z(1);
    shore->setScale(SHORE_SCALE * scaleX, SHORE_SCALE * scaleY);
    shore->setVisible(false);
}

/// The river flows on from the moment that the raft sets off, frame by frame, and stands still after its minute.
void DriftFightLayer::scrollRiver(double elapsed) {
    if (!driftRun || !driftRun->started) return;
    const double seconds = riverSeconds = std::min(riverSeconds + elapsed, double{RIVER_SECONDS});
    for (int index = 0; index < 3; ++index) {
        if (!riverStrips[index]) continue;
        const double speed = STRIP_SPEEDS[index];
        const double way = speed * seconds;
        const double laps = std::floor(speed * RIVER_SECONDS / SCREEN.width);
        // Full laps jump back to the start; the last part of the way is not repeated.
        const double shift = way < laps * SCREEN.width ? std::fmod(way, SCREEN.width) : way - laps * SCREEN.width;
        riverStrips[index]->setPosition({-shift, riverStrips[index]->position().y});
        if (index == 0 && shore) {
            shore->setVisible(way >= laps * SCREEN.width);
            shore->setPosition({speed * RIVER_SECONDS - laps * SCREEN.width + SCREEN.width, 0});
        }
    }
}

void DriftFightLayer::close() {
    askToLeave();
}

/// The distance that the raft has left, once it has set off; auto fight picks its target on each step. The distance
/// moves one step a tick.
void DriftFightLayer::tick(int) {
    if (!driftRun || !driftRun->started) return;
    if (distance <= 0) return;
    const int speed = sceneId ? g_drift->courses.at(*sceneId).xmlSpeed : 0;
    distance = std::max(0, distance - speed);
    distanceNumber->setNumber(distance);
    // Once the run has ended, under its end panel, auto fight asks for no more fights.
    if (!isFighting && !isDown(g_leadHero.roleid) && fightCoolDownOver() && isDriftAutoFight && isDriftRunOn())
        autoFight();
}

void DriftFightLayer::startRestore(std::int64_t roleId, int seconds) {
    // The life bar shows what the fight left until the countdown's first second fills it. Each fight starts the
    // member's countdown anew, its seconds counted from the fight, not from the raft's own step.
    restoreSeconds[roleId] = seconds;
    restoreTimers[roleId].cancel();
    restoreTimers[roleId] = everySecond(*this, [this, roleId](int passed) { tickRestore(roleId, passed); });
    if (roleId != g_leadHero.roleid) return;
    restoreCdLabel->count(seconds);
    restoreCdLabel->setVisible(restoreCdLabel->isCounting());
}

void DriftFightLayer::redraw() {
    if (!driftRun) {
        // The exit notice has ended the run: back to the lobby, on the same river.
        if (std::exchange(leaving, true)) return;
        return DriftWarLayer::enter();
    }
    if (driftRun->started) readyLabel->setVisible(false);
    placeMembers();
    placeMonsters();
    refreshTeamPanel();
    refreshReports();
    killScoreNumber->setNumber(driftKillScore(g_leadHero.roleid));
    if (driftRun->isEnded() && !endShown) showEnd();
}

void DriftFightLayer::placeMembers() {
    for (const DriftWarMember& member : driftRun->members) {
        auto& figure = memberFigures[member.member.role_id];
        if (figure) continue;
        // A member's figure takes the taps on it and does nothing with them: the player's role does not walk there.
        figure = Handle<MapAvatar>(
            heroMenu->add<MapAvatar>(AvatarInfo::of(member.member), AvatarOptions{.isShowHP = true, .onTap = [] {}})
                .at(mobile(member.x, member.y)));
        figure->showHpBar(true);
        // The raft's teammates are other players too.
        figure->setVisible(figure->info.isShownOnMaps());
        isHeroDie[member.member.role_id] = false;
    }
}

/// The figure of a fallen NPC that waits hidden to come back, the last one put away first; null when none waits.
Handle<WalkingNpcFigure> DriftFightLayer::pooledFigure() {
    while (!npcFactory.empty()) {
        Handle<WalkingNpcFigure> figure = npcFactory.back();
        npcFactory.pop_back();
        if (figure) return figure;
    }
    return {};
}

void DriftFightLayer::placeMonsters() {
    for (const auto& [id, monster] : driftRun->monsters) {
        auto& figure = monsterFigures[id];
        const Point spot = mobile(monster.x, monster.y);
        if (!figure) {
            const DriftEnemy* enemy = g_drift->enemies.find(monster.model_id);
            const std::string model = enemy ? std::to_string(enemy->xmlModel) : std::string(FALLBACK_MODEL);
            const std::string name = enemy ? enemy->xmlNPCName : std::string();
            figure = pooledFigure();
            if (figure) {
                figure->reuseAs(name, model);
            } else {
                figure = Handle<WalkingNpcFigure>(heroMenu->add<WalkingNpcFigure>(name, model, 1.0));
                figure->standUnderName(STAND_FRAME);
                figure->showName(true);
            }
            // It jumps on from the river's side of its spot.
            const double from = monster.y > FRONT_HALF ? -JUMP_HEIGHT : JUMP_HEIGHT;
            figure->setPosition(spot + Point{0, from});
            figure->setZOrder(1000 - static_cast<int>(spot.y));
            figure->setOnTap([this, id] { attack(id); });
            // From the water it jumps up over its spot, lands and steps down onto it.
            figure->jumpOn(std::string(JUMP_EFFECT), std::string(LANDING_EFFECT), spot + Point{0, JUMP_HEIGHT}, spot,
                           HOP_SECONDS, [this, id] {
                               landed.insert(id);
                               // A walk that the server asked for while it was still jumping starts now.
                               walkMonster(id);
                           });
            monsterGoals[id] = spot;
        }
        walkMonster(id);
    }
}

/// Only a new destination starts a walk, and only once the NPC has landed: the notices repeat those that stand.
void DriftFightLayer::walkMonster(std::int32_t id) {
    if (!driftRun) return;
    const auto monster = driftRun->monsters.find(id);
    WalkingNpcFigure* figure = monsterFigure(id);
    if (monster == driftRun->monsters.end() || !figure || !landed.contains(id)) return;
    const DriftMonster& booked = monster->second;
    const Point to = mobile(booked.dstX, booked.dstY);
    Point& goal = monsterGoals[id];
    if (goal == to) return;
    const Point web = changePointToWeb(figure->position());
    goal = to;
    figure->faceRight(web.x < booked.dstX);
    const double seconds = std::hypot(booked.dstX - web.x, booked.dstY - web.y) / WalkingNpcFigure::SPEED;
    // A new destination ends the walk to the one before, from where the NPC has come to.
    const bool walked = figure->isWalking();
    figure->stopWalking();
    if (seconds > 0) return figure->walkTo(to, seconds, false);
    if (walked) figure->stand();
}

Claim DriftFightLayer::onTouchBegan(const Touch&) {
    return Claim::Swallow;
}

/// A tap on the water or the deck walks the player's role there, pulled onto the deck.
void DriftFightLayer::onTouchEnded(const Touch& touch) {
    if (isFighting || !driftRun || endShown) return;
    if (isDown(g_leadHero.roleid)) return showTip("battle.tip.hroRestore");
    const Point web = pullOntoDriftDeck(changePointToWeb(touch.location));
    send(Packet_C2S_MapRoleMove{static_cast<std::int16_t>(web.x), static_cast<std::int16_t>(web.y)});
    walkMember(g_leadHero.roleid, web, false);
}

void DriftFightLayer::walkMember(std::int64_t roleId, Point web, bool fights) {
    MapAvatar* figure = memberFigure(roleId);
    if (!figure) return;
    const Point from = changePointToWeb(figure->position());
    const double seconds = std::hypot(web.x - from.x, web.y - from.y) / WALK_SPEED;
    const bool own = roleId == g_leadHero.roleid;
    const int walk = own ? ++ownWalks : 0;
    const auto arrive = [this, own, walk, fights, roleId] {
        // A member who is down stays lying where the walk has put it.
        if (MapAvatar* arrived = memberFigure(roleId); arrived && !isHeroDie[roleId]) arrived->stand();
        isFighting = false;
        if (!own || walk != ownWalks) return;
        if (fights) send(Packet_C2S_DriftWarFight{currentKillNPC});
        send(Packet_C2S_MapRoleMoveStop{});
    };
    figure->turnDirect(from.x, web.x);
    if (seconds <= 0) return arrive();
    figure->walkTo(changePointToMobile(web), seconds, arrive, WALK_FRAME);
}

/// A member's walk as the run booked it; a stop puts the figure where it stands.
void DriftFightLayer::showWalk(std::int64_t roleId) {
    MapAvatar* figure = memberFigure(roleId);
    const auto walk = driftRun->walks.find(roleId);
    if (!figure || walk == driftRun->walks.end()) return;
    const DriftMateWalk& booked = walk->second;
    figure->setPosition(mobile(booked.fromX, booked.fromY));
    if (!booked.stops) walkMember(roleId, {double(booked.toX), double(booked.toY)}, false);
}

/// The raft and its team stop where they are; the panel's button leads back to the lobby.
void DriftFightLayer::showEnd() {
    endShown = true;
    const Packet_S2C_DriftWarEndNtf& end = *driftRun->end;
    // The raft stops where it rides, and every member where it is, in the pose it had; the river runs on to the end
    // of its minute, and the bandits go on with what they do.
    if (raft) raft->stop();
    for (auto& [id, figure] : memberFigures) {
        if (!figure) continue;
        figure->stopAllActions();
        figure->sprite().stop();
    }
    RewardBundle bundle;
    for (const DriftEndItem& item : end.items) {
        bundle.item.push_back({.id = item.id, .quality = item.quality, .count = item.count});
    }
    // The panel lies in the battle itself, over each of its parts, the raft and the bars alike.
    add<DriftEndLayer>(end.self_score, end.friend_score, end.xiuwei, bundle, [this] {
        // The run is left once; a tap after the lobby's answer failed to come asks for the lobby again.
        if (!std::exchange(leaving, true)) leaveEndedDriftRun();
        DriftWarLayer::enter();
    }).z(20);
}

}  // namespace ink
