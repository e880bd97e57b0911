#include "game/toolkit/EmblemButton.h"

#include <fmt/format.h>

#include "game/toolkit/DynamicSprite.h"

namespace ink {

EmblemButton::EmblemButton(std::string_view frame, std::string_view emblem, Size size, Callback onTap)
    : PictureButton(buttonPair(frame), size, std::move(onTap)) {
    const ButtonArt art = buttonPair(emblem);
    face(Face::Normal)->add<DynamicSprite>(art.normal).at(size.center());
    face(Face::Selected)->add<DynamicSprite>(art.selected).at(size.center());
}

WordMenuItem::WordMenuItem(int icon, const std::string& wordPicture, Callback onTap)
    : EmblemButton("UI/ui_7_8", fmt::format("UI/HD{:03}", icon), SIZE, std::move(onTap)) {
    // Over the attention ring.
    add<DynamicSprite>(wordPicture).at(SIZE.width / 2, 3).z(2);
}

}  // namespace ink
