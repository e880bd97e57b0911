#pragma once

#include "platform/engine/Node.h"

namespace ink {

/// A player's name in a list: in the colour of the inner-force level, with the badge of the round after it.
/// It is anchored at its left, and never wider than `maxWidth`.
class BadgedName : public Node {
public:
    BadgedName(std::string_view name, int innerForceLevel, int innerForceRound, double maxWidth, double fontSize = 11);
};

}  // namespace ink
