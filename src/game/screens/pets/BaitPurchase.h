#pragma once

#include <vector>

#include "game/protocol/protocol_c2s_fish.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class Label;

/// The most of one bait that the batch purchase takes.
inline constexpr int MAX_BUY_BAIT_COUNT = 999;

/// What one bait costs now, by its row in `g_bait`; the gold baits follow the fishing discount.
double baitUnitPrice(int row);
/// Buys one bait of the row, asking first when it costs gold.
void buyBait(const Owner& owner, int row);

/// Any number of each bait at once. Counts are typed on the number keypad; the costs follow.
class BatchBaitDialog : public Dialog {
public:
    BatchBaitDialog();

    Button& countField(int row) const { return *fields.at(row - 1); }
    Button& maxButton(int row) const { return *maxes.at(row - 1); }
    const Label& moneyCost() const { return *money; }
    const Label& goldCost() const { return *gold; }
    const std::vector<BaitPurchase>& purchase() const { return entries; }

    /// Takes a row's count, held to the most, and works the costs out again.
    void endChangeCount(int row, std::int64_t count);

private:
    void batchBuyBait();
    double moneyTotal() const;
    double goldTotal() const;

    std::vector<Handle<Button>> fields, maxes;
    std::vector<Handle<Label>> counts;
    Handle<Label> money, gold;
    /// An entry for each row whose count was taken, also one set back to 0.
    std::vector<BaitPurchase> entries;
};

}  // namespace ink
