#pragma once

#include <string_view>

namespace ink {

/// Opens a web page of the game's in the desktop's browser; where none can be started, a tip gives the player the
/// address to open by hand.
void openWebPage(std::string_view url);

}  // namespace ink
