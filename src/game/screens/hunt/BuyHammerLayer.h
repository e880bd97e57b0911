#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class Label;

/// Buys hammers with gold: a count held to the hammers that may still be bought, the cost shown while it is typed.
/// It stays open after a purchase, so that the player may buy again.
class BuyHammerLayer : public Dialog {
public:
    BuyHammerLayer();

    CountField& countBox() const { return *pInputText; }
    const Label& costLine() const { return *costTipLabel; }
    const Label& leftLabel() const { return *maxCountLabel; }

private:
    void showLeft();
    void showCost();
    void buy();

    Handle<CountField> pInputText;
    Handle<Label> maxCountLabel, costTipLabel;
};

}  // namespace ink
