#pragma once

#include <optional>
#include <string>

#include "platform/engine/Button.h"

namespace ink {

/// A round shortcut at the foot of a scene, such as the heroes or the strengthening: an icon on a backing, each with
/// its pressed picture; the icons are fetched on demand. The caller places it. Without a size the button is as large as
/// its backing, with the icon at its own size in the middle; a size given stretches both to it.
Button& addShortcutButton(Node& parent, const std::string& icon, const std::string& pressedIcon, Button::Callback onTap,
                          std::optional<Size> size = std::nullopt);

}  // namespace ink
