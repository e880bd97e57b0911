#pragma once

#include <functional>

#include "game/screens/shops/MarketLayer.h"

namespace ink {

/// How many of a mall good to buy: a count that the digit pad types, up to what the balance pays for and no more
/// than 99, with its cost.
class MarketBuyDialog : public Dialog {
public:
    static constexpr int MAX_BUY_BAIT_COUNT = 99;

    /// `onBuy` gets the count; the dialog has closed by then.
    MarketBuyDialog(MarketTab tab, const MarketGood& good, std::function<void(int count)> onBuy);

    int count() const;
    int upperLimit() const { return most; }
    Button& countButton() const { return *countField; }

private:
    void typeCount();
    void changeCount(std::int64_t typed);

    MarketTab tab;
    const MarketGood& good;
    std::function<void(int)> onBuy;
    int most;
    Handle<Button> countField;
    Handle<Label> countText;
    Handle<IconLabel> cost;
};

}  // namespace ink
