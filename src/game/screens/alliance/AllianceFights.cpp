// Robbing at another alliance's pile, handing in at the own one, the bases' guards, and fights between players; with
// the figures' lives and clocks.
#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/alliance/AllianceOptions.h"
#include "game/screens/alliance/RobBar.h"
#include "game/screens/battle/BattleViewer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/state/AllianceStore.h"
#include "game/state/MapSettings.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_league.h"
#include "game/toolkit/EverySecond.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/WarFigures.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

constexpr double FULL_LIFE = 100;
constexpr double PILE_REACH = 15, SPACE_DISRANCE = 25, PILE_SIZE_HEIGHT = 22, PILE_SIDE = 32;
constexpr double STRIKE_FRAME = 0.05, DOWN_FRAME = 0.3;
// In seconds, as `updateCD` counts them down: a winner has an attack cooldown of 2 and full life
// again after 10, the loser of a fight between players rises after 13.
constexpr int WINNER_ATTACK_CD = 2, WINNER_RESTORE = 10, LOSER_REVIVAL = 13;
constexpr double ROB_EXTRA_SECONDS = 2;
constexpr Point HIGH_TIP{SCREEN.width / 2, SCREEN.height * 0.75};

void showHighTip(std::string_view key) {
    InkTipLayer::sharedTip().showText(commonText(key), Color::YELLOW, HIGH_TIP);
}

}  // namespace

// Runs three clocks for the figures on the map. The end of `hr_cd` fills the life at one stroke,
// while `fh_cd` raises it step by step and brings a fallen figure back to life at its end.
void AllianceLayer::updateCD(int seconds) {
    for (const auto& [id, handle] : g_role_list()) {
        MapAvatar& figure = *handle;
        AvatarInfo& role = figure.info;
        lowerCount(role.attac_cd, seconds);
        if (lowerCount(role.hr_cd, seconds)) figure.setHpPercent(FULL_LIFE);
        if (role.fh_cd > 0) {
            // Needs the time left before this step, so it must stay ahead of the `lowerCount` that
            // shortens it.
            figure.setHpPercent(climbed(role.hpPercent, FULL_LIFE, role.fh_cd, seconds));
            if (lowerCount(role.fh_cd, seconds)) {
                role.state = AvatarState::Alive;
                figure.setHpPercent(FULL_LIFE);
                figure.stand();
            }
        }
    }
}

// Does nothing for other players' figures or without the panel. Without a cooldown the panel keeps
// the one it shows, which is how the loser of a fight is reported. The life clocks are read from
// the figure, so they must be set before the call.
void AllianceLayer::showOwnClocks(const MapAvatar& figure, std::optional<int> attackCooldown) {
    if (!figure.info.isOwn() || !optionPanel) return;
    if (attackCooldown) optionPanel->setAttackCooldown(*attackCooldown);
    optionPanel->setLife(figure.info.hr_cd, figure.info.fh_cd);
}

// Material

void AllianceLayer::touchOnResource(int materialID) {
    const AllianceSceneConfig* row = config();
    const AllianceFigure* material = row ? row->materials.find(materialID) : nullptr;
    const Button* item = pile(materialID);
    if (!material || !item) return;

    std::vector<TextRun> lines{{material->name}, {commonText("alliance.resource.tip1", "", allianceStoreCount())}};
    if (isOwnBase()) {
        lines.push_back({commonText("alliance.resource.tip2")});
        lines.push_back({commonText("alliance.resource.tip3")});
    }
    // Beside the pile, where the robbing figure and the bar leave it in sight.
    TipLayer& tip = TipLayer::showMsgListTip(lines);
    const Point beside = ground().toScreen(item->position() + Point{PILE_SIDE, PILE_SIZE_HEIGHT});
    // The outer max keeps the upper bound from falling below 30 for a very tall tip: `std::clamp`
    // needs its low bound to be no greater than its high one. The bound for x is guarded in the
    // same way with 2.
    const double top = std::max(30.0, SCREEN.height - tip.size().height - 2);
    Point corner{std::clamp(beside.x, 2.0, std::max(2.0, SCREEN.width - tip.size().width - 2)),
                 std::clamp(beside.y, 30.0, top)};
    // It stands over the rob bar that a rob opens, so that the bar fills in sight.
    if (Rect(corner, tip.size()).intersects(RobBar::PLACE)) corner.y = std::min(RobBar::PLACE.top() + 2, top);
    tip.setPosition(corner);
    pileTip = tip;
    tappedPile = materialID;
    // Nothing is asked of the server until the figure has reached the pile. The conditions are
    // tested there and not here, since the load and the store may change during the walk.
    walkUpTo(item->position(), PILE_REACH, [this] { plunderResource(); });
}

