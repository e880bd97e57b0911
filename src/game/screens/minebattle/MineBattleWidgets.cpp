/*
 * Provides the mine battle's panel of the player's own countdowns and the bar shown while the
 * player gathers. The panel is given seconds through its setters; its labels then count by
 * themselves, and their tick callbacks switch the wording and decide which life line shows. The
 * bar keeps its own time in short ticks and asks its owner, through callbacks, whether the
 * gathering still goes on and whether a touch leaves it alone. It can end by running out, by the
 * gathering ending elsewhere, or by being cancelled, and only the last tells the owner.
 */
#include "game/screens/minebattle/MineBattleWidgets.h"

#include <cmath>

#include "game/formulas/Formatting.h"
#include "game/state/Constants.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeClocks.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Stacking.h"
#include "game/toolkit/TickBox.h"

namespace ink {
namespace {

constexpr Color SWITCH_TITLE{92, 222, 170}, LINE_TITLE{255, 255, 170};
constexpr double FONT = 9;
constexpr double VALUE_X = 70;
// Each tick of 0.1 seconds takes off 1.2 tenths, so the bar runs faster than the clock: 10 seconds
// are 100 tenths and are used up at the 84th tick, after about 8.4 seconds.
constexpr double TENTHS = 10, TENTHS_A_TICK = 1.2, TICK_SECONDS = 0.1;
/// After the scene's buttons, figures, boxes and ground.
constexpr int TOUCH_AFTER_GROUND = TOUCH_MAP + 1;

Label& addTitle(Node& panel, std::string_view key, double y) {
    return panel.add<Label>(commonText(key), FONT, LINE_TITLE).anchored(Anchor::Left).at(6, y).fitted(VALUE_X - 8);
}

/// A count in its words; blank until its first count.
CountdownLabel& addWordedCount(Node& panel, double y, double width, std::function<std::string(int)> words) {
    auto& count = panel.add<CountdownLabel>(Countdown{}, FONT, Color::GREEN).worded(std::move(words)).keepingStep();
    count.fitted(width);
    count.anchored(Anchor::Left).at(VALUE_X, y);
    // Clears whatever the words give for the empty starting count, such as the "over" text, which
    // would otherwise show before any count was set.
    count.setText("");
    return count;
}

/// A count in hours, minutes and seconds, or `over` at 0.
CountdownLabel& addCount(Node& panel, double y, double width, std::string over) {
    return addWordedCount(panel, y, width,
                          [over = std::move(over)](int seconds) { return seconds > 0 ? dateFormate(seconds) : over; });
}

}  // namespace

MineCountdownPanel::MineCountdownPanel(bool showHealth, std::function<void(bool)> onShowHealth,
                                       std::function<void()> onRevive)
    : Node(SIZE) {
    add<DynamicSprite>("UI/ui_13_321.png").sized(SIZE).anchored(Anchor::BottomLeft);
    add<TickBox>(showHealth, std::move(onShowHealth)).scaled(0.7).at(12, 64);
    add<Label>(commonText("battle.label.showHealth"), FONT, SWITCH_TITLE).anchored(Anchor::Left).at(22, 64).fitted(100);

    const double valueWidth = SIZE.width - VALUE_X - 4;
    // The pauses show the second at which they run out as 00:00, and their words from the next one on.
    const auto pauseWords = [](std::string over, const bool& ending) {
        // `ending` is held by reference, so the words follow the panel's member as it changes. The
        // labels are children of the panel, which therefore must own the flag too.
        return [over = std::move(over), &ending](int seconds) {
            return seconds > 0 || ending ? dateFormate(seconds) : over;
        };
    };
    addTitle(*this, "battle.label.fightCD", 46);
    fightLabel = addWordedCount(*this, 46, valueWidth, pauseWords(commonText("battle.label.allowFight"), fightEnding));
    fightLabel->whenTicked([this] { endPauseAtNextSecond(*fightLabel, fightEnding); });
    addTitle(*this, "MINE_BATTLE_15", 30);
    gatherLabel = addWordedCount(*this, 30, valueWidth, pauseWords(commonText("MINE_BATTLE_16"), gatherEnding));
    gatherLabel->whenTicked([this] { endPauseAtNextSecond(*gatherLabel, gatherEnding); });
    // The recovery and the revival share the line at y 13, so both titles start hidden until
    // showLifeLine picks one.
    recoverTitle = addTitle(*this, "battle.label.restoreHealthCD", 13);
    reviveTitle = addTitle(*this, "battle.label.recoverCD", 13);
    recoverTitle->setVisible(false);
    reviveTitle->setVisible(false);
    recoverLabel = addCount(*this, 13, 34, "");
    reviveLabel = addCount(*this, 13, 34, "");
    revive = add<PictureButton>(buttonPair("UI/ui_4_36"), Size{20, 20}, std::move(onRevive)).at(SIZE.width - 13, 13);
    revive->setVisible(false);
    // Both lines have counted down by the time the later one shows.
    for (CountdownLabel* line : {recoverLabel.get(), reviveLabel.get()}) line->whenTicked([this] { showLifeLine(); });
}

void MineCountdownPanel::setFightCooldown(int seconds) {
    countPause(*fightLabel, fightEnding, seconds);
}

void MineCountdownPanel::setGatherPause(int seconds) {
    countPause(*gatherLabel, gatherEnding, seconds);
}

void MineCountdownPanel::countPause(CountdownLabel& pause, bool& ending, int seconds) {
    // Set before the count starts, because the words read it. A pause of 0 seconds has no ending
    // to show and goes straight to its words.
    ending = seconds > 0;
    pause.count(seconds, CountdownLabel::Shown::AtNextSecond);
}

// Runs at each tick but acts once per pause: when the count has stopped with `ending` still set,
// 00:00 is on show. Clearing the flag and counting 0 brings the words at the next second, and the
// cleared flag keeps that count from starting another.
void MineCountdownPanel::endPauseAtNextSecond(CountdownLabel& pause, bool& ending) {
    if (pause.isCounting() || !ending) return;
    ending = false;
    pause.count(0, CountdownLabel::Shown::AtNextSecond);
}

void MineCountdownPanel::setLife(int recoverSeconds, int reviveSeconds) {
    // Both are set together and shown at the next second, so that showLifeLine compares two counts
    // of the same moment.
    recoverLabel->count(recoverSeconds, CountdownLabel::Shown::AtNextSecond);
    reviveLabel->count(reviveSeconds, CountdownLabel::Shown::AtNextSecond);
}

int MineCountdownPanel::gatherPauseLeft() const {
    // gather_start reads this and asks for no gathering while it is above 0.
    return gatherLabel->left();
}

const Label& MineCountdownPanel::fightCooldown() const {
    return *fightLabel;
}

void MineCountdownPanel::showLifeLine() {
    const bool reviving = showLifeClocks(*recoverLabel, *recoverTitle, *reviveLabel, *reviveTitle);
    // While the recovery shows, the revive button stays as it was.
    if (!recoverLabel->isCounting()) revive->setVisible(reviving);
}

MineBattleWorkBar::MineBattleWorkBar(Point overFigure, int seconds, std::function<void()> cancelCallback,
                                     std::function<bool()> isGathering, std::function<bool()> keepsOnTouch)
    : Node(SCREEN),
      left(seconds * TENTHS),
      total(seconds * TENTHS),
      cancelCallback(std::move(cancelCallback)),
      isGathering(std::move(isGathering)),
      keepsOnTouch(std::move(keepsOnTouch)) {
    // Puts the bar behind the map in the order of touches, although it lies over the whole screen.
    setTouchPriority(TOUCH_AFTER_GROUND);
    bar = add<MineBarNode>().anchored(Anchor::Bottom).at(overFigure);
    every(TICK_SECONDS, [this] { tick(); });
}

void MineBattleWorkBar::cancel() {
    // The callback runs before the bar is removed, since it is a member of the bar. close() alone
    // tells the owner nothing.
    if (cancelCallback) cancelCallback();
    close();
}

void MineBattleWorkBar::close() {
    removeFromParent();
}

std::string MineBattleWorkBar::timeText() const {
    // Rounded up, so 28.8 tenths read as 3 and the last second reads as 1 until the bar goes.
    return std::to_string(static_cast<int>(std::ceil(left / TENTHS)));
}

Claim MineBattleWorkBar::onTouchBegan(const Touch&) {
    // The touch is passed on even when it cancels, so the bar never keeps it from others.
    if (!keepsOnTouch()) cancel();
    return Claim::Pass;
}

void MineBattleWorkBar::tick() {
    // Asked before the time is counted: the map's callback answers no once the map is gone or the
    // player's gathering has been cleared, and the bar then goes at this tick.
    if (!isGathering()) return close();
    left -= TENTHS_A_TICK;
    if (left <= 0) return close();
    // For a gathering of 3 seconds the first tick leaves 28.8 of 30 tenths, a bar at 0.96 with the
    // text 3.
    bar->setPercent(total > 0 ? left / total : 0, timeText());
}

}  // namespace ink
