#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;

/// The inn of the inn cell that the player stands on: its toll, holder, the holding's time left and its price in
/// money, and the purchase, after which the panel stays open.
class TravelPostLayer : public Dialog {
public:
    static constexpr Size SIZE{348, 190};

    static void show();

    TravelPostLayer();

    /// Null while the player holds the inn.
    Button* buyButton() const { return buy.get(); }

private:
    void updateInfo();
    void buyCallback();

    int gridId{};
    double shownCost{};
    Handle<Node> holder;
    Handle<CountdownLabel> left;
    Handle<Label> price;
    Handle<Button> buy;
};

}  // namespace ink
