#pragma once

#include <cstdint>

#include "game/protocol/SuitStoneRecords.h"
#include "game/toolkit/TipLayer.h"

namespace ink {

/// The details of one stone: its picture and name, its level in stars, its set, the bonuses of the set and what
/// resolving it gives. The popup shows the stone alone and closes on a touch outside it, which goes on to what lies
/// below; it is anchored at its bottom left. Whether a touch is outside is judged by the panel where it is drawn, at
/// its current width, so that it holds wherever the tab that opens it is placed on the screen.
class StoneDetailInfoLayer : public FloatingBox {
public:
    static constexpr Size SIZE{135, 266};

    explicit StoneDetailInfoLayer(SuitStoneId stone);

    /// Empties `panel` and draws the stone into it as the upgrade tab shows it, with the equipment that holds it (0
    /// for none) and the set of the hero who wears that (0 for none): the bonuses that the set has reached are lit.
    static void loadStoneDetailInfo_upgrade(SuitStoneId stone, std::int64_t equipId, int heroId, Node& panel);
};

}  // namespace ink
