/*
 * Places a framed button flush in the scene's top right corner and hands it the callback.
 */
#include "game/screens/map/BackToCity.h"

#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"

namespace ink {

void createBackToCityMenu(Scene& scene, std::function<void()> onTap) {
    // Half the frame in from the corner: 32.25 units across and 31.75 down.
    const Point center = Point{SCREEN.width, SCREEN.height} - BACK_TO_CITY_SIZE.center();
    scene.add<DynamicSprite>("UI/ui_13_3.png").sized(BACK_TO_CITY_SIZE).at(center);
    scene.add<PictureButton>(buttonPair("UI/ui_4_6"), Size{65, 64}, std::move(onTap))
        .at(center)
        .withPicture("UI/008.png");
}

}  // namespace ink
