/*
 * Describes three server notices of the refresh segment, each a fixed run of fields under its own
 * message number. Two carry free counts and the third a time of day.
 */
#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_REFRESH_DAILY_ON4 = S2C_REFRESH_SEGMENT + 0;
inline constexpr MessageType S2C_REFRESH_DAILY_ON16 = S2C_REFRESH_SEGMENT + 1;
inline constexpr MessageType S2C_REFRESH_DAILY_ONTIME = S2C_REFRESH_SEGMENT + 2;

struct Packet_S2C_DailyUpdateNtfOn4 {
    static constexpr MessageType MESSAGE = S2C_REFRESH_DAILY_ON4;
    std::int32_t boss_max_free_times{};
    /// The free money draws of the estate hall.
    std::uint8_t treasure_pos{};

    void fields(Wire& wire) { wire(boss_max_free_times, treasure_pos); }
};

// Shorter than the notice on 4: the boss count stands alone, with no `treasure_pos` byte after it.
struct Packet_S2C_DailyUpdateNtfOn16 {
    static constexpr MessageType MESSAGE = S2C_REFRESH_DAILY_ON16;
    std::int32_t boss_max_free_times{};

    void fields(Wire& wire) { wire(boss_max_free_times); }
};

struct Packet_S2C_DailyUpdateNtfOnTime {
    static constexpr MessageType MESSAGE = S2C_REFRESH_DAILY_ONTIME;
    std::uint8_t hour{}, min{}, sec{};

    // All three are single bytes, so a changed order would still read without error and give a
    // wrong time.
    void fields(Wire& wire) { wire(hour, min, sec); }
};

}  // namespace ink
