#pragma once

#include <array>
#include <optional>

#include "game/toolkit/Window.h"

namespace ink {

/// The guard of the gang's treasures: the eight treasures, the one the gang holds, and the application to attack one.
class TreasureGuardLayer : public Dialog {
public:
    static constexpr int TREASURE_COUNT = 8;

    /// Opens it, unless it is open.
    static void show();

    TreasureGuardLayer();

    /// Rebuilds the treasures and the attack button.
    void updateTask();

private:
    void select(int treasure);
    void attack();

    Handle<Node> lower;
    std::array<Handle<Button>, TREASURE_COUNT> entries;
    /// Belongs to one opening of the panel.
    std::optional<int> selection;
};

}  // namespace ink
