#pragma once

#include "platform/net/Wire.h"

namespace ink {

struct HeroExpGain {
    std::int32_t hero_id{}, exp{};

    void fields(Wire& wire) { wire(hero_id, exp); }
};

/// An item that a fight has won, or the content of a reward box.
struct WonItem {
    /// The item's model.
    std::int32_t id{};
    std::uint8_t quality{};
    std::int16_t count{};

    void fields(Wire& wire) { wire(id, quality, count); }
};

}  // namespace ink
