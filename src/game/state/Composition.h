#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "game/tables/xml_equipComposite.h"
#include "platform/base/Signal.h"

namespace ink {

struct CompositeOrder {
    std::vector<std::int64_t> materials;
    /// 0 for a normal composite.
    int gold{};
    /// The smith's screen that sent it: only there does the answer empty the slots and show what was made.
    Asker asker;
};
/// A composite sent again after a time-out is answered too: each answer takes the materials and gold of its own.
inline auto& pendingComposite = roleStore<PendingRequestQueue<CompositeOrder>>();

/// What a query of the odds names: a category's position, the recipe's item and the items put into its slots.
struct CompositeAsk {
    int category{}, recipe{};
    std::vector<std::int64_t> materials;

    bool operator==(const CompositeAsk&) const = default;
};
/// The queries of the odds not answered yet. The player may change the bench before an answer comes, and each change
/// asks at once, so no query waits for the last one; an answer belongs to the oldest query still open.
inline auto& askedOdds = roleStore<PendingRequestQueue<CompositeAsk>>();

/// The odds of the bench that was asked about last: the quality that it is likely to give, its chance in percent, and
/// the gold of the high composite.
struct CompositeOdds {
    CompositeAsk asked;
    std::int8_t quality_type{};
    std::int32_t prob{}, advanced_composite_need_gold{};
};
inline auto& compositeOdds = roleStore<std::optional<CompositeOdds>>();
inline Signal<> compositeOddsArrived;
/// The item that the last composite made, and the screen that asked for it (nobody once the wait for it gave up);
/// raised when one is made.
struct ComposedItem {
    std::int64_t id{};
    Asker asker;
};
inline auto& composedItem = roleStore<std::optional<ComposedItem>>();
inline Signal<> itemComposed;

/// The positions of the categories that the player has unfolded.
inline auto& openCompositeCategories = runStore<std::set<int>>();

/// A recipe, and the items that the player has put into its slots.
class CompositeBench {
public:
    static constexpr std::int64_t EMPTY = 0;

    CompositeBench(int categoryPosition, const CompositeTarget& target);

    const CompositeCategory& category() const { return g_equipComposite->layer.at(position); }
    const CompositeTarget& recipe() const { return *target; }
    /// Slots count from 0.
    const CompositeMaterial& material(int slot) const { return target->needItem.at(slot + 1); }
    const std::vector<std::int64_t>& slots() const { return filled; }
    bool isComplete() const;
    /// The items of the bag that could go in, slot by slot.
    std::vector<std::int64_t> candidates() const;

    /// Into the first empty slot of its model, or else in place of what the first one holds. False if it is refused.
    bool put(std::int64_t itemId);
    void takeOut(int slot) { filled.at(slot) = EMPTY; }
    void clear();
    /// Empties the slots whose item has left the store.
    void dropMissing();

    /// What a query of the odds of this bench names; odds answer it only when they name the same.
    CompositeAsk ask() const;
    void queryOdds() const;
    /// With a price it is a high composite. False while an earlier one waits.
    bool compose(std::optional<int> highPrice, Asker asker) const;

private:
    int position;
    const CompositeTarget* target;
    std::vector<std::int64_t> filled;
};

}  // namespace ink
