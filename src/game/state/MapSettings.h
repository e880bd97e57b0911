#pragma once

#include "game/state/Store.h"

namespace ink {

/// A fight's result with rewards closes by itself.
inline auto& g_autoFightTip = loginStore<bool>(true);

// The settings of the open, alliance and war maps.
inline auto& g_isShowHealthBar = loginStore<bool>(true);
inline auto& g_isKillMode = loginStore<bool>(false);
inline auto& g_isKillModeAlliance = loginStore<bool>(true);
inline auto& g_isShowFightReport = loginStore<bool>(false);
inline auto& g_isHideLeaguePlayer = loginStore<bool>(false);

/// The settings hide the figures of other players.
inline auto& g_hiddenOtherPlayers = runStore<bool>();

/// `Waiting` is on, and paused until the lead hero has recovered.
enum class AutoFight { Off, On, Waiting };

inline auto& g_isAutoFightNPC = loginStore<AutoFight>(AutoFight::Off);
/// The fights left to the auto-fight.
inline auto& g_hangUpStaminaValue = loginStore<int>(0);
/// The auto-fight stops below this percentage of life.
inline auto& g_healthyProtectValue = loginStore<int>(80);

}  // namespace ink
