#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// Gives a dialog smaller than a window the window's close button in place of the panel's.
inline void useWindowCloseButton(Dialog& dialog) {
    const ButtonArt art = buttonPair(CloseButton::WINDOW);
    dialog.closeButton().addFace<DynamicSprite>(Face::Normal, art.normal);
    dialog.closeButton().addFace<DynamicSprite>(Face::Selected, art.selected);
}

}  // namespace ink
