#pragma once

#include "game/protocol/BroadcastPlayerInfo.h"

namespace ink {

inline constexpr MessageType S2C_SCENE_BROADCAST_PLAYERINFO = S2C_SCENE_SEGMENT + 13;

/// What has changed of one player, the own role included: for it, the combat power that the server now counts.
struct Packet_S2C_Scene_BroadcastPlayerInfo {
    static constexpr MessageType MESSAGE = S2C_SCENE_BROADCAST_PLAYERINFO;
    BroadcastPlayerInfo player;

    void fields(Wire& wire) { wire(player); }
};

}  // namespace ink
