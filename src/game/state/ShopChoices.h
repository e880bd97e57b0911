#pragma once

#include <map>

#include "game/state/ConfirmChoice.h"

/// The "don't ask again" choices of the shops and the lotteries.
namespace ink {

// These ask again after each login.
inline ConfirmChoice g_bMarketBuy;
inline ConfirmChoice g_bRoulette;
inline ConfirmChoice g_buyDiscountItem;
inline ConfirmChoice g_costScoreTip;
inline ConfirmChoice g_goldEggStart;
inline ConfirmChoice g_openserverRewardTip;
/// One for each good of the seller, by the good's id. A good that has none yet asks.
inline std::map<int, ConfirmChoice> g_bSellerBuy;

// These keep the player's answer until the app closes.
inline ConfirmChoice g_bRouletteBuy{Lifetime::Run};

}  // namespace ink
