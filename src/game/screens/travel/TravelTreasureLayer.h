#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class DynamicActionSprite;

/// The treasure box of a treasure cell: opening it, or closing the panel without, claims the cell's reward, and an
/// accepted claim plays the box's opening.
class TravelTreasureLayer : public Dialog {
public:
    static constexpr Size SIZE{348, 190};

    /// Over the board, unless something has been done on the cell since the player arrived.
    static void show();
    /// The claim has been accepted.
    static void showGetGridRewardResult();

    TravelTreasureLayer();

    /// Claims the treasure when the box has not been opened.
    void close() override;

    Button& openButton() const { return *opener; }

private:
    void openBox();
    void playOpening();

    Handle<DynamicActionSprite> box;
    Handle<Button> opener;
    bool opened = false;
};

}  // namespace ink
