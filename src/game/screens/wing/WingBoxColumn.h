#pragma once

#include <array>

#include "game/protocol/protocol_s2c_estate_wing.h"
#include "platform/engine/Node.h"

namespace ink {

class Button;
class EstateWingLayer;
class Label;

/// The wing's left column: for each level from the top, its huahun, its box and how far the box has filled.
class WingBoxColumn : public Node {
public:
    static constexpr double ROW_PITCH = 50;

    explicit WingBoxColumn(EstateWingLayer& wing);

    /// Where the huahun of a level stands, in the wing's panel.
    Point huahunPosition(int level) const;

private:
    void updateHuahunInfo();
    void generateHuahun(int level);
    void tapBox(int level);

    EstateWingLayer& wing;
    std::array<Handle<Button>, MAX_WING_LEVEL> huahun, box;
    std::array<Handle<Label>, MAX_WING_LEVEL> counter;
};

}  // namespace ink
