#pragma once

#include <string>
#include <vector>

#include "game/formulas/itemAttributes.h"

namespace ink {

struct AttrLine {
    std::string caption, value;
};

/// The worded attributes of an item: the main one with its growth, and the extra ones.
struct AttrLines {
    std::vector<AttrLine> base, extra;
};

/// In the order of the list, under their plain names. A type that has no name is left out.
AttrLines listedAttrLines(const AttrList& attrs);

/// In the fixed order of the large panels, where a growth shows only under its value. A main attribute that the item
/// carries shows, even at 0.
AttrLines orderedAttrLines(const AttrMap& attrs);

/// The same for a model: attack is rounded to nearest, a main attribute of 0 is left out, and an extra attribute of 0
/// is one that is yet to be rolled.
AttrLines tooltipAttrLines(const AttrMap& attrs);

}  // namespace ink
