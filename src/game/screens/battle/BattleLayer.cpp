#include "game/screens/battle/BattleLayer.h"

#include <utility>

#include "game/screens/battle/BattleField.h"
#include "game/screens/battle/BattleStage.h"
#include "game/screens/battle/BattleSteps.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/Sound.h"

namespace ink {
namespace {

constexpr const char* BACKGROUNG_MUSIC = "Sound/fight.mp3";
/// From the start of a fight that is not played to its result.
constexpr double PASSED_FIGHT_SECONDS = 1;

}  // namespace

BattleLayer::BattleLayer() : ColorLayer(Color::BLACK) {}

void BattleLayer::playReport(std::shared_ptr<const SingleReport> report, Options options) {
    removeAllChildren();
    isShowResult = false;
    isTeamFight = options.isTeamFight;
    field = add<BattleField>(*report);
    const auto skip = [this, next = std::move(options.showResult)] { finish(next, true); };
    if (options.passReport) {
        field->after(PASSED_FIGHT_SECONDS, skip);
    } else {
        steps = field->add<BattleSteps>(*field, resources, std::move(report),
                                        [this, next = std::move(options.reportEnd)] { finish(next, false); });
    }
    showResultItem =
        field->add<TextButton>(buttonPair("UI/ui_7_9"), commonText("battle.label.result"), skip, Size{78, 26})
            .captioned(commonText("battle.label.result"), 14, Color{255, 255, 204})
            .at(SCREEN.width - 50, 15)
            .visible(options.isPass);
}

void BattleLayer::finish(const std::function<void()>& next, bool skipped) {
    // Once its result is open the skip button does nothing, also after a team fight's last fight: a tap could open
    // the team's result a second time over the first.
    if (std::exchange(isShowResult, true)) return;
    if (steps) steps->stop();
    // A team fight's result, or its next fight, follows over this one as it stands.
    if (skipped || !isTeamFight) showResultItem->setVisible(true);
    if (!isTeamFight) field->hideRoundPlate();
    next();
}

void BattleLayer::onEnter() {
    playBackgroundMusic(BACKGROUNG_MUSIC);
}

void BattleLayer::onExit() {
    resources.unLoadResource();
}

}  // namespace ink
