/*
 * Declares the requests about the world map and its scenes: changing maps, entering a floor,
 * walking, and looking at other players and the top ranks. Maps and floors go by 32-bit ids,
 * players by 64-bit ids. Movement is reported with a pair of messages, one giving a position and
 * one marking the stop, and both carry an index.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GET_WORLDMAP = C2S_MAP_SEGMENT + 0;
inline constexpr MessageType C2S_MOVE_MAP = C2S_MAP_SEGMENT + 1;
inline constexpr MessageType C2S_MAP_USER_INFO = C2S_MAP_SEGMENT + 2;
inline constexpr MessageType C2S_MAP_USER_DETAIL = C2S_MAP_SEGMENT + 3;
inline constexpr MessageType C2S_MAP_ROLE_MOVE = C2S_MAP_SEGMENT + 4;
inline constexpr MessageType C2S_GET_SCENE_PLAYERS = C2S_MAP_SEGMENT + 5;
// The offsets leave gaps, from 5 to 10, 11 to 13 and 15 to 20, so the stop message does not
// directly follow the move message.
inline constexpr MessageType C2S_MAP_ROLE_MOVE_STOP = C2S_MAP_SEGMENT + 10;
inline constexpr MessageType C2S_MAP_ENTER_SCENE = C2S_MAP_SEGMENT + 11;
inline constexpr MessageType C2S_MAP_EYE_STATUS = C2S_MAP_SEGMENT + 13;
inline constexpr MessageType C2S_MAP_ROLE_TOTEM_COLOR = C2S_MAP_SEGMENT + 14;
inline constexpr MessageType C2S_MAP_ROLE_LVL = C2S_MAP_SEGMENT + 15;
inline constexpr MessageType C2S_MAP_QUERY_FIRST_RANK = C2S_MAP_SEGMENT + 20;
inline constexpr MessageType C2S_MAP_QUERY_TEN_RANK = C2S_MAP_SEGMENT + 21;

struct Packet_C2S_GetWordMap {
    static constexpr MessageType MESSAGE = C2S_GET_WORLDMAP;
    std::int64_t roleid{};

    void fields(Wire& wire) { wire(roleid); }
};

struct Packet_C2S_MoveMap {
    static constexpr MessageType MESSAGE = C2S_MOVE_MAP;
    // The map being left goes first, then the destination. Both are plain 32-bit ids, so
    // exchanging them compiles and asks for the reverse trip.
    std::int32_t curmapid{}, mapid{};

    void fields(Wire& wire) { wire(curmapid, mapid); }
};

// Players of a map are asked for page by page. The default page of 0 lies before the first one, so
// set it even for a single request.
struct Packet_C2S_MapUserInfo {
    static constexpr MessageType MESSAGE = C2S_MAP_USER_INFO;
    std::int32_t map_id{};
    /// From 1.
    std::int32_t page{};

    void fields(Wire& wire) { wire(map_id, page); }
};

// Asks about one player by id, where Packet_C2S_MapUserInfo asks for a page of them by map.
struct Packet_C2S_MapUserDetail {
    static constexpr MessageType MESSAGE = C2S_MAP_USER_DETAIL;
    std::int64_t role_id{};

    void fields(Wire& wire) { wire(role_id); }
};

struct Packet_C2S_MapRoleMove {
    static constexpr MessageType MESSAGE = C2S_MAP_ROLE_MOVE;
    // Signed 16-bit coordinates, from -32768 to 32767; larger values must be converted before they
    // are stored here.
    std::int16_t x{}, y{};
    // Unsigned and eight bits wide, so a sender that keeps counting goes from 255 back to 0.
    std::uint8_t index{};

    void fields(Wire& wire) { wire(x, y, index); }
};

// Names no scene, so it can only mean the one the sender is in.
struct Packet_C2S_GetScenePlayers {
    static constexpr MessageType MESSAGE = C2S_GET_SCENE_PLAYERS;
};

// Holds the index but no coordinates, so the resting place is not stated here and has to come from
// the moves sent before.
struct Packet_C2S_MapRoleMoveStop {
    static constexpr MessageType MESSAGE = C2S_MAP_ROLE_MOVE_STOP;
    std::uint8_t index{};

    void fields(Wire& wire) { wire(index); }
};

struct Packet_C2S_MapEnterScene {
    static constexpr MessageType MESSAGE = C2S_MAP_ENTER_SCENE;
    std::int32_t floorId{};

    void fields(Wire& wire) { wire(floorId); }
};

struct Packet_C2S_MapEyeStatus {
    static constexpr MessageType MESSAGE = C2S_MAP_EYE_STATUS;
    // A whole byte and not a bool, which keeps its width on the wire fixed.
    std::int8_t is_open{};

    void fields(Wire& wire) { wire(is_open); }
};

struct Packet_C2S_MapRoleTotemColor {
    static constexpr MessageType MESSAGE = C2S_MAP_ROLE_TOTEM_COLOR;
    // The same 64-bit width as role_id in the neighbouring requests, though the name differs.
    std::int64_t target_charac_id{};

    void fields(Wire& wire) { wire(target_charac_id); }
};

// Asks for one role's level alone, while Packet_C2S_MapUserDetail takes the same id for the
// details.
struct Packet_C2S_MapRoleLvl {
    static constexpr MessageType MESSAGE = C2S_MAP_ROLE_LVL;
    std::int64_t role_id{};

    void fields(Wire& wire) { wire(role_id); }
};

// The first rank and the top ten have a message number each instead of one request with a count,
// so neither needs a payload.
struct Packet_C2S_MapQueryFirstRank {
    static constexpr MessageType MESSAGE = C2S_MAP_QUERY_FIRST_RANK;
};

struct Packet_C2S_MapQueryTenRank {
    static constexpr MessageType MESSAGE = C2S_MAP_QUERY_TEN_RANK;
};

}  // namespace ink
