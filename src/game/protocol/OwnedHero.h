#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

/// A hero's summed bonus for one attribute.
struct HeroEffect {
    std::int8_t type{};
    double effect{};

    void fields(Wire& wire) { wire(type, effect); }
};

inline constexpr int MAX_HERO_EFFECT_COUNT = 50;
/// The `pos` of a hero outside the formation.
inline constexpr std::int8_t NOT_IN_FORMATION = -1;

/// One hero of the roster. A dismissed hero stays, and can be recruited again.
struct OwnedHero {
    /// The bits of `inherit_state`.
    static constexpr std::int8_t GAVE_INHERITANCE = 1, TOOK_INHERITANCE = 2;

    std::int32_t id{};
    std::int32_t level = 1;
    std::int32_t exp{}, train_time{};
    /// The formation cell, 0 to 8.
    std::int8_t pos = NOT_IN_FORMATION;
    bool recruited{};
    std::int32_t recruited_time{};
    std::int8_t inherit_state{};
    /// The meridian bonuses.
    std::vector<HeroEffect> effects;

    bool isInFormation() const { return pos != NOT_IN_FORMATION; }

    void fields(Wire& wire) {
        wire(id, level, exp, train_time, pos);
        wire.as<std::int8_t>(recruited);
        wire(recruited_time, inherit_state);
        wire.list<std::int16_t>(effects, MAX_HERO_EFFECT_COUNT);
    }
};

}  // namespace ink
