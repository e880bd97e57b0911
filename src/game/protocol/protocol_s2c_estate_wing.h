#pragma once

#include <array>
#include <cstdint>

#include "game/protocol/EstateRecords.h"

namespace ink {

// The wing's practices, their answers, and its boxes.

inline constexpr MessageType S2C_ESTATE_WING_QUERY_INFO_RESULT = S2C_ESTATE_SEGMENT + 66;
inline constexpr MessageType S2C_ESTATE_WING_PRAC_RESULT = S2C_ESTATE_SEGMENT + 67;
inline constexpr MessageType S2C_ESTATE_WING_ACTIVE_RESULT = S2C_ESTATE_SEGMENT + 68;
inline constexpr MessageType S2C_ESTATE_WING_OPEN_BOX = S2C_ESTATE_SEGMENT + 72;
inline constexpr MessageType S2C_ESTATE_WING_QUERY_BOX = S2C_ESTATE_SEGMENT + 77;

inline constexpr int MAX_WING_LEVEL = 4;
/// The levels whose practices are counted: all but the first, which has no limit.
inline constexpr std::size_t MAX_SHOW_WING_COUNT = 3;

struct Packet_S2C_EstateWingQueryInfoResult {
    static constexpr MessageType MESSAGE = S2C_ESTATE_WING_QUERY_INFO_RESULT;
    /// The practices left at levels 2, 3 and 4.
    std::array<std::int16_t, MAX_SHOW_WING_COUNT> times{};

    void fields(Wire& wire) { wire(times); }
};

struct Packet_S2C_EstateWingPracResult {
    static constexpr MessageType MESSAGE = S2C_ESTATE_WING_PRAC_RESULT;
    EstateResult result{};
    std::int8_t wing_lvl{};
    /// 1 when the practice gave one at the next level.
    std::int8_t is_next_wing_active{};
    std::int32_t cd_id{};
    std::int8_t state{};
    std::int32_t cd_time{};
    /// The row of the level's rewards that was given.
    std::int8_t rwd_id{};

    void fields(Wire& wire) {
        wire(result);
        if (result == EstateResult::ESTATE_OK) wire(wing_lvl, is_next_wing_active, cd_id, state, cd_time, rwd_id);
    }
};

struct Packet_S2C_EstateWingActiveResult {
    static constexpr MessageType MESSAGE = S2C_ESTATE_WING_ACTIVE_RESULT;
    EstateResult result{};
    /// The level that got the practice.
    std::int8_t wing_lvl{};

    void fields(Wire& wire) {
        wire(result);
        if (result == EstateResult::ESTATE_OK) wire(wing_lvl);
    }
};

struct Packet_S2C_EstateWingOpenBox {
    static constexpr MessageType MESSAGE = S2C_ESTATE_WING_OPEN_BOX;
    EstateResult result{};
    std::int32_t reward_id{};
    std::int32_t level{};

    void fields(Wire& wire) { wire(result, reward_id, level); }
};

struct WingBox {
    std::int32_t level{};
    /// 0 while closed.
    std::int32_t status{};
    /// The huahun points gathered towards it.
    std::int32_t value{};

    bool isOpened() const { return status != 0; }
    void fields(Wire& wire) { wire(level, status, value); }
    bool operator==(const WingBox&) const = default;
};

struct Packet_S2C_EstateWingQueryBox {
    static constexpr MessageType MESSAGE = S2C_ESTATE_WING_QUERY_BOX;
    std::int8_t result{};
    /// Openings left.
    std::int32_t box_open_times{};
    /// The boxes to show; four always follow.
    std::int32_t resource_count{};
    std::array<WingBox, MAX_WING_LEVEL> box_open_status{};

    void fields(Wire& wire) { wire(result, box_open_times, resource_count, box_open_status); }
};

}  // namespace ink
