#include "game/screens/huntbird/HuntBirdGallery.h"

#include <algorithm>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/huntBird.h"
#include "game/screens/huntbird/HuntBirdLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_huntBirds.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PageArrows.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size PANEL{460, 246};
constexpr Size CARD{113.5, 166.5};
constexpr Color LEVEL_COLOR{255, 255, 102};
constexpr double CARD_FRAME = 0.31;

}  // namespace

Node& createBirdIntroduceSpriteFun(Node& parent, const HuntBirdKind& bird) {
    auto& card = parent.add<DynamicSprite>("UI/ui_13_696.png").sized(CARD);
    const std::string look = getPetSuitActionName(bird.model, BirdLook::Gallery);
    if (!look.empty()) card.add<DynamicActionSprite>("Pet/" + look, CARD_FRAME).scaled(0.5).at(CARD.width / 2, 112);
    card.add<Label>(bird.name, 11, qualityColor(bird.quality)).at(CARD.width / 2, 150).fitted(CARD.width - 10);
    card.add<Label>(commonText("DROP_ACTIVITY_3"), 9, LEVEL_COLOR).at(CARD.width / 2, 66).fitted(CARD.width - 10);
    // The level the bird needs, then a blank and its words.
    card.add<Label>(joinWords({std::to_string(bird.needHuntLvl), " ", commonText("HUNT_BIRD_15")}), 9, LEVEL_COLOR)
        .at(CARD.width / 2, 52)
        .fitted(CARD.width - 10);

    // What it drops, in a row of three places: the two stones and its first item, when it has one. A stone that the
    // bird does not drop leaves its place empty, so that each kind of drop stands in the same place on every card.
    auto& drops = card.add<Node>(Size{CARD.width, 30}).at(0, 10);
    constexpr double FIRST_PLACE = 20, PLACE_PITCH = 36;
    for (int stone = 1; stone <= 2; ++stone) {
        if ((stone == 1 ? bird.stone1 : bird.stone2) == 0) continue;
        auto& icon =
            drops.add<Button>(Size{24, 24}, Button::Callback{}).at(FIRST_PLACE + PLACE_PITCH * (stone - 1), 15);
        icon.add<DynamicSprite>(stonePicture(stone)).sized(20, 20).at(12, 12);
        // The stone's name stands beside the card, clear of what it tells.
        icon.setOnTap([stone, &card] { TipLayer::show(stoneName(stone)).placeNear(card); });
    }
    // Scaled to stand as tall as the stones: the item icon is larger than their pictures. A bird's drops carry no
    // quality of their own, so the icon and its tooltip show the model's.
    if (!bird.item.empty())
        drops.add<TooltipItemButton>(bird.item.front().id).scaled(0.55).at(FIRST_PLACE + PLACE_PITCH * 2 + 4, 15);
    return card;
}

HuntBirdGallery::HuntBirdGallery() : HuntBirdGallery(g_huntBird->birds) {}

HuntBirdGallery::HuntBirdGallery(const List<HuntBirdKind>& shown) : Node(SCREEN) {
    auto& panel = add<DynamicSprite>("UI/ui_13_694.png").sized(PANEL).at(SCREEN.width / 2, 154);
    std::vector<const HuntBirdKind*> birds;
    for (const HuntBirdKind& bird : shown) birds.push_back(&bird);
    std::ranges::stable_sort(birds, {}, &HuntBirdKind::needHuntLvl);

    const double viewWidth = PANEL.width - 2;
    const double gap = (viewWidth - 4 * CARD.width) / 4;
    view = panel.add<ScrollView>(Size{viewWidth, CARD.height + 4}, Scrolling::Horizontal).at(1, 40);
    const auto count = static_cast<double>(birds.size());
    // A row of four cards or fewer is given the view's width, so that it stays where it starts.
    view->setContentSize({std::max(viewWidth, count * CARD.width + std::max(count - 1, 0.0) * gap), CARD.height + 4});
    // A card is a plain picture, not a button: only its icons answer a tap, and a drag may start anywhere on it.
    for (std::size_t index = 0; index < birds.size(); ++index) {
        Node& card = createBirdIntroduceSpriteFun(view->content(), *birds[index]);
        card.setPosition({CARD.width / 2 + static_cast<double>(index) * (CARD.width + gap), CARD.height / 2 + 2});
    }
    left = panel.add<PictureButton>(buttonPair("UI/ui_7_190"), Size{24, 40}, Button::Callback{}).at(8, 124);
    right =
        panel.add<PictureButton>(buttonPair("UI/ui_7_191"), Size{24, 40}, Button::Callback{}).at(PANEL.width - 8, 124);
    add<PageArrows>(*view, *left, *right);
}

}  // namespace ink
