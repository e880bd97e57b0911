#pragma once

namespace ink {

// In gold.
double cityTaskBuyPrice(int boughtToday);
double cityTaskRedrawPrice();
double cityTaskQuickPrice();

}  // namespace ink
