#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_FASHION_WEAR_RESULT = 9413;
inline constexpr MessageType S2C_FASHION_TAKEOFF_RESULT = 9414;

enum class FashionResult : std::int8_t { Failed = 0, Done = 1 };

/// Neither reply names the costume: it is the one that the request named.
struct Packet_S2C_FashionWearResult {
    static constexpr MessageType MESSAGE = S2C_FASHION_WEAR_RESULT;
    FashionResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_FashionTakeoffResult {
    static constexpr MessageType MESSAGE = S2C_FASHION_TAKEOFF_RESULT;
    FashionResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
