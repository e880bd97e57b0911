#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_MAP_ENTER_PORTAL = C2S_MAP_SEGMENT + 6;
inline constexpr MessageType C2S_MAP_OPEN_SCENE_PVE = C2S_MAP_SEGMENT + 7;
inline constexpr MessageType C2S_MAP_OPEN_SCENE_PVP = C2S_MAP_SEGMENT + 8;
inline constexpr MessageType C2S_MAP_OPEN_SCENE_REC_REWARD = C2S_MAP_SEGMENT + 9;
inline constexpr MessageType C2S_MAP_GET_SCENE_BOSS_CD = C2S_MAP_SEGMENT + 22;

struct Packet_C2S_MapEnterPortal {
    static constexpr MessageType MESSAGE = C2S_MAP_ENTER_PORTAL;
    std::int32_t floorID{};

    void fields(Wire& wire) { wire(floorID); }
};

struct Packet_C2S_MapOpenScenePVE {
    static constexpr MessageType MESSAGE = C2S_MAP_OPEN_SCENE_PVE;
    std::int8_t is_boss{};
    std::int32_t npc_id{};

    void fields(Wire& wire) { wire(is_boss, npc_id); }
};

struct Packet_C2S_MapOpenScenePVP {
    static constexpr MessageType MESSAGE = C2S_MAP_OPEN_SCENE_PVP;
    std::int64_t role_id{};

    void fields(Wire& wire) { wire(role_id); }
};

struct Packet_C2S_MapOpenSceneRecReward {
    static constexpr MessageType MESSAGE = C2S_MAP_OPEN_SCENE_REC_REWARD;
    std::int32_t boss_id{};

    void fields(Wire& wire) { wire(boss_id); }
};

struct Packet_c2s_MapGetSceneBossCD {
    static constexpr MessageType MESSAGE = C2S_MAP_GET_SCENE_BOSS_CD;
    std::int32_t mapID{};

    void fields(Wire& wire) { wire(mapID); }
};

}  // namespace ink
