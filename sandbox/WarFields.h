#pragma once

#include <cstdint>
#include <string>

#include "game/protocol/BattlefieldRecords.h"

namespace ink::sandbox {

/// A player standing still on a war's field, at full life, with that many revivals left.
inline PlayerInfo fieldPlayer(std::int64_t id, std::string name, int heroId, std::int16_t x, std::int16_t y, int hurt,
                              int rank, int revivals = 0) {
    return {.role_id = id,
            .name = std::move(name),
            .hero_id = heroId,
            .lvl = 40,
            .x = x,
            .y = y,
            .dst_x = x,
            .dst_y = y,
            .hpPercent = 100,
            .leave_times = static_cast<std::int8_t>(revivals),
            .hurt_val = hurt,
            .rank = rank};
}

}  // namespace ink::sandbox
