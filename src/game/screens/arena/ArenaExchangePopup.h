#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountField;
struct PrestigeGood;

/// How many of one item to exchange for prestige: at most what the prestige pays for and what is left today.
class ArenaExchangePopup : public Dialog {
public:
    static void show(int modelId);

    ArenaExchangePopup(const PrestigeGood& good, int most);

    CountField& countField() const { return *countBox; }

private:
    void showCost(int count);
    void exchange();

    const PrestigeGood& good;
    const int most;
    Handle<CountField> countBox;
    Handle<Label> cost;
};

}  // namespace ink