// One tap serves both purposes: at the own base it hands in what the figure carries, elsewhere it
// robs.
void AllianceLayer::plunderResource() {
    const MapAvatar* own = ownAvatar();
    if (!own) return;
    if (isOwnBase()) {
        // The wait starts only once a request has gone out; otherwise the player would wait for an
        // answer that nobody owes him.
        if (own->info.carryCount <= 0 || !requestAllianceHandIn()) return;
        return waitFor<Packet_s2c_AlliSubmit>({.timeout = 5});
    }
    // The words are written to follow the name of the map whose store is empty, as the news of any store robbed
    // empty tells it.
    if (allianceStoreCount() <= 0) {
        const AllianceSceneConfig* row = config();
        return showTipText(joinWords({row ? row->name : "", commonText("alliance.tip.noMaterial")}));
    }
    // A figure at its carry limit is told so first, even if the day's points are used up as well.
    if (own->info.carryCount >= ALLIANCE_CARRY_LIMIT) return showTip("alliance.tip.robEnough");
    if (g_allianceTaskInfo.leftCount >= ALLIANCE_DAILY_POINTS) return showTip("alliance.tip.limitError");
    if (requestAllianceRob()) waitFor<Packet_s2c_AlliRobItem>();
}

void AllianceLayer::startRobItemResult() {
    showTip("alliance.tip.startRob");
    const AllianceSceneConfig* row = config();
    // A configured rob time of 10 gives a bar of 12 seconds; without a row in the table only the 2
    // extra seconds remain.
    const double time = (row ? row->materials_rob_cd : 0) + ROB_EXTRA_SECONDS;
    // A bar from an earlier rob goes first, so that two do not run side by side and each ask for
    // an end.
    if (robbing) robbing->removeFromParent();
    robbing = controls->add<RobBar>(
        time,
        [] {
            // Only the end of the rob is asked for here. The load changes when the notice arrives
            // in `robItemNTF`.
            waitFor<Packet_s2c_AlliRobNtf>();
            send(Packet_c2s_AlliRobEndItem{});
        },
        [] { showTip("alliance.tip.cancelRob"); });
}

void AllianceLayer::robItemNTF(const Packet_s2c_AlliRobNtf& notice) {
    MapAvatar* robber = findAvatar(notice.characID);
    if (!robber) return;
    // The notice gives the new total, not the gain, so the difference must be taken before the
    // figure is updated: from 30 to 50 the player is told 20. Working in 64 bits keeps the
    // subtraction from wrapping.
    const std::int64_t gain = std::int64_t(notice.curRobCount) - robber->info.carryCount;
    updateHeroRobData(*robber, notice.curRobCount);
    // Another player's rob changes his figure on the map and tells nothing.
    if (!robber->info.isOwn()) return;
    closePileTip();
    showTip("alliance.tip.endRob", "", gain);
}

void AllianceLayer::closePileTip() {
    // What the player robbed or handed in has changed the pile's count that the tip tells.
    if (pileTip) pileTip->removeFromParent();
}

void AllianceLayer::submitMaterial(const AlliSubmitted& handedIn, int amount, bool told) {
    closePileTip();
    if (told) showTip("alliance.tip.robSubmit", "", amount);
    // Done whether or not the amount is told. The load is set to the count in the server's answer,
    // not reduced by the amount.
    if (MapAvatar* own = ownAvatar()) updateHeroRobData(*own, handedIn.itemCount);
}

void AllianceLayer::submitMaterialNTF(const Packet_s2c_AlliSubmitNtf& notice, int amount) {
    MapAvatar* figure = findAvatar(notice.characID);
    if (!figure) return;
    // A hand-in always empties the whole load; the amount serves the message only.
    updateHeroRobData(*figure, 0);
    // The hand-in tip's words, put after the name: the player's own in Chinese, begun in lower case in Vietnamese.
    InkTipLayer::sharedTip().showColorLabel({{figure->info.name, colorByInnerLevel(figure->info.innerLvl)},
                                             {commonText("alliance.tip.robSubmitBy", "", amount), Color::YELLOW}});
}

// Guards

