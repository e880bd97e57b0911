#pragma once

#include "game/tables/Table.h"

namespace ink {

struct BridgeCrossingKind {
    int id{};
    /// For each role level.
    double money{};
    /// Unread: the gold price of a paid crossing comes from the price table.
    double gold{};
};

struct BridgeCrossing {
    /// Kind 1 is paid in money; the gold price of kind 0 comes from the price table.
    TableMap<BridgeCrossingKind> typeList;
    /// Unread, as `dec_evil`.
    int count{};
    int dec_evil{};
};

struct BridgeConfig {
    BridgeCrossing cross;
    /// What happens on the way, by event id.
    TableMap<std::string> xmlText;
};

extern const Table<BridgeConfig> g_bridge;

}  // namespace ink
