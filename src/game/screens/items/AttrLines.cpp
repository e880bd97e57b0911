/*
 * Words an item's attributes as caption and value pairs, sorted into main lines and extra ones.
 * The list form keeps the order it is given; the two map forms share one walk over fixed tables
 * and differ in how a value is worded and in whether a main attribute of 0 shows.
 */
#include "game/screens/items/AttrLines.h"

#include "game/tables/Texts.h"

namespace ink {
namespace {

struct BasePair {
    AttrId value, growth;
    const char* caption;
};

constexpr BasePair BASE_PAIRS[]{{ATTR_ATK, ATTR_GROW_ATK, "item.atk.value"},
                                {ATTR_DEF, ATTR_GROW_DEF, "item.def.value"},
                                {ATTR_LIFE, ATTR_GROW_LIFE, "item.life.value"}};

// The map forms show no extra attribute that is missing from this table, even if the item carries
// it.
constexpr AttrId EXTRA_ORDER[]{ATTR_CRIT,         ATTR_CRIT_HURT,   ATTR_EVADE,       ATTR_BACK,
                               ATTR_RESTORE_LIFE, ATTR_SECOND_LIFE, ATTR_ATK_PER,     ATTR_DEF_PER,
                               ATTR_FIXED_DAMAGE, ATTR_MORALE,      ATTR_AVOID_DAMAGE};

AttrLine plainLine(int type, double value) {
    return {attrName(type), formatAttrValue(type, value)};
}

AttrLine tooltipLine(int type, double value) {
    if (type == ATTR_ATK) return {attrName(type), fmt::format("{:.0f}", value)};
    // Has to come before the plain wording, which would show the attribute's own name with a zero.
    if (isExtraAttr(type) && value == 0) return {commonText("EQUIP_ATTR_RANDOM"), ""};
    return plainLine(type, value);
}

/// `showsZeroMain`: an owned item shows a main attribute that it carries even at 0; a model's has none of 0.
AttrLines inFixedOrder(const AttrMap& attrs, AttrLine (*word)(int, double), bool showsZeroMain) {
    AttrLines lines;
    for (const auto& [type, growth, caption] : BASE_PAIRS) {
        // Skipping a main attribute skips its growth too, so no growth stands without its value.
        if (showsZeroMain ? !attrs.contains(type) : attrValue(attrs, type) == 0) continue;
        // Only the value is taken from the wording; the caption is the table's own.
        lines.base.push_back({commonText(caption), word(type, attrs.at(type)).value});
        if (attrs.contains(growth)) lines.base.push_back(word(growth, attrs.at(growth)));
    }
    for (const AttrId type : EXTRA_ORDER) {
        if (attrs.contains(type)) lines.extra.push_back(word(type, attrs.at(type)));
    }
    return lines;
}

}  // namespace

AttrLines listedAttrLines(const AttrList& attrs) {
    AttrLines lines;
    for (const auto& [type, value] : attrs) {
        if (g_attrKey.contains(type)) (isExtraAttr(type) ? lines.extra : lines.base).push_back(plainLine(type, value));
    }
    return lines;
}

AttrLines orderedAttrLines(const AttrMap& attrs) {
    return inFixedOrder(attrs, plainLine, true);
}

AttrLines tooltipAttrLines(const AttrMap& attrs) {
    return inFixedOrder(attrs, tooltipLine, false);
}

}  // namespace ink