void AllianceLayer::checkPos() {
    // Only the player's own figure is fought for: the request names no role, so the server takes it as the player's.
    MapAvatar* own = ownAvatar();
    // A base's scene has the id of its alliance, so the guards of the own base are never fought. A
    // dead figure does not start a fight either.
    if (!own || own->info.alliID == sceneID || own->info.state == AvatarState::Dead) return;
    for (auto& [id, guard] : guardList) {
        if (guard.state != GuardState::Idle || !guard.figure) continue;
        // The distance must be below 25; at exactly 25 the guard is not yet engaged.
        if ((own->position() - guard.figure->position()).length() >= SPACE_DISRANCE) continue;
        // Marked before the request goes out, so that the next check passes this guard over
        // instead of sending the same request again.
        guard.state = GuardState::Engaged;
        haltOwnFigure();
        own->stand();
        send(Packet_c2s_AlliPkNpc{.sceneID = sceneID, .guardID = id});
        // One guard at a time: others within reach have to wait for a later check.
        return;
    }
}

void AllianceLayer::pveNTF(const Packet_s2c_AlliPkNpcNtf& fight) {
    const auto found = guardList.find(fight.guardID);
    MapAvatar* figure = findAvatar(fight.roleID);
    if (found == guardList.end() || !found->second.figure || !figure) return;
    Guard& guard = found->second;
    WalkingNpcFigure& npc = *guard.figure;

    // Guards take their life as a fraction and players as a percentage, so an `npcLife` of 40
    // becomes 0.4 here while `playerLife` is passed on as it is.
    npc.setLife(fight.npcLife / 100.0);
    figure->setHpPercent(fight.playerLife);
    figure->turnDirect(figure->position().x, npc.position().x);
    npc.faceRight(npc.position().x < figure->position().x);
    // Frees guards whose engagement came to no fight. Left Engaged, they would be skipped by
    // `checkPos` from then on.
    for (auto& [id, other] : guardList)
        if (id != fight.guardID && other.state == GuardState::Engaged) other.state = GuardState::Idle;

    const bool won = fight.pkResult == AlliFightOutcome::Won;
    if (won) {
        // A guard that is Down is not engaged again until `refreshGuard` makes it Idle.
        guard.state = GuardState::Down;
        figure->info.attac_cd = WINNER_ATTACK_CD;
        figure->info.hr_cd = WINNER_RESTORE;
        showOwnClocks(*figure, WINNER_ATTACK_CD);
    } else {
        figure->info.state = AvatarState::Dead;
    }
    // A beaten guard lies hidden with a full bar in its idle pose, as it is to stand again once it is back.
    const auto standBack = [&npc] {
        npc.setLife(1);
        npc.stand();
    };
    npc.fight(won, won ? 1.0 : fight.npcLife / 100.0, {}, won ? std::function<void()>(standBack) : nullptr);

    const bool isOwn = figure->info.isOwn();
    // Copied for the callbacks, which run after this call has returned, when `fight` may be gone.
    // The guard is likewise looked up again by its id at the end, as the list may have changed by
    // then.
    const int guardID = fight.guardID;
    const ReportID report = fight.reportID;
    strike(*figure, STRIKE_FRAME, [this, won, isOwn, guardID, report](MapAvatar& fighter) {
        // The report opens only for the player's own fight, with the setting on and no other
        // report in view. The chat is closed first.
        if (isOwn && g_isShowFightReport && !BattleViewer::isOpen()) {
            closeScreen<ChatLayer>();
            SingleBattleLayer::playReport({.id = report, .caller = Witness(*this)});
        }
        if (won) return fighter.stand();
        // The guard stays Engaged until the fall has played to its end, and only then does the
        // player's own figure go home, so that the defeat is seen.
        fighter.playPose("_g", playedOnce(fighter, DOWN_FRAME, [this, guardID, isOwn] {
                             if (auto found = guardList.find(guardID); found != guardList.end())
                                 found->second.state = GuardState::Idle;
                             if (isOwn) sentHome();
                         }));
    });
}

// Brings a beaten guard back. Idle lets `checkPos` engage it again; life and pose are reset before
// it is made visible, so that it does not appear in its old state.
void AllianceLayer::refreshGuard(int guardID) {
    const auto found = guardList.find(guardID);
    if (found == guardList.end() || !found->second.figure) return;
    found->second.state = GuardState::Idle;
    WalkingNpcFigure& npc = *found->second.figure;
    npc.setLife(1);
    npc.stand();
    npc.setVisible(true);
}

void AllianceLayer::sentHome() {
    if (isOnRunningScene()) loadAlliance(AlliEnterWay::SentHomeAfterDefeat, g_leadHero.alliance_id);
}

// Fights between players

