#pragma once

#include <cmath>
#include <map>
#include <string>
#include <string_view>

namespace ink {

/// Attribute types, as tables and messages number them.
enum AttrId : int {
    ATTR_ATK = 0,
    ATTR_GROW_ATK = 1,
    ATTR_DEF = 2,
    ATTR_GROW_DEF = 3,
    ATTR_LIFE = 4,
    ATTR_GROW_LIFE = 5,
    ATTR_CRIT = 6,
    ATTR_CRIT_HURT = 7,
    ATTR_EVADE = 8,
    ATTR_BACK = 9,
    ATTR_ATK_PER = 10,
    ATTR_DEF_PER = 11,
    ATTR_MORALE = 12,
    ATTR_FIXED_DAMAGE = 13,
    ATTR_RESTORE_LIFE = 14,
    ATTR_SECOND_LIFE = 15,
    ATTR_AVOID_DAMAGE = 16,
    ATTR_INNER_ATK = 17,
    ATTR_INNER_DEF = 18,
    ATTR_OUTER_ATK = 19,
    ATTR_OUTER_DEF = 20,
    ATTR_ADD_LIFE = 27,
    ATTR_CRIT_MINUS_VAL = 28,
    ATTR_CRIT_MINUS_PER = 29,
    ATTR_REBOUND = 30,
    ATTR_HIT = 31,
};

/// Values by attribute type; an absent one counts as 0.
using AttrMap = std::map<int, double>;

double attrValue(const AttrMap& attrs, int type);

/// Adds pairs of attribute type and value, each times `factor`.
void addAttrs(AttrMap& sum, const auto& attrs, double factor = 1) {
    for (const auto& [type, value] : attrs) sum[type] += value * factor;
}

/// The text key of each attribute's name.
extern const std::map<int, std::string_view> g_attrKey;

/// Empty for a type that has no name.
std::string attrName(int type);

/// A fraction as a whole percentage, to the nearest: 0.29 is 29, though it is held a little below.
inline int nearestPercent(double fraction) {
    return static_cast<int>(std::lround(fraction * 100));
}

/// The combat power of the attributes at a level, not rounded; 0 below level 1.
double getPotentialByAttr(const AttrMap& attrs, int heroLevel);

}  // namespace ink
