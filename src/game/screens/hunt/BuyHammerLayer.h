#pragma once

#include "game/toolkit/PurchaseDialog.h"

namespace ink {

class Label;

/// Buys hammers with gold: a count held to the hammers that may still be bought, the cost shown while it is typed.
/// It stays open after a purchase, so that the player may buy again.
class BuyHammerLayer : public PurchaseDialog {
public:
    BuyHammerLayer();

    CountField& countBox() const { return countField(); }
    const Label& costLine() const { return totalLine(); }
    const Label& leftLabel() const { return *maxCountLabel; }

private:
    void showLeft();

    Handle<Label> maxCountLabel;
};

}  // namespace ink
