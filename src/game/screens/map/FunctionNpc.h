#pragma once

#include "platform/engine/Button.h"

namespace ink {

/// The figure of an NPC with its name plate. Its position is the left edge of its box, 0.8 of the box's height above
/// its feet: 64 units for the cities' NPCs.
class FunctionNpc : public Button {
public:
    static constexpr Size SIZE{40, 80};
    /// What the NPCs of the other maps take taps on.
    static constexpr Size SHORTER{40, 70};
    /// The plate under the name, which the name shrinks to fit.
    static constexpr Size PLATE{58, 12};

    FunctionNpc(const std::string& modelId, std::string_view name, Callback onTap, Size size = SIZE,
                Size plate = PLATE);

    /// In its parent's coordinates.
    Point feet() const;
    /// The looping sparkle over the head of an NPC who sells, with its gift sign, standing on the top of the box.
    Node& addSellerMark();
    /// The same, standing at `foot` of the box.
    Node& addSellerMark(Point foot);
    const Node& namePlate() const { return *plate; }

private:
    Handle<Node> plate;
};

}  // namespace ink
