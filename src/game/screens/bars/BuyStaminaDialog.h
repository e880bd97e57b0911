#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// Confirms a purchase of stamina. The amount and the price are a preview: the server decides what is sold.
class BuyStaminaDialog : public ModalScreen {
public:
    /// Opens it, or tips why nothing can be bought.
    static void offer();

    BuyStaminaDialog(int amount, double price);

private:
    void buy(double price);
};

}  // namespace ink
