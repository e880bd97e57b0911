/*
 * Shows the lead hero's figure for each inner-force round on a sideways strip of cards, and a
 * round's values in a tip when its card is tapped. The constructor adds the cards in rising round
 * order, so a round's number is also its index in cards. The hero's current round sets a card's
 * frame, marker and greying once, when it is built, while showDetail reads the round and level
 * again at each tap and passes them through getAttrValue.
 */
#include "game/screens/innerforce/FigureLayer.h"

#include "game/formulas/HeroKinds.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/innerforce/InnerForceTexts.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size PANEL{330, 230};
constexpr Size CARD{96, 150};
constexpr double CARD_GAP = 6;
// Three cards and the two gaps between them take 288 + 12, and the 4 more leave 2 free on either
// side, matching the 2 by which addCard shifts each card.
constexpr Size VIEW{3 * CARD.width + 2 * CARD_GAP + 4, CARD.height};
constexpr int Z_FIGURES = 2;
// Rounds count from 0, so their number is the last round plus one.
constexpr int ROUNDS = INNER_FORCE_LAST_ROUND + 1;
constexpr double STAND_FRAME_SECONDS = 0.3;

const ListedScreen<FigureLayer> listed;

// Round 0 takes UI/408.png and each later round the next number, except the last, whose picture
// lies outside that run.
std::string badgeOf(int round) {
    constexpr int FIRST_BADGE = 408;
    return round < INNER_FORCE_LAST_ROUND ? "UI/" + std::to_string(FIRST_BADGE + round) + ".png" : "UI/567.png";
}

// Round 0 has no number in its name: model 12 gives NPCModel/12_dj at round 0 and NPCModel/12_2_dj
// at round 2.
std::string standingOf(int model, int round) {
    if (round == 0) return "NPCModel/" + std::to_string(model) + "_dj";
    return "NPCModel/" + std::to_string(model) + "_" + std::to_string(round) + "_dj";
}

}  // namespace

void FigureLayer::show() {
    runningScene().add<FigureLayer>();
}

FigureLayer::FigureLayer() : Dialog(PANEL, USUAL_PANEL, Z_FIGURES) {
    setTitle(commonText("common.text.figure"));
    panel()
        .add<Label>(commonText("common.tip.figure"), 9, TEXT_DESCRIPTION)
        .at(PANEL.width / 2, 188)
        .fitted(PANEL.width - 20);
    strip = panel().add<ScrollView>(VIEW, Scrolling::Horizontal).at((PANEL.width - VIEW.width) / 2, 20);
    strip->setContentSize({ROUNDS * (CARD.width + CARD_GAP), CARD.height});
    for (int round = 0; round < ROUNDS; ++round) addCard(round);
}

// A hero id missing from the table gives default attributes, so callers need no check of their
// own.
InnerForceAttributes FigureLayer::getAttrValue(int round, int force_lvl) {
    const HeroConfig* hero = g_heroes.find(g_leadHero.hero_id);
    return hero ? innerForceAttributes(*hero, round, force_lvl, {}) : InnerForceAttributes{};
}

void FigureLayer::addCard(int round) {
    const bool isCurrent = round == g_leadHero.inner_force_round;
    const double x = round * (CARD.width + CARD_GAP) + CARD.width / 2 + 2;
    // The callback looks its card up by round when tapped, because the button does not exist yet
    // while its callback is made. This holds only while each call appends exactly one card, in
    // round order.
    auto& card = strip->content()
                     .add<Button>(CARD, [this, round] { showDetail(round, *cards[round]); })
                     .anchored(Anchor::Center)
                     .at(x, CARD.height / 2);
    cards.emplace_back(card);
    card.add<DynamicSprite>(isCurrent ? "UI/innerforce_card_current.png" : "UI/innerforce_card.png")
        .sized(CARD)
        .at(CARD.width / 2, CARD.height / 2);
    card.add<DynamicSprite>(badgeOf(round)).at(CARD.width / 2, CARD.height - 16);
    const HeroConfig* hero = g_heroes.find(g_leadHero.hero_id);
    // Without a table entry the model is unknown, so the card keeps its frame and badge but has no
    // figure.
    if (hero) card.add<DynamicActionSprite>(standingOf(hero->model, round), STAND_FRAME_SECONDS).at(CARD.width / 2, 62);
    // In the card's lower corner, clear of the badge's words at its head.
    if (isCurrent) card.add<DynamicSprite>("UI/innerforce_current.png").at(CARD.width - 14, 14);
    if (round > g_leadHero.inner_force_round) setGray(card, true);
}

void FigureLayer::showDetail(int round, const Node& card) {
    constexpr int TOP = INNER_FORCE_TOP_LEVEL;
    const int current = g_leadHero.inner_force_round;
    // A round passed shows its top, a round to come its first level.
    const int level = round < current ? TOP : round == current ? g_leadHero.inner_force_lvl : 1;
    const InnerForceAttributes values = getAttrValue(round, level);
    // The cast drops the fraction, so 12.9 reads +12. The tab parts the name from its value.
    const auto line = [](std::string_view nameKey, double value) {
        return TextRun{joinWords({commonText(nameKey), "\t+", static_cast<long long>(value)}), Color::WHITE};
    };
    // The text keys do not match the field names: knowing stands under item.text.crit, crit under
    // item.crit.harm and back under item.text.shock.
    TipLayer::showMsgListTip({{innerForceLevelText(round, level), Color::WHITE},
                              line("item.atk.grow", values.atk),
                              line("item.def.grow", values.def),
                              line("item.life.grow", values.life),
                              line("item.text.crit", values.knowing),
                              line("item.crit.harm", values.crit),
                              line("item.text.evade", values.dodge),
                              line("item.text.shock", values.back)},
                             {.fontSize = 9})
        .placeNear(card);
}

}  // namespace ink
