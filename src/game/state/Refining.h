#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "game/formulas/Attributes.h"
#include "game/formulas/reroll.h"
#include "game/protocol/ItemRecords.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// Extra attributes that belong to one item.
struct ItemExtras {
    std::int64_t itemId{};
    AttrMap attrs;
};

struct RerollOrder {
    /// The locked attributes, with their present values.
    ItemExtras kept;
    RerollCost cost;
    /// The page that asked: only there are the new attributes offered for saving.
    Asker asker;
};

/// Sent again after a time-out, each reroll and each saving is answered, and booked by its own request: its price,
/// its item.
struct RefineRequests {
    PendingRequestQueue<RerollOrder> reroll;
    PendingRequestQueue<ItemExtras> save;
};
inline auto& refineRequests = roleStore<RefineRequests>();

/// A reroll has been paid for, and has given these attributes. They are not on the item until they are saved.
inline Signal<const RerollOrder&, const AttrMap&> rerolled;
inline Signal<std::int64_t> rerollSaved;

AttrMap extraAttrsOf(const AttrList& attrs);
/// Leaves the main attributes at the head of the list.
void replaceExtraAttrs(AttrList& attrs, const AttrMap& extras);

// Neither is sent while one of the two waits: the server would save other values than those that the player saw.
void replaceEquipAttr(const RerollOrder& order);
void saveEquipAttr(const ItemExtras& extras);

enum class AttrChange { Same, Higher, Lower, NewType, Locked };

struct RerolledAttr {
    int type{};
    double value{};
    AttrChange change{};

    bool operator==(const RerolledAttr&) const = default;
};

/// A reroll's rows, each in the place of the attribute that it would replace. Values of 0 have none.
std::vector<RerolledAttr> compareReroll(const AttrMap& current, const AttrMap& rolled, const AttrMap& kept);

}  // namespace ink
