/*
 * Both constructors lead to GestureButton: an owned item is reduced to its model, quality and
 * stone, and `onTap` goes apart from the three gesture callbacks.
 */
#include "game/screens/forge/WorkCell.h"

#include "game/protocol/ItemRecords.h"

namespace ink {

WorkCell::WorkCell(GestureReader& reader, int modelId, int quality, int stoneId, const WorkCellTaps& taps)
    : GestureButton(reader, {taps.onTouch, taps.onSingle, taps.onDouble}, modelId, quality, stoneId, taps.onTap) {}

WorkCell::WorkCell(GestureReader& reader, const ItemInstance& item, const WorkCellTaps& taps)
    : WorkCell(reader, item.model_id, item.qnt_type, item.stone_id, taps) {}

}  // namespace ink
