/*
 * Plays a team's fights one by one over the running scene. The fetched report builds the layer,
 * `play` starts fight 0, and the end of each fight moves one member row on, then starts the next
 * fight or opens the outcome popup. `current` indexes the fight on show and stays at the last one
 * for the result.
 */
#include "game/screens/battle/TeamBattleLayer.h"

#include "game/protocol/Muting.h"
#include "game/screens/battle/ChallengeResults.h"
#include "game/screens/battle/FightResultNode.h"
#include "game/screens/battle/ReportFetch.h"
#include "game/screens/battle/TeamMemberRow.h"
#include "game/state/RewardBoxes.h"
#include "game/state/RewardData.h"
#include "game/state/ScreenTags.h"

namespace ink {

void TeamBattleLayer::loadTeamReport(ReportRequest request) {
    // Set before the lambda copies the request, so the layer is built with this show type.
    request.showType = ReportShowType::OverScene;
    fetchTeamReport(request.id, [request](std::shared_ptr<const TeamFight> team) {
        runningScene().add<TeamBattleLayer>(request, std::move(team));
    });
}

TeamBattleLayer::TeamBattleLayer(ReportRequest asked, std::shared_ptr<const TeamFight> reports)
    : BattleViewer(std::move(asked)), team(std::move(reports)) {
    setTag(TEAM_BATTLE_LAYER_TAG);
    // Only while the fights are shown: once the viewer closes, the map it covered hears its crowd again.
    muteMapTraffic(*this);
}

void TeamBattleLayer::play() {
    // The marks in a row only move forward, so a new run needs fresh rows.
    if (attackers) attackers->removeFromParent();
    if (defenders) defenders->removeFromParent();
    attackers = add<TeamMemberRow>(BattleSide::Attacker, team->report.atkPKMemberInfo);
    defenders = add<TeamMemberRow>(BattleSide::Defender, team->report.defPKMemberInfo);
    playFight(0);
}

void TeamBattleLayer::playFight(std::size_t index) {
    current = index;
    showFight(
        team->fights[current], [this] { endFight(); }, true);
}

void TeamBattleLayer::endFight() {
    (team->fights[current]->result.attackerWon() ? defenders : attackers)->defeatCurrent();
    // With three fights, the end of fight 2 gives 2 + 1 == 3 and leads to the result; `playFight`
    // indexes without a check, so this test keeps it in range.
    if (current + 1 == team->fights.size()) return showResult();
    playFight(current + 1);
}

void TeamBattleLayer::showResult() {
    const PKResult& outcome = team->report.result;
    if (!outcome.attackerWon()) {
        // `current` was not moved past the last fight, so this is the estimate of the fight that
        // decided the loss.
        add<ChallengeLostPopup>(team->fights[current]->result.def_estimate, controlsLeadingTo(request.failedCallback));
        return;
    }
    const ResultControls controls = controlsLeadingTo(request.successedCallback);
    if (!passGateReward) {
        add<GraveWonPopup>(*team, controls);
        return;
    }
    if (request.isGetReward) creditFightReward(passGateReward->money, passGateReward->hero);
    add<TeamInstanceWonPopup>(*passGateReward, outcome.estimate, controls);
}

}  // namespace ink
