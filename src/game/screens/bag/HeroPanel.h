#pragma once

#include <optional>

#include "game/screens/bag/HeroFigureBox.h"
#include "platform/engine/Node.h"

namespace ink {

class Button;
class Label;
class PictureBar;

/// Whether the hero may pass its level on to another.
bool isCanInherite(int heroId);

/// The middle of the hero and bag screen: the selected hero with what it wears, and the buttons about it.
class HeroPanel : public Node {
public:
    static constexpr Size SIZE{208, 261};

    HeroPanel();

    void loadGeneralEqInfo(int heroId);
    /// 0 until a hero has been loaded.
    int heroId() const { return hero_id; }

    std::optional<std::int64_t> wornItemAt(Point onScreen) const;
    /// Whether a bag item let go here is meant for the hero: over the figure or its slots, not the buttons below.
    bool takesDropAt(Point onScreen) const { return box->hitTest(onScreen); }
    /// The decoration slot that an item dropped here goes to.
    std::optional<int> decorationSlotAt(Point onScreen) const;
    void markSelected(std::int64_t itemId);

private:
    void addFigureButtons();
    void addLevelLine();
    void addButtonRow();
    void showWornItems();
    void updateHeroAction();
    void showExperienceTip() const;
    void showArenaRanking();

    int hero_id = 0;
    RoleBadges leadHeroBadges;
    Handle<HeroFigureBox> box;
    Handle<Node> gaveMark, tookMark;
    Handle<Label> levelLine;
    Handle<PictureBar> expBar;
    Handle<Button> menuItem_fashion, menuItem_upgrade, menuItem_inherit, rolePropItem, menuItem_swap;
};

}  // namespace ink
