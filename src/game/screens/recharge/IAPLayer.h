#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The recharge packages of a channel-payment build: a row per package, with the payment event's bonus, and a buy
/// button that hands the package to the channel's payment.
class IAPLayer : public Dialog {
public:
    static constexpr Size SIZE{420, 296};

    /// The form that the channel's recharge opens: the package list, or the amount entry.
    static void showPackageList();
    static void showAmountEntry();

    IAPLayer();

private:
    void addRow(int package, double y, bool withEvent);
    void buy(int package);

    Handle<ScrollView> list;
};

}  // namespace ink
