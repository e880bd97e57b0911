#pragma once

#include <optional>
#include <string>

#include "game/protocol/protocol_s2c_roulette.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline constexpr int ROULETTE_CARD = 400493;

/// The roulette event as the server told it last, changed in place by the replies since. Nothing before the first
/// answer of the login: the event counts as not running then.
inline auto& g_kRoulette = roleStore<std::optional<RouletteInfo>>();
/// The score mall takes the roulette's score.
inline auto& g_isOpenMall = roleStore<bool>();
/// The score mall's list as the login's first answer gave it, refusal or not; nothing until it has come.
inline auto& g_mallItemInfo = roleStore<std::optional<Packet_S2C_MallQueryResult>>();

/// A spin that the server has answered: the reward won, and how the spin was paid.
struct RouletteSpin {
    int rewardId{};
    bool paidInGold{};
};

/// What outlives the roulette's screen.
struct RouletteRun {
    /// The slot, from 0, at which the pointer stopped last.
    int m_iCurReward = 0;
    /// The gold spent on the event and the score held, as last told.
    int consumeTotal = 0;
    int total_credits = 0;
    /// A won reward that the wheel has yet to land on; the screen settles it at the end of its turn.
    std::optional<RouletteSpin> unsettled;
};
inline auto& rouletteRun = runStore<RouletteRun>();

/// A spin as it was asked for: how it was paid, and the screen that turns its wheel.
struct RouletteSpinAsked {
    bool paidInGold{};
    Asker asker;
};

/// A commodity of the score mall asked for: its place, from 0, and the mall that bought it.
struct ScoreMallPurchase {
    int index{};
    Asker asker;
};

struct RoulettePurchases {
    /// A spin or a purchase sent again after a time-out is answered twice, and each answer is booked by its own
    /// request.
    PendingRequestQueue<RouletteSpinAsked> spin;
    /// The cards asked for.
    PendingRequestQueue<int> cards;
    PendingRequestQueue<ScoreMallPurchase> commodity;
};
inline auto& roulettePurchases = roleStore<RoulettePurchases>();

/// Either log or the totals have changed.
inline Signal<> rouletteChanged;
/// A spin was answered; the screen that turns the wheel for it says so by `wheelTurns`.
struct SpinAnswer {
    RouletteSpin spin;
    /// The screen that spun: only there does the wheel turn.
    Asker asker;
    bool wheelTurns = false;
};
inline Signal<SpinAnswer&> rouletteSpun;
/// The event has ended.
inline Signal<> rouletteEnded;
/// The score mall's list, a purchase or its opening has changed.
inline Signal<> scoreMallChanged;

/// A reward's words: its item's name or its currency's, an asterisk and its count; empty for no such reward.
struct RouletteRewardText {
    std::string name;
    int quality{};
    int count{};

    bool empty() const { return name.empty() && count == 0; }
};
RouletteRewardText rouletteRewardText(int rewardId);
/// The reward drawn at slot k of the wheel, from 1: the k-th of the state's list, in the order the server sent it.
const RouletteReward* rouletteSlotReward(int k);

/// Books the reward of the spin that the wheel has landed on, or that no wheel shows. An untold one, answered once the
/// player gave up waiting, is booked with no tip.
void settleRouletteSpin(bool told = true);

bool spinRoulette(bool payInGold, Asker asker = {});
bool buyRouletteCards(int count);
bool buyScoreMallCommodity(int index, Asker asker = {});

}  // namespace ink
