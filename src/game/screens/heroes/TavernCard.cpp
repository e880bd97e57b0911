/*
 * Builds the card of one hero on offer: art, level, name, prices and a recruit button. The prices
 * are coloured once, at construction, from the token counts passed in and the lead hero's values,
 * so changed amounts need a new card. Both tap targets ask takesTaps first; the recruit button
 * then goes on to HeroPubLayer and the head to the hero's details.
 */
#include "game/screens/heroes/TavernCard.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "game/screens/heroes/HeroCards.h"
#include "game/screens/heroes/HeroPubLayer.h"
#include "game/screens/heroes/HeroValues.h"
#include "game/screens/heroes/TavernScreen.h"
#include "game/state/HeroSummary.h"
#include "game/state/Recruitment.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Style.h"

namespace ink {

TavernCard::TavernCard(int heroId, const TokenCounts& heldTokens, std::function<bool()> takesTaps)
    : Node(SIZE), hero(heroId), takesTaps(std::move(takesTaps)) {
    const HeroConfig& config = g_heroes.at(heroId);
    // A quality below 1 uses the art of quality 1.
    add<DynamicSprite>(fmt::format("UI/ui_13_675_{}.png", std::max(config.quality, 1))).sized(SIZE).at(SIZE.center());
    selection = add<DynamicSprite>("UI/ui_4_264.png").sized(SIZE).at(SIZE.center()).visible(false);

    const ButtonArt portrait{fmt::format("TaskHead/{}.png", config.head)};
    auto& head = add<PictureButton>(portrait, Size{55, 55}, nullptr).at(35, 46);
    head.setOnTap([this, &head] {
        // The member is meant, hence this->: the parameter of the same name has already been moved
        // from.
        if (this->takesTaps()) openDetails(head);
    });
    add<Label>(fmt::format("LV.{}", getHeroLevel(heroId)), 9, HERO_LEVEL_COLOR).anchored(Anchor::Left).at(5, 71);
    add<Label>(config.name, 9, TEXT_PLAIN).at(35, 11).fitted(60);

    addTerms(heldTokens);
    // Replaces the tap that RecruitButton sets for itself, which would recruit without asking
    // takesTaps.
    add<RecruitButton>(heroId, Size{60, 21}).at(100, 16).setOnTap([this, heroId] {
        if (this->takesTaps()) HeroPubLayer::recruitedHeroByID(heroId);
    });
}

void TavernCard::addTerms(const TokenCounts& heldTokens) {
    constexpr Color AFFORDABLE{255, 255, 102};
    Point place{69, 67};
    const auto addPrice = [&](const std::string& icon, int price, double held) {
        add<IconLabel>(icon, std::to_string(price), 9, needColor(held, price, AFFORDABLE)).at(place);
        place.y -= 15;
    };

    const RecruitTerms terms = recruitTerms(hero);
    addPrice("UI/ui_4_255.png", terms.money, g_leadHero.money);
    if (terms.tokens)
        addPrice(smallTokenIcon(terms.tokens->id), terms.tokens->count, heldTokens.at(terms.tokens->id - 1));
    if (terms.prestige != 0) addPrice("UI/ui_4_256.png", terms.prestige, g_leadHero.prestige);
    if (g_leadHero.level < terms.level) {
        add<CaptionedSprite>("UI/ui_13_371.png", Size{60, 13}, fmt::format("LV. {}", terms.level), 9, Color::RED)
            .at(33, 25);
    }
}

void TavernCard::openDetails(const Node& head) {
    // Marks this card and unmarks its siblings, so at most one card under the same parent is
    // selected.
    for (Node* sibling : parent()->children()) {
        if (auto* card = dynamic_cast<TavernCard*>(sibling)) card->selection->setVisible(card == this);
    }
    HeroDetailInfoLayer::show(hero, &head);
}

}  // namespace ink
