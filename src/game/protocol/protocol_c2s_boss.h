#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_BOSS_FIGHT = C2S_BOSS_SEGMENT + 0;
inline constexpr MessageType C2S_BOSS_INFO = C2S_BOSS_SEGMENT + 1;
inline constexpr MessageType C2S_BOSS_CDTIME = C2S_BOSS_SEGMENT + 2;
inline constexpr MessageType C2S_BOSS_ADD_TIMES = C2S_BOSS_SEGMENT + 3;
inline constexpr MessageType C2S_BOSS_VIP_REACTIVE = C2S_BOSS_SEGMENT + 4;
inline constexpr MessageType C2S_BOSS_ENTER_NTF = C2S_BOSS_SEGMENT + 5;
inline constexpr MessageType C2S_BOSS_EXIT_NTF = C2S_BOSS_SEGMENT + 6;
inline constexpr MessageType C2S_QUERY_BOSS_FIRST_BLOOD_INFO = C2S_BOSS_SEGMENT + 7;
inline constexpr MessageType C2S_QUERY_BOSS_POINT_INFO = C2S_BOSS_SEGMENT + 8;

/// A fight of the ladder: a normal challenge, or a paid re-fight of a boss beaten before.
enum class BossAttack : std::int8_t { BOSS_NO_REACTIVE_FIGHT = 0, BOSS_REACTIVE_FIGHT = 1 };

struct Packet_C2S_BossInstance {
    static constexpr MessageType MESSAGE = C2S_BOSS_FIGHT;
    /// The boss's position in the ladder, from 1.
    std::int32_t boss_id{};
    BossAttack atk_type{};

    void fields(Wire& wire) { wire(boss_id, atk_type); }
};

struct Packet_C2S_BossInfoNtf {
    static constexpr MessageType MESSAGE = C2S_BOSS_INFO;
};

/// The price of clearing the cooldown. The ladder clears it through the shared cooldown request instead.
struct Packet_C2S_BossCDTime {
    static constexpr MessageType MESSAGE = C2S_BOSS_CDTIME;
};

/// Buys one more attempt for today.
struct Packet_C2S_BossAddTimes {
    static constexpr MessageType MESSAGE = C2S_BOSS_ADD_TIMES;
};

/// Asks leave to fight a beaten boss again; the fight itself follows.
struct Packet_C2S_BossReactive {
    static constexpr MessageType MESSAGE = C2S_BOSS_VIP_REACTIVE;
    std::int32_t boss_id{};

    void fields(Wire& wire) { wire(boss_id); }
};

struct Packet_C2S_EnterBossNtf {
    static constexpr MessageType MESSAGE = C2S_BOSS_ENTER_NTF;
};

struct Packet_C2S_ExitBossNtf {
    static constexpr MessageType MESSAGE = C2S_BOSS_EXIT_NTF;
};

/// Who beat the boss first, and the report of that fight.
struct Packet_C2S_FirstBloodInfo {
    static constexpr MessageType MESSAGE = C2S_QUERY_BOSS_FIRST_BLOOD_INFO;
    std::int32_t boss_id{};

    void fields(Wire& wire) { wire(boss_id); }
};

/// The blessing points toward a boss's special reward.
struct Packet_C2S_QueryBossInfo {
    static constexpr MessageType MESSAGE = C2S_QUERY_BOSS_POINT_INFO;
    std::int32_t boss_id{};

    void fields(Wire& wire) { wire(boss_id); }
};

}  // namespace ink
