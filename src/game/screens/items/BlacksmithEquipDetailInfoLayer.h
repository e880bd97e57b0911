#pragma once

#include <cstdint>

#include "platform/engine/Node.h"

namespace ink {

/// The panel in which the blacksmith shows what has just been built. It is anchored at its bottom left.
class BlacksmithEquipDetailInfoLayer : public Node {
public:
    static constexpr Size SIZE{120, 243.5};

    /// Empty until it is filled.
    BlacksmithEquipDetailInfoLayer();

    /// An item that is not in the store yet shows as its bare model.
    void loadEquipDetailInfo(std::int64_t id, int model_id);
};

}  // namespace ink
