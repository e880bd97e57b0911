#pragma once

#include <array>
#include <optional>

#include "game/formulas/equipSlots.h"
#include "game/screens/bag/PotentialDigits.h"
#include "game/state/HeroSummary.h"
#include "game/toolkit/DynamicSprite.h"

namespace ink {

class DynamicActionSprite;
class ItemCell;

/// What stands around the name of a player's own character.
struct RoleBadges {
    int innerForceRound{}, allianceId{}, arenaRank{};
    std::string gangName;
};

/// A hero between its eight slots, with its name, heart method and combat power. It is anchored at its bottom left.
class HeroFigureBox : public Node {
public:
    static constexpr double HEIGHT = 198;

    explicit HeroFigureBox(double width);

    void showName(const HeroSummary& hero, const RoleBadges& badges = {});
    void showFigure(int heroId, const std::string& animation);
    /// An id of 0 is none.
    void showHeartMethod(int methodId, int level);
    void showPotential(double potential) { digits->setPotential(potential); }

    void clearSlots();
    /// Its origin is the slot's middle; add an `ItemCell` to it.
    Node& slot(int index) const { return *slots.at(index); }
    /// The slot whose middle lies within `reach` of the point, both across and upright.
    std::optional<int> slotAt(Point onScreen, double reach) const;

private:
    void initEquipmentBackground();
    void showHeartMethodTip(const Node& button) const;

    std::array<Handle<Node>, EQUIP_SLOT_COUNT> slots;
    Handle<Node> nameLines;
    Handle<DynamicActionSprite> figure, heartMark;
    Handle<PotentialDigits> digits;
    int xinfa_id = 0, xinfa_lvl = 0;
};

}  // namespace ink
