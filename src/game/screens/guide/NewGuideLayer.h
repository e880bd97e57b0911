#pragma once

#include <initializer_list>

namespace ink {

/// The bubble that leads a new player from step to step.
class NewGuideLayer {
public:
    /// Completes the current step if it is one of these.
    static void completeIfAt(std::initializer_list<int> steps);
    /// The tabbed frame has been closed with its button.
    static void onFrameClosed();
};

}  // namespace ink
