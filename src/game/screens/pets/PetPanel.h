#pragma once

#include <optional>

#include "platform/engine/Node.h"

namespace ink {

class Label;
class PictureBar;
class PictureNumber;
class DynamicSprite;
class DynamicActionSprite;
class Button;

/// The right-hand side of the pet screen: the pet's level with its flames and speed, its skill and its halo, each with
/// its experience bar. It stays hidden until there is a pet to show.
class PetPanel : public Node {
public:
    /// The bars' tags.
    enum Bar { PET_BAR = 1, SKILL_BAR = 2, HALO_BAR = 3 };

    /// `openSuits` is the suit button's.
    explicit PetPanel(std::function<void()> openSuits);

    /// Redraws from the stores. The stage and the skill are drawn again only when their levels changed.
    void refresh();

    PictureBar& bar(Bar which) const;
    const Label& attack() const { return *attackValue; }
    const Label& skill() const { return *skillName; }
    const Label& halo() const { return *haloLevel; }

private:
    void drawStage(int petLevel);
    void drawSkill(int skillLevel, int suitLevels);

    void showLevelTip() const;
    void showSkillTip() const;
    void showHaloTip() const;
    void showExpTip(Bar which) const;
    void showEvolutionTip() const;

    Handle<Button> head;
    Handle<DynamicSprite> headPicture, skillIcon, haloIcon;
    Handle<Label> name, level, skillName, skillText, haloLevel, attackValue, defenceValue, lifeValue;
    Handle<Node> flameRow;
    Handle<PictureNumber> speed;
    Handle<PictureBar> petBar, skillBar, haloBar;

    /// The levels last drawn; nothing before the first refresh.
    std::optional<int> shownPetLevel, shownSkillLevel;
    int shownFlames = 0;
};

/// The stage's name, for tips; its colour goes with it.
std::string petStageName(int stage);
Color petStageColor(int stage);

}  // namespace ink