void AllianceLayer::killHero(std::int64_t roleID) {
    // Comes before the tests, so the sealing off ends even if the target has left the map.
    endSealing();
    MapAvatar* own = ownAvatar();
    const MapAvatar* target = findAvatar(roleID);
    if (!own || !target) return;
    constexpr double WITHIN_REACH = 20;
    if ((own->position() - target->position()).length() > WITHIN_REACH) {
        // The target is remembered by id and not by its figure, which may be gone by the end of
        // the walk. At a distance of 20 or less the attack follows at once.
        walkOwnFigure(getMoveToDesPoint(own->position(), target->position()),
                      [this, roleID] { killHeroCallback(roleID); });
        return;
    }
    clearIntent();
    own->turnDirect(own->position().x, target->position().x);
    killHeroCallback(roleID);
}

// May run at the end of a walk, so both figures are looked up anew. The request goes out only in
// kill mode and against another alliance; the outcome is shown by `pvpNTF`, not here.
void AllianceLayer::killHeroCallback(std::int64_t roleID) {
    if (roleID == g_leadHero.roleid) return;
    if (!g_isKillModeAlliance) return showHighTip("battle.tip.notAllowPVPTip3");
    const MapAvatar* own = ownAvatar();
    const MapAvatar* target = findAvatar(roleID);
    if (!own || !target) return;
    if (own->info.alliID == target->info.alliID) return showHighTip("battle.tip.notAllowPVPTip1");
    sendAndWaitOutTimeout(Packet_c2s_AlliPkPlayer{.characID = roleID},
                          {.timeout = 2, .look = ProgressHUD::Look::Hidden});
}

void AllianceLayer::pvpNTF(const AlliPkPlayerNotice& fight) {
    MapAvatar* attacker = findAvatar(fight.atkRoleID);
    MapAvatar* defender = findAvatar(fight.defRoleID);
    if (!attacker || !defender) return;
    // A fight in sight breaks the player's sealing off, whoever fights; one between figures the map does not show
    // leaves it running.
    endSealing();

    const Point atkPlace = geometry.pointToMobile({double(fight.atkPosX), double(fight.atkPosY)});
    const Point defPlace = geometry.pointToMobile({double(fight.defPosX), double(fight.defPosY)});
    attacker->setHpPercent(fight.atkLife);
    defender->setHpPercent(fight.defLife);
    updateHeroRobData(*attacker, fight.atkItemCount);
    updateHeroRobData(*defender, fight.defItemCount);
    attacker->turnDirect(attacker->position().x, defender->position().x);
    defender->turnDirect(defender->position().x, attacker->position().x);

    // Equal lives count as a win for the defender: 30 against 30 makes the attacker the loser.
    const bool attackerWon = fight.atkLife > fight.defLife;
    MapAvatar& winner = attackerWon ? *attacker : *defender;
    MapAvatar& loser = attackerWon ? *defender : *attacker;
    const Point winnerPlace = attackerWon ? atkPlace : defPlace;
    const Point loserPlace = attackerWon ? defPlace : atkPlace;
    loser.info.state = AvatarState::Dead;
    // Starts the revival: `updateCD` counts this down, refills the life meanwhile and sets the
    // figure Alive at the end.
    loser.info.fh_cd = LOSER_REVIVAL;
    winner.info.attac_cd = WINNER_ATTACK_CD;
    winner.info.hr_cd = WINNER_RESTORE;
    showOwnClocks(winner, WINNER_ATTACK_CD);
    showOwnClocks(loser);

    if (winner.info.isOwn()) showHighTip("battle.label.fightSuccessed");
    if (loser.info.isOwn()) showHighTip("battle.label.fightFailed");
    // The figures fight where they are shown and take the server's places only once the strike is
    // over, so they do not jump in the middle of it.
    strike(winner, STRIKE_FRAME, [winnerPlace](MapAvatar& figure) {
        figure.setPosition(winnerPlace);
        figure.stand();
    });
    strike(loser, STRIKE_FRAME, [this, loserPlace](MapAvatar& figure) {
        // Until the strike ends the bar shows the life from the notice; it is emptied together
        // with the fall.
        figure.setHpPercent(0);
        figure.setPosition(loserPlace);
        figure.lieFallen();
        if (figure.info.isOwn()) sentHome();
    });
}

void AllianceLayer::showOrHiddenHealthBar() {
    // The name takes the place of a hidden bar, and moves up again over a bar that shows.
    for (const auto& [id, figure] : g_role_list())
        if (!figure->info.isOwn()) figure->showHpBar(g_isShowHealthBar);
}

void AllianceLayer::showOrHiddenLeaguePlayers() {
    // The own figure belongs to the same alliance and has to be excepted, or the player would hide
    // himself. Figures of other alliances are not touched.
    for (const auto& [id, figure] : g_role_list())
        if (!figure->info.isOwn() && figure->info.alliID == g_leadHero.alliance_id)
            figure->setVisible(!g_isHideLeaguePlayer);
}

}  // namespace ink
