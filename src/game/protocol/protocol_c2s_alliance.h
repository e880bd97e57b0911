/*
 * Declares the requests for alliances: joining and leaving, moving between maps, robbing and
 * submitting items, fighting guards and players, daily tasks, and the seal. Each struct ties
 * itself to one number through MESSAGE, counted from C2S_ALLI_SEGMENT. Most of them have no
 * payload, so the type is the whole request; the others list their members in fields, whose order
 * sets the layout.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ALLI_JOIN = C2S_ALLI_SEGMENT + 0;
inline constexpr MessageType C2S_ALLI_JOIN_FOLLOW = C2S_ALLI_SEGMENT + 1;
// The offset goes from 1 to 3 here, and later from 4 to 6 and from 16 to 20. The numbers identify
// messages to the server, so closing a gap would shift every later request onto another number.
inline constexpr MessageType C2S_ALLI_EXIT = C2S_ALLI_SEGMENT + 3;
inline constexpr MessageType C2S_ALLI_SCENE_ENTER = C2S_ALLI_SEGMENT + 4;
inline constexpr MessageType C2S_ALLI_SCENE_INFO = C2S_ALLI_SEGMENT + 6;
inline constexpr MessageType C2S_ALLI_ROB_ITEM = C2S_ALLI_SEGMENT + 7;
inline constexpr MessageType C2S_ALLI_ROB_END_ITEM = C2S_ALLI_SEGMENT + 8;
inline constexpr MessageType C2S_ALLI_SUBMIT_ITEM = C2S_ALLI_SEGMENT + 9;
inline constexpr MessageType C2S_ALLI_PK_NPC = C2S_ALLI_SEGMENT + 10;
inline constexpr MessageType C2S_ALLI_PK_PLAYER = C2S_ALLI_SEGMENT + 11;
inline constexpr MessageType C2S_ALLI_GET_REWARD = C2S_ALLI_SEGMENT + 12;
inline constexpr MessageType C2S_ALLI_MAP_ROLE_POSITIONS = C2S_ALLI_SEGMENT + 13;
inline constexpr MessageType C2S_ALLI_GET_TASKS = C2S_ALLI_SEGMENT + 14;
inline constexpr MessageType C2S_ALLI_GET_MATERIAL = C2S_ALLI_SEGMENT + 15;
inline constexpr MessageType C2S_ALLI_GET_MATERIAL_REWARD = C2S_ALLI_SEGMENT + 16;
inline constexpr MessageType C2S_ALLI_SEAL_STATUS_QUERY = C2S_ALLI_SEGMENT + 20;
inline constexpr MessageType C2S_ALLI_QUERY_LEADER = C2S_ALLI_SEGMENT + 21;
inline constexpr MessageType C2S_ALLI_START_SEAL = C2S_ALLI_SEGMENT + 22;
inline constexpr MessageType C2S_ALLI_END_SEAL = C2S_ALLI_SEGMENT + 23;
inline constexpr MessageType C2S_ALLI_SEAL_QUERY_INFO = C2S_ALLI_SEGMENT + 24;

/// Lets the server choose the alliance.
inline constexpr std::int32_t ANY_ALLIANCE = 0;

// A packet left untouched asks for ANY_ALLIANCE, because alliID starts at 0.
struct Packet_c2s_AlliJoin {
    static constexpr MessageType MESSAGE = C2S_ALLI_JOIN;
    /// 1 to 3, or `ANY_ALLIANCE`.
    std::int32_t alliID{};

    void fields(Wire& wire) { wire(alliID); }
};

/// Follows the gang into its alliance, or waits for the gang's owner to choose one.
struct Packet_c2s_AlliJoinFollow {
    static constexpr MessageType MESSAGE = C2S_ALLI_JOIN_FOLLOW;
};

struct Packet_c2s_AlliExit {
    static constexpr MessageType MESSAGE = C2S_ALLI_EXIT;
};

// The underlying type is one signed byte, and the values are sent as they are, so new ways need
// new numbers rather than a reordering.
enum class AlliEnterWay : std::int8_t { FromWorldMap = 0, ThroughTransfer = 1, SentHomeAfterDefeat = 2 };

struct Packet_c2s_AlliEnter {
    static constexpr MessageType MESSAGE = C2S_ALLI_SCENE_ENTER;
    /// The alliance map, 1 to 4.
    std::int32_t sceneID{};
    // Starts as FromWorldMap, the value 0, so the other two ways must be set explicitly. The map
    // has no such usable start: 0 lies outside 1 to 4.
    AlliEnterWay enterType{};

    void fields(Wire& wire) { wire(sceneID, enterType); }
};

struct Packet_c2s_AlliSceneInfo {
    static constexpr MessageType MESSAGE = C2S_ALLI_SCENE_INFO;
};

struct Packet_c2s_AlliRobItem {
    static constexpr MessageType MESSAGE = C2S_ALLI_ROB_ITEM;
};

struct Packet_c2s_AlliRobEndItem {
    static constexpr MessageType MESSAGE = C2S_ALLI_ROB_END_ITEM;
};

struct Packet_c2s_AlliSubmitItem {
    static constexpr MessageType MESSAGE = C2S_ALLI_SUBMIT_ITEM;
};

struct Packet_c2s_AlliPkNpc {
    static constexpr MessageType MESSAGE = C2S_ALLI_PK_NPC;
    // Both are 32-bit integers, so exchanging them in fields would compile without complaint and
    // send the guard as the map.
    std::int32_t sceneID{}, guardID{};

    void fields(Wire& wire) { wire(sceneID, guardID); }
};

struct Packet_c2s_AlliPkPlayer {
    static constexpr MessageType MESSAGE = C2S_ALLI_PK_PLAYER;
    // 64 bits wide, unlike the 32-bit ids of maps and guards; narrowing it would change the size
    // of the payload.
    std::int64_t characID{};

    void fields(Wire& wire) { wire(characID); }
};

/// The two daily tasks of an alliance, in the order of the task list.
enum class AllianceTask : std::int32_t { Material = 1, Enemies = 2 };

struct Packet_c2s_AlliGetReward {
    static constexpr MessageType MESSAGE = C2S_ALLI_GET_REWARD;
    // Value initialization gives 0, which is neither Material (1) nor Enemies (2), so the sender
    // has to choose a task.
    AllianceTask taskID{};

    void fields(Wire& wire) { wire(taskID); }
};

struct Packet_c2s_AlliMapRolePositions {
    static constexpr MessageType MESSAGE = C2S_ALLI_MAP_ROLE_POSITIONS;
};

struct Packet_c2s_AlliGetTasks {
    static constexpr MessageType MESSAGE = C2S_ALLI_GET_TASKS;
};

struct Packet_c2s_AlliGetMaterial {
    static constexpr MessageType MESSAGE = C2S_ALLI_GET_MATERIAL;
};

/// The daily commission, paid by the share of material.
struct Packet_c2s_AlliGetMaterialReward {
    static constexpr MessageType MESSAGE = C2S_ALLI_GET_MATERIAL_REWARD;
};

struct Packet_c2s_alliSealStatusQuery {
    static constexpr MessageType MESSAGE = C2S_ALLI_SEAL_STATUS_QUERY;
};

struct Packet_c2s_alliSealQueryLeader {
    // The constant has no SEAL in its name, yet its offset, 21, lies within the seal group of 20
    // to 24.
    static constexpr MessageType MESSAGE = C2S_ALLI_QUERY_LEADER;
};

struct Packet_c2s_alliStartSeal {
    static constexpr MessageType MESSAGE = C2S_ALLI_START_SEAL;
};

struct Packet_c2s_alliEndSeal {
    static constexpr MessageType MESSAGE = C2S_ALLI_END_SEAL;
};

struct Packet_c2s_alliQueryInfo {
    static constexpr MessageType MESSAGE = C2S_ALLI_SEAL_QUERY_INFO;
};

}  // namespace ink
