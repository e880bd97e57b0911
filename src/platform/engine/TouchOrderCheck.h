#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Node.h"

namespace ink {

/// Whether the node that takes a touch is the one that the player sees on top where the touch lands. Touches go by
/// priority and age, drawing by z order, so a window that is opened later but drawn lower, or that outranks the windows
/// drawn over it, takes the touches meant for them while it lies hidden under them.
///
/// It is taken at the touch's start, before anyone is offered it, as the player saw the screen. A window drawn over
/// the taker counts when it is modal and shows something, and so does an enabled button of another window drawn over it
/// under the touch; what the taker holds does not, as the taker hands the touch on itself.
class TouchOrderCheck {
public:
    /// `roots` as the dispatcher gets them, the overlay first; the last is drawn first.
    TouchOrderCheck(const std::vector<Node*>& roots, Point location);

    /// Empty when nothing that is drawn over `taker` would have wanted the touch; otherwise what was passed over.
    /// `passedOver` are the candidates that were not offered it.
    std::string fault(const Node& taker, const std::vector<Node*>& passedOver) const;

private:
    void note(const Node& node);
    bool wantsTouch(const Node& node, const Node& taker) const;

    Point location;
    /// Where each drawn node stands in drawing order.
    std::unordered_map<const Node*, std::size_t> rank;
    /// The drawn nodes with something drawn in their branch besides themselves.
    std::unordered_set<const Node*> showsSomething;
};

}  // namespace ink
