#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/screens/skills/StoneCell.h"

namespace ink {

class Label;

/// The three sub-skills of the shown skill, chained left to right: each with its chance and the stone in its slot,
/// and a mark that raises that stone a level at once while the score pays for it.
class SubSkillBoard : public Node {
public:
    static constexpr Size SIZE{350, 129};

    struct Calls {
        /// A sub-skill's icon was tapped: its id.
        std::function<void(int subSkillId)> onSubSkill;
        /// The stone of a slot (1 to 3) was touched.
        std::function<void(int slot, int modelId)> onTouch;
        std::function<void(int modelId)> onSingle;
        std::function<void(int slot, int modelId)> onDouble;
        std::function<void(int slot)> onUpgrade;
    };

    SubSkillBoard(GestureReader& gestures, Calls boardCalls);

    /// Shows the hero's skill, or nothing.
    void show(int hero, std::optional<int> skill, std::optional<int> selectedStone);
    /// Frames the slotted stone of that model, and no other.
    void select(std::optional<int> modelId);
    /// Shows or hides the marks that raise a stone at once, by the score.
    void refreshUpgrades();
    /// Where a slot's sub-skill icon stands, for an effect over it.
    Node& iconOf(int slot) const { return *icons.at(static_cast<std::size_t>(slot - 1)); }

private:
    Handle<GestureReader> reader;
    Calls calls;
    Handle<Label> name;
    std::array<Handle<Node>, 3> icons, stones, upgrades;
    std::array<Handle<Label>, 3> chances;
    int heroId{};
    std::optional<int> skillId;
};

}  // namespace ink
