/*
 * Fills a start screen's layer with its shared pictures and its login button. The button comes
 * back without a position, so that each screen places and scales it to suit its own layout.
 */
#include "game/screens/start/StartArt.h"

#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"

namespace ink {

void addTitleScenery(Node& layer) {
    layer.add<DynamicSprite>("UI/ui_13_584.png").at(SCREEN_CENTER);
    layer.add<DynamicSprite>("UI/ui_13_585.png").at(SCREEN_CENTER.x, SCREEN.height * 0.65);
}

void addHeroScenery(Node& layer) {
    layer.add<Sprite>("UI/001.jpg").sized(SCREEN).at(SCREEN_CENTER);
    layer.add<Sprite>("UI/253.png").at(90, 150);
    layer.add<Sprite>("UI/254.png").at(340, 220);
}

Node& addLoginButton(Node& layer, std::function<void()> onTap, const std::string& caption) {
    return layer.add<FormButton>(caption, std::move(onTap));
}

}  // namespace ink
