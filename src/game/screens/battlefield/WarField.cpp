// What the gang wars' fields share: their frame, the figures of players and soldiers, walking within the phase's
// bounds, and what the notices of revivals, marches and fights against soldiers do to them.
#include "game/screens/battlefield/WarField.h"

#include <algorithm>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/warRanks.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/state/MapSettings.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Clocks.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/WarFigures.h"
#include "game/toolkit/WarMapFrame.h"
#include "platform/shell/InkAlertLayer.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

/// Another member's walk starts where the server says it does, so that every screen shows the member at one place. The
/// walk's marker stands over the figures of the field.
constexpr WalkRules FIELD_WALKING{
    .speed = 200, .frameSeconds = 0.03, .startsAtSource = true, .reportsEveryStop = true, .marksOverFigures = true};
constexpr double FRAME_Z = 20;
constexpr double FRAME_STRIKE = 0.05;
/// Where the outcomes of fights float up: above the figures and the alerts.
constexpr Point OUTCOME_TIP{SCREEN.width / 2, SCREEN.height * 3 / 4};

}  // namespace

void showOutcomeTip(const std::string& text) {
    InkTipLayer::sharedTip().showText(text, Color::YELLOW, OUTCOME_TIP);
}

void showFighterRecovery(WarMapFrame& frame, const FieldFighter& fighter, int left) {
    if (left > 0) {
        frame.setFightState(frame.fightStateLine().runs().at(0).text, dateFormate(left, ClockFormat::MinutesSeconds));
    } else if (fighter.leave_times > 0) {
        frame.setFightState("", "");
    }
}

void showFighterRevivals(WarMapFrame& frame, FieldFighter& fighter) {
    if (fighter.leave_times <= 0) {
        fighter.fh_cd = 0;
        fighter.recovery = {};
        frame.setRevivals(commonText("battle.label.notrecover"));
        frame.setFightState(commonText("castelet.tip.noFhTimes"), "");
        return;
    }
    frame.setRevivals(std::to_string(fighter.leave_times));
}

WarField::WarField(std::vector<RankInfo> ranking, std::vector<PlayerInfo> players)
    : WalkableMap(FIELD_WALKING, WAR_FIELD), ranks(std::move(ranking)), known(std::move(players)) {
    // Drawn behind the players.
    npcLayer = ground().add().z(Z_FIGURES - 1);
}

WarField::~WarField() = default;

WarMapFrameSetup warMapFrameSetup(std::function<void()> onClose) {
    return {.onRole = [] { BaseLayer::show(Page::GeneralInfo); },
            .onStrengthen = functionIsOpen(GameFunction::Equip)
                                ? std::function<void()>([] { BaseLayer::show(Page::Strengthen); })
                                : nullptr,
            .onInnerForce = functionIsOpen(GameFunction::InnerForce)
                                ? std::function<void()>([] { BaseLayer::showInnerForce(); })
                                : nullptr,
            .onClose = std::move(onClose)};
}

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
                        // The bar and the name drop to the fallen body's height, 50 and 60 over its feet; the
                        // pose repeats until he revives.
                        avatar->lieFallen(true, MapAvatar::DEFEATED_BAR);
                    }));
}

void WarField::onEnter() {
    // A long chat line would run under the buttons on the frame's foot.
    ChatMapLayer::keepClearIn(*this, hud->footLeft());
}

void WarField::buildFrame(double sideFontSize, double switchScale) {
    WarMapFrameSetup setup = warMapFrameSetup([this] { close(); });
    setup.showHealth = g_isShowHealthBar;
    setup.onShowHealth = [this](bool) { showHealth(!g_isShowHealthBar); };
    setup.onShowNames = [this](bool shown) { showNames(shown); };
    setup.sideFontSize = sideFontSize;
    setup.switchScale = switchScale;
    hud = add<WarMapFrame>(setup).z(FRAME_Z);
}

