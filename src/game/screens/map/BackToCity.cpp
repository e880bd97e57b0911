#include "game/screens/map/BackToCity.h"

#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"

namespace ink {

void createBackToCityMenu(Scene& scene, std::function<void()> onTap) {
    constexpr Size FRAME{64.5, 63.5};
    const Point center = Point{SCREEN.width, SCREEN.height} - FRAME.center();
    scene.add<DynamicSprite>("UI/ui_13_3.png").sized(FRAME).at(center);
    scene.add<PictureButton>(buttonPair("UI/ui_4_6"), Size{65, 64}, std::move(onTap))
        .at(center)
        .withPicture("UI/008.png");
}

}  // namespace ink
