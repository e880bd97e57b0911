#pragma once

#include <optional>
#include <vector>

#include "game/toolkit/Window.h"

namespace ink {

class GestureReader;
class ScrollView;
class StoneBagPanel;
class SubSkillBoard;
class SubSkillHeroes;
class TouchPoint;

/// The screen where stones go into the sub-skill slots of one hero's skill. A double tap puts a held stone into its
/// slot or takes a slotted one out; a single tap describes the stone. Closing it brings back the skill tab.
class SubSkillLayer : public BaseDialog {
public:
    static void show(int heroId, int skillId);

    SubSkillLayer(int shownHero, int shownSkill);
    void close() override;

private:
    void loadHeroList(int shownHero, int shownSkill);
    /// The hero's skills with sub-skills; `skillId` is selected, or the first.
    void loadSkillList(int hero, std::optional<int> shownSkill);
    void loadSubList(std::optional<int> skill);
    void loadStoneList();
    void refresh();
    void select(int modelId);
    void shield();

    void equipSubSkillStone(int modelId);
    void unequipSubSkillStone(int slot, int modelId);
    void sellSubScroll();
    void openLevelUp();
    void askUpgrade(int slot);
    void upgradeStoneLevel(int slot);
    void describeSelectedStone();
    void describeSubSkill(int subSkillId);
    void showEffectOver(int hero, int skill, int slot);

    Handle<GestureReader> taps;
    Handle<TouchPoint> touches;
    Handle<SubSkillHeroes> heroes;
    Handle<ScrollView> skills;
    std::vector<Handle<Button>> skillButtons;
    Handle<SubSkillBoard> board;
    Handle<StoneBagPanel> bag;

    int heroId{};
    /// None while the hero has no skill with sub-skills.
    std::optional<int> skillId;
    std::optional<int> selectedStone;
};

}  // namespace ink
