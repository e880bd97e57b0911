/*
 * Builds a modal panel with a portrait and a text box, and turns its two answers into stored guide
 * steps: a refusal overwrites whatever step the role had, an acceptance writes only for a role
 * that has not begun, and both close the panel.
 */
#include "game/screens/guide/NewGuideSelectLayer.h"

#include "game/screens/guide/GuideScreens.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size PANEL{300, 140};
// The portrait spans 10 to 110 across the panel and the text 118 to 288, which leaves 12 of the
// 300 free at the right.
constexpr double PORTRAIT = 100, TEXT_LEFT = 118, TEXT_WIDTH = 170;
constexpr int FIRST_STEP = 200;

const UnlistedScreen<NewGuideSelectLayer> unlisted{"nothing opens it: the city's first talk offers the guide",
                                                   NewGuideSelectLayer::show};

}  // namespace

void NewGuideSelectLayer::show() {
    openScreen<NewGuideSelectLayer>();
}

NewGuideSelectLayer::NewGuideSelectLayer() : ModalScreen(Z_PANEL) {
    setTag(UPGRADE_HERO_LAYER_TAG);
    auto& panel = add<DynamicScale9Sprite>(Dialog::USUAL_PANEL, PANEL).at(SCREEN_CENTER);
    panel.add<DynamicSprite>("TaskHead/guide.png").sized(PORTRAIT, PORTRAIT).at(10 + PORTRAIT / 2, PANEL.height / 2);
    words = panel.add<Label>("", 11, TEXT_PLAIN)
                .anchored(Anchor::TopLeft)
                .at(TEXT_LEFT, PANEL.height - 14)
                .boxed({TEXT_WIDTH, PANEL.height - 28}, Align::Left, VerticalAlign::Top);
}

void NewGuideSelectLayer::confirmNoGuide() {
    NewGuideLayer::storeStep(GUIDE_OFF);
    removeFromParent();
}

void NewGuideSelectLayer::cancelNoGuide() {
    if (NewGuideLayer::isAt({GUIDE_NOT_STARTED})) {
        // The step is stored before the city is looked for, so it holds even when no city is found
        // and no bubble shows.
        NewGuideLayer::storeStep(FIRST_STEP);
        if (Node* city = findGuidedScreen(GUIDE_CITY)) NewGuideLayer::showGuidePop(*city, FIRST_STEP);
    }
    removeFromParent();
}

}  // namespace ink
