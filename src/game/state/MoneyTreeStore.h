#pragma once

#include <optional>
#include <variant>

#include "game/protocol/protocol_s2c_dailyrecharge.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// What the daily recharge screen asks of the server. Its answers are booked only when they were asked for.
struct MoneyTreeState {
    /// The state as last received; nothing before the first answer.
    std::optional<Packet_s2c_DailyRecharge_Infos> info;
    /// The server answers each of these, a refusal too: one sent again after its time-out is answered twice, and the
    /// answer that takes the reward or harvests the tree may be the second. A watering's answers each use a watering.
    PendingRequestQueue<std::monostate> query, taking;
    /// With the tree that asked: the watering is told there only, and only the harvest's own tree asks for the new one.
    PendingRequestQueue<Asker> watering, harvesting;
};
inline auto& moneyTree = roleStore<MoneyTreeState>();

/// What the watering tip tells; the same whatever the watering gave.
inline constexpr const char* WATERING_WORTH = "720";

/// A whole state has arrived.
inline Signal<> moneyTreeShown;
/// Today's reward has been taken.
inline Signal<> dailyRechargeTaken;
/// The tree has been watered: the seconds until it is ripe, and the tree that asked.
inline Signal<int, const Asker&> moneyTreeWatered;
/// The tree has been harvested, as that tree asked: it asks for the new tree.
inline Signal<const Asker&> moneyTreeHarvested;

// Each sends its request, unless the same one still waits for its answer.
bool queryMoneyTree();
bool takeDailyRecharge();
bool waterMoneyTree(Asker asker = {});
bool harvestMoneyTree(Asker asker = {});

}  // namespace ink
