#include "game/screens/forge/WorkCell.h"

#include "game/protocol/ItemRecords.h"

namespace ink {

WorkCell::WorkCell(GestureReader& reader, int modelId, int quality, int stoneId, WorkCellTaps taps)
    : ItemCell(modelId, quality, stoneId, taps.onTap), reader(reader), taps(std::move(taps)) {
    setTouchEnabled(true);
}

WorkCell::WorkCell(GestureReader& reader, const ItemInstance& item, WorkCellTaps taps)
    : WorkCell(reader, item.model_id, item.qnt_type, item.stone_id, std::move(taps)) {}

Claim WorkCell::onTouchBegan(const Touch& touch) {
    const Claim claim = ItemCell::onTouchBegan(touch);
    if (claim == Claim::Pass) return claim;
    if (taps.onTouch) taps.onTouch();
    reader->began(touch, {.onSingle = taps.onSingle, .onDouble = taps.onDouble});
    return claim;
}

void WorkCell::onTouchMoved(const Touch& touch) {
    reader->moved(touch);
    ItemCell::onTouchMoved(touch);
}

void WorkCell::onTouchCancelled(const Touch& touch) {
    if (reader) reader->cancel();
    ItemCell::onTouchCancelled(touch);
}

}  // namespace ink
