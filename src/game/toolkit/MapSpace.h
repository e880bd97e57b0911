#pragma once

#include "platform/engine/Geometry.h"

/// The server places figures in "web" space: 1280 by 768, from the top left, y growing downwards.
namespace ink {

class Node;

Point changePointToWeb(Point point);
Point changePointToMobile(Point web);

/// Where a figure that walks from `walker` stops in front of `target`.
Point getMoveToDesPoint(Point walker, Point target);

}  // namespace ink
