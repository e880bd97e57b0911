#pragma once

#include "game/protocol/BattleReport.h"
#include "platform/engine/Geometry.h"

namespace ink {

// Where everything stands in a fight, and what lies over what.

/// Each side has three columns of three, which lean towards the middle of the field.
constexpr Point NPC_FORMATION_POSITION(int position) {
    const int place = (position - 1) % POSITIONS_PER_SIDE;
    const int columnsFromBack = 2 - place / 3, rowsFromBottom = 2 - place % 3;
    const double x = 40 + 60 * columnsFromBack + 20 * rowsFromBottom;
    return {sideOfPosition(position) == BattleSide::Attacker ? x : SCREEN.width - x, 70 + 60 * rowsFromBottom};
}

constexpr Point PET_FORMATION_POSITION(BattleSide side) {
    return {side == BattleSide::Attacker ? 85 : 395, 245};
}

constexpr Point WEAPON_FORMATION_POSITION(BattleSide side) {
    return {side == BattleSide::Attacker ? 30 : 460, 145};
}

/// 1 for the side that faces right, -1 for the other.
constexpr double facing(BattleSide side) {
    return side == BattleSide::Attacker ? 1 : -1;
}

inline constexpr int Z_PET = 1;
/// Lower rows cover higher ones.
constexpr int fighterOrder(int position) {
    return 1 + (position - 1) % 3;
}
inline constexpr int Z_COMBO_FLASH = 63;
inline constexpr int Z_SKILL_EFFECT = 64;
inline constexpr int Z_BANNER = 1024;
inline constexpr int Z_INFO_PANEL = 1024;

}  // namespace ink
