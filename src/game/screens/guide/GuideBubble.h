#pragma once

#include "platform/engine/Node.h"

namespace ink {

struct GuideStep;
enum class GuideDirection;

/// A caption in an arrow that bobs beside a spot. The node's position is that spot.
class GuideBubble : public Node {
public:
    /// Turned as the row says, or as the screen that places it does.
    explicit GuideBubble(const GuideStep& step);
    GuideBubble(const GuideStep& step, GuideDirection direction);

    /// All that it covers on screen, at either end of its bob.
    Rect area() const;
    /// All that a bubble turned so would cover around its spot, in the spot's own units.
    static Rect reach(GuideDirection direction);

private:
    Handle<Node> arrow;
    GuideDirection direction;
};

}  // namespace ink
