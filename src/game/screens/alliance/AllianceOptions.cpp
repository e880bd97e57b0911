/*
 * Builds the options panel of the alliance maps: a column of tick boxes and, except in the seal
 * form, two countdown lines beneath them. Each tick writes its global setting directly, and the
 * health bar and league switches then call the map's handler so that it can follow the change. The
 * map hands in seconds through the two setters and the clocks count on by themselves, their ticks
 * driving the change of words and the health line. In the seal form no clock exists, so both
 * setters return without effect.
 */
#include "game/screens/alliance/AllianceOptions.h"

#include "game/formulas/Formatting.h"
#include "game/state/MapSettings.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeClocks.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/TickBox.h"
#include "game/toolkit/Window.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr Color TITLE{92, 222, 170}, ATTACK{255, 255, 170}, HEALTH{236, 124, 206};
constexpr double ROW_HEIGHT = 20, CLOCK_LINE = 13;

CountdownLabel& addClock(Node& panel, double y, Color color, std::function<std::string(int)> words) {
    auto& clock = panel.add<CountdownLabel>(Countdown{}, 9, color).worded(std::move(words)).keepingStep();
    clock.fitted(46);
    clock.anchored(Anchor::Left).at(70, y);
    clock.setText("");
    return clock;
}

std::string plainCount(int seconds) {
    return seconds > 0 ? std::to_string(seconds) : "";
}

}  // namespace

AllianceOptions::AllianceOptions(bool forSeal, const AllianceOptionHandlers& handlers) {
    // The size must be set before the rows, which are placed down from the top edge.
    setSize(forSeal ? SEAL_SIZE : SIZE);
    add<DynamicScale9Sprite>(Dialog::USUAL_PANEL, size()).anchored(Anchor::BottomLeft).setOpacity(190);
    int row = 0;
    // The handler is copied because the reference need not outlive the constructor, and it runs
    // after the setting is written, so it can read the new value.
    addSwitch(row++, "battle.label.showHealth", g_isShowHealthBar, [onHealth = handlers.onHealth](bool isOn) {
        g_isShowHealthBar = isOn;
        if (onHealth) onHealth();
    });
    addSwitch(row++, "battle.label.killMode", g_isKillModeAlliance, [](bool isOn) { g_isKillModeAlliance = isOn; });
    if (forSeal) {
        addSwitch(row++, "LEAGUE_80", g_isHideLeaguePlayer, [onHide = handlers.onHideLeague](bool isOn) {
            g_isHideLeaguePlayer = isOn;
            if (onHide) onHide();
        });
    }
    addSwitch(row++, "battle.label.showFightReport", g_isShowFightReport,
              [](bool isOn) { g_isShowFightReport = isOn; });
    if (forSeal) return;

    const double attackY = size().height - 12 - ROW_HEIGHT * row - 2;
    add<Label>(commonText("battle.label.fightCD"), 9, ATTACK).anchored(Anchor::Left).at(8, attackY).fitted(60);
    // The pause shows the second at which it runs out as 00:00:00, and its words from the next one on.
    attackCD = addClock(*this, attackY, ATTACK, [this](int seconds) {
        return seconds > 0 || attackEnding ? dateFormate(seconds) : commonText("battle.label.allowFight");
    });
    attackCD->whenTicked([this] {
        if (attackCD->isCounting() || !attackEnding) return;
        // Cleared before the recount, so that ticks of the zero count return above instead of
        // starting it again.
        attackEnding = false;
        attackCD->count(0, CountdownLabel::Shown::AtNextSecond);
    });
    const double healthY = attackY - CLOCK_LINE;
    // The restore and revive titles share one spot, as do their clocks, so both stay hidden until
    // a tick chooses.
    restoreTitle = add<Label>(commonText("battle.label.restoreHealthCD"), 9, HEALTH)
                       .anchored(Anchor::Left)
                       .at(8, healthY)
                       .fitted(60);
    reviveTitle =
        add<Label>(commonText("battle.label.recoverCD"), 9, HEALTH).anchored(Anchor::Left).at(8, healthY).fitted(60);
    restoreTitle->setVisible(false);
    reviveTitle->setVisible(false);
    restoreCD = addClock(*this, healthY, HEALTH, plainCount);
    reviveCD = addClock(*this, healthY, HEALTH, plainCount);
    // Both clocks have counted down by the time the later one shows.
    for (CountdownLabel* clock : {restoreCD.get(), reviveCD.get()}) clock->whenTicked([this] { showHealthLine(); });
}

void AllianceOptions::addSwitch(int row, std::string_view titleKey, bool isOn, std::function<void(bool)> onChange) {
    const double y = size().height - 12 - ROW_HEIGHT * row;
    add<TickBox>(isOn, std::move(onChange)).at(16, y);
    // The title starts at 30, so a width of 34 less than the panel's leaves 4 free at the right.
    add<Label>(commonText(titleKey), 10, TITLE).anchored(Anchor::Left).at(30, y).fitted(size().width - 34);
}

void AllianceOptions::setAttackCooldown(int seconds) {
    if (!attackCD) return;
    // Set before counting, as the clock's words read it; a pause of 0 goes straight to the words
    // that allow a fight.
    attackEnding = seconds > 0;
    attackCD->count(seconds, CountdownLabel::Shown::AtNextSecond);
}

void AllianceOptions::setLife(int restoreSeconds, int reviveSeconds) {
    if (!restoreCD) return;
    restoreCD->count(restoreSeconds, CountdownLabel::Shown::AtNextSecond);
    reviveCD->count(reviveSeconds, CountdownLabel::Shown::AtNextSecond);
}

void AllianceOptions::showHealthLine() {
    showLifeClocks(*restoreCD, *restoreTitle, *reviveCD, *reviveTitle);
}

}  // namespace ink
