#pragma once

#include "game/toolkit/PurchaseDialog.h"

namespace ink {

/// Asks how many shakes a batch is to have.
class ShakeBatchPanel : public PurchaseDialog {
public:
    /// `startBatch` gets a count that the player can pay for.
    explicit ShakeBatchPanel(std::function<void(int)> startBatch);
};

}  // namespace ink
