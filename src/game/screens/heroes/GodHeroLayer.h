#pragma once

#include "game/screens/heroes/TavernScreen.h"

namespace ink {

struct CompanionGroup;

/// The god heroes, one to a page, over the tavern. Each is sealed until its four groups of heroes are collected.
class GodHeroLayer : public TavernScreen {
public:
    static void show();

    GodHeroLayer();

    /// Draws the current page anew.
    void inviteGodHeroResult();

private:
    void onReturn() override;
    Button& addArrow(std::string_view art, double x, int step);
    void addFigure(int heroId);
    /// Tells whether the group is complete.
    bool addGroup(const CompanionGroup& group, Point place);
    void addOffer(int heroId);

    Handle<Node> page;
    Handle<Button> previous, next;
};

}  // namespace ink
