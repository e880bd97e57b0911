#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of inner force, heart methods, meridians and god weapons.
namespace ink {

inline ConfirmChoice g_avtiveMeridianPoint;
inline ConfirmChoice g_goldPractiseTip;
inline ConfirmChoice g_removeXinfaItemIdentify;
inline ConfirmChoice g_resetMeridian;
inline ConfirmChoice g_suppressGodWeapon;

}  // namespace ink
