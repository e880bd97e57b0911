#include "game/screens/frame/ItemCard.h"

#include <algorithm>
#include <cmath>

namespace ink {
namespace {

constexpr double SLIDE_SECONDS = 0.5;
constexpr double MIDDLE = ItemCard::SIZE.width / 2;
/// Where the card stands wholly on screen, and where it has left it.
constexpr double SHOWN_X = SCREEN.width - ItemCard::SIZE.width, GONE_X = SCREEN.width;

}  // namespace

ItemCard::ItemCard(std::string_view title, std::string_view buttonText, std::function<void()> action) : Node(SIZE) {
    // Its button is served before every window, so the card is drawn over them too: a window that opened later would
    // otherwise hide a card whose button still takes the touches there.
    at(GONE_X, 60).z(Z_POPUP);
    setTouchPriority(TOUCH_OVER_WINDOWS);

    add<DynamicSprite>("UI/ui_13_386.png").sized(SIZE).at(SIZE.center());
    add<Label>(title, 10, Color::GREEN).at(MIDDLE, 126).fitted(60);
    add<DynamicSprite>("UI/ui_13_387.png").at(MIDDLE, 116);
    const auto act = [this, action = std::move(action)] {
        if (action) action();
        removeFromParent();
    };
    button = add<TextButton>(buttonText, act).at(MIDDLE, 20);

    everyFrame([this](double seconds) { slide(seconds); });
}

void ItemCard::slideOut() {
    leaving = true;
}

Claim ItemCard::onTouchBegan(const Touch& touch) {
    return hitTest(touch.location) ? Claim::Swallow : Claim::Pass;
}

void ItemCard::slide(double seconds) {
    // A held button keeps the card still, so that the card does not carry it away from under the finger: a press that
    // began as the card was about to leave still counts when it ends.
    if (button && button->isPressed()) return;
    const double goal = leaving ? GONE_X : SHOWN_X;
    const double step = SIZE.width / SLIDE_SECONDS * seconds;
    const double x = position().x;
    const double next = x < goal ? std::min(x + step, goal) : std::max(x - step, goal);
    // What the steps add up to may miss the goal by a rounding error.
    setX(std::abs(goal - next) < 1e-9 ? goal : next);
    if (leaving && position().x == goal) removeFromParent();
}

}  // namespace ink
