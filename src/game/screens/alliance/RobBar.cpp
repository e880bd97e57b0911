/*
 * Counts up in ticks and shows the count as a filling bar. It ends once, by a full count or by a
 * touch outside it, and in both cases the node removes itself before running the matching
 * callback.
 */
#include "game/screens/alliance/RobBar.h"

#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Stacking.h"

namespace ink {
namespace {

constexpr double TICK_SECONDS = 0.02;
constexpr int STEP = 6;

}  // namespace

RobBar::RobBar(double time, std::function<void()> onFinish, std::function<void()> onCancel)
    : time(time), onFinish(std::move(onFinish)), onCancel(std::move(onCancel)) {
    setSize(SIZE);
    setAnchor(Anchor::Center);
    setPosition(PLACE.center());
    setTouchPriority(TOUCH_WINDOW);
    bar = add<PictureBar>("UI/ui_4_275_1.png", "UI/ui_4_275_2.png", SIZE).anchored(Anchor::BottomLeft);
    bar->update(0, 1);
    every(TICK_SECONDS, [this] { tick(); });
}

double RobBar::fraction() const {
    return std::min(1.0, counter / (100 * time));
}

void RobBar::tick() {
    counter += STEP;
    // With a time of 5 the limit is 500: tick 83 draws 498 / 500, tick 84 reaches 504 and
    // finishes.
    if (counter <= 100 * time) return bar->update(fraction(), 1);
    // Held in a local, the callback outlives this node should the removal destroy it.
    const auto finish = std::move(onFinish);
    removeFromParent();
    if (finish) finish();
}

Claim RobBar::onTouchBegan(const Touch& touch) {
    if (hitTest(touch.location)) return Claim::Pass;
    const auto cancel = std::move(onCancel);
    removeFromParent();
    if (cancel) cancel();
    return Claim::Pass;
}

}  // namespace ink
