/*
 * Sums a hero's attributes and potential from its separate sources. Equipment is gathered first,
 * by one call of wear for each item, which fills both the worn totals and the equipment's
 * potential. sumHeroAttributes and sumHeroPotential then combine these with the other sources and
 * with the hero's own values at its level. getBeautySumAttr stands apart and computes what the
 * companion gives.
 */
#include "game/formulas/heroSums.h"

#include <algorithm>
#include <cmath>

#include "game/formulas/itemAttributes.h"
#include "game/protocol/LeadRole.h"
#include "game/tables/xml_herobeauty.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"

namespace ink {
namespace {

// The growth types are missing here on purpose of the sum: training's growth reaches the result
// through ownValuesOf, and listing it here would count it twice.
constexpr AttrId SUMMED[] = {ATTR_ATK,          ATTR_DEF,          ATTR_LIFE,           ATTR_CRIT,
                             ATTR_CRIT_HURT,    ATTR_EVADE,        ATTR_BACK,           ATTR_MORALE,
                             ATTR_FIXED_DAMAGE, ATTR_RESTORE_LIFE, ATTR_SECOND_LIFE,    ATTR_AVOID_DAMAGE,
                             ATTR_INNER_ATK,    ATTR_INNER_DEF,    ATTR_OUTER_ATK,      ATTR_OUTER_DEF,
                             ATTR_ADD_LIFE,     ATTR_REBOUND,      ATTR_CRIT_MINUS_VAL, ATTR_CRIT_MINUS_PER,
                             ATTR_HIT};

// Goes by the numeric order of the ids. A type outside both ranges is kept from the worn totals,
// though wear still passes it to the potential.
bool reachesTheWearer(int type) {
    return type <= ATTR_OUTER_DEF || (type >= ATTR_ADD_LIFE && type <= ATTR_CRIT_MINUS_PER);
}

/// What the hero is by itself at its level.
struct OwnValues {
    AttrMap base, growth;
};

OwnValues ownValuesOf(const HeroSources& sources) {
    const HeroConfig* hero = g_heroes.find(sources.heroId);
    if (!hero) return {};
    // A present inner force replaces the table's talents as a whole, not field by field.
    const InnerForceAttributes talent =
        sources.innerForce.value_or(InnerForceAttributes{.life = 1.0 * hero->growinglife,
                                                         .atk = 1.0 * hero->growingatk,
                                                         .def = 1.0 * hero->growingdef,
                                                         .knowing = 1.0 * hero->knowing,
                                                         .crit = 1.0 * hero->crit,
                                                         .back = 1.0 * hero->back,
                                                         .dodge = 1.0 * hero->dodge});

    // The names shift here: `knowing` feeds ATTR_CRIT, while `crit` feeds ATTR_CRIT_HURT.
    OwnValues own{.base = {{ATTR_CRIT, talent.knowing},
                           {ATTR_CRIT_HURT, talent.crit},
                           {ATTR_EVADE, talent.dodge},
                           {ATTR_BACK, talent.back}}};
    const auto grow = [&](AttrId type, AttrId growthType, int initial, double growth) {
        own.growth[growthType] = growth + attrValue(sources.training, growthType);
        // The growth, with training's share in it, must be stored first. An initial 100 with
        // growth 10 and 2 from training gives 100 + 10 * 12 = 220 at level 11; at level 1 only the
        // initial value counts.
        own.base[type] = initial + (sources.level - 1.0) * own.growth[growthType];
    };
    grow(ATTR_ATK, ATTR_GROW_ATK, hero->initialatk, talent.atk);
    grow(ATTR_DEF, ATTR_GROW_DEF, hero->initialdef, talent.def);
    grow(ATTR_LIFE, ATTR_GROW_LIFE, hero->initiallife, talent.life);
    return own;
}

AttrMap valuesAt(const List<BeautyAttribute>& attributes, int level) {
    AttrMap values;
    for (const BeautyAttribute& attribute : attributes) {
        if (const double* value = attribute.values.find(level)) values[attribute.id] = *value;
    }
    return values;
}

}  // namespace

// Adds to what is already there, so wearing the same item twice counts it twice. An item without a
// model in the table still gives its attributes, but no potential.
void HeroSources::wear(int modelId, const AttrList& attrs, int strengthening) {
    const AttrMap table = itemAttrTable(attrs, strengthening);
    for (const auto& [type, value] : table) {
        if (reachesTheWearer(type)) equipment[type] += value;
    }
    if (const ItemConfig* model = g_items.find(modelId))
        equipmentPotential += std::floor(getPotentialByAttr(table, model->useLevel));
}

AttrMap sumHeroAttributes(const HeroSources& from) {
    AttrMap sums;
    for (const AttrMap* source : {&from.equipment, &from.suitStones, &from.pet, &from.heartMethod, &from.gang,
                                  &from.meridians, &from.fateGroups, &from.training, &from.godWeapons, &from.costume}) {
        for (const AttrId type : SUMMED) sums[type] += attrValue(*source, type);
    }
    OwnValues own = ownValuesOf(from);
    // ATTR_SECOND_LIFE from all sources goes into the life as well, so this has to follow the
    // loop. It also keeps its own entry in the result.
    own.base[ATTR_LIFE] += sums[ATTR_SECOND_LIFE];
    addAttrs(sums, own.base);
    addAttrs(sums, own.growth);
    return sums;
}

double sumHeroPotential(const HeroSources& from) {
    const AttrMap own = ownValuesOf(from).base;
    // Equipment is absent from the loop below because wear has already rated each item, at the
    // item's use level instead of the hero's.
    double potential = from.equipmentPotential + from.petSpeed;
    for (const AttrMap* source : {&from.gang, &from.pet, &from.suitStones, &from.heartMethod, &from.meridians,
                                  &from.fateGroups, &from.training, &from.godWeapons, &own, &from.costume}) {
        // Each source is floored by itself, so two sources of 10.6 add 20, not 21.
        potential += std::floor(getPotentialByAttr(*source, from.level));
    }
    return potential;
}

AttrMap getBeautySumAttr(const BeautyRecord& beauty, int level) {
    const BeautyConfig* companion = g_herobeauty->hero.find(1);
    if (!companion) return {};

    AttrMap sums = valuesAt(companion->feeling, beauty.feeling_level);
    AttrMap factors;
    for (const WugeInfo& learnt : beauty.wuge_infos) {
        const auto training = std::ranges::find(companion->partytrainings, learnt.wuge_id, &BeautyTraining::party);
        if (training == companion->partytrainings.end()) continue;
        addAttrs(sums, valuesAt(training->attries, learnt.wuge_level));
        // All learnt trainings add their values, but only the chosen one supplies factors.
        if (learnt.wuge_id == beauty.wuge) factors = valuesAt(training->percentattries, learnt.wuge_level);
    }
    // The factors wait until the loop is done, so that they cover the whole sum whatever the order
    // of the records. Adding 0.5 before the floor rounds to the nearest: 101 * 1.5 = 151.5 becomes
    // 152.
    for (const auto& [type, factor] : factors) sums[type] = std::floor(sums[type] * factor + 0.5);

    // These come after the factors because they build on the scaled growth: a growth of 4 gives 40
    // at level 11 and 0 at level 1. They replace any attack, defence or life summed before.
    sums[ATTR_ATK] = (level - 1.0) * attrValue(sums, ATTR_GROW_ATK);
    sums[ATTR_DEF] = (level - 1.0) * attrValue(sums, ATTR_GROW_DEF);
    sums[ATTR_LIFE] = (level - 1.0) * attrValue(sums, ATTR_GROW_LIFE);
    return sums;
}

}  // namespace ink
