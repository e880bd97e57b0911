#include "game/screens/bag/SwapPopup.h"

#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/screens/bag/BagActions.h"
#include "game/state/HeroStore.h"
#include "game/state/HeroSummary.h"
#include "game/tables/Texts.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr double LINE_PITCH = 20;
/// Below the first line and above the last.
constexpr double MARGIN = 5;
/// The popup is as wide as its widest line and this, shared by both sides.
constexpr double SIDES = 5;

std::vector<TextRun> lineOf(const HeroSummary& hero) {
    std::vector<TextRun> line{{hero.name, hero.nameColor}};
    if (!hero.fights) return line;
    // Vietnamese brackets with the alphabet's marks, which the runs' spacing sets apart from the name.
    const std::string fight = commonText("common.text.fight");
    line.push_back({writesWordsApart() ? "(" + fight + ")" : "（" + fight + "）", Color::YELLOW});
    return line;
}

}  // namespace

SwapPopup::SwapPopup(int heroId) {
    std::vector<int> others = sortRecuritedHeroes();
    std::erase_if(others, [heroId](int other) { return other == heroId || isHeroBeauty(other); });

    double widest = 0;
    double y = MARGIN;
    for (const int other : others) {
        const Label& name = add<Label>(lineOf(summarizeHero(other)), 11)
                                .anchored(Anchor::Left)
                                .at(SIDES / 2, y + LINE_PITCH / 2)
                                .fitted(190);
        add<Button>(Size{name.width(), LINE_PITCH}, [heroId, other] { swapHeroItems(heroId, other); })
            .anchored(Anchor::BottomLeft)
            .at(SIDES / 2, y);
        widest = std::max(widest, name.width());
        y += LINE_PITCH;
    }
    Node::setSize({widest + SIDES, y + MARGIN});
    addBacking(*this, "UI/ui_13_237.png").z(-1);
}

}  // namespace ink
