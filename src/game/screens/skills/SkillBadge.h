#pragma once

#include "game/toolkit/ItemIcon.h"

namespace ink {

/// A skill's icon in the frame of its quality, with a highlight while it is the chosen one.
class SkillBadge : public QualityFrame {
public:
    explicit SkillBadge(int skillId);

    int skillId() const { return skill; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlight->isVisible(); }
    /// A small mark for each of its sub-skills that a stone switches on for the hero.
    void addActiveMarks(int heroId);

private:
    int skill;
    Handle<Node> highlight;
};

}  // namespace ink
