#pragma once

#include "game/protocol/OtherPlayer.h"
#include "game/toolkit/TipLayer.h"

namespace ink {

/// The popup of an item that another player's hero wears. The next touch closes it and does nothing else.
/// The viewing screen adds it: `add<TargetEquipDetailInfoLayer>(item).placeNear(slot)`.
class TargetEquipDetailInfoLayer : public FloatingBox {
public:
    explicit TargetEquipDetailInfoLayer(const OtherPlayerItem& item);

protected:
    Claim onTouchBegan(const Touch& touch) override;
};

}  // namespace ink
