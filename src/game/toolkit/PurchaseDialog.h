#pragma once

#include <functional>
#include <string>

#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class IconLabel;

/// What a purchase dialog offers: a count of something at a unit price, paid in one currency.
struct PurchaseOffer {
    std::string title;
    /// The words before the count, the unit price and the total. Without unit words no unit price is shown.
    std::string countWords, unitWords, totalWords;
    /// The currency's picture, before the price and the total.
    std::string currencyIcon;
    double unitPrice{};
    int leastCount = 1, mostCount = 1;
    /// What the minus and plus buttons take off and add.
    int step = 1;
    int firstCount = 1;
    /// What the player holds of the currency: the max button buys as many as it pays for.
    std::function<double()> held;
    /// Shows the total red while the player cannot pay it, and green while he can.
    bool colorsTotal = false;
    /// The afford check, such as `canAfford`, which raises its own tip when it refuses.
    std::function<bool(double total)> canPay;
    std::string confirmWords, cancelWords;
    /// Gets a count that the player can pay for; the dialog has closed.
    std::function<void(int count)> onConfirm;
};

/// Asks how many to buy: a count with minus, plus and max, the unit price, the total, and confirm or cancel.
///
///     openScreen<PurchaseDialog>(PurchaseOffer{.title = ..., .unitPrice = price, .mostCount = 99,
///                                              .held = [] { return g_leadHero.golds; },
///                                              .canPay = [](double total) { return canAfford(total); }, ...});
class PurchaseDialog : public Dialog {
public:
    explicit PurchaseDialog(PurchaseOffer purchase);

    int count() const;

private:
    void showCount(int shown);
    /// Held within the least and the most.
    void setCount(double wanted);
    void confirmPurchase();

    PurchaseOffer offer;
    Handle<CountField> countBox;
    Handle<IconLabel> total;
};

}  // namespace ink
