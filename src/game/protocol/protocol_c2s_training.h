#pragma once

#include "game/protocol/protocol_base.h"

/// The requests of the training slots. The query at login is in the start-of-play messages.
namespace ink {

// These lie in no segment.
inline constexpr MessageType C2S_HERO_CULTURE_TRAIN = 6765;
inline constexpr MessageType C2S_HERO_CULTURE_FAST_TRAIN = 6766;
inline constexpr MessageType C2S_HERO_CULTURE_ACTIVE = 6767;
inline constexpr MessageType C2S_HERO_CULTURE_CHANGE = 6768;

/// Trains a slot once with one book.
struct Packet_C2S_HeroCultureTrain {
    static constexpr MessageType MESSAGE = C2S_HERO_CULTURE_TRAIN;
    std::int32_t pos{};

    void fields(Wire& wire) { wire(pos); }
};

/// Trains a slot ten times at once.
struct Packet_C2S_HeroCultureFastTrain {
    static constexpr MessageType MESSAGE = C2S_HERO_CULTURE_FAST_TRAIN;
    std::int32_t pos{};

    void fields(Wire& wire) { wire(pos); }
};

/// Breaks through at the end of a tier.
struct Packet_C2S_HeroCultureActive {
    static constexpr MessageType MESSAGE = C2S_HERO_CULTURE_ACTIVE;
    std::int32_t pos{};

    void fields(Wire& wire) { wire(pos); }
};

/// Puts a hero into a slot.
struct Packet_C2S_HeroCultureChange {
    static constexpr MessageType MESSAGE = C2S_HERO_CULTURE_CHANGE;
    std::int32_t pos{};
    std::int32_t hero_id{};

    void fields(Wire& wire) { wire(pos, hero_id); }
};

}  // namespace ink
