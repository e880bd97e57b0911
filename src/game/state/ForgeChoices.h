#pragma once

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of refining, composition, and the levels of the blacksmith and the foundry.
namespace ink {

inline ConfirmChoice g_blacksimithLevelupByGold;
inline ConfirmChoice g_foundryshopLevelupByGold;
inline ConfirmChoice g_reqplaceEquip_gold;
inline ConfirmChoice g_reqplaceEquipAttr;
inline ConfirmChoice g_useHighComposite;

}  // namespace ink
