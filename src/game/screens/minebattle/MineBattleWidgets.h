#pragma once

#include <functional>
#include <string>

#include "game/toolkit/LifeBarNode.h"
#include "platform/engine/Label.h"

namespace ink {

class Button;
class CountdownLabel;

/// The mine battle's panel of the player's own countdowns: the life-bar switch, the attack and gathering pauses, and
/// the life line with its gold revive. It counts them down itself in the step of the map that builds it, and shows
/// them from the map's next second on, as it shows the server's counts once a second; it stays empty until its first.
class MineCountdownPanel : public Node {
public:
    static constexpr Size SIZE{132, 76};

    MineCountdownPanel(bool showHealth, std::function<void(bool)> onShowHealth, std::function<void()> onRevive);

    void setFightCooldown(int seconds);
    void setGatherPause(int seconds);
    /// Recovering shows its count; reviving its count and the revive button; neither empties the line.
    void setLife(int recoverSeconds, int reviveSeconds);
    int gatherPauseLeft() const;

    const Label& fightCooldown() const;

private:
    void showLifeLine();
    void countPause(CountdownLabel& pause, bool& ending, int seconds);
    /// After the second that showed a pause run out as 00:00, its words at the next one.
    void endPauseAtNextSecond(CountdownLabel& pause, bool& ending);

    /// A pause that has counted and not yet shown its words.
    bool fightEnding = false, gatherEnding = false;
    Handle<CountdownLabel> fightLabel, gatherLabel, recoverLabel, reviveLabel;
    Handle<Label> recoverTitle, reviveTitle;
    Handle<Button> revive;
};

/// The bar of the player's own gathering, over the figure where it stood when the gathering started. It counts down
/// in tenths of a second, 1.2 a tenth, and closes by its own count or once the figure's gathering is over.
class MineBattleWorkBar : public Node {
public:
    /// `isGathering` tells whether the figure still gathers; `keepsOnTouch` whether a touch that reaches the bar
    /// leaves the gathering alone.
    MineBattleWorkBar(Point overFigure, int seconds, std::function<void()> cancelCallback,
                      std::function<bool()> isGathering, std::function<bool()> keepsOnTouch);

    /// Asks the server to stop, then closes.
    void cancel();
    /// Closes without a word to the server.
    void close();

    double fraction() const { return bar->fraction(); }
    std::string timeText() const;

private:
    Claim onTouchBegan(const Touch& touch) override;
    void tick();

    double left, total;
    std::function<void()> cancelCallback;
    std::function<bool()> isGathering, keepsOnTouch;
    Handle<MineBarNode> bar;
};

}  // namespace ink
