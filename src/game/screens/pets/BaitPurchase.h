#pragma once

#include <vector>

#include "game/protocol/protocol_c2s_fish.h"
#include "game/toolkit/PurchaseDialog.h"

namespace ink {

/// The most of one bait that the batch purchase takes.
inline constexpr int MAX_BUY_BAIT_COUNT = 999;

/// What one bait costs now, by its row in `g_bait`; the gold baits follow the fishing discount.
double baitUnitPrice(int row);
/// Buys one bait of the row, asking first when it costs gold.
void buyBait(const Owner& owner, int row);

/// Any number of each bait at once. Counts are typed on the number keypad; the money and the gold they cost follow.
class BatchBaitDialog : public PurchaseDialog {
public:
    BatchBaitDialog();

    Button& countField(int row) const;
    Node& maxButton(int row) const { return maxNode(row - 1); }
    const Label& moneyCost() const { return totalLine(MONEY); }
    const Label& goldCost() const { return totalLine(GOLD); }

private:
    static constexpr std::size_t MONEY = 0, GOLD = 1;

    static PurchaseOffer baitOffer(BatchBaitDialog& dialog);

    /// Books the row's count in the purchase.
    void endChangeCount(int row, int count);
    void batchBuyBait(const std::vector<double>& costs, std::function<void()> goAhead);

    /// An entry for each row whose count was taken, also one set back to 0.
    std::vector<BaitPurchase> entries;
};

}  // namespace ink
