#pragma once

#include "platform/engine/Node.h"

namespace ink {

/// A ground wider or taller than the screen that scrolls as the view follows a figure across it, such as a board
/// of cells. What stands on it belongs within it, not within the window.
class ScrollingGround : public Node {
public:
    using Node::Node;
};

}  // namespace ink
