#pragma once

#include <array>
#include <string>

#include "game/state/RouletteStore.h"
#include "game/toolkit/Window.h"

namespace ink {

class DynamicActionSprite;
class DynamicSprite;

/// The five texts of a line of the newest wins, spaced by the rule of the edition: its age, the congratulation and the
/// winner (both empty for a win of the player's own), then "won" and the reward. Vietnamese sets the age off with a
/// comma and goes on in small letters, so that the line reads as one sentence.
std::array<std::string, 5> rouletteLogWords(const std::string& age, const std::string& winner,
                                            const std::string& reward);

/// The roulette: a wheel of twelve rewards that spins for a card or for gold, cards bought in batches, the newest
/// wins of all players and of the player, and the gold spent and the score held.
class RouletteLayer : public Dialog {
public:
    static void show();

    RouletteLayer();
    /// A spin cut short is settled at once: the server has paid its prize already, and left unbooked the purse shown
    /// would fall short of the server's until the next login.
    ~RouletteLayer() override;

    bool isSpinning() const { return ticker.active(); }
    double pointerRotation() const;
    Button& startButton() const { return *start; }

private:
    void buildWheel();
    void buildSide();
    void startCallback();
    void showLotResult(SpinAnswer& answer);
    void tick();
    void stopSpin();
    void buyCards();
    void updateGlobalReward();
    void updateSelfReward();
    void updateTotals();
    void updateCardNum();

    std::array<Point, 12> slotPlaces{};
    Handle<DynamicSprite> pointer;
    Handle<DynamicActionSprite> glow;
    Handle<Button> start, scoreButton;
    Handle<Label> cardCount, consume, score;
    Handle<Node> globalLog, selfLog;
    int total = 0, done = 0, won = 0;
    Timer ticker;
};

}  // namespace ink
