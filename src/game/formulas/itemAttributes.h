#pragma once

#include "game/formulas/Attributes.h"
#include "game/protocol/ItemRecords.h"
#include "game/tables/xml_items.h"

namespace ink {

/// The attributes that refining rerolls, as against a main attribute and its growth.
constexpr bool isExtraAttr(int type) {
    return type > ATTR_GROW_LIFE;
}

/// "12.5%" for the two attributes that are fractions, else the whole part.
std::string formatAttrValue(int type, double value);

/// The list with its first value raised by `level` times the second.
AttrList strengthenedAttrs(AttrList attrs, int level);

/// The same by type. Of a type that occurs twice, the later counts.
AttrMap itemAttrTable(const AttrList& attrs, int level = 0);

/// What the screens show of one item.
struct EquipProperty {
    AttrMap attrs;
    /// At the model's use level, not rounded.
    double potential{};
};

/// An item of the player's own: its critical rating counts whole.
EquipProperty equipPropertyOf(int modelId, const AttrList& attrs, int level);
/// An item that another player wears: its values count as they came, none rounded.
EquipProperty receivedEquipPropertyOf(int modelId, const AttrList& attrs, int level);

/// The most extra attributes that equipment of a quality has.
int extraAttrLimit(int quality);

/// The least that a piece of this quality rolls. Its extra attributes are not known yet, and have the value 0.
AttrList getBaseAttr(const ItemConfig& model, int quality);

/// The potential that the tooltip gives a model: of the attributes that equipment rolls, the main ones rounded down.
double calcItemPotential(const AttrMap& attrs, int useLevel);

}  // namespace ink
