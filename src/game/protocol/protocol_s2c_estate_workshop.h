#pragma once

#include <cstdint>
#include <vector>

#include "game/protocol/EstateRecords.h"

namespace ink {

// The own workshop's queue and the answers to what is done with it.

inline constexpr MessageType S2C_GET_WORKSHOP_INFO_RESULT = S2C_ESTATE_SEGMENT + 3;
inline constexpr MessageType S2C_PRODUCE_RESOURCE_RESULT = S2C_ESTATE_SEGMENT + 4;
inline constexpr MessageType S2C_GET_RESOURCE_RESULT = S2C_ESTATE_SEGMENT + 5;
inline constexpr MessageType S2C_CLEAR_PRODUCE_TIME_RESULT = S2C_ESTATE_SEGMENT + 8;
inline constexpr MessageType S2C_PRODUCE_CANCEL_RESULT = S2C_ESTATE_SEGMENT + 36;

enum class WorkshopStatus : std::int8_t { Finished = 0, Producing = 1, Waiting = 2 };

/// An entry of the queue, in the queue's order.
struct WorkshopEntry {
    std::int32_t res_model_id{};
    /// Given by the server.
    std::int32_t res_id{};
    WorkshopStatus status{};
    std::int16_t produce_count{}, rest_count{};

    void fields(Wire& wire) { wire(res_model_id, res_id, status, produce_count, rest_count); }
    bool operator==(const WorkshopEntry&) const = default;
};

struct Packet_S2C_GetWorkshopInfoResult {
    static constexpr MessageType MESSAGE = S2C_GET_WORKSHOP_INFO_RESULT;
    /// The seconds left of the entry that produces, 0 when none does, and its whole time.
    std::int32_t produce_rest_time{}, produce_total_time{};
    std::vector<WorkshopEntry> resource;

    void fields(Wire& wire) {
        wire(produce_rest_time, produce_total_time);
        wire.list<std::int16_t>(resource);
    }
};

struct Packet_S2C_ProduceResourceResult {
    static constexpr MessageType MESSAGE = S2C_PRODUCE_RESOURCE_RESULT;
    WorkshopResult result{};
    std::int32_t res_model_id{}, res_id{};
    /// Producing when the queue was idle, else waiting.
    WorkshopStatus status{};
    std::int16_t produce_count{};
    /// The seconds of the production, when it starts at once.
    std::int32_t cdTime{};

    void fields(Wire& wire) { wire(result, res_model_id, res_id, status, produce_count, cdTime); }
};

struct Packet_S2C_GetResourceResult {
    static constexpr MessageType MESSAGE = S2C_GET_RESOURCE_RESULT;
    WorkshopResult result{};
    std::int32_t res_id{}, res_count{};
    /// The workshop experience that the collected goods give.
    std::int32_t exp{};
    std::int32_t timing{};

    void fields(Wire& wire) {
        wire(result);
        if (result == WorkshopResult::ESTATE_RESULT_OK) wire(res_id, res_count, exp, timing);
    }
};

struct Packet_S2C_ClearProduceTimeResult {
    static constexpr MessageType MESSAGE = S2C_CLEAR_PRODUCE_TIME_RESULT;
    WorkshopResult result{};
    /// What was paid.
    std::int32_t gold{};

    void fields(Wire& wire) {
        wire(result);
        if (result == WorkshopResult::ESTATE_RESULT_OK) wire(gold);
    }
};

struct Packet_S2C_ProduceCancelResult {
    static constexpr MessageType MESSAGE = S2C_PRODUCE_CANCEL_RESULT;
    WorkshopResult result{};
    std::int16_t pos{};
    /// The money given back.
    std::int32_t money{};

    void fields(Wire& wire) { wire(result, pos, money); }
};

}  // namespace ink
