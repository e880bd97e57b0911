#include "game/screens/forge/WorkCell.h"

#include <cmath>

#include "game/protocol/ItemRecords.h"

namespace ink {

void TapCounter::count(const Button::Callback& onSingle, const Button::Callback& onDouble) {
    if (firstTap.active()) {
        forget();
        if (onDouble) onDouble();
        return;
    }
    firstTap = after(DOUBLE_TAP_SECONDS, [onSingle] {
        if (onSingle) onSingle();
    });
}

WorkCell::WorkCell(TapCounter& counter, int modelId, int quality, int stoneId, WorkCellTaps taps)
    : ItemCell(modelId, quality, stoneId, taps.onTap), counter(counter), taps(std::move(taps)) {
    setTouchEnabled(true);
}

WorkCell::WorkCell(TapCounter& counter, const ItemInstance& item, WorkCellTaps taps)
    : WorkCell(counter, item.model_id, item.qnt_type, item.stone_id, std::move(taps)) {}

Claim WorkCell::onTouchBegan(const Touch& touch) {
    const Claim claim = ItemCell::onTouchBegan(touch);
    if (claim == Claim::Pass) return claim;
    if (taps.onTouch) taps.onTouch();
    counter->count(taps.onSingle, taps.onDouble);
    return claim;
}

void WorkCell::onTouchMoved(const Touch& touch) {
    constexpr double SLACK = 5;
    const Point moved = touch.location - touch.start;
    if (std::abs(moved.x) > SLACK || moved.y > SLACK) counter->forget();
    ItemCell::onTouchMoved(touch);
}

void WorkCell::onTouchCancelled(const Touch& touch) {
    if (counter) counter->forget();
    ItemCell::onTouchCancelled(touch);
}

}  // namespace ink
