#pragma once

#include "platform/base/Color.h"

/// The colours that the screens' texts share.
namespace ink {

inline constexpr Color TEXT_PLAIN{255, 255, 204};
inline constexpr Color TEXT_DESCRIPTION{243, 206, 150};
inline constexpr Color TEXT_HEADING{255, 204, 0};

/// Red while the player has less than is asked for: money, tokens, a level.
constexpr Color needColor(double held, double needed, Color enough = Color::YELLOW) {
    return held < needed ? Color::RED : enough;
}

}  // namespace ink
