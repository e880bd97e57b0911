#pragma once

#include "platform/engine/Node.h"

namespace ink {

struct BattleFigure;
class LifeBarNode;

/// What hangs over a fighter's head: its name with the badges, the life bar, and the icons of its buffs.
class FighterPlate : public Node {
public:
    explicit FighterPlate(const BattleFigure& fighter);

    void showLife(const BattleFigure& fighter);
    /// Each row of icons after the first lifts the bar.
    void layoutBuff(const BattleFigure& fighter);
    /// In the fighter's coordinates.
    Point barPosition() const;

private:
    void addName(const BattleFigure& fighter);

    Handle<Node> lifted, buffBar;
    Handle<LifeBarNode> lifeBar;
};

}  // namespace ink
