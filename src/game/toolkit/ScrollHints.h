#pragma once

#include "platform/engine/ScrollView.h"

namespace ink {

/// Puts an arrow over and under a vertical view, on its parent. Each shows while `margin` or more lies hidden that way.
/// Call it once the content has its size.
void addScrollHints(ScrollView& view, double margin);

/// The same left and right of a horizontal view.
void addSideScrollHints(ScrollView& view, double margin);

}  // namespace ink
