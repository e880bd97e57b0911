#include "game/screens/heroes/HeroCards.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/HeroKinds.h"
#include "game/formulas/skills.h"
#include "game/screens/heroes/HeroHead.h"
#include "game/screens/heroes/HeroValues.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_herogroup.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_skillconfig.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/Style.h"

namespace ink {
namespace {

constexpr double MARGIN = 7;
/// Beyond the widest caption of the values, unless the two columns of values need more. Each column's values stand
/// after that column's own widest caption, not after the widest of all six: the growth captions run about twice as
/// long as the base ones in Vietnamese, and one offset for both columns would push the growths past the card's edge.
constexpr double WIDTH_BESIDE_CAPTIONS = 120;
constexpr double ROW_HEIGHT = 12;
constexpr double FONT_SIZE = 9;
/// The bounds of the top left corner of a hero card.
constexpr double CARD_CORNER_RIGHTMOST = 330, CARD_CORNER_LOWEST = 280;

/// Down a narrow plate: a word to a line, or a character where there are no blanks.
void addUprightName(Node& card, std::string name, Point top) {
    const bool hasWords = name.find(' ') != std::string::npos;
    std::ranges::replace(name, ' ', '\n');
    const double width = hasWords ? 45 : 15;
    auto& label = card.add<Label>(name, 12, Color::YELLOW).anchored(Anchor::TopRight).at(top).z(1);
    label.wrapped(width, Align::Center);
    card.add<DynamicScale9Sprite>("UI/348.png", Size{width + 6, label.height() + 10}).at(label.bounds().center());
}

}  // namespace

void HeroDetailInfoLayer::show(int heroId, const Node* control, Form form) {
    if (!g_heroes.find(heroId)) return;
    auto& card = openScreen<HeroDetailInfoLayer>(heroId, form);
    // It hangs from the top right corner of the control that was tapped, so that the head or figure stays in sight.
    card.hangFrom(control ? control->toScreen({control->width(), control->height()})
                          : SCREEN_CENTER + Point{-card.width() / 2, card.height() / 2});
}

void HeroDetailInfoLayer::showFrom(int heroId, Point corner, Form form) {
    if (!g_heroes.find(heroId)) return;
    openScreen<HeroDetailInfoLayer>(heroId, form).hangFrom(corner);
}

void HeroDetailInfoLayer::showFrom(Node& owner, int heroId, Point corner, Form form) {
    if (!g_heroes.find(heroId)) return;
    // Any touch closes a card, the one that opens another too, so the owner never holds two.
    owner.add<HeroDetailInfoLayer>(heroId, form).hangFrom(corner);
}

void HeroDetailInfoLayer::hangFrom(Point corner) {
    // A card opened near the right or bottom edge hangs from no further right than 330 and no lower than 280; one
    // wider or taller than that room leaves is then stepped onto the screen.
    corner.x = std::min(corner.x, CARD_CORNER_RIGHTMOST);
    corner.y = std::max(corner.y, CARD_CORNER_LOWEST);
    anchored(Anchor::TopLeft).at(corner);
    keepOnScreen();
}

HeroDetailInfoLayer::HeroDetailInfoLayer(int heroId, Form form)
    : rows(add<Node>()),
      captions(HeroValueTable::widestCaptions()),
      cardWidth(std::max(std::max(captions.base, captions.growth) + WIDTH_BESIDE_CAPTIONS,
                         HeroValueTable::neededWidth(captions) + 2 * MARGIN)),
      innerWidth(cardWidth - 2 * MARGIN) {
    closeOnAnyTouch();
    const HeroConfig& hero = g_heroes.at(heroId);
    addHeading(heroId, hero);
    addValues(hero);
    addSkill(hero.skill_id);
    addSeparator();
    if (form == Form::God) {
        addTalents(heroId);
    } else {
        addStory(hero);
    }

    setSize({cardWidth, depth + MARGIN});
    rows->at(0, height());
    add<DynamicScale9Sprite>("UI/ui_13_72.png", size()).at(size().center()).z(-1);
}

double HeroDetailInfoLayer::nextRow(double height) {
    depth += height;
    return height / 2 - depth;
}

void HeroDetailInfoLayer::addHeading(int heroId, const HeroConfig& hero) {
    constexpr Size FRAME = HeroPortrait::SIZE;
    // The card shows the head larger than the lists do.
    constexpr double PORTRAIT_SCALE = 1.15;
    // The heading's row, with the margins, the values, the separators and the skill's name, makes the card 126 high
    // beside its paragraphs; the enlarged head reaches a fraction past its row into the margin above.
    constexpr double HEADING_ROW = 50;
    const double y = nextRow(HEADING_ROW);
    auto& portrait = rows->add<HeroPortrait>(hero.head).anchored(Anchor::Left).at(MARGIN, y).scaled(PORTRAIT_SCALE);
    if (isHeroHaveBeenUpgrade(heroId)) portrait.add<DynamicSprite>("UI/ui_4_173.png").at(FRAME.center());
    if (isGodHero(heroId)) portrait.add<DynamicSprite>("UI/566.png").at(6, FRAME.height - 6);

    const auto addLine = [&](std::string_view text, double fontSize, Color color, double offset) {
        constexpr double LEFT = MARGIN + FRAME.width * PORTRAIT_SCALE + 6;
        rows->add<Label>(text, fontSize, color)
            .anchored(Anchor::Left)
            .at(LEFT, y + offset)
            .fitted(cardWidth - LEFT - MARGIN);
    };
    addLine(hero.name, 11, qualityColor(hero.quality), 14);
    addLine(fmt::format("LV.{}", getHeroLevel(heroId)), FONT_SIZE, HERO_LEVEL_COLOR, 0);
    addLine(describeParties(hero.party), FONT_SIZE, HERO_LEVEL_COLOR, -13);
}

void HeroDetailInfoLayer::addValues(const HeroConfig& hero) {
    rows->add<HeroValueTable>(hero, innerWidth, captions)
        .anchored(Anchor::Left)
        .at(MARGIN, nextRow(HeroValueTable::HEIGHT));
}

void HeroDetailInfoLayer::addSkill(int skillId) {
    const SkillConfig* skill = g_skillconfig.find(skillId);
    if (!skill) return;
    addSeparator();
    addParagraph(skill->name, qualityColor(skillQuality(skillId)));
    // The card shows the rule text as the table holds it; only the sub-skill popup fills in a level.
    addParagraph(skill->description, TEXT_PLAIN);
}

void HeroDetailInfoLayer::addTalents(int heroId) {
    addParagraph(commonText("R_87"), Color::GREEN);
    const GodHeroConfig* god = g_herogroup.find(heroId);
    if (!god) return;
    for (const auto& [id, talent] : god->talents) addParagraph(talent.info, TEXT_HEADING);
}

void HeroDetailInfoLayer::addStory(const HeroConfig& hero) {
    addParagraph(hero.infotext, TEXT_PLAIN);
    if (!hero.upgrade) return;

    // Two rows of 12, the prestige icon within the first: the card grows by 24 with them.
    const HeroUpgrade& upgrade = *hero.upgrade;
    const double y = nextRow(ROW_HEIGHT);
    auto& caption = rows->add<Label>(commonText("UPGRADE_HERO_13"), FONT_SIZE, Color::YELLOW);
    caption.anchored(Anchor::Left).at(MARGIN, y);
    rows->add<IconLabel>("UI/ui_4_3.png", std::to_string(upgrade.prestige), FONT_SIZE,
                         needColor(g_leadHero.prestige, upgrade.prestige))
        .at(caption.bounds().right() + 3, y);

    const ItemConfig* card = g_items.find(upgrade.item);
    if (!card) return;
    const std::vector<TextRun> cards{
        {card->itemName + " ", Color::YELLOW},
        {std::to_string(upgrade.count), needColor(getCurrentItemCount(upgrade.item), upgrade.count)}};
    rows->add<Label>(cards, FONT_SIZE).anchored(Anchor::Left).at(MARGIN, nextRow(ROW_HEIGHT)).fitted(innerWidth);
}

void HeroDetailInfoLayer::addParagraph(std::string_view text, Color color) {
    // The skill's description and the hero's story run nearly to the card's edge.
    Label& label = rows->add<Label>(text, FONT_SIZE, color).anchored(Anchor::Left).wrapped(cardWidth - 10);
    label.at(MARGIN, nextRow(std::max(label.height(), ROW_HEIGHT)));
}

void HeroDetailInfoLayer::addSeparator() {
    rows->add<DynamicSprite>("UI/ui_13_25.png").sized(innerWidth, 1).at(cardWidth / 2, nextRow(6));
}

void HeroCardInfoLayer::show(int itemModelId, Point corner) {
    const ItemConfig* item = g_items.find(itemModelId);
    const HeroConfig* hero = item ? g_heroes.find(item->upgradeHeroID.value_or(0)) : nullptr;
    if (hero) openScreen<HeroCardInfoLayer>(*hero).anchored(Anchor::BottomLeft).at(corner);
}

HeroCardInfoLayer::HeroCardInfoLayer(const HeroConfig& hero) {
    constexpr double MIDDLE = SIZE.width / 2;
    closeOnAnyTouch();
    setSize(SIZE);
    add<DynamicSprite>("UI/ui_13_451.png").sized(SIZE).at(SIZE.center());
    add<DynamicSprite>("UI/ui_13_452.jpg").sized(156, 160).at(MIDDLE, 163);
    add<DynamicSprite>(fmt::format("TaskHead/{}.png", hero.bodyPic)).sized(136, 136).at(MIDDLE, 151);
    add<DynamicSprite>("UI/ui_4_169.png").at(24, 227);
    add<DynamicSprite>("UI/349.png").at(24, 227);
    addUprightName(*this, hero.name, {157, 234});

    add<DynamicSprite>("UI/ui_13_453.png").sized(156, 56).at(MIDDLE, 53);
    add<Label>(hero.infotext, FONT_SIZE, Color{254, 255, 179}).at(MIDDLE, 53).boxed({150, 50}, Align::Left);
    add<Label>(commonText("text.upgradeHero.upgrade"), FONT_SIZE, Color::GREEN).at(MIDDLE, 16).fitted(150);
}

}  // namespace ink
