#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// Raises the hall, the level of the whole estate, by one: for money once the buildings have reached the next
/// level's, or for gold at once. It shows the level of the moment it was opened.
class EstateLevelUpLayer : public Dialog {
public:
    static void show();

    EstateLevelUpLayer();

private:
    /// The box of a level: its name and its picture. A tap lists what the level is.
    Button& addLevelBox(int level, double x, bool withConditions);
    void addOffers(int level);
    void addPriceButtons();
    void raiseByMoney();
    void raiseByGold();

    int current;
};

}  // namespace ink
