#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Owner.h"
#include "platform/engine/Geometry.h"

/// What the hang-up's lot wheels show: the two kinds of lot, the four lots from the best down, and the house's
/// resources for the special lot's key.
namespace ink {

inline constexpr Size LOT_WHEEL{43, 43};

std::vector<std::string> lotTypePictures();
std::vector<std::string> lotValuePictures();
std::vector<std::string> resourcePictures(const std::vector<int>& kinds);

class Node;
class WheelPicker;

/// A lot wheel in its frame, its bottom left at `at`, that a finger turns only when `turnable`, in colour only when
/// `bright`.
Handle<WheelPicker> addLotWheel(Node& parent, const std::vector<std::string>& pictures, Point at, int position,
                                std::function<void(int)> onTurn, bool turnable, bool bright);

}  // namespace ink
