#pragma once

#include "game/formulas/Attributes.h"
#include "game/state/Asker.h"
#include "platform/base/Signal.h"

namespace ink {

struct HeroProperty {
    AttrMap attrs;
    /// The combat power.
    double potential{};
};

/// The sums of one of the player's heroes, from the stores as they are now. One outside the roster counts as level 1.
HeroProperty getHeroPropertyByID(int heroId);

/// The sums of a hero of the player in `g_otherHeroInfo`.
AttrMap getTargetHeroProperptyByID(int heroId);

/// A used item has raised the lead hero's attributes by so much; the hero page that used it tells of it, and one opened
/// since does not.
inline Signal<const AttrMap&, const Asker&> leadHeroAttrsRaised;

}  // namespace ink
