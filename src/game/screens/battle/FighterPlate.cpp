#include "game/screens/battle/FighterPlate.h"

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
/// Neighbours stand 60 apart.
constexpr double PLATE_WIDTH = 58;

}  // namespace

FighterPlate::FighterPlate(const BattleFigure& fighter) {
    lifted = add();
    lifeBar = lifted->add<LifeBarNode>();
    buffBar = lifted->add().at(-16.5 + 1, -6.5);
    addName(fighter);
    showLife(fighter);
}

void FighterPlate::addName(const BattleFigure& fighter) {
    const double left = fighter.godHero ? BADGE : 0, right = fighter.innerForceRound != 0 ? BADGE : 0;
    const Label& name = lifted->add<Label>(fighter.name, 8, qualityColor(fighter.quality))
                            .at((left - right) / 2, 10)
                            .fitted(PLATE_WIDTH - left - right);
    const auto addBadge = [&](const std::string& picture, double x) {
        lifted->add<DynamicSprite>(picture).sized(BADGE, BADGE).at(x, name.position().y);
    };
    if (left > 0) addBadge("UI/566.png", name.bounds().x - BADGE / 2);
    if (right > 0)
        addBadge(fmt::format("UI/ui_4_183_{}.png", fighter.innerForceRound), name.bounds().right() + BADGE / 2);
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
    // Each further row of icons lifts the whole plate by a row.
    const int rowsAbove = std::max(shown - 1, 0) / ICONS_PER_ROW;
    lifted->setY(ICON * rowsAbove);
}

Point FighterPlate::barPosition() const {
    return position() + lifted->position();
}

}  // namespace ink
