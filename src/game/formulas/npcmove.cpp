/*
 * Chooses where a wandering NPC heads by setting its destination and direction; its position is
 * only read here. Speed times milliseconds gives the stride, which is compared with the room left.
 * The normal and the back move share the random turn for when the room runs out. The trace move
 * uses neither direction nor rectangle and derives the destination from the target alone.
 */
#include "game/formulas/npcmove.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

double distanceToEdge(const Wanderer& npc, MoveDirection direction, const WanderRect& rect) {
    if (direction == MOVE_LEFT) return std::abs(npc.x - rect.left);
    if (direction == MOVE_RIGHT) return std::abs(npc.x - rect.right);
    return std::abs(npc.y - (direction == MOVE_UP ? rect.top : rect.bottom));
}

// A long frame does not demand more room than the longest step: a stride of 450 counts as 200.
double cappedStep(double stride) {
    return std::min(stride, MAX_MOVE_DIFF);
}

bool isLevel(MoveDirection direction) {
    return direction == MOVE_LEFT || direction == MOVE_RIGHT;
}

// Compares the stride with what is left of the current leg. `MOVE_NONE` never has room, so an NPC
// without a direction gets one on its first normal or back move.
bool legHasRoom(const Wanderer& npc, double stride) {
    if (isLevel(npc.direction)) return cappedStep(stride) <= std::abs(npc.x - npc.dstX);
    if (npc.direction == MOVE_UP) return cappedStep(stride) <= std::abs(npc.dstY - npc.y);
    return npc.direction == MOVE_DOWN && stride <= std::abs(npc.dstY - npc.y);
}

void turn(Wanderer& npc, double stride, const WanderRect& rect) {
    changeMoveDirection(npc, findDirection(npc, cappedStep(stride), rect), rect);
}

}  // namespace

MoveDirection findDirection(const Wanderer& npc, double minDistance, const WanderRect& rect) {
    std::vector<MoveDirection> open;
    for (const MoveDirection direction : {MOVE_LEFT, MOVE_RIGHT, MOVE_UP, MOVE_DOWN}) {
        if (distanceToEdge(npc, direction, rect) >= minDistance) open.push_back(direction);
    }
    // The choice is random among the directions with enough room. With none, the current direction
    // stays, and the clamps in `changeMoveDirection` keep the new destination from passing the
    // edge ahead.
    return open.empty() ? npc.direction : open[randomInt(0, static_cast<int>(open.size()) - 1)];
}

// Pushes the old destination on, not the position, and stops at the edge: from a `dstX` of 500
// with the left edge at 200, the result is 200 and not 100. The other axis keeps its destination,
// and `MOVE_NONE` changes neither.
void changeMoveDirection(Wanderer& npc, MoveDirection direction, const WanderRect& rect) {
    if (direction == MOVE_LEFT) npc.dstX = std::max(npc.dstX - MAX_MOVE_DIS, rect.left);
    if (direction == MOVE_RIGHT) npc.dstX = std::min(npc.dstX + MAX_MOVE_DIS, rect.right);
    if (direction == MOVE_UP) npc.dstY = std::max(npc.dstY - MAX_MOVE_DIS, rect.top);
    if (direction == MOVE_DOWN) npc.dstY = std::min(npc.dstY + MAX_MOVE_DIS, rect.bottom);
    npc.direction = direction;
}

void calcNormalMove(Wanderer& npc, double ms, double speed, const WanderRect& rect) {
    if (!legHasRoom(npc, speed * ms)) turn(npc, speed * ms, rect);
}

void calcTraceMove(Wanderer& npc, const Wanderer& target) {
    // A `dstX` of 0 marks a target that stands still.
    const bool isWalking = target.dstX != 0;
    const double aimX = isWalking ? (target.x + target.dstX) / 2 : target.x;
    const double aimY = isWalking ? (target.y + target.dstY) / 2 : target.y;
    const double distance = std::hypot(aimX - npc.x, aimY - npc.y);
    // The share of the way to leave out: at a distance of 200 it is 0.25, so the destination lies
    // 50 short of the aim. The condition also keeps a distance of 0 out of the division.
    const double shortBy = distance > TRACE_SPACE_DIS ? TRACE_SPACE_DIS / distance : 0;
    npc.dstX = aimX - (aimX - npc.x) * shortBy;
    npc.dstY = aimY - (aimY - npc.y) * shortBy;
}

// Unlike the normal move, this pushes the destination on at each call with room, not only once a
// leg is used up.
void calcBackMove(Wanderer& npc, double ms, double speed, const WanderRect& rect) {
    const double stride = speed * ms;
    const bool hasRoom = isLevel(npc.direction) ? cappedStep(stride) <= distanceToEdge(npc, npc.direction, rect)
                                                : legHasRoom(npc, stride);
    if (hasRoom) return changeMoveDirection(npc, npc.direction, rect);
    turn(npc, stride, rect);
}

}  // namespace ink
