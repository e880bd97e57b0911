#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// The choice of the point of a forced move, which costs gold: six numbers in a row.
class TravelForcedMove : public ModalScreen {
public:
    explicit TravelForcedMove(const std::function<void(int point)>& onChosen);

    Button& numberButton(int point) const { return *numbers.at(point - 1); }

private:
    std::vector<Handle<Button>> numbers;
};

/// The chest that ends a lap at the last cell. It drops in over the board and holds every touch until it is opened,
/// which shows the lap's reward.
class TravelPassChest : public ModalScreen {
public:
    TravelPassChest();

    Button& chest() const { return *box; }

private:
    void open();

    Handle<Button> box;
};

}  // namespace ink