MapAvatar& WarField::addFighter(AvatarInfo role, const PlayerInfo& player, AvatarOptions options) {
    options.isShowHP = g_isShowHealthBar;
    MapAvatar& avatar =
        WalkableMap::addHero(std::move(role), geometry.pointToMobile({double(player.x), double(player.y)}), options);
    avatar.setHpPercent(player.leave_times <= 0 ? 0 : player.hpPercent);
    // Out of revivals, a player lies as one beaten. One who waits to revive lies as any map shows him, the figure
    // itself doing it while the life bars show; with the bars hidden he stands.
    if (player.leave_times <= 0) avatar.lieFallen(true, MapAvatar::DEFEATED_BAR);
    if (!avatar.info.isOwn()) return avatar;

    own = FieldFighter{.leave_times = player.leave_times,
                       .fh_cd = player.fh_cd,
                       .recovery = Countdown::startingNow(player.fh_cd),
                       .fightCooldown = Countdown::startingNow(player.pk_cd)};
    hud->moveFightCooldown(own->fightCooldown);
    updateFhTimeLabel();
    followWithCamera(avatar);
    return avatar;
}

void WarField::addNpc(const NpcInfo& npc) {
    const BattlefieldNpc* row = npcRow(npc.npc_id);
    auto& figure = npcLayer
                       ->add<WalkingNpcFigure>(row ? row->name : "", row ? std::to_string(row->modelID) : "",
                                               npc.hpPercent / 100.0)
                       .at(geometry.pointToMobile({double(npc.x), double(npc.y)}));
    figure.showLifeBar(g_isShowHealthBar);
    if (soldiersStepOnAtArrival) figure.keepStepAtArrival();
    npcs[npc.npc_id] = figure;
}

void WarField::remember(const PlayerInfo& player) {
    const auto entry = std::ranges::find(known, player.role_id, &PlayerInfo::role_id);
    if (entry != known.end()) {
        *entry = player;
    } else {
        known.push_back(player);
    }
}

WalkingNpcFigure* WarField::findNpc(int npcId) const {
    const auto found = npcs.find(npcId);
    return found == npcs.end() ? nullptr : found->second.get();
}

void WarField::updateFhTimeLabel() {
    if (own) showFighterRevivals(*hud, *own);
}

void WarField::startClocks() {
    hud->followPhaseClock([this] {
        const Countdown* phase = phaseClock();
        return phase ? *phase : Countdown{};
    });
    recoveryClock = std::make_unique<SecondReading>(
        *hud, [this] { return own ? own->recovery : Countdown{}; },
        [this](int left) {
            if (own && ownAvatar()) showFighterRecovery(*hud, *own, left);
        });
    recoveryClock->showNow();
    if (own && ownAvatar()) hud->setFightCooldown(own->fightCooldown);
}

void WarField::showClocks() {
    hud->showPhaseClock();
    recoveryClock->showNow();
    if (own && ownAvatar()) hud->setFightCooldown(own->fightCooldown);
}

void WarField::updateRank() {
    std::vector<RankBoardRow> rows;
    rows.reserve(ranks.size());
    for (const RankInfo& rank : ranks)
        rows.push_back({rank.rank, rank.name, amountOfUnit(rank.hurt_val, "dailytask.label.score")});
    hud->showRanks(rows, g_leadHero.rolename);
}

void WarField::showHealth(bool shown) {
    g_isShowHealthBar = shown;
    for (const auto& [id, npc] : npcs)
        if (npc) npc->showLifeBar(shown);
}

void WarField::showNames(bool) {
    // Each name turns over by itself: a soldier who marched in since the last switch shows his name, and the next
    // switch hides it as it shows the others'.
    for (const auto& [id, npc] : npcs)
        if (npc) npc->showName(!npc->isNameShown());
}

Point WarField::walkTarget(Point aim) const {
    const MapSpot spot = bounds.clamped({aim.x, aim.y});
    return {spot.x, spot.y};
}

bool WarField::mayWalk() {
    if (own && (own->fh_cd > 0 || own->leave_times <= 0)) {
        showTip("castelet.tip.diedMove");
        return false;
    }
    return true;
}

// A drag that has begun goes on stepping when the player falls meanwhile: each step is told to the server, which
// has the last word, and the fallen figure stays where it lies.
bool WarField::holdsOwnFigure() const {
    return own && own->fh_cd > 0;
}

void WarField::recoverNtf(const std::vector<std::int64_t>& roleIds) {
    if (!reviveFigures(roleIds) || !own) return;
    own->fh_cd = 0;
    own->recovery = {};
    hud->setFightState("", "");
}

