#pragma once

#include <array>
#include <vector>

#include "game/protocol/protocol_s2c_fossick.h"
#include "sandbox/Role.h"

namespace ink::sandbox {

struct HuntBoardBox {
    int level = 1;
    bool broken = false;
};

/// The role's treasure hunt. The veteran is part-way through a board with hammers in hand and a few rewards behind
/// him; the new role starts with a fresh board and no hammer, and buys its first ones.
struct HuntBoard {
    explicit HuntBoard(Role& role);

    int left = 50, held = 0;
    std::array<HuntBoardBox, MAX_FOSSICK_BOX_COUNT> boxes{};
    std::vector<FossickLogEntry> log;
    /// Turns the prizes and the growths over in a fixed order, so that journeys know what comes.
    int beat = 0;
};

}  // namespace ink::sandbox
