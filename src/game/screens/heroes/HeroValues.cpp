#include "game/screens/heroes/HeroValues.h"

#include "game/tables/Texts.h"
#include "game/tables/xml_heroes.h"
#include "game/toolkit/Style.h"
#include "platform/engine/Label.h"

namespace ink {

HeroValueTable::HeroValueTable(const HeroConfig& hero, double width) : Node({width, HEIGHT}) {
    constexpr Color ATTACK{255, 255, 204}, DEFENCE{128, 255, 255}, LIFE{0, 204, 0};
    constexpr double ROW = HEIGHT / 3;
    const double middle = width / 2 + 4;
    addValue("recurite.init.atk", hero.initialatk, ATTACK, {0, 2.5 * ROW});
    addValue("recurite.grow.atk", hero.growingatk, ATTACK, {middle, 2.5 * ROW});
    addValue("recurite.init.def", hero.initialdef, DEFENCE, {0, 1.5 * ROW});
    addValue("recurite.grow.def", hero.growingdef, DEFENCE, {middle, 1.5 * ROW});
    addValue("recurite.init.life", hero.initiallife, LIFE, {0, 0.5 * ROW});
    addValue("recurite.grow.life", hero.growinglife, LIFE, {middle, 0.5 * ROW});
}

void HeroValueTable::addValue(std::string_view textKey, int value, Color color, Point left) {
    constexpr double NUMBER_WIDTH = 24;
    const double captionWidth = width() / 2 - NUMBER_WIDTH - 4;
    add<Label>(commonText(textKey), 9, TEXT_PLAIN).anchored(Anchor::Left).at(left).fitted(captionWidth - 2);
    add<Label>(std::to_string(value), 9, color)
        .anchored(Anchor::Left)
        .at(left.x + captionWidth, left.y)
        .fitted(NUMBER_WIDTH);
}

}  // namespace ink
