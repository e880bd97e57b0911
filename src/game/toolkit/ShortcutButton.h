#pragma once

#include <string>

#include "platform/engine/Button.h"

namespace ink {

/// A round shortcut at the foot of a scene, such as the heroes or the strengthening: an icon on a backing, each with
/// its pressed picture, all fetched on demand. The caller places it.
Button& addShortcutButton(Node& parent, const std::string& icon, const std::string& pressedIcon, Button::Callback onTap,
                          Size size = {40, 40});

}  // namespace ink
