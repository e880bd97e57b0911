#pragma once

#include <string>
#include <vector>

#include "platform/engine/Geometry.h"

namespace ink {
class Node;
}  // namespace ink

namespace ink::test {

/// How far from the control that opened it a tip may stand: the height of a row of the lists, or of two buttons.
inline constexpr double TIP_REACH = 40;

/// The tips shown under `roots`: the floating boxes (tips, item and skill descriptions, name cards, small choice lists)
/// and a fight's panels of a fighter or a pet.
std::vector<const Node*> shownTips(const std::vector<const Node*>& roots);

/// What a tip paints on the screen: its own box and those of its shown parts, such as the buffs over a fighter's
/// panel, each cut to what clips it within the tip.
Rect frameOf(const Node& tip);

/// What was touched to open a tip: the box of the button under the touch (the touch itself where none is), what it
/// paints there (nothing for a bare area), and the window that the player was looking at.
struct TipOpener {
    Point touched;
    Rect control;
    Rect face;
    std::string window;
};

/// The opener that a touch at `location` would meet under `roots` as they stand now.
TipOpener openerAt(const std::vector<const Node*>& roots, Point location);

/// What a player would find wrong with where `tip` stands: any of its frame off the screen; or, unless the design of
/// its screen puts it in a place of its own, its frame over the control that opened it, or a gap of
/// more than `TIP_REACH` between them, so that it is not seen beside what was touched. Nothing when it stands well.
std::vector<std::string> tipPlacementFaults(const Node& tip, const TipOpener& opener);

/// Only the first of those rules: for a tip that was open already and changed as the touch landed.
std::vector<std::string> tipScreenFaults(const Node& tip, const TipOpener& opener);

}  // namespace ink::test
