#pragma once

#include <compare>
#include <cstdint>

#include "platform/net/Wire.h"

namespace ink {

inline constexpr int SUIT_STONE_TOP_LEVEL = 9;

/// A suit stone as the server names it: the model in the upper byte, the level in the lower, 16 bits on the wire.
/// The `stone_id` of an item holds the same packing, with -1 for none.
struct SuitStoneId {
    int model{};
    /// From 0; screens show one more.
    int level{};

    static constexpr SuitStoneId unpacked(int id) { return {id >> 8, id & 0xFF}; }
    /// A stone that is named by its model alone starts at the first level.
    static constexpr SuitStoneId fromModel(int model) { return {model, 0}; }

    constexpr int packed() const { return model * 256 + level; }
    constexpr std::int16_t wire() const { return static_cast<std::int16_t>(packed()); }
    constexpr int shownLevel() const { return level + 1; }
    constexpr bool isTopLevel() const { return level >= SUIT_STONE_TOP_LEVEL; }
    constexpr SuitStoneId nextLevel() const { return {model, level + 1}; }

    void fields(Wire& wire) {
        std::int16_t id = this->wire();
        wire(id);
        if (wire.reading()) *this = unpacked(id);
    }

    // Model first, then level: the order of `packed()`.
    auto operator<=>(const SuitStoneId&) const = default;
};

/// Loose stones of one id.
struct StoneStack {
    SuitStoneId stone_id;
    std::int16_t count{};

    void fields(Wire& wire) { wire(stone_id, count); }
    bool operator==(const StoneStack&) const = default;
};

}  // namespace ink
