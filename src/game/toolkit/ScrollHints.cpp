/*
 * Places arrows beside a scroll view and, for a vertical one, keeps their visibility in step with
 * its offset. One closure compares the offset with both ends; the view's scroll signal calls it,
 * and a touch watcher too when the hints start after a touch.
 */
#include "game/toolkit/ScrollHints.h"

#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Stacking.h"

namespace ink {
TouchWatcher::TouchWatcher(std::function<void()> seen) : seen(std::move(seen)) {
    setTouchPriority(TOUCH_WINDOW);
}

Claim TouchWatcher::onTouchBegan(const Touch&) {
    seen();
    return Claim::Share;
}

void addScrollHints(ScrollView& view, double margin, Size arrow, HintsStart start, double blankBelow) {
    // The arrows are siblings of the view, not part of its content, so they stay put while it
    // scrolls. The view must already have a parent.
    const Rect area = view.bounds();
    Node& parent = *view.parent();
    const double x = area.center().x;
    Node& up = parent.add<DynamicSprite>("UI/ui_4_113_1.png").sized(arrow).at(x, area.top() + 4);
    Node& down = parent.add<DynamicSprite>("UI/ui_4_113_3.png").sized(arrow).at(x, area.y - 4);

    // With offsets from -300 to 0 and a margin of 10, the upper arrow shows from -290 up and the
    // lower one up to -10; a `blankBelow` of 20 hides the lower one beyond -30.
    const auto follow = [&view, &up, &down, margin, blankBelow] {
        up.setVisible(view.offset().y >= view.minOffset().y + margin);
        down.setVisible(view.offset().y <= view.maxOffset().y - margin - blankBelow);
    };
    view.scrolled.connect(up, follow);
    if (start == HintsStart::AtOnce) return follow();
    parent.add<TouchWatcher>(follow);
}

void addSideScrollHints(ScrollView& view) {
    constexpr double QUARTER_TURN = 90;
    const Rect area = view.bounds();
    Node& parent = *view.parent();
    // The arrow that points up, turned to point along the view.
    const double y = area.center().y;
    parent.add<DynamicSprite>("UI/ui_4_113_1.png").sized(SCROLL_ARROW).at(area.x - 4, y).setRotation(-QUARTER_TURN);
    parent.add<DynamicSprite>("UI/ui_4_113_1.png")
        .sized(SCROLL_ARROW)
        .at(area.right() + 4, y)
        .setRotation(QUARTER_TURN);
}

}  // namespace ink
