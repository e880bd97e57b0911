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

namespace {

constexpr double WORD_SCALE = 0.86;

}  // namespace

WordMenuItem::WordMenuItem(int icon, const std::string& wordPicture, Callback onTap)
    : EmblemButton("UI/ui_7_8", fmt::format("UI/HD{:03}", icon), SIZE, std::move(onTap)) {
    // Over the attention ring, a sixth of the way up. Shrunk, the word's picture is as wide as the button, so that a
    // long word keeps to it and clear of its neighbour's.
    add<DynamicSprite>(wordPicture).scaled(WORD_SCALE).at(SIZE.width / 2, SIZE.height / 6).z(2);
}

}  // namespace ink
