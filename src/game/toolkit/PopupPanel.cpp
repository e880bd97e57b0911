/*
 * Lays a panel picture over a dimmed screen and swallows each touch that begins, closing first if
 * it falls outside the panel.
 */
#include "game/toolkit/PopupPanel.h"

namespace ink {

PopupPanel::PopupPanel(Size size, const std::string& picture, int z) : ModalScreen(z) {
    dimBackground();
    background = add<DynamicScale9Sprite>(picture, size).at(SCREEN_CENTER);
}

void PopupPanel::resizePanel(Size size) {
    background->setSize(size);
}

Claim PopupPanel::onTouchBegan(const Touch& touch) {
    if (!background->hitTest(touch.location)) close();
    return Claim::Swallow;
}

}  // namespace ink
