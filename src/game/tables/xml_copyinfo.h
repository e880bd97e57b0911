#pragma once

#include "game/tables/Table.h"

namespace ink {

struct CopyDrop {
    int id{};
    int quality{};
};

/// What a story or team instance can drop, in display order, by instance id.
extern const IdTable<List<CopyDrop>> g_copyinfoConfig;

}  // namespace ink
