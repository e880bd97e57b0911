#pragma once

/// Where an NPC that wanders inside a rectangle heads next. All is in map units, so up is toward a smaller y.
namespace ink {

enum MoveDirection { MOVE_NONE = 0, MOVE_LEFT = 1, MOVE_RIGHT = 2, MOVE_UP = 4, MOVE_DOWN = 8 };

/// How far a new leg pushes the destination.
inline constexpr double MAX_MOVE_DIS = 400;
/// The distance kept from a followed target.
inline constexpr double TRACE_SPACE_DIS = 50;
/// The longest step.
inline constexpr double MAX_MOVE_DIFF = 200;

struct WanderRect {
    double left{}, right{}, top{}, bottom{};
};

struct Wanderer {
    double x{}, y{}, dstX{}, dstY{};
    MoveDirection direction = MOVE_NONE;
};

/// Any of the directions with `minDistance` to the edge; with none, the current one.
MoveDirection findDirection(const Wanderer& npc, double minDistance, const WanderRect& rect);
void changeMoveDirection(Wanderer& npc, MoveDirection direction, const WanderRect& rect);

/// Keeps its leg until the destination is less than a step away.
void calcNormalMove(Wanderer& npc, double ms, double speed, const WanderRect& rect);
/// Follows a target, and heads for the middle of its walk when it has one.
void calcTraceMove(Wanderer& npc, const Wanderer& target);
/// Presses on in its direction for as long as there is room.
void calcBackMove(Wanderer& npc, double ms, double speed, const WanderRect& rect);

}  // namespace ink
