#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

// The scene service runs instanced sub-scenes for several features; a request names the scene by its id.
inline constexpr std::int32_t SCENE_SECT_TRIALS = 1;
inline constexpr std::int32_t SCENE_MINE_BATTLE = 3;

inline constexpr MessageType C2S_SCENE_SEGMENT_END = C2S_SCENE_SEGMENT + 50;
inline constexpr MessageType C2S_SCENE_ENTER = C2S_SCENE_SEGMENT + 0;
inline constexpr MessageType C2S_SUBSCENE_ENTER = C2S_SCENE_SEGMENT + 1;
inline constexpr MessageType C2S_SCENE_LEAVE = C2S_SCENE_SEGMENT + 2;
inline constexpr MessageType C2S_SCENE_RESET = C2S_SCENE_SEGMENT + 3;
inline constexpr MessageType C2S_SCENE_PK_NPC = C2S_SCENE_SEGMENT + 4;
inline constexpr MessageType C2S_SCENE_GET_PASSREWARD = C2S_SCENE_SEGMENT + 5;
inline constexpr MessageType C2S_SCENE_HANGUP_START = C2S_SCENE_SEGMENT + 6;
inline constexpr MessageType C2S_SCENE_HANGUP_STOP = C2S_SCENE_SEGMENT + 7;
inline constexpr MessageType C2S_SCENE_HANGUP_ACC = C2S_SCENE_SEGMENT + 8;
static_assert(C2S_SCENE_HANGUP_ACC < C2S_SCENE_SEGMENT_END);

/// Enters a scene as a whole. Nothing sends it: the sub-scene request enters a scene and its floor at once.
struct Packet_C2S_Scene_Enter {
    static constexpr MessageType MESSAGE = C2S_SCENE_ENTER;
};

/// Enters a floor of a sect (`subscene_id` the sect, `difficulty` 1 or 2), or the mine battle with zeros in all three.
struct Packet_C2S_Subscene_Enter {
    static constexpr MessageType MESSAGE = C2S_SUBSCENE_ENTER;
    std::int32_t scene_id{}, subscene_id{}, floor_id{};
    std::int8_t difficulty{};

    void fields(Wire& wire) { wire(scene_id, subscene_id, floor_id, difficulty); }
};

struct Packet_C2S_Scene_Leave {
    static constexpr MessageType MESSAGE = C2S_SCENE_LEAVE;
    std::int32_t scene_id{}, subscene_id{}, floor_id{};
    std::int8_t difficulty{};

    void fields(Wire& wire) { wire(scene_id, subscene_id, floor_id, difficulty); }
};

/// Starts a sect's run at one difficulty again from its first floor.
struct Packet_C2S_Scene_Reset {
    static constexpr MessageType MESSAGE = C2S_SCENE_RESET;
    std::int32_t scene_id{}, subscene_id{};
    std::int8_t difficulty{};

    void fields(Wire& wire) { wire(scene_id, subscene_id, difficulty); }
};

/// Fights a guardian of the floor the role stands on, named by the id of its row.
struct Packet_C2S_Scene_PK_Npc {
    static constexpr MessageType MESSAGE = C2S_SCENE_PK_NPC;
    std::int32_t scene_id{}, npc_idx{};

    void fields(Wire& wire) { wire(scene_id, npc_idx); }
};

struct Packet_C2S_Scene_Get_PassReward {
    static constexpr MessageType MESSAGE = C2S_SCENE_GET_PASSREWARD;
    std::int32_t scene_id{}, subscene_id{};
    std::int8_t difficulty{};

    void fields(Wire& wire) { wire(scene_id, subscene_id, difficulty); }
};

/// Has the server sweep the sects from `subscene_start` to `subscene_end`, `times` times.
struct Packet_C2S_Scene_Hangup_Start {
    static constexpr MessageType MESSAGE = C2S_SCENE_HANGUP_START;
    std::int32_t scene_id{}, subscene_start{}, subscene_end{};
    std::int8_t difficulty{};
    std::int32_t times{};

    void fields(Wire& wire) { wire(scene_id, subscene_start, subscene_end, difficulty, times); }
};

struct Packet_C2S_Scene_Hangup_Stop {
    static constexpr MessageType MESSAGE = C2S_SCENE_HANGUP_STOP;
    std::int32_t scene_id{};

    void fields(Wire& wire) { wire(scene_id); }
};

/// Finishes a running hang-up at once, for gold.
struct Packet_C2S_Scene_Hangup_Acc {
    static constexpr MessageType MESSAGE = C2S_SCENE_HANGUP_ACC;
    std::int32_t scene_id{};

    void fields(Wire& wire) { wire(scene_id); }
};

}  // namespace ink
