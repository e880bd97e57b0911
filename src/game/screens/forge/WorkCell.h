#pragma once

#include "game/toolkit/ItemCell.h"

namespace ink {

/// Tells double taps from single ones for all the cells of a screen: the two taps need not hit the same cell.
class TapCounter : public Node {
public:
    static constexpr double DOUBLE_TAP_SECONDS = 0.3;

    /// A finger has come down. Either callback may be empty.
    void count(const Button::Callback& onSingle, const Button::Callback& onDouble);
    void forget() { firstTap.cancel(); }

private:
    Timer firstTap;
};

struct WorkCellTaps {
    /// At once, when a finger comes down.
    Button::Callback onTouch;
    /// When the finger lifts, as on any button.
    Button::Callback onTap;
    /// When no second tap has followed in time.
    Button::Callback onSingle;
    Button::Callback onDouble;
};

/// An item that a double tap moves into or out of a screen's work slots.
class WorkCell : public ItemCell {
public:
    WorkCell(TapCounter& counter, int modelId, int quality, int stoneId, WorkCellTaps taps);
    WorkCell(TapCounter& counter, const ItemInstance& item, WorkCellTaps taps);

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    Handle<TapCounter> counter;
    WorkCellTaps taps;
};

}  // namespace ink
