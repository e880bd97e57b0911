#pragma once

#include <optional>

#include "game/toolkit/Window.h"

namespace ink {

class SkillBadge;

/// The right half of the skill tab: one skill of the picked hero, with the buttons that raise, forget and arm it.
class SkillDetailPanel : public Node {
public:
    static constexpr Size SIZE{238, 264};

    SkillDetailPanel();

    /// A skill of the picked hero.
    void loadSkillDetail(int heroId, int skillId);
    /// For a hero who has learnt nothing.
    void clear();
    std::optional<int> skill() const { return skillId; }
    /// At the guide's level-up step, shows its bubble at the level-up button, clear of the cost of one level; false at
    /// any other step.
    bool showLevelUpStep(Node& screen) const;
    /// After a level up: the animation over the icon.
    void celebrate();

protected:
    Claim onTouchBegan(const Touch& touch) override;

private:
    struct CostLine {
        Handle<Node> line;
        Handle<Label> amount;
    };

    CostLine addCostLine(Point place);
    Button& addButton(std::string_view textKey, Point place, Button::Callback onTap);
    /// Empties what the panel shows and disables its buttons, whatever skill it is on.
    void blank();
    void showCosts(int skillLevel, int ofHero, double stepPrice, double summedPrice);
    void showSubSkills(int heroId, int skillId);

    void upLevelSkill();
    void upLevelSkillFast();
    void deleteSkill();
    void activate();

    int heroId{};
    std::optional<int> skillId;
    std::string name;
    int level{}, heroLevel{};
    double cost{}, summedCost{};
    Point touchStart;

    Handle<Label> title, levelLabel, description, needLevel;
    Handle<Node> icon, subSkills;
    CostLine stepCost, fastCost;
    Handle<Button> levelUp, fastLevelUp, forget, activateButton;
};

}  // namespace ink
