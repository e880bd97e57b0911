#pragma once

#include "game/screens/frame/ItemCard.h"

namespace ink {

/// The card that points a newcomer to an item that has just arrived. It leaves by itself.
class NewTipLayer : public ItemCard {
public:
    /// Does nothing while one is shown.
    static void show(std::int64_t itemId);

    explicit NewTipLayer(std::int64_t itemId);

private:
    void standClearOfTheGuide();
};

}  // namespace ink
