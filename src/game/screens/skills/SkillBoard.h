#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/protocol/SkillSlots.h"
#include "game/screens/skills/SkillBadge.h"

namespace ink {

/// The left half of the skill tab: one hero's skills on pages of nine, and his three skill slots below them.
class SkillBoard : public Node {
public:
    static constexpr Size SIZE{164, 264};
    /// The middle of the first slot; a slot takes touches within a square of 45 around it.
    static constexpr Point FIRST_SLOT{34, 30};
    static constexpr double SLOT_PITCH = 48;

    /// `isUnlock`: whether the second and third slots take skills.
    explicit SkillBoard(bool isUnlock);

    /// The hero's skills in showing order; back to the first page. The pages are counted from the hero's `learnt`
    /// skills in the store, which may hold one that the showing order takes in only at its next sort.
    void showSkills(int heroId, const std::vector<int>& skills, int learnt);
    /// The skills that the hero's slots show, with the first of them highlighted in its slot; gives that one.
    std::optional<int> showSlots(int heroId);

    /// What the slots show now.
    const std::array<std::optional<int>, 3>& config() const { return shown; }

    bool isInGrid(Point onScreen) const;
    bool isInSlotRow(Point onScreen) const;
    /// The grid's skill under a point of the screen.
    std::optional<int> skillAt(Point onScreen) const;
    std::optional<SkillSlot> slotAt(Point onScreen) const;
    Point slotOnScreen(SkillSlot slot) const;

    /// Highlights the skill's icons in the grid and, if `inSlots`, in the slots; clears every other one.
    void highlight(std::optional<int> skillId, bool inSlots);
    /// Clears the slots' highlight and leaves the grid's as it is.
    void unhighlightSlots();

private:
    void addSlotRow();
    void showPage();
    void turn(int step);

    const bool isUnlock;
    std::vector<int> skills;
    int heroId{};
    int page = 0, lastPage = 0;
    Handle<Node> grid, slotIcons;
    Handle<Button> previous, next;
    std::array<std::optional<int>, 3> shown;
};

}  // namespace ink
