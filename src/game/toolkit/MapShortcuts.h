#pragma once

#include <functional>

#include "game/toolkit/Buttons.h"

namespace ink {

/// A round shortcut at the foot of a war or event map, such as the hero window's: the button in its ring.
Button& addMapShortcut(Node& parent, const ButtonArt& art, Point at, std::function<void()> onTap);

}  // namespace ink
