#pragma once

#include "game/protocol/CultivationRecords.h"
#include "game/state/Store.h"

namespace ink {

inline auto& godWeaponInfo = roleStore<GodWeaponState>();

}  // namespace ink
