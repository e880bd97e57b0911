#include "game/toolkit/MapShortcuts.h"

#include "game/toolkit/DynamicSprite.h"

namespace ink {
namespace {

constexpr Size ROUND_BUTTON{43.5, 44.5};

}  // namespace

Button& addMapShortcut(Node& parent, const ButtonArt& art, Point at, std::function<void()> onTap) {
    // The gold ring lies under the slot, and the button stands on both.
    parent.add<DynamicSprite>("UI/ui_13_143.png").at(at);
    parent.add<DynamicSprite>("UI/ui_13_142.png").at(at);
    return parent.add<PictureButton>(art, ROUND_BUTTON, std::move(onTap)).at(at);
}

}  // namespace ink
