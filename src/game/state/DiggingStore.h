#pragma once

#include <cstdint>
#include <optional>

#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// A crystal of the digging field: its item model, its level (a row of the digging table, from 1) and its value.
struct DugCrystal {
    int itemId{}, level{}, value{};

    bool operator==(const DugCrystal&) const = default;
};

/// An identification or a pick-up: the crystal it was for, and the digging screen that asked.
struct CrystalAsked {
    DugCrystal crystal;
    Asker asker;
};

/// An identification with an item: the crystal it was for and the identify type in use then.
struct CrystalItemGrowth {
    DugCrystal crystal;
    int identifyType{};
    Asker asker;
};

/// The digging field, as the server last told it.
struct DiggingState {
    /// Crystals picked up so far, as the server counts them. Nothing until the first query's reply.
    std::optional<int> obtainCount;
    /// The crystal that waits to be picked up.
    std::optional<DugCrystal> crystal;

    // The requests that wait for their replies, each with the screen that asked. An identification and a pick-up keep
    // the crystal they were sent for. One sent again after the last one's time-out is answered after it, and each
    // answer books what its own request sent.
    PendingRequestQueue<Asker> generate;
    /// The field asked for as a digging screen opens. Only an answer to one is the field: one that nobody asked for
    /// changes nothing.
    PendingRequestQueue<Asker> query;
    PendingRequestQueue<CrystalAsked> pickup, goldGrowth;
    PendingRequestQueue<CrystalItemGrowth> itemGrowth;
};
inline auto& diggingState = roleStore<DiggingState>();

/// What a reply has changed, for the digging screen to show.
struct DiggingChange {
    enum class Kind { Queried, Generated, GoldIdentified, ItemIdentified, PickedUp, Refused } kind{};
    /// Identified: the crystal before the reply. Picked up: the crystal that was taken.
    DugCrystal before;
    /// Identified with an item: the identify type of the item spent.
    int identifyType{};
    /// Generated, identified or picked up: the screen that asked, which alone shows it happen. A digging screen opened
    /// since has asked for the field as it is now.
    Asker asker;
};
inline Signal<const DiggingChange&> diggingChanged;

// The digging requests. Each keeps what it was sent for and gives false, sending nothing, while the same request waits
// for its reply or when there is no crystal to act on.

/// Asks for the field: the crystal that waits and the pick-ups made. Sent whatever waits, as each screen that opens
/// asks.
void askDiggingField(Asker asker = {});
bool generateCrystal(Asker asker = {});
bool identifyCrystalWithGold(Asker asker = {});
/// Spends one item of the first stack of the identify item that never expires.
bool identifyCrystalWithItem(int identifyType, int itemModel, Asker asker = {});
bool pickUpCrystal(Asker asker = {});

}  // namespace ink
