#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Node.h"

namespace ink {

/// Offers a touch to the nodes in priority order, and tells those that claimed it how it goes on.
class TouchOrderCheck;

class TouchDispatcher {
public:
    /// Among equal priorities the earlier root is first.
    using Roots = std::vector<Node*>;

    void begin(const Roots& roots, Point location);
    void move(Point location);
    void end(Point location);
    void cancel();
    /// Cancels the touch for every claimant but this one.
    void keepOnly(const Node* keeper);

    static void turnWheel(const Roots& roots, Point location, Point notches);

private:
    struct Candidate {
        Node* node;
        int priority;
    };

    static std::vector<Candidate> candidatesAt(const Roots& roots, Point location);
    static void collect(Node& node, Point location, std::vector<Candidate>& found);
    /// Reports a taker that lies under what was meant to take the touch (`TouchOrderCheck`).
    static void checkTaker(const TouchOrderCheck& check, const Node& taker, std::span<const Candidate> rest);
    /// True when the touch goes no further.
    bool offer(Node& node);
    /// True when the node was a claimant.
    bool release(const Node* node);

    std::optional<Touch> touch;
    std::vector<Handle<Node>> claimants;
};

}  // namespace ink
