#pragma once

#include "game/toolkit/Gestures.h"
#include "game/toolkit/ItemCell.h"

namespace ink {

/// The foundry's reading of taps: no holds, and a finger that slides downward alone still taps.
inline constexpr GestureReader::Rules WORK_CELL_TAPS{.holdSeconds = 0, .countsDownward = false};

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
class WorkCell : public GestureButton<ItemCell> {
public:
    WorkCell(GestureReader& reader, int modelId, int quality, int stoneId, const WorkCellTaps& taps);
    WorkCell(GestureReader& reader, const ItemInstance& item, const WorkCellTaps& taps);
};

}  // namespace ink
