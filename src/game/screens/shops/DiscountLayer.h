#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;
class ScrollView;
struct DailyCommodity;

/// The estate's daily discount shop: each good of the day is sold once, below its old price, until the goods change
/// at the next 04:00, when the shop closes.
class DiscountLayer : public Dialog {
public:
    /// Does nothing while it is open already.
    static void show();

    DiscountLayer();

    int secondsLeft() const;
    const Label& clock() const;

private:
    void showOffer();
    void addCell(Node& cell, const DailyCommodity& commodity, int position, bool sold);
    void buy(const DailyCommodity& commodity, int position);

    Handle<ScrollView> cells;
    Handle<CountdownLabel> countdown;
};

}  // namespace ink
