/*
 * Frames a chooser that either slides in and out or appears and leaves at once. Its requests end
 * when closing begins, and `onExit` ends them also for a window removed without `close`.
 */
#include "game/screens/accounts/ChooserWindow.h"

namespace ink {
namespace {

constexpr double SLIDE_SECONDS = 0.3;
constexpr Point BELOW{0, -SCREEN.height};

}  // namespace

ChooserWindow::ChooserWindow(bool isAnimation) : slides(isAnimation) {
    panel = add<DynamicScale9Sprite>("UI/ui_13_722.png", FRAME).at(SCREEN_CENTER);
    panel->add<DynamicSprite>("UI/592.png").anchored(Anchor::Top).at(FRAME.width / 2, FRAME.height - 3);
    panel->add<CloseButton>([this] { close(); }, CloseButton::PANEL)
        .anchored(Anchor::TopRight)
        .at(FRAME.width - 2, FRAME.height - 2);
    if (!slides) return;
    setPosition(BELOW);
    run(moveTo(SLIDE_SECONDS, {}));
}

void ChooserWindow::close() {
    requests.expire();
    if (!slides) return removeFromParent();
    panel->setTouchEnabled(false);
    // An opening slide that is still running would otherwise work against the closing one.
    stopAllActions();
    run(sequence(moveTo(SLIDE_SECONDS, BELOW), call([this] { removeFromParent(); })));
}

void ChooserWindow::onExit() {
    requests.expire();
}

}  // namespace ink
