#pragma once

#include "game/tables/ResourceReward.h"

namespace ink {

/// Adds a reward's currencies, stamina and experience to the lead role, with no tips. Its items and its gang
/// contribution arrive in messages of their own.
void creditQuietly(const ResourceReward& reward);

}  // namespace ink
