#pragma once

#include <string>
#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_ACTIVITY_INFOS = S2C_ACTIVITY_SEGMENT + 0;
inline constexpr MessageType S2C_ACTIVITY_GETREWARD = S2C_ACTIVITY_SEGMENT + 1;
inline constexpr MessageType S2C_ACTIVITY_CHECK = S2C_ACTIVITY_SEGMENT + 2;
inline constexpr MessageType S2C_ACTIVITY_NEW = S2C_ACTIVITY_SEGMENT + 3;
inline constexpr MessageType S2C_ACTIVITY_CHECK_UPDATE = S2C_ACTIVITY_SEGMENT + 4;
inline constexpr MessageType S2C_ACTIVITY_DEL = S2C_ACTIVITY_SEGMENT + 5;
inline constexpr MessageType S2C_ACTIVITY_SEGMENT_END = S2C_ACTIVITY_SEGMENT + 100;

/// The configured events as one JSON object, cut into chunks anywhere. The list can run to a megabyte, so each chunk
/// is read as it comes rather than all of them in the frame of the last.
struct Packet_s2c_ActivityInfos {
    static constexpr MessageType MESSAGE = S2C_ACTIVITY_INFOS;
    static constexpr Chunking CHUNKING = Chunking::Streamed;
    PacketSegmentHeader header;
    /// This chunk's piece of the text.
    std::string info;

    void fields(Wire& wire) {
        wire(header);
        wire.restText(info);
    }
};

enum class ActivityClaimResult : std::int8_t {
    RET_ACTIVITY_ERR = 0,
    RET_ACTIVITY_OK = 1,
    RET_ACTIVITY_OVER = 2,
};

struct Packet_s2c_ActivityGetReward {
    static constexpr MessageType MESSAGE = S2C_ACTIVITY_GETREWARD;
    ActivityClaimResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_ActivityCheck {
    static constexpr MessageType MESSAGE = S2C_ACTIVITY_CHECK;
    /// 1 while events run.
    std::int8_t status_rt{};
    /// 1 while one of them has something to claim.
    std::int8_t update_rt{};
    /// Carried and never shown.
    std::int16_t leftEndTime{};

    void fields(Wire& wire) { wire(status_rt, update_rt, leftEndTime); }
};

/// An event has begun. Nothing follows from it.
struct Packet_s2c_ActivityNew {
    static constexpr MessageType MESSAGE = S2C_ACTIVITY_NEW;
    std::int16_t leftEndTime{};

    void fields(Wire& wire) { wire(leftEndTime); }
};

struct Packet_s2c_ActivityCheckUpdate {
    static constexpr MessageType MESSAGE = S2C_ACTIVITY_CHECK_UPDATE;
    std::int8_t result{};

    void fields(Wire& wire) { wire(result); }
};

inline constexpr std::size_t MAX_ACTIVITY_STATUS_SIZE = 50;

/// A step of an event and its state in `Packet_s2c_ActivityInfo`.
struct ActivityStepStatus {
    std::int32_t id{};
    std::int8_t status{};

    void fields(Wire& wire) { wire(id, status); }
};

/// An event in a fixed layout. No message of the game carries it, for the list comes as JSON text; a reader of it
/// keeps the first 50 steps, which end the record.
struct Packet_s2c_ActivityInfo {
    std::uint16_t activity_type{};
    std::uint32_t begin_time{}, end_time{};
    std::vector<ActivityStepStatus> statuses;

    void fields(Wire& wire) {
        wire(activity_type, begin_time, end_time);
        wire.lastList<std::uint16_t>(statuses, MAX_ACTIVITY_STATUS_SIZE);
    }
};

/// The server has taken an event away.
struct Packet_s2c_ActivityDelete {
    static constexpr MessageType MESSAGE = S2C_ACTIVITY_DEL;
    std::int32_t activity_type{};

    void fields(Wire& wire) { wire(activity_type); }
};

}  // namespace ink
