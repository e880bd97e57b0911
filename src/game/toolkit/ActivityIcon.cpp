/*
 * Builds a picture button with an icon and a word picture over a shared background, and can keep
 * its attention ring in step with a flag.
 */
#include "game/toolkit/ActivityIcon.h"

#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Ornaments.h"

namespace ink {

ActivityIcon::ActivityIcon(std::string_view iconStem, const std::string& wordPicture, Callback onTap)
    : PictureButton(buttonPair("UI/ui_7_8"), SIZE, std::move(onTap)) {
    const ButtonArt icon = buttonPair(iconStem);
    // Each face gets its own icon, so the icon changes together with the background.
    face(Face::Normal)->add<DynamicSprite>(icon.normal).sized(SIZE).at(SIZE.center());
    face(Face::Selected)->add<DynamicSprite>(icon.selected).sized(SIZE).at(SIZE.center());
    middle().add<DynamicSprite>(wordPicture).at(0, 7 - SIZE.height / 2);
}

ActivityIcon& ActivityIcon::following(ActivityButton flag) {
    // The signal reports only later changes, so the present state is applied first.
    setAttentionRing(*this, isButtonMarked(flag));
    btnActionChanged.connect(*this, [this, flag](ActivityButton changed, bool marked) {
        // The signal carries the changes of other buttons too.
        if (changed == flag) setAttentionRing(*this, marked);
    });
    return *this;
}

}  // namespace ink
