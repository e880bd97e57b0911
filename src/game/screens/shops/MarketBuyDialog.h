#pragma once

#include <functional>

#include "game/screens/shops/MarketLayer.h"
#include "game/toolkit/PurchaseDialog.h"

namespace ink {

/// How many of a mall good to buy: a count that the digit pad types, up to what the balance pays for and no more
/// than 99, with its cost.
class MarketBuyDialog : public PurchaseDialog {
public:
    static constexpr int MAX_BUY_BAIT_COUNT = 99;

    /// `onBuy` gets the count; the dialog has closed by then.
    MarketBuyDialog(MarketTab tab, const MarketGood& good, std::function<void(int count)> onBuy);

    int upperLimit() const { return most; }
    Button& countButton() const;

private:
    static int mostOf(MarketTab tab, const MarketGood& good);

    int most;
};

}  // namespace ink
