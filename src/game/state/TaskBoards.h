#pragma once

#include "platform/base/Signal.h"

namespace ink {

/// What the tracker and the quest engine ask of the side, daily, city and alliance tasks together.

inline Signal<> taskBoardsChanged;

/// Whether any board has a task for the player.
bool isSubTaskItemShow();
/// Whether a task of any board can be handed in.
bool isAnyBoardTaskClaimable();
/// Tests the side tasks again, after the story or the level has moved.
void checkAllSubTask();

}  // namespace ink
