#pragma once

#include <cstdint>

#include "platform/engine/Node.h"

namespace ink {

/// The panel in which a screen shows one of the player's items. It is anchored at its bottom left and takes no
/// touches.
class EquipmentDetailInfoLayer : public Node {
public:
    enum class DetailType {
        Embedded = 0,  ///< beside a list, with the potential
        Foundry = 2,   ///< the result of a recast
    };

    static constexpr Size EMBEDDED_SIZE{135, 266};
    static constexpr Size FOUNDRY_SIZE{134, 210};

    /// Empty until it is filled.
    explicit EquipmentDetailInfoLayer(DetailType type = DetailType::Embedded);

    /// An id that is not in the store, such as 0, leaves it empty.
    void loadEquipDetailInfo(std::int64_t id);
    /// The next fill is laid out for this size.
    void setSize(Size size) override;

private:
    DetailType detailType;
    Handle<Node> background;
};

}  // namespace ink
