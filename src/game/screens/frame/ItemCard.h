#pragma once

#include <functional>
#include <string>

#include "game/toolkit/Window.h"

namespace ink {

/// A small card that slides in from the right edge and leaves the rest of the screen in use. A touch on the card is its
/// own, also while it slides out: it never reaches what lies under it, since the card is drawn over every window and a
/// touch there would work a control that the player cannot see.
class ItemCard : public Node {
public:
    static constexpr Size SIZE{105, 136};

    /// The button runs `action` and then removes the card.
    ItemCard(std::string_view title, std::string_view buttonText, std::function<void()> action);

protected:
    /// Slides back out of the screen, and is then removed.
    void slideOut();
    Claim onTouchBegan(const Touch& touch) override;

private:
    void slide(double seconds);

    Handle<Button> button;
    bool leaving = false;
};

}  // namespace ink
