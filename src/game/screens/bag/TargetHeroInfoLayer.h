#pragma once

#include <string>

#include "game/toolkit/Window.h"

namespace ink {

class HeroFigureBox;

/// The heroes of the player in `g_otherHeroInfo`, to look at only. A touch beside it closes it.
class TargetHeroInfoLayer : public Dialog {
public:
    /// Asks for the heroes of the player of that name behind the busy indicator, from the screen the player is on:
    /// they open over it, if it is still open when they come.
    static void lookAt(const std::string& name);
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
    void markSelected(int slot);

    Handle<HeroFigureBox> box;
    Handle<Label> levelLine;
};

}  // namespace ink
