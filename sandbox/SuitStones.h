#pragma once

#include <map>
#include <vector>

#include "game/protocol/SuitStoneRecords.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

/// The role's loose suit stones and crystals by kind. The veteran holds stones of several models and levels and
/// crystals of each kind; a new role holds none until a stone pack or a crystal pack is used.
struct StoneHoard {
    explicit StoneHoard(Role& role);

    /// 0 for a kind without an entry.
    int crystalsOf(int kind) const;
    /// False, and nothing taken, when fewer are held.
    bool takeCrystals(int kind, int count);

    std::vector<StoneStack> loose;
    std::map<int, std::int32_t> crystals;
};

}  // namespace ink::sandbox
