#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// A panel in the middle of the screen that has no close button: a touch outside it closes it, and one inside it
/// reaches nothing behind. Content goes on `panel()`.
class PopupPanel : public ModalScreen {
public:
    explicit PopupPanel(Size size, const std::string& picture = Dialog::USUAL_PANEL, int z = Z_WINDOW);

    Node& panel() const { return *background; }
    /// Grows or shrinks the panel about its middle.
    void resizePanel(Size size);

protected:
    Claim onTouchBegan(const Touch& touch) override;

private:
    Handle<DynamicScale9Sprite> background;
};

}  // namespace ink
