/*
 * Sends an item's attribute reroll and the saving of its result, and lines up old and new
 * attributes for comparison. Each request is entered in refineRequests before its packet leaves,
 * and a request that cannot be entered is not sent.
 */
#include "game/state/Refining.h"

#include <cmath>
#include <deque>

#include "game/formulas/itemAttributes.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_equipment.h"

namespace ink {

namespace {

constexpr int LOCK_MASK_BITS = 32;

bool isRefineWaiting() {
    return refineRequests.reroll.isWaiting() || refineRequests.save.isWaiting();
}

std::int32_t lockMask(const AttrMap& kept) {
    std::uint32_t mask = 0;
    for (const auto& [type, value] : kept) {
        // The type is the bit's position: locked types 3 and 5 give 8 + 32 = 40. Shifting by 32 or
        // more, or by a negative count, is undefined, so such types are left out.
        if (type >= 0 && type < LOCK_MASK_BITS) mask |= 1U << type;
    }
    return static_cast<std::int32_t>(mask);
}

AttrChange changeOf(int type, double value, const AttrMap& current, const AttrMap& kept) {
    if (kept.contains(type)) return AttrChange::Locked;
    if (!current.contains(type)) return AttrChange::NewType;
    // Compares the formatted texts, so a difference that formatting hides counts as Same.
    if (formatAttrValue(type, value) == formatAttrValue(type, current.at(type))) return AttrChange::Same;
    return value > current.at(type) ? AttrChange::Higher : AttrChange::Lower;
}

}  // namespace

AttrMap extraAttrsOf(const AttrList& attrs) {
    AttrMap extras;
    for (const AttrEntry& attr : attrs) {
        if (isExtraAttr(attr.type)) extras[attr.type] = attr.val;
    }
    return extras;
}

void replaceExtraAttrs(AttrList& attrs, const AttrMap& extras) {
    std::erase_if(attrs, [](const AttrEntry& attr) { return isExtraAttr(attr.type); });
    for (const auto& [type, value] : extras) attrs.push_back({static_cast<std::int16_t>(type), value});
}

void replaceEquipAttr(const RerollOrder& order) {
    if (isRefineWaiting() || !refineRequests.reroll.begin(order)) return;
    send(Packet_C2S_ReplaceEquipAttr{.item_id = order.kept.itemId, .attrs = lockMask(order.kept.attrs)});
}

void saveEquipAttr(const ItemExtras& extras) {
    if (isRefineWaiting() || !refineRequests.save.begin(extras)) return;
    send(Packet_C2S_SaveEquipAttr{.item_id = extras.itemId});
}

// A type that was lost gives its place to the next new one, and new types left over go last. With
// current types 3 and 5 and rolled 3, 7 and 9, the rows are 3, 7, 9. A new type with value 0 still
// uses up its place.
std::vector<RerolledAttr> compareReroll(const AttrMap& current, const AttrMap& rolled, const AttrMap& kept) {
    std::deque<int> newTypes;
    for (const auto& [type, value] : rolled) {
        if (!current.contains(type)) newTypes.push_back(type);
    }

    std::vector<RerolledAttr> rows;
    const auto addRow = [&](int type) {
        const double value = rolled.at(type);
        if (value != 0) rows.push_back({type, value, changeOf(type, value, current, kept)});
    };
    for (const auto& [type, value] : current) {
        if (rolled.contains(type)) {
            addRow(type);
        } else if (!newTypes.empty()) {
            addRow(newTypes.front());
            newTypes.pop_front();
        }
    }
    for (const int type : newTypes) addRow(type);
    return rows;
}

}  // namespace ink
