#pragma once

#include "platform/engine/Node.h"

namespace ink {

/// The daily task on offer: who gives it, and beside them its story and its rewards.
class DailyTaskCard : public Node {
public:
    static constexpr Size SIZE{336, 132};

    DailyTaskCard();
    void refresh();
    /// Empties the giver's panel, for a new one to appear there.
    Node& clearGiver();
    void setStamped(bool stamped) { stamp->setVisible(stamped); }

private:
    void showGiver();
    void showStory();
    void showRewards();

    Handle<Node> giver, card, stamp;
};

}  // namespace ink
