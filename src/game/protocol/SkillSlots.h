#pragma once

#include <cstdint>

#include "platform/net/Wire.h"

namespace ink {

/// A skill slot as requests name it: 0 to 2, from the left. The screen counts them from 1.
enum class SkillSlot : std::int8_t { First = 0, Second = 1, Third = 2 };

inline constexpr SkillSlot ALL_SKILL_SLOTS[] = {SkillSlot::First, SkillSlot::Second, SkillSlot::Third};

/// The slots that a learnt skill fills, a bit for each: slot k is bit 2^k. A skill may fill several.
struct SkillSlotMask {
    std::uint8_t bits{};

    static constexpr std::uint8_t bitOf(SkillSlot slot) {
        return static_cast<std::uint8_t>(1U << static_cast<int>(slot));
    }

    bool has(SkillSlot slot) const { return (bits & bitOf(slot)) != 0; }
    bool isEmpty() const { return bits == 0; }
    // Setting a bit that is set, or clearing one that is clear, changes nothing.
    void add(SkillSlot slot) { bits = static_cast<std::uint8_t>(bits | bitOf(slot)); }
    void remove(SkillSlot slot) { bits = static_cast<std::uint8_t>(bits & ~bitOf(slot)); }

    bool operator==(const SkillSlotMask&) const = default;
    void fields(Wire& wire) { wire(bits); }
};

}  // namespace ink
