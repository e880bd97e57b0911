#pragma once

#include "platform/engine/Node.h"

namespace ink {

struct GuideStep;

/// A caption in an arrow that bobs beside a spot. The node's position is that spot.
class GuideBubble : public Node {
public:
    explicit GuideBubble(const GuideStep& step);

    /// All that it covers on screen, at either end of its bob.
    Rect area() const;

private:
    Handle<Node> arrow;
    Point bob;
};

}  // namespace ink
