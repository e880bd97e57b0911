#pragma once

#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_inherit.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct InheritOrder {
    int giver{}, receiver{};
    bool withGold{};
};

/// Whom a preview is about.
struct InheritPair {
    int giver{}, receiver{};

    bool operator==(const InheritPair&) const = default;
};

struct InheritanceState {
    /// The previews asked for and not answered yet. The server answers each one, in order, so an answer tells of the
    /// pair that its own request named, not of the one that the popup shows when it comes.
    PendingRequestQueue<InheritPair> previewsAsked;
    /// Whom `preview` is about.
    std::optional<InheritPair> previewed;
    /// The latest to have arrived. Replies keep their order, so when an order is answered this is its own preview,
    /// even if the player has asked for another since.
    std::optional<Packet_s2c_InheritInfo> preview;
    /// An order sent again after a time-out is answered too, each booked by its own heroes and price.
    PendingRequestQueue<InheritOrder> order;
};

inline auto& inheritance = roleStore<InheritanceState>();
/// A preview has arrived.
inline Signal<> inheritPreviewed;

int inheritGoldPrice();
/// The heroes that can receive from this one, in roster order.
std::vector<int> inheritCandidates(int giver);

/// Asks what the receiver would become, with the gold option and without.
void requestInheritPreview(const InheritPair& pair);
/// Sends the order, unless the gold is lacking or an earlier order is still out.
void requestInheritance(const InheritOrder& order);
void bookInheritance(const InheritOrder& order, int pricesPaid);

}  // namespace ink
