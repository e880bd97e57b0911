#pragma once

#include "platform/engine/ScrollView.h"

namespace ink {

/// The arrows' usual size.
inline constexpr Size SCROLL_ARROW{12.5, 8};

/// Puts an arrow over and under a vertical view, on its parent. Each shows while `margin` or more lies hidden that way.
/// Call it once the content has its size.
void addScrollHints(ScrollView& view, double margin, Size arrow = SCROLL_ARROW);

/// The same left and right of a horizontal view.
void addSideScrollHints(ScrollView& view, double margin);

}  // namespace ink
