#pragma once

/// What lies over what on a scene.
namespace ink {

// Drawing order. Among equals the newest is on top.
inline constexpr int Z_WINDOW = 2;
inline constexpr int Z_POPUP = 8;
inline constexpr int Z_TIP = 64;
inline constexpr int Z_LOADING = 1024;
inline constexpr int Z_BUSY = 4096;

// Touch order, lowest first. Among equals the newest is first, so windows need no order among themselves.
inline constexpr int TOUCH_MAP = 0;
inline constexpr int TOUCH_WINDOW = -128;
inline constexpr int TOUCH_OVER_WINDOWS = -129;
inline constexpr int TOUCH_ANNOUNCEMENT = -130;
inline constexpr int TOUCH_BUSY = -1000;

}  // namespace ink
