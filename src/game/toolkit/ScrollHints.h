#pragma once

#include <functional>

#include "platform/engine/ScrollView.h"

namespace ink {

/// The arrows' usual size.
inline constexpr Size SCROLL_ARROW{12.5, 8};

/// Sees every touch on the screen, before the window that it lies on keeps it, and keeps it from nobody: each of its
/// events, from the beginning to the end, is told to `seen`.
class TouchWatcher : public Node {
public:
    explicit TouchWatcher(std::function<void()> seen);

    Claim onTouchBegan(const Touch&) override;
    void onTouchMoved(const Touch&) override { seen(); }
    void onTouchEnded(const Touch&) override { seen(); }
    void onTouchCancelled(const Touch&) override { seen(); }

private:
    std::function<void()> seen;
};

/// When the arrows first tell what lies hidden.
enum class HintsStart {
    AtOnce,
    /// Both show until the first touch anywhere on the screen; from then on they follow each touch and scroll.
    AfterATouch,
};

/// Puts an arrow over and under a vertical view, on its parent. Each shows while `margin` or more lies hidden that way;
/// `blankBelow` is room that the content leaves empty under its last entry, which the lower arrow does not count.
/// Call it once the content has its size.
void addScrollHints(ScrollView& view, double margin, Size arrow = SCROLL_ARROW, HintsStart start = HintsStart::AtOnce,
                    double blankBelow = 0);

/// Marks both ends of a horizontal view with an arrow pointing away from it, shown however far it is scrolled.
void addSideScrollHints(ScrollView& view);

}  // namespace ink
