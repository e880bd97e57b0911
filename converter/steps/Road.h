#pragma once

#include "converter/Element.h"

namespace ink::convert {

/// The point and the walk grid of a `road` element. The grid may be laid out in rows: its white space is dropped.
TableValue readRoad(const Element& road);

/// The record of an element's child `road`, or an empty one.
TableValue queryRoad(const Element& element);

}  // namespace ink::convert
