#pragma once

#include <optional>
#include <variant>

#include "game/protocol/protocol_s2c_goldegg.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline constexpr int GOLD_EGG_CARD = 400838;
inline constexpr int GOLD_EGG_COUNT = 12;

/// A break as it was asked for: the egg, and the screen that plays it.
struct GoldEggBreak {
    int egg{};
    Asker asker;
};

struct GoldEggState {
    /// The event as the server told it last; nothing before the first answer.
    std::optional<GoldEggInfo> info;
    /// The player has asked to see the eggs: the answer opens them. One at a time, with no queue: every answer is
    /// booked, and only one may open the eggs, or a question asked again would open a second screen over the first.
    PendingRequest<std::monostate> query;
    /// The eggs that breaks were asked for. A break sent again after a time-out is answered twice, each answer for its
    /// own break.
    PendingRequestQueue<GoldEggBreak> breaking;
};
inline auto& goldEggs = roleStore<GoldEggState>();

/// The event's answer to the player's question has arrived.
inline Signal<> goldEggsShown;
/// A break was answered, broken or refused, for the screen that asked.
inline Signal<const Packet_s2c_GoldEgg_Start&, const Asker&> goldEggBroken;

void queryGoldEggs();
/// False, and nothing is sent, while another break waits.
bool breakGoldEgg(GoldEggCost cost, int egg, Asker asker = {});

}  // namespace ink
