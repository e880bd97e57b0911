#pragma once

#include "game/protocol/TowerFloors.h"
#include "game/protocol/protocol_base.h"

/// What the tower's floors, its list and its hang-up ask of the server.
namespace ink {

inline constexpr MessageType C2S_TOWER_QUERY = C2S_TOWER_SEGMENT + 0;
inline constexpr MessageType C2S_TOWER_FLOOR_ENTER = C2S_TOWER_SEGMENT + 1;
inline constexpr MessageType C2S_TOWER_FLOOR_STATUE_QUARY = C2S_TOWER_SEGMENT + 2;
inline constexpr MessageType C2S_TOWER_ATK_NPC = C2S_TOWER_SEGMENT + 3;
inline constexpr MessageType C2S_TOWER_RECV_BOX = C2S_TOWER_SEGMENT + 4;
inline constexpr MessageType C2S_TOWER_BUY_ATK = C2S_TOWER_SEGMENT + 5;
inline constexpr MessageType C2S_TOWER_NPC_RESET = C2S_TOWER_SEGMENT + 6;
inline constexpr MessageType C2S_TOWER_FLOOR_EXIT = C2S_TOWER_SEGMENT + 7;
inline constexpr MessageType C2S_TOWER_QUERY_STRATEGY = C2S_TOWER_SEGMENT + 8;
inline constexpr MessageType C2S_TOWER_HANGUP_START = C2S_TOWER_SEGMENT + 9;
inline constexpr MessageType C2S_TOWER_HANGUP_STOP = C2S_TOWER_SEGMENT + 10;
inline constexpr MessageType C2S_TOWER_HANGUP_ACC = C2S_TOWER_SEGMENT + 11;

struct Packet_C2S_TowerQUERY {
    static constexpr MessageType MESSAGE = C2S_TOWER_QUERY;
};

struct Packet_C2S_TowerFloorEnter {
    static constexpr MessageType MESSAGE = C2S_TOWER_FLOOR_ENTER;
    FloorId floor_id{};

    void fields(Wire& wire) { wire(floor_id); }
};

/// Who cleared the floor first.
struct Packet_C2S_TowerFloorStatueQuery {
    static constexpr MessageType MESSAGE = C2S_TOWER_FLOOR_STATUE_QUARY;
    FloorId floor_id{};

    void fields(Wire& wire) { wire(floor_id); }
};

struct Packet_C2S_TowerAtkNpc {
    static constexpr MessageType MESSAGE = C2S_TOWER_ATK_NPC;
    FloorId floor_id{};
    std::int16_t npc_idx{};

    void fields(Wire& wire) { wire(floor_id, npc_idx); }
};

/// The box of the floor on which the player stands.
struct Packet_C2S_TowerRecvBOX {
    static constexpr MessageType MESSAGE = C2S_TOWER_RECV_BOX;
};

struct Packet_C2S_TowerBuyAtk {
    static constexpr MessageType MESSAGE = C2S_TOWER_BUY_ATK;
};

/// Puts the floor's enemies back.
struct Packet_C2S_TowerNpcReset {
    static constexpr MessageType MESSAGE = C2S_TOWER_NPC_RESET;
    FloorId floor_id{};

    void fields(Wire& wire) { wire(floor_id); }
};

struct Packet_C2S_TowerFloorExit {
    static constexpr MessageType MESSAGE = C2S_TOWER_FLOOR_EXIT;
};

/// Other players' fights against an enemy.
struct Packet_C2S_TowerQueryStrategy {
    static constexpr MessageType MESSAGE = C2S_TOWER_QUERY_STRATEGY;
    FloorId floor_id{};
    std::int16_t npc_idx{};

    void fields(Wire& wire) { wire(floor_id, npc_idx); }
};

enum class SweepKind : std::int8_t {
    /// The start floor, `hang_count` times.
    RepeatFloor = 0,
    /// Each floor from the start to the end once.
    FloorRange = 1,
};

struct Packet_C2S_TowerHangUpStart {
    static constexpr MessageType MESSAGE = C2S_TOWER_HANGUP_START;
    SweepKind hang_type{};
    FloorId start_floor{}, end_floor{};
    std::int16_t hang_count{};

    void fields(Wire& wire) { wire(hang_type, start_floor, end_floor, hang_count); }
};

struct Packet_C2S_TowerHangUpStop {
    static constexpr MessageType MESSAGE = C2S_TOWER_HANGUP_STOP;
};

/// Finishes the running hang-up at once, for gold.
struct Packet_C2S_TowerHangUpAcc {
    static constexpr MessageType MESSAGE = C2S_TOWER_HANGUP_ACC;
};

}  // namespace ink
