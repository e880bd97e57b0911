#pragma once

#include <string_view>

#include "platform/engine/Node.h"

namespace ink {

/// The pictures of the inner-force round, by the round's number: the small mark of most lists, and the disc that the
/// ranking activity's places and its whole ranking show.
inline constexpr std::string_view ROUND_MARK = "UI/ui_4_183_{}.png";
inline constexpr std::string_view ROUND_DISC = "UI/ui_4_216_{}.png";

/// A player's name in a list: in the colour of the inner-force level, with the badge of the round after it.
/// It is anchored at its left, and never wider than `maxWidth`.
class BadgedName : public Node {
public:
    BadgedName(std::string_view name, int innerForceLevel, int innerForceRound, double maxWidth, double fontSize = 11,
               std::string_view badge = ROUND_MARK);
};

}  // namespace ink
