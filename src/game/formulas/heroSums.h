#pragma once

#include <optional>

#include "game/formulas/Attributes.h"
#include "game/formulas/innerForce.h"
#include "game/protocol/ItemRecords.h"

namespace ink {

struct BeautyRecord;

/// All that goes into the attributes of a hero, the player's or another's.
struct HeroSources {
    int heroId{};
    int level = 1;
    /// Of a player's own character only: takes the place of the table's growths and ratings.
    std::optional<InnerForceAttributes> innerForce;
    AttrMap equipment, suitStones, pet, heartMethod, gang, meridians, fateGroups, training, godWeapons, costume;
    /// The worn items count by their own use levels, each rounded down.
    double equipmentPotential{};
    double petSpeed{};

    void wear(int modelId, const AttrList& attrs, int strengthening);
};

AttrMap sumHeroAttributes(const HeroSources& from);
double sumHeroPotential(const HeroSources& from);

/// The companion has only her feeling and her training.
AttrMap getBeautySumAttr(const BeautyRecord& beauty, int level);

}  // namespace ink
