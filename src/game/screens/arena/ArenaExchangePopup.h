#pragma once

#include "game/toolkit/PurchaseDialog.h"

namespace ink {

struct PrestigeGood;

/// How many of one item to exchange for prestige: at most what the prestige pays for and what is left today.
class ArenaExchangePopup : public PurchaseDialog {
public:
    static void show(int modelId);

    ArenaExchangePopup(const PrestigeGood& good, int most);
};

}  // namespace ink
