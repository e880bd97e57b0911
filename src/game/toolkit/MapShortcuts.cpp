#include "game/toolkit/MapShortcuts.h"

#include "game/toolkit/DynamicSprite.h"

namespace ink {
namespace {

constexpr Size ROUND_BUTTON{43.5, 44.5};

}  // namespace

Button& addMapShortcut(Node& parent, const ButtonArt& art, Point at, std::function<void()> onTap) {
    parent.add<DynamicSprite>("UI/ui_13_142.png").at(at);
    auto& button = parent.add<PictureButton>(art, ROUND_BUTTON, std::move(onTap)).at(at);
    parent.add<DynamicSprite>("UI/ui_13_143.png").at(at);
    return button;
}

}  // namespace ink
