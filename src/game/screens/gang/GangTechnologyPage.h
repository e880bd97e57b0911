#pragma once

#include <map>
#include <optional>

#include "game/screens/gang/GangPage.h"

namespace ink {

class Button;
class Label;
class PictureBar;
class ScrollView;

/// The technology tab: the gang's level and its way to the next, the skills that contribution points raise, and the
/// donations that raise both.
class GangTechnologyPage : public GangPage {
public:
    GangTechnologyPage();

    int chosenSkill() const { return m_iCurSkill; }

private:
    void showTechnology();
    void showSkillGrid();
    void updateGangLvlBar();
    void updateSkillDetail();
    void updateCurContris();
    void skillIconCallback(int skillId);
    void upSkillCallback();
    void resetSkillsCallback();
    void contrisInfoCallback();

    int m_iCurSkill = 1;
    /// Until when the records asked for here open their panel: only the records asked for here do, and only within the
    /// wait, while the busy sign holds the player on the tab. Records that come once he gave up waiting open nothing
    /// over what he went on to, such as a donation panel.
    std::optional<double> recordsAskedUntil;
    std::map<int, Handle<Node>> icons;
    Handle<Node> grid, m_pGangFlag, m_pSkillIcon, selection;
    Handle<ScrollView> skillCells;
    Handle<Label> m_pLvlLabel, m_pLvlNumLabel, m_pSkillNameLvlLabel, m_pSkillCharacterLabel, m_pSkillNextLvlLabel,
        m_pCostContriLabel, m_pCurContriLabel;
    Handle<PictureBar> m_pLvlBar;
    Handle<Button> m_pUpSkillBtn, m_pResetSkillBtn;
};

}  // namespace ink
