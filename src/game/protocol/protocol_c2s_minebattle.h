#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_MINEBATTLE_SEGMENT_END = C2S_MINEBATTLE_SEGMENT + 100;
inline constexpr MessageType C2S_MINEBATTLE_GET_BATTLE_INFO = C2S_MINEBATTLE_SEGMENT + 0;
inline constexpr MessageType C2S_MINEBATTLE_GET_PLAYERS_INFO = C2S_MINEBATTLE_SEGMENT + 1;
inline constexpr MessageType C2S_MINEBATTLE_GET_MATERIALS_INFO = C2S_MINEBATTLE_SEGMENT + 2;
inline constexpr MessageType C2S_MINEBATTLE_START = C2S_MINEBATTLE_SEGMENT + 3;
inline constexpr MessageType C2S_MINEBATTLE_STOP = C2S_MINEBATTLE_SEGMENT + 4;
inline constexpr MessageType C2S_MINEBATTLE_ATK = C2S_MINEBATTLE_SEGMENT + 5;
inline constexpr MessageType C2S_MINEBATTLE_REVIVE_GOLD = C2S_MINEBATTLE_SEGMENT + 6;

/// Both camps' scores and the time left.
struct Packet_C2S_MineBattle_GetBattleInfo {
    static constexpr MessageType MESSAGE = C2S_MINEBATTLE_GET_BATTLE_INFO;
};

struct Packet_C2S_MineBattle_GetPlayersInfo {
    static constexpr MessageType MESSAGE = C2S_MINEBATTLE_GET_PLAYERS_INFO;
    /// 0 asks for every player on the map.
    std::int64_t charac_id{};

    void fields(Wire& wire) { wire(charac_id); }
};

struct Packet_C2S_MineBattle_GetMaterialsInfo {
    static constexpr MessageType MESSAGE = C2S_MINEBATTLE_GET_MATERIALS_INFO;
};

/// Starts gathering a box.
struct Packet_C2S_MineBattle_Start {
    static constexpr MessageType MESSAGE = C2S_MINEBATTLE_START;
    std::int32_t source_id{};

    void fields(Wire& wire) { wire(source_id); }
};

struct Packet_C2S_MineBattle_Stop {
    static constexpr MessageType MESSAGE = C2S_MINEBATTLE_STOP;
};

struct Packet_C2S_MineBattle_Atk {
    static constexpr MessageType MESSAGE = C2S_MINEBATTLE_ATK;
    std::int64_t target_id{};

    void fields(Wire& wire) { wire(target_id); }
};

/// Stands the fallen player up at once, for gold.
struct Packet_C2S_MineBattle_ReviveGold {
    static constexpr MessageType MESSAGE = C2S_MINEBATTLE_REVIVE_GOLD;
};

}  // namespace ink
