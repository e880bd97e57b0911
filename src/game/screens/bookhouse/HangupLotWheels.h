#pragma once

#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

/// What the hang-up's lot wheels show: the two kinds of lot, the four lots from the best down, and the house's
/// resources for the special lot's key.
namespace ink {

inline constexpr Size LOT_WHEEL{43, 43};

std::vector<std::string> lotTypePictures();
std::vector<std::string> lotValuePictures();
std::vector<std::string> resourcePictures(const std::vector<int>& kinds);

}  // namespace ink
