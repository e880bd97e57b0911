#include "game/screens/battle/FighterPlate.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/state/BattleFigure.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeBarNode.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

constexpr int ICONS_PER_ROW = 4;
constexpr double ICON = 10, BADGE = 10;
/// How far the inner-force badge stands right of the name's end, and the name left of the middle for it.
constexpr double INNER_BADGE_GAP = 10;
/// Neighbours stand 60 apart.
constexpr double PLATE_WIDTH = 58;

}  // namespace

FighterPlate::FighterPlate(const BattleFigure& fighter) {
    lifted = add();
    lifeBar = lifted->add<LifeBarNode>();
    // The icons of a row start 1 in from where their node stands.
    buffBar = lifted->add().at(-16.5 + 1, -6.5);
    addName(fighter);
    showLife(fighter);
}

void FighterPlate::addName(const BattleFigure& fighter) {
    // The name steps aside for its badges: right for the god hero's, further left for the inner force's, which
    // wins when both show.
    const bool inner = fighter.innerForceRound != 0;
    const double left = fighter.godHero ? BADGE : 0;
    const double x = inner ? -INNER_BADGE_GAP : left / 2;
    // The badges too stay within the plate.
    const double right = inner ? INNER_BADGE_GAP + BADGE / 2 : 0, half = PLATE_WIDTH / 2;
    const double room = 2 * std::min(half + x - left, half - x - right);
    const Label& name = lifted->add<Label>(fighter.name, 8, qualityColor(fighter.quality)).at(x, 10).fitted(room);
    if (fighter.godHero) {
        lifted->add<DynamicSprite>("UI/566.png")
            .sized(BADGE, BADGE)
            .anchored(Anchor::Right)
            .at(name.bounds().x, name.position().y);
    }
    if (inner) {
        lifted->add<DynamicSprite>(fmt::format("UI/ui_4_183_{}.png", fighter.innerForceRound))
            .sized(BADGE, BADGE)
            .at(name.bounds().right() + INNER_BADGE_GAP, name.position().y);
    }
}

void FighterPlate::showLife(const BattleFigure& fighter) {
    lifeBar->update(static_cast<double>(fighter.life), static_cast<double>(fighter.max_life));
}

void FighterPlate::layoutBuff(const BattleFigure& fighter) {
    buffBar->removeAllChildren();
    int shown = 0;
    for (const auto& [id, buff] : fighter.buff) {
        if (!buff.icon) continue;
        const int row = shown / ICONS_PER_ROW;
        buffBar->add<DynamicSprite>(fmt::format("Buff/{}.png", *buff.icon))
            .sized(ICON, ICON)
            .at(ICON * (shown % ICONS_PER_ROW), -ICON * row);
        ++shown;
    }
    // Each further row of icons lifts the whole plate by a row. The lift follows the rows shown, not how many came or
    // went: a dispel of two rows at once brings the bar back to rest, not a row below it.
    const int rowsAbove = std::max(shown - 1, 0) / ICONS_PER_ROW;
    lifted->setY(ICON * rowsAbove);
}

Point FighterPlate::barPosition() const {
    return position() + lifted->position();
}

}  // namespace ink
