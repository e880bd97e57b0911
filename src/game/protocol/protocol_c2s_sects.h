#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_SECTS_QUERY = C2S_SECTS_SEGMENT + 0;
inline constexpr MessageType C2S_SECTS_QUERY_FIRSTPASS = C2S_SECTS_SEGMENT + 1;
inline constexpr MessageType C2S_SECTS_GET_NPC_GUIDE = C2S_SECTS_SEGMENT + 2;
inline constexpr MessageType C2S_SECTS_OFFLINE_HANGUP_QUERY = C2S_SECTS_SEGMENT + 3;

/// The role's progress in every sect and difficulty.
struct Packet_C2S_Sects_Query {
    static constexpr MessageType MESSAGE = C2S_SECTS_QUERY;
};

/// Who passed a sect first at a difficulty.
struct Packet_C2S_Sects_Query_Firstpass {
    static constexpr MessageType MESSAGE = C2S_SECTS_QUERY_FIRSTPASS;
    std::int32_t sect_id{};
    std::int8_t difficulty{};

    void fields(Wire& wire) { wire(sect_id, difficulty); }
};

/// Who has beaten a guardian, with the reports of their fights. Nothing sends it, and its answer is not read.
struct Packet_C2S_Sects_Get_Npc_Guide {
    static constexpr MessageType MESSAGE = C2S_SECTS_GET_NPC_GUIDE;
    std::int32_t sect_id{};
    std::int8_t difficulty{};
    std::int32_t floor_id{}, npc_id{};

    void fields(Wire& wire) { wire(sect_id, difficulty, floor_id, npc_id); }
};

/// A hang-up of the sects that ran while the role was away; the scene service answers.
struct Packet_C2S_SECTS_OFFLINE_HANGUP_QUERY {
    static constexpr MessageType MESSAGE = C2S_SECTS_OFFLINE_HANGUP_QUERY;
};

}  // namespace ink
