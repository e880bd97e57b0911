#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the timed map events: the drift war, intruders and the bridge.
namespace ink {

inline ConfirmChoice g_addDriftTimesItemIdentify;
inline ConfirmChoice g_fatItemIdentify;
inline ConfirmChoice g_fuqiItemIdentify;
inline ConfirmChoice g_intruderFH;
inline ConfirmChoice g_jiliItemIdentify;
inline ConfirmChoice g_normalItemIdentify;

}  // namespace ink
