/*
 * Turns an item's raw attribute list into the values and the potential that are shown.
 * Strengthening raises the first value, the list becomes a map by type, and the potential is
 * computed from that map. Own and received items share this path and differ only in the rounding
 * of the critical rating. The preview of a model takes another way, from the model's bounds and
 * the row of its quality.
 */
#include "game/formulas/itemAttributes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Numbers.h"

namespace ink {
namespace {

struct QualityRoll {
    int limitAttr;
    double multiplier;
};

// The index is the quality, from 0, so the order of the rows matters.
constexpr QualityRoll QUALITY_ROLLS[]{{0, 1}, {2, 1.15}, {3, 1.3}, {4, 1.65}, {6, 2}, {7, 2.8}};

// A quality outside the table takes the nearest row: -1 the first, 9 the last.
const QualityRoll& rollOf(int quality) {
    return QUALITY_ROLLS[std::clamp<int>(quality, 0, std::ssize(QUALITY_ROLLS) - 1)];
}

}  // namespace

std::string formatAttrValue(int type, double value) {
    if (type == ATTR_ATK_PER || type == ATTR_DEF_PER) return fmt::format("{:.1f}%", value * 100);
    // The fraction is cut toward zero, so -3.7 becomes "-3".
    return std::to_string(floorToInt64(std::trunc(value)));
}

AttrList strengthenedAttrs(AttrList attrs, int level) {
    // The second entry is the growth per level: 100 and 8 at level 5 give 140. The growth itself
    // stays in the list, and a list with fewer than two entries is left as it is.
    if (attrs.size() > 1) attrs[0].val += level * attrs[1].val;
    return attrs;
}

AttrMap itemAttrTable(const AttrList& attrs, int level) {
    AttrMap table;
    for (const auto& [type, value] : strengthenedAttrs(attrs, level)) table[type] = value;
    return table;
}

namespace {

EquipProperty propertyOfTable(int modelId, AttrMap table) {
    const ItemConfig* model = g_items.find(modelId);
    const double potential = model ? getPotentialByAttr(table, model->useLevel) : 0;
    return {std::move(table), potential};
}

}  // namespace

EquipProperty equipPropertyOf(int modelId, const AttrList& attrs, int level) {
    AttrMap table = itemAttrTable(attrs, level);
    // This has to come before the potential is computed, which then counts the rounded rating too.
    if (const auto crit = table.find(ATTR_CRIT); crit != table.end()) crit->second = std::floor(crit->second);
    return propertyOfTable(modelId, std::move(table));
}

EquipProperty receivedEquipPropertyOf(int modelId, const AttrList& attrs, int level) {
    return propertyOfTable(modelId, itemAttrTable(attrs, level));
}

int extraAttrLimit(int quality) {
    return rollOf(quality).limitAttr;
}

AttrList getBaseAttr(const ItemConfig& model, int quality) {
    AttrList preview;
    int extrasLeft = extraAttrLimit(quality);
    for (int index = 0; index < model.bounds.size(); ++index) {
        const auto [min, max] = model.bounds.at(index);
        const auto type = static_cast<std::int16_t>(index);
        if (!isExtraAttr(type)) {
            // A minimum of 100 at quality 2 gives 130.
            if (min > 0) preview.push_back({type, min * rollOf(quality).multiplier});
        } else if (min + max > 0 && extrasLeft-- > 0) {
            preview.push_back({type, 0});
        }
    }
    return preview;
}

double calcItemPotential(const AttrMap& attrs, int useLevel) {
    AttrMap counted;
    for (const auto& [type, value] : attrs) {
        // Types above `ATTR_AVOID_DAMAGE` are left out of the potential.
        if (type <= ATTR_AVOID_DAMAGE) counted[type] = isExtraAttr(type) ? value : std::floor(value);
    }
    return getPotentialByAttr(counted, useLevel);
}

}  // namespace ink
