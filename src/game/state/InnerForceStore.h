#pragma once

#include "game/formulas/innerForce.h"

namespace ink {

/// The lead hero's growth per level and base values, with its inner force and the pills that it has used.
InnerForceAttributes getInnerForcePropertySumValue();

}  // namespace ink
