/*
 * Plays one fight from its report and then offers what can be done with it. playReport fetches the
 * report and puts the layer on the running scene or on a scene of its own. When the fight has been
 * shown, showResult picks the popup by the outcome and by the request, and gives it the controls
 * for replaying, sending, sharing and leaving. The report is shared and constant, so every step
 * reads the same data.
 */
#include "game/screens/battle/SingleBattleLayer.h"

#include <utility>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/battle/FightResultNode.h"
#include "game/screens/battle/ReportFetch.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/screens/sharing/SNSLayer.h"
#include "game/state/BattleFigure.h"
#include "game/state/MapSettings.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "platform/base/Clock.h"
#include "platform/engine/Director.h"

namespace ink {
namespace {

void replayReport(const ChatLink& link) {
    // A link that yields no report id is ignored.
    if (const auto id = link.report()) SingleBattleLayer::playReport({.id = *id, .showType = ReportShowType::OwnScene});
}
// Nothing refers to this object by name; constructing it is what ties replayReport to the report
// links.
const ChatLinkAction replaysReport{LinkType::Report, LinkScope::MapScreens, replayReport};

constexpr int SECONDS_BETWEEN_SENDS = 3;

/// When the player last asked to send a fight to the chat.
auto& actionTimeStamp = runStore<std::int64_t>();

// A side without a spokesman gives an empty run, so the callers need no test of their own.
TextRun sideName(const SingleReport& report, BattleSide side) {
    const auto fighter = spokesmanOf(report, side);
    return fighter ? TextRun{fighter->name, qualityColor(fighter->quality)} : TextRun{};
}

}  // namespace

void SingleBattleLayer::playReport(const ReportRequest& request) {
    // The request is captured by copy because the answer arrives after playReport has returned.
    fetchSingleReport(request, [request](std::shared_ptr<const SingleReport> report) {
        auto viewer = std::make_unique<SingleBattleLayer>(request, std::move(report));
        if (request.showType != ReportShowType::OwnScene) {
            runningScene().addChild(std::move(viewer));
            return;
        }
        // Pushing a scene keeps the one below, so leaving the fight can return to it. The other
        // show types lay the viewer over the running scene instead.
        auto scene = std::make_unique<Scene>();
        scene->addChild(std::move(viewer));
        director().pushScene(std::move(scene));
    });
}

SingleBattleLayer::SingleBattleLayer(ReportRequest asked, std::shared_ptr<const SingleReport> fight)
    : BattleViewer(std::move(asked)), report(std::move(fight)) {
    setTag(SINGLE_BATTLE_LAYER_TAG);
    // `asked` has been moved into the base by now, so the test has to read the base's `request`.
    if (request.isGetReward) addAutoFightToggle();
}

void SingleBattleLayer::addAutoFightToggle() {
    constexpr Size BOX{18, 18};
    // A tap writes the setting at once; setSelected below brings the stored value into a newly
    // made toggle.
    auto& toggle = add<Toggle>([](bool on) { g_autoFightTip = on; }).at(13, SCREEN.height * 0.81);
    toggle.addFace<DynamicSprite>(Face::Normal, "UI/ui_15_1.png", BOX);
    toggle.addFace<DynamicSprite>(Face::Selected, "UI/ui_15_1.png", BOX)
        .add<DynamicSprite>("UI/ui_15_2.png")
        .at(BOX.center());
    toggle.setSelected(g_autoFightTip);
    // On one line, above the pet that stands below it; a longer caption shrinks rather than wraps.
    constexpr double CAPTION_WIDTH = 64;
    add<Label>(commonText("battle.label.autoFight"), 9, TEXT_PLAIN)
        .anchored(Anchor::Left)
        .at(toggle.position() + Point{11, 0})
        .fitted(CAPTION_WIDTH);
}

void SingleBattleLayer::play() {
    showFight(report, [this] { showResult(); });
}

void SingleBattleLayer::showResult() {
    const auto side = sideOfRole(*report, g_leadHero.rolename);
    const bool won = isWinFor(report->result, side);
    // A championship fight leads to winCallback whatever its outcome; other fights follow who won.
    ResultControls controls =
        controlsLeadingTo(won || request.isChampion ? request.winCallback : request.failedCallback);
    controls.sendReport = [this] { sendReport(); };
    // `won` is the real outcome here, also for a championship fight that goes on to winCallback
    // after a defeat.
    controls.shareReport = [this, won] { shareReport(won); };

    if (request.isChampion) {
        add<ChampionResultPopup>(*report, controls);
    } else if (won) {
        // Money and heroes are credited only for a win asked for with isGetReward, so merely
        // watching a won fight adds nothing. The crediting comes before the popup, which is then
        // built on the updated state.
        if (request.isGetReward) creditFightReward(report->reward.money, report->reward.hero);
        add<FightWonPopup>(*report, side, controls, request.isGetReward);
    } else {
        // The popup learns whether the player fought in it at all, since `side` is empty for an
        // onlooker.
        add<FightLostPopup>(side.has_value(), controls);
    }
}

void SingleBattleLayer::sendReport() const {
    // The new time is stored even when the request is refused, so each tap starts the wait again.
    // After a send at 100, a tap at 103 is refused, and the next one succeeds from 107 on rather
    // than from 104.
    const std::int64_t lastRequest = std::exchange(actionTimeStamp, Clock::seconds());
    if (actionTimeStamp - lastRequest <= SECONDS_BETWEEN_SENDS) return showTip("action.tip.timeStamp");

    const TextRun attacker = sideName(*report, BattleSide::Attacker),
                  defender = sideName(*report, BattleSide::Defender);
    ChatLayer::sendReport(request.id, attacker.text, defender.text, attacker.color, defender.color);
}

void SingleBattleLayer::shareReport(bool won) const {
    SNSLayer::show({.type = ShareType::BattleReport,
                    .result = won ? SharedResult::Victory : SharedResult::Defeat,
                    .atkAndDefText = joinWords({inBrackets(sideName(*report, BattleSide::Attacker).text),
                                                commonText("battle.label.fight"),
                                                inBrackets(sideName(*report, BattleSide::Defender).text)}),
                    .reportURL = reportShareLink(request)});
}

}  // namespace ink
