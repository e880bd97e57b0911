#include "game/screens/bars/LevelUpCelebration.h"

#include "game/state/InnerForceStore.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/Numbers.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

constexpr Point EFFECT_PLACE{SCREEN_CENTER.x, SCREEN.height * 0.75};
constexpr double SLIDE_DISTANCE = 200;
constexpr Size ROW{187, 20.5};

struct GainRow {
    double InnerForceAttributes::*perLevel;
    const char* title;
    const char* digits;
    /// As a part of the screen's.
    double height;
    double slideSeconds;
};

constexpr GainRow GAIN_ROWS[] = {
    {&InnerForceAttributes::atk, "UI/287.png", "UI/291_", 0.693, 0.3},
    {&InnerForceAttributes::def, "UI/288.png", "UI/292_", 0.603, 0.4},
    {&InnerForceAttributes::life, "UI/289.png", "UI/293_", 0.512, 0.5},
};

}  // namespace

/// As a level gained shows it.
const ListedScreen<LevelUpCelebration> listed{[] { runningScene().add<LevelUpCelebration>(g_leadHero.level - 1); }};

LevelUpCelebration::LevelUpCelebration(int oldLevel) : ModalScreen(Z_TIP) {
    add<DynamicActionSprite>("Effect/1320031", AnimationOptions{.delay = 0.1, .forever = false}).at(EFFECT_PLACE);
    figures = add();
    showLevelUpProTip(saturatingDifference(g_leadHero.level, oldLevel));
    // Where the rows come to rest, which floating tips leave free while they are up.
    const double lowest = SCREEN.height * GAIN_ROWS[std::size(GAIN_ROWS) - 1].height - ROW.height / 2;
    const double highest = SCREEN.height * GAIN_ROWS[0].height + ROW.height / 2;
    InkTipLayer::sharedTip().keepClearOf(
        figures->add().sized(ROW.width, highest - lowest).at(SCREEN_CENTER.x - ROW.width / 2, lowest));

    // The level stands 72 right of the banner's middle, past the end of its word. The banner is a thin streak, so the
    // level keeps to its middle height rather than standing 95 over its foot, where it would float clear of it.
    const auto showLevel = [this, level = std::to_string(g_leadHero.level)] {
        auto& plate =
            figures->add<DynamicSprite>("UI/level_up_plate.png").sized(26, 26).at(EFFECT_PLACE + Point{72, 0});
        plate.add<Label>(level, 12, Color::RED).at(plate.size().center()).fitted(20);
    };
    const auto hideFigures = [this] { figures->removeFromParent(); };
    run(sequence(delay(0.7), call(showLevel), delay(1.5), call(hideFigures), delay(0.4), removeSelf()));
}

void LevelUpCelebration::showLevelUpProTip(int levelsGained) {
    const InnerForceAttributes growth = getInnerForcePropertySumValue();
    for (const GainRow& gain : GAIN_ROWS) {
        auto& row = figures->add<DynamicSprite>("UI/ui_13_388.png").sized(ROW);
        row.at(SCREEN_CENTER.x - SLIDE_DISTANCE, SCREEN.height * gain.height);
        row.add<DynamicSprite>(gain.title).at(43, 11);
        row.add<DynamicSprite>("UI/290.png").at(82, 11);
        row.add<PictureNumber>(gain.digits, floorToInt(levelsGained * growth.*gain.perLevel)).at(93, 11);
        row.run(moveBy(gain.slideSeconds, {SLIDE_DISTANCE, 0}));
    }
}

}  // namespace ink
