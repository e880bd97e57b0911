#pragma once

#include "game/toolkit/Window.h"

namespace ink {

/// Shows the new level and what it has added to attack, defence and life, and leaves by itself.
class LevelUpCelebration : public ModalScreen {
public:
    explicit LevelUpCelebration(int oldLevel);

private:
    void showLevelUpProTip(int levelsGained);

    /// What goes a moment before the effect does.
    Handle<Node> figures;
};

}  // namespace ink
