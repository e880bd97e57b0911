/*
 * Names attributes and weighs a set of them into one combat power figure. The lookups read an
 * AttrMap or the key table without adding to it, so an absent type counts as 0 and a type without
 * a key has an empty name. The power formula takes its values through attrValue, so a caller may
 * pass a map holding just a few types. It counts every type of the enum except the three growth
 * ones, which have names but no weight here.
 */
#include "game/formulas/Attributes.h"

#include "game/tables/Texts.h"

namespace ink {

// The views point at string literals, so they stay valid for the whole run.
const std::map<int, std::string_view> g_attrKey{
    {ATTR_ATK, "item.text.atk"},
    {ATTR_GROW_ATK, "item.atk.grow"},
    {ATTR_DEF, "item.text.def"},
    {ATTR_GROW_DEF, "item.def.grow"},
    {ATTR_LIFE, "item.text.life"},
    {ATTR_GROW_LIFE, "item.life.grow"},
    {ATTR_CRIT, "item.text.crit"},
    {ATTR_CRIT_HURT, "item.crit.harm"},
    {ATTR_EVADE, "item.text.evade"},
    {ATTR_BACK, "item.text.shock"},
    {ATTR_ATK_PER, "text.atk.per"},
    {ATTR_DEF_PER, "text.def.per"},
    {ATTR_MORALE, "item.text.anger"},
    {ATTR_FIXED_DAMAGE, "text.fixed.damage"},
    {ATTR_RESTORE_LIFE, "item.restore.life"},
    {ATTR_SECOND_LIFE, "item.life.value"},
    {ATTR_AVOID_DAMAGE, "text.avoid.damage"},
    {ATTR_INNER_ATK, "EQUIP_ATTR_017"},
    {ATTR_INNER_DEF, "EQUIP_ATTR_018"},
    {ATTR_OUTER_ATK, "EQUIP_ATTR_019"},
    {ATTR_OUTER_DEF, "EQUIP_ATTR_020"},
    {ATTR_ADD_LIFE, "EQUIP_ATTR_027"},
    {ATTR_CRIT_MINUS_VAL, "GOD_WEAPON_13"},
    {ATTR_CRIT_MINUS_PER, "GOD_WEAPON_12"},
    {ATTR_REBOUND, "EQUIP_ATTR_030"},
    {ATTR_HIT, "EQUIP_ATTR_031"},
};

double attrValue(const AttrMap& attrs, int type) {
    const auto found = attrs.find(type);
    return found == attrs.end() ? 0 : found->second;
}

std::string attrName(int type) {
    const auto found = g_attrKey.find(type);
    return found == g_attrKey.end() ? "" : commonText(found->second);
}

double getPotentialByAttr(const AttrMap& attrs, int heroLevel) {
    // Level 0 would make several of the divisors below zero.
    if (heroLevel < 1) return 0;
    const auto of = [&](AttrId type) { return attrValue(attrs, type); };
    const double level = heroLevel;
    // At level 10 this is 18.75, so 18.75 points of crit, evade or back add 1 to `scaled`.
    const double chanceUnit = (level + 5) * 1.25;
    const double damageUnit = level * 20 * (1 + 0.1 * (level - 1));

    double scaled = of(ATTR_CRIT) / chanceUnit + of(ATTR_EVADE) / chanceUnit + of(ATTR_BACK) / chanceUnit;
    scaled += of(ATTR_CRIT_HURT) / ((100 * (1 + level * 0.1 / (1 + level * 0.1)) + level) / 8);
    scaled += of(ATTR_ATK_PER) / 0.06;
    scaled += of(ATTR_DEF_PER) / 0.04;
    scaled += of(ATTR_ADD_LIFE) / 2;
    // The bracket equals damageUnit written out: at level 10 it is 380, and 380 / 16 = 23.75.
    scaled += of(ATTR_SECOND_LIFE) / ((level * 20 + level * 20 / 10 * (level - 1)) / 16);
    scaled += of(ATTR_MORALE) / level;
    scaled += of(ATTR_FIXED_DAMAGE) / (damageUnit * 0.05);
    scaled += of(ATTR_AVOID_DAMAGE) / (damageUnit * 0.0375);
    scaled += of(ATTR_RESTORE_LIFE) / (damageUnit * 0.16 / 8);

    const double schools = of(ATTR_INNER_ATK) + of(ATTR_INNER_DEF) + of(ATTR_OUTER_ATK) + of(ATTR_OUTER_DEF);
    const double flat = schools * 1.5 + of(ATTR_ATK) + of(ATTR_DEF) + of(ATTR_LIFE) + of(ATTR_CRIT_MINUS_PER) * 1.5 +
                        of(ATTR_CRIT_MINUS_VAL) * 6 + of(ATTR_REBOUND) * 3 + of(ATTR_HIT) * 1.5;
    // One point of `scaled` grows with the square of the level: at level 10 it is worth 18.33 flat
    // points, or 1.83 of power.
    return (flat + level * level * 1.1 / 6 * scaled) / 10;
}

}  // namespace ink
