#pragma once

#include "game/formulas/Colors.h"
#include "game/formulas/MapIds.h"

namespace ink {

// The timed activities, as their status replies number them.
inline constexpr int ACTIVITY_SHAKEREWARD = 0;
inline constexpr int ACTIVITY_OPENSERVERRWD = 2;
inline constexpr int ACTIVITY_FUND = 3;
inline constexpr int ACTIVITY_GOLDEGG = 4;
inline constexpr int ACTIVITY_PAYMENT = 7;
inline constexpr int ACTIVITY_ANNOUNCEMENTS = 14;
inline constexpr int ACTIVITY_FIGHTRANK = 16;
inline constexpr int ACTIVITY_HUNTBIRD = 20;
inline constexpr int ACTIVITY_SCENE_DROP = 21;
/// The number in the names of the shake reward's icons and texts.
inline constexpr int SHAKEREWARD_TYPE = 1;

/// While the player drags on a map, every so many drag events send a move request.
inline constexpr int FOLLOW_INTERVAL_TIME = 10;

/// A figure's move action.
inline constexpr int HERO_MV_ACTION_TAG = 6;
/// A figure's lying pose, its idle pose and its walking pose.
inline constexpr int HERO_G_ACTION_TAG = 5;
inline constexpr int HERO_DJ_ACTION_TAG = 7;
inline constexpr int HERO_PD_ACTION_TAG = 8;
/// The ring on a marked button.
inline constexpr int CIRCLE_ACTION_TAG = 10;

}  // namespace ink
