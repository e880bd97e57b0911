#pragma once

#include <cstdint>

#include "game/protocol/protocol_base.h"
#include "platform/net/Wire.h"

namespace ink {

// The requests of the own workshop. Its queue is asked for with `Packet_C2S_GetWorkshopInfo`.

inline constexpr MessageType C2S_PRODUCE_RESOURCE = C2S_ESTATE_SEGMENT + 5;
inline constexpr MessageType C2S_GET_RESOURCE = C2S_ESTATE_SEGMENT + 7;
inline constexpr MessageType C2S_CLEAR_PRODUCE_TIME = C2S_ESTATE_SEGMENT + 10;
inline constexpr MessageType C2S_PRODUCE_CANCEL = C2S_ESTATE_SEGMENT + 35;

struct Packet_C2S_ProduceResource {
    static constexpr MessageType MESSAGE = C2S_PRODUCE_RESOURCE;
    /// The item model to produce.
    std::int32_t res_model_id{};

    void fields(Wire& wire) { wire(res_model_id); }
};

/// Collects a finished entry of the queue.
struct Packet_C2S_GetResource {
    static constexpr MessageType MESSAGE = C2S_GET_RESOURCE;
    std::int32_t res_id{};

    void fields(Wire& wire) { wire(res_id); }
};

/// Finishes the running production for gold.
struct Packet_C2S_ClearProduceTime {
    static constexpr MessageType MESSAGE = C2S_CLEAR_PRODUCE_TIME;
};

struct Packet_C2S_ProduceCancel {
    static constexpr MessageType MESSAGE = C2S_PRODUCE_CANCEL;
    /// Always 0.
    std::int16_t pos{};
    std::int32_t res_id{};

    void fields(Wire& wire) { wire(pos, res_id); }
};

}  // namespace ink
