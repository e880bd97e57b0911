#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Lookup.h"
#include "platform/base/Signal.h"

namespace ink {

struct PaymentItem {
    int id{}, count{}, quality{};
};

/// What a recharge package brings on top of its gold while the payment event runs.
struct PaymentReward {
    /// The package's gold, and the key of the offer.
    int charge_golden{};
    int gold{}, money{}, prestige{};
    /// Carried, and read by nothing.
    int ratio{};
    /// How many items the offer lists, all of which it grants.
    int count{};
    std::vector<PaymentItem> items;
};

struct PaymentActivityInfo {
    std::string begin_time, end_time;
    std::map<int, PaymentReward> rewards;

    const PaymentReward* offerFor(int packageGold) const { return findIn(rewards, packageGold); }
};

/// The payment event's offers: nothing until the server has sent them after the login.
inline auto& g_paymentActivityInfo = roleStore<std::optional<PaymentActivityInfo>>();

/// Nothing for a text that is no JSON object. A member that is missing, or neither a number nor decimal text, counts
/// as 0; an offer or an item that is no object is left out.
std::optional<PaymentActivityInfo> parsePaymentActivity(std::string_view json);

/// The first-recharge stage whose gift the player asked to take, and the screen that asked.
struct FirstRechargeTake {
    int stage{};
    Asker asker;
};

struct RechargeRequests {
    /// A take sent again after the first one's time-out is answered twice, and each answer goes by its own take.
    PendingRequestQueue<FirstRechargeTake> firstRechargeTake;
};

inline auto& rechargeRequests = roleStore<RechargeRequests>();

/// The first-recharge stage has changed: `g_leadHero.recharge_status`.
inline Signal<> rechargeStatusChanged;
/// The gift of a stage has been taken, as that screen asked; it closes. The asker is nobody once the wait gave up.
inline Signal<const Asker&> firstRechargeTaken;
/// A recharge has been booked: the VIP level and the sum paid.
inline Signal<> rechargeAccountChanged;

}  // namespace ink
