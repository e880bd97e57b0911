#pragma once

#include "game/tables/Table.h"

namespace ink {

struct BuffEffect {
    double value{};
    /// Added per skill level above the first.
    double growth{};

    double atLevel(int skillLevel) const { return value + (skillLevel - 1) * growth; }
};

/// A lasting effect that a skill puts on a fighter.
struct BuffConfig {
    std::string buffName;
    int buffIcon{};
    /// Unread.
    int isDizziness{};
    std::optional<double> specialEffect;
    /// Holds placeholders such as "{3}" or "{3}%"; see `buffDescriptionLines`.
    std::string buffinfo;
    /// The effects that the buff has, by the number that the placeholders use.
    TableMap<BuffEffect> effects;

    /// Such a buff is not added to its targets.
    bool clearsAllBuffs() const { return specialEffect == 1; }
};

extern const IdTable<BuffConfig> g_buffsConfig;

}  // namespace ink
