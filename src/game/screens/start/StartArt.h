#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"

/// The pictures that the start screens share.
namespace ink {

inline constexpr const char* LOGIN_CAPTION = "UI/078.png";
inline constexpr const char* GUEST_CAPTION = "UI/417.png";

/// A landscape with the title in its middle.
void addTitleScenery(Node& layer);
/// A hero on the left and the title on the right, with room for controls under it.
void addHeroScenery(Node& layer);
Node& addLoginButton(Node& layer, std::function<void()> onTap, const std::string& caption = LOGIN_CAPTION);

}  // namespace ink
