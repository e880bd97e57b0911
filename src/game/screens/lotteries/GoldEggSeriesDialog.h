#pragma once

#include <functional>

#include "game/toolkit/PurchaseDialog.h"

namespace ink {

/// How many eggs a series breaks: up to 99, paid in gold.
class GoldEggSeriesDialog : public PurchaseDialog {
public:
    static constexpr int MOST_EGGS = 99;

    /// `onStart` gets a count that the gold pays for; the dialog has closed by then.
    GoldEggSeriesDialog(int price, std::function<void(int count)> onStart);
};

}  // namespace ink
