#pragma once

#include <functional>

#include "game/protocol/protocol_s2c_order_tokens.h"
#include "platform/engine/Node.h"

namespace ink {

/// A hero on offer, with the price; what the player lacks of it is red.
class TavernCard : public Node {
public:
    static constexpr Size SIZE{135.5, 79.5};

    /// `takesTaps` tells whether the touch that ends on the head or the recruit button is a tap.
    TavernCard(
        int heroId, const TokenCounts& heldTokens, std::function<bool()> takesTaps = [] { return true; });

    int heroId() const { return hero; }

private:
    void addTerms(const TokenCounts& heldTokens);
    void openDetails(const Node& head);

    int hero;
    std::function<bool()> takesTaps;
    Handle<Node> selection;
};

}  // namespace ink