void WarField::npcMoveNtf(const std::vector<NpcInfo>& moves) {
    for (const NpcInfo& move : moves) {
        if (!findNpc(move.npc_id)) addNpc(move);
        WalkingNpcFigure& npc = *findNpc(move.npc_id);
        // The march stops the body, and with it the end of a strike that still plays.
        npc.endStrikeForMarch();
        const Point from{double(move.x), double(move.y)}, to{double(move.dst_x), double(move.dst_y)};
        npc.faceRight(move.dst_x > move.x);
        npc.walkTo(geometry.pointToMobile(to), (to - from).length() / WalkingNpcFigure::SPEED, move.state != 0);
    }
}

void WarField::bookHit(MapAvatar& figure, int life, int fightCooldown, int recoverCooldown) {
    figure.info.hpPercent = life;
    figure.info.fh_cd = life <= 0 ? recoverCooldown : 0;
    if (!figure.info.isOwn() || !own) return;
    own->fh_cd = figure.info.fh_cd;
    own->recovery = Countdown::startingNow(figure.info.fh_cd);
    own->fightCooldown = Countdown::startingNow(fightCooldown);
    hud->moveFightCooldown(own->fightCooldown);
}

void WarField::fightNtf(const NpcFightNotice& fight) {
    MapAvatar* avatar = findAvatar(fight.role_id);
    WalkingNpcFigure* npc = findNpc(fight.npc_id);
    if (!avatar || !npc) return;

    const bool won = fight.result == NpcFightResult::Won;
    bookHit(*avatar, fight.role_hp, fight.role_pk_cd, fight.role_recover_cd);
    npc->faceRight(npc->position().x < avatar->position().x);
    avatar->turnDirect(avatar->position().x, npc->position().x);
    if (avatar->info.isOwn() && own) won ? showLeadWon() : showLeadLost();
    npc->fight(won, fight.npc_hp / 100.0);

    const Point fallsAt{double(fight.role_x), double(fight.role_y)};
    strike(
        *avatar,
        [this, won, life = fight.role_hp, fallsAt](MapAvatar& figure) {
            if (won) {
                figure.hpBar().setPercent(life / 100.0);
                return figure.stand();
            }
            figure.hpBar().setPercent(0);
            // Beaten by a soldier, the member lies in the pose's loop until the recover notice raises it.
            figure.setPosition(geometry.pointToMobile(fallsAt));
            figure.lieFallen(true, MapAvatar::DEFEATED_BAR);
        },
        soldierFightsLock);
    rankPlayer(fight.role_id, fight.hurt_val, fight.rank);
    updateRank();
}

void WarField::showLeadWon() {
    showOutcomeTip(commonText("battle.label.fightSuccessed"));
}

void WarField::showLeadLost() {
    showOutcomeTip(commonText("battle.label.fightFailed"));
    InkAlertLayer::showAlert(commonText("castelet.fight.died"), {},
                             {.firstLabel = commonText("common.label.ok"), .singleButton = true});
    // The caption runs into its clock after a colon and a blank, in both editions.
    hud->setFightState(joinWords({commonText("battle.label.recoverCD"), ": "}), "");
    --own->leave_times;
    updateFhTimeLabel();
}

void WarField::strike(MapAvatar& figure, std::function<void(MapAvatar&)> then, bool locks) {
    WalkableMap::strike(figure, FRAME_STRIKE, std::move(then), locks);
}

void WarField::fallAt(MapAvatar& figure, Point where) {
    figure.setPosition(geometry.pointToMobile(where));
    // As one beaten by a soldier, in the pose's loop until the revival notice raises the figure.
    figure.lieFallen(true, MapAvatar::DEFEATED_BAR);
}

void WarField::rankPlayer(std::int64_t roleId, int hurt, int rank) {
    const auto entry = std::ranges::find(known, roleId, &PlayerInfo::role_id);
    if (entry == known.end()) return;
    entry->hurt_val = hurt;
    entry->rank = rank;
    placeRankRow(ranks, {.name = entry->name, .hurt_val = hurt, .rank = rank});
}

}  // namespace ink
