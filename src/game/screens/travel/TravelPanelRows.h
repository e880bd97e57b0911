#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Button.h"

namespace ink {

/// A holder's name in the colour of the inner force, with the badge of the round after it, added to `row` from the
/// left; the row grows to hold it.
void addTravelHolder(Node& row, const std::string& name, int innerForceLvl, int innerForceRound, double fontSize);

/// A line of a side panel of the board: a caption that ends at the panel's middle, and a row for the value, which
/// begins there.
Node& addTravelLine(Node& panel, double y, const std::string& caption);

/// The one action of a side panel, at its foot.
Button& addTravelAction(Node& panel, std::string_view key, Button::Callback onTap);

}  // namespace ink
