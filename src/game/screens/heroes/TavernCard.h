#pragma once

#include "game/protocol/protocol_s2c_order_tokens.h"
#include "platform/engine/Node.h"

namespace ink {

/// A hero on offer, with the price; what the player lacks of it is red.
class TavernCard : public Node {
public:
    static constexpr Size SIZE{135.5, 79.5};

    TavernCard(int heroId, const TokenCounts& heldTokens);

    int heroId() const { return hero; }

private:
    void addTerms(const TokenCounts& heldTokens);
    void openDetails(const Node& head);

    int hero;
    Handle<Node> selection;
};

}  // namespace ink
