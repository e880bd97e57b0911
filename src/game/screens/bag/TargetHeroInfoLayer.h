#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class HeroFigureBox;

/// The heroes of the player in `g_otherHeroInfo`, to look at only. A touch beside it closes it.
class TargetHeroInfoLayer : public Dialog {
public:
    /// Does nothing until that player's record has arrived.
    static void show();

    TargetHeroInfoLayer();

protected:
    void onEnter() override;
    void onExit() override;
    Claim onTouchBegan(const Touch& touch) override;

private:
    void loadTargetHeroEqInfo(int heroId);
    void showWornItems(int heroId);

    Handle<HeroFigureBox> box;
    Handle<Label> levelLine;
};

}  // namespace ink
