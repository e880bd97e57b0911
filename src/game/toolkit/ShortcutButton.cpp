#include "game/toolkit/ShortcutButton.h"

#include <memory>
#include <optional>

#include "game/toolkit/DynamicSprite.h"

namespace ink {
namespace {

std::unique_ptr<Node> shortcutFace(std::optional<Size> size, const std::string& backing, const std::string& icon) {
    if (size) {
        auto face = std::make_unique<Node>(*size);
        for (const std::string& path : {backing, icon}) face->add<DynamicSprite>(path).sized(*size).at(size->center());
        return face;
    }
    // The backing comes with the app and has its size at once; the icon keeps its own in the backing's middle.
    auto face = std::make_unique<DynamicSprite>(backing);
    face->add<DynamicSprite>(icon).at(face->size().center());
    return face;
}

}  // namespace

Button& addShortcutButton(Node& parent, const std::string& icon, const std::string& pressedIcon, Button::Callback onTap,
                          std::optional<Size> size) {
    auto& button = parent.add<Button>(shortcutFace(size, "UI/ui_7_8_1.png", icon), std::move(onTap));
    button.setFace(Face::Selected, shortcutFace(size, "UI/ui_7_8_2.png", pressedIcon));
    return button;
}

}  // namespace ink
