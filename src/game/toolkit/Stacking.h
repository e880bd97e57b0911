#pragma once

/// What lies over what on a scene.
namespace ink {

// Drawing order. Among equals the newest is on top.
inline constexpr int Z_WINDOW = 2;
inline constexpr int Z_POPUP = 8;
inline constexpr int Z_TIP = 64;
inline constexpr int Z_LOADING = 1024;
inline constexpr int Z_BUSY = 4096;
// The announcement of a newly opened function takes its touches before every window and the busy indicator, so it is
// drawn over them: under a talk that the guide opens meanwhile, it held the talk's touches while hidden.
inline constexpr int Z_ANNOUNCEMENT = 8192;

// Touch order, lowest first. Among equals the newest is first, so windows need no order among themselves.
inline constexpr int TOUCH_MAP = 0;
inline constexpr int TOUCH_WINDOW = -128;
inline constexpr int TOUCH_OVER_WINDOWS = -129;
inline constexpr int TOUCH_ANNOUNCEMENT = -130;
inline constexpr int TOUCH_BUSY = -1000;

// What is asked first is drawn on top, for the kinds that have both a drawing and a touch order of their own. Windows
// among themselves are drawn in their touch order by the engine (`Node::setZOrder`).
static_assert(Z_ANNOUNCEMENT > Z_BUSY && TOUCH_ANNOUNCEMENT < TOUCH_OVER_WINDOWS);
static_assert(Z_BUSY > Z_POPUP && Z_TIP > Z_POPUP && TOUCH_OVER_WINDOWS < TOUCH_WINDOW);

}  // namespace ink
