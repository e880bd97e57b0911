#pragma once

#include <cstdint>

namespace ink {

/// A floor of the tower as the server and the tables count it: from 0.
enum class FloorId : std::int16_t {};
/// A floor as the player reads it: from 1.
enum class FloorNumber : int {};

inline constexpr FloorId NO_FLOOR{-1};

constexpr int toInt(FloorId id) {
    return static_cast<int>(id);
}
constexpr int toInt(FloorNumber number) {
    return static_cast<int>(number);
}
constexpr FloorNumber numberOf(FloorId id) {
    return FloorNumber{toInt(id) + 1};
}
constexpr FloorId idOf(FloorNumber number) {
    return FloorId{static_cast<std::int16_t>(toInt(number) - 1)};
}
constexpr FloorId operator+(FloorId id, int floors) {
    return FloorId{static_cast<std::int16_t>(toInt(id) + floors)};
}

/// An enemy of a floor, in fighting order: from 0. Its row in the floor's list counts from 1.
using EnemyIndex = int;
/// No enemy of the floor is beaten yet.
inline constexpr EnemyIndex NONE_BEATEN = -1;

}  // namespace ink
