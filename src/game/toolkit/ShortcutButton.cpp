#include "game/toolkit/ShortcutButton.h"

#include <memory>

#include "game/toolkit/DynamicSprite.h"

namespace ink {
namespace {

std::unique_ptr<Node> shortcutFace(Size size, const std::string& backing, const std::string& icon) {
    auto face = std::make_unique<Node>(size);
    for (const std::string& path : {backing, icon}) face->add<DynamicSprite>(path).sized(size).at(size.center());
    return face;
}

}  // namespace

Button& addShortcutButton(Node& parent, const std::string& icon, const std::string& pressedIcon, Button::Callback onTap,
                          Size size) {
    auto& button = parent.add<Button>(shortcutFace(size, "UI/ui_7_8_1.png", icon), std::move(onTap));
    button.setFace(Face::Selected, shortcutFace(size, "UI/ui_7_8_2.png", pressedIcon));
    return button;
}

}  // namespace ink
