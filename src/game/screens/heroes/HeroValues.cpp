#include "game/screens/heroes/HeroValues.h"

#include <algorithm>

#include "game/tables/Texts.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/Style.h"
#include "platform/engine/Label.h"
#include "platform/engine/TextLayout.h"

namespace ink {

namespace {

constexpr const char* BASE_KEYS[] = {"recurite.init.atk", "recurite.init.def", "recurite.init.life"};
constexpr const char* GROWTH_KEYS[] = {"recurite.grow.atk", "recurite.grow.def", "recurite.grow.life"};
constexpr double FONT_SIZE = 9;
constexpr double VALUE_GAP = 4, NUMBER_WIDTH = 24, COLUMN_GAP = 8;

double widestOf(const char* const (&keys)[3]) {
    double widest = 0;
    for (const char* key : keys) widest = std::max(widest, textWidth(commonText(key), FONT_SIZE));
    return widest;
}

}  // namespace

HeroValueTable::Captions HeroValueTable::widestCaptions() {
    return {widestOf(BASE_KEYS), widestOf(GROWTH_KEYS)};
}

double HeroValueTable::neededWidth(Captions widest) {
    return widest.base + widest.growth + 2 * (VALUE_GAP + NUMBER_WIDTH) + COLUMN_GAP;
}

HeroValueTable::HeroValueTable(const HeroConfig& hero, double width, std::optional<Captions> widest)
    : Node({width, HEIGHT}) {
    constexpr Color ATTACK{255, 255, 204}, DEFENCE{128, 255, 255}, LIFE{0, 204, 0};
    constexpr double ROW = HEIGHT / 3;
    const double shrunk = width / 2 - NUMBER_WIDTH - 4;
    double baseValue = widest ? widest->base + VALUE_GAP : shrunk;
    double growthValue = widest ? widest->growth + VALUE_GAP : shrunk;
    // The growths start past the middle when there is room, but never so far right that their numbers reach past the
    // table, nor so far left that they meet the base values.
    double middle =
        std::max(baseValue + NUMBER_WIDTH + COLUMN_GAP, std::min(width / 2 + 4, width - growthValue - NUMBER_WIDTH));
    const Captions needed = widestCaptions();
    if (!widest && (needed.base + VALUE_GAP > baseValue || needed.growth + VALUE_GAP > growthValue)) {
        // Names too long for half the table each, as the Vietnamese growths are: each column takes the room that its
        // names and this hero's numbers need, the base values theirs first, and the growths' names shrink only when
        // the rest is still too narrow for them.
        const auto widestNumber = [](std::initializer_list<int> values) {
            double widestOne = 0;
            for (const int value : values) widestOne = std::max(widestOne, textWidth(std::to_string(value), FONT_SIZE));
            return widestOne;
        };
        const double baseNumbers = widestNumber({hero.initialatk, hero.initialdef, hero.initiallife});
        const double growthNumbers = widestNumber({hero.growingatk, hero.growingdef, hero.growinglife});
        baseValue = needed.base + VALUE_GAP;
        const double growthWidth = needed.growth + VALUE_GAP + growthNumbers;
        middle = std::max(baseValue + baseNumbers + COLUMN_GAP, width - growthWidth);
        growthValue = std::min(needed.growth + VALUE_GAP, width - middle - growthNumbers);
    }
    addValue("recurite.init.atk", hero.initialatk, ATTACK, {0, 2.5 * ROW}, baseValue);
    addValue("recurite.grow.atk", hero.growingatk, ATTACK, {middle, 2.5 * ROW}, growthValue);
    addValue("recurite.init.def", hero.initialdef, DEFENCE, {0, 1.5 * ROW}, baseValue);
    addValue("recurite.grow.def", hero.growingdef, DEFENCE, {middle, 1.5 * ROW}, growthValue);
    addValue("recurite.init.life", hero.initiallife, LIFE, {0, 0.5 * ROW}, baseValue);
    addValue("recurite.grow.life", hero.growinglife, LIFE, {middle, 0.5 * ROW}, growthValue);
}

void HeroValueTable::addValue(std::string_view textKey, int value, Color color, Point left, double valueLeft) {
    add<Label>(commonText(textKey), FONT_SIZE, TEXT_PLAIN).anchored(Anchor::Left).at(left).fitted(valueLeft - 2);
    add<Label>(std::to_string(value), FONT_SIZE, color)
        .anchored(Anchor::Left)
        .at(left.x + valueLeft, left.y)
        .fitted(NUMBER_WIDTH);
}

}  // namespace ink
