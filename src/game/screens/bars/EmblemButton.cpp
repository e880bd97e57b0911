/*
 * Builds a button from a frame and centres an emblem on both faces, the normal picture on one and
 * the pressed on the other.
 */
#include "game/screens/bars/EmblemButton.h"

#include "game/toolkit/DynamicSprite.h"

namespace ink {

EmblemButton::EmblemButton(std::string_view frame, std::string_view emblem, Size size, Callback onTap)
    : PictureButton(buttonPair(frame), size, std::move(onTap)) {
    const ButtonArt art = buttonPair(emblem);
    face(Face::Normal)->add<DynamicSprite>(art.normal).at(size.center());
    face(Face::Selected)->add<DynamicSprite>(art.selected).at(size.center());
}

}  // namespace ink
