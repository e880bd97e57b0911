#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The hints that the loading screen shows in turn.
extern const Table<List<std::string>> g_loadingTipConfig;

}  // namespace ink
