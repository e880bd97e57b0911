/*
 * Numbers the rankings in one signed byte, from 0 to 5.
 */
#pragma once

#include <cstdint>

namespace ink {

enum class RankKind : std::int8_t { Level, CombatPower, Wealth, EvilValue, Arena, Tower };

}  // namespace ink
