#pragma once

#include <array>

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
/// One for each good of the seller, from 0.
inline std::array<ConfirmChoice, 10> g_bSellerBuy;

// These keep the player's answer until the app closes.
inline ConfirmChoice g_bRouletteBuy{Lifetime::Run};

}  // namespace ink
