#pragma once

#include <cstdint>
#include <string>

#include "game/protocol/BattlefieldRecords.h"
#include "sandbox/Belongings.h"
#include "sandbox/OtherPlayers.h"

namespace ink::sandbox {

/// Where a player stands still on a war's field, at full life: the damage that ranks him, his place and the revivals
/// that he has left.
struct FieldStand {
    std::int16_t x{}, y{};
    int hurt{}, rank{}, revivals{};
};

inline PlayerInfo standingPlayer(PlayerInfo player, const FieldStand& stand) {
    player.x = player.dst_x = stand.x;
    player.y = player.dst_y = stand.y;
    player.hpPercent = 100;
    player.leave_times = static_cast<std::int8_t>(stand.revivals);
    player.hurt_val = stand.hurt;
    player.rank = stand.rank;
    return player;
}

/// A scripted player on the field, with his figure, level and inner force from the roster.
inline PlayerInfo fieldPlayer(const ScriptedPlayer& player, Edition edition, const FieldStand& stand) {
    return standingPlayer({.role_id = player.id,
                           .name = player.name.in(edition),
                           .hero_id = player.heroId,
                           .lvl = player.level,
                           .innerLvl = player.innerForce,
                           .innerForceRound = player.innerForceRound},
                          stand);
}

/// The role itself on the field.
inline PlayerInfo fieldPlayer(const RoleRecord& record, const FieldStand& stand) {
    return standingPlayer({.role_id = record.roleid,
                           .name = record.rolename,
                           .hero_id = record.hero_id,
                           .lvl = record.level,
                           .innerLvl = record.inner_force_lvl,
                           .innerForceRound = record.inner_force_round},
                          stand);
}

}  // namespace ink::sandbox
