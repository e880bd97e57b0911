#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct EstateHallState {
    /// What one draw of money gives.
    int reward_money{};
    /// Today's free money draws.
    int leftFreeCount{};
    /// Paid draws made today.
    int rewardGoldTimes{};
};

/// The free draws that can be saved up, against which the count is shown.
inline constexpr int FREE_DRAWS_AT_MOST = 30;

/// Nothing until the hall's record, or the daily refresh that counts its free draws, has arrived.
inline auto& HallInfo = roleStore<std::optional<EstateHallState>>();
/// The hall's record, or what a draw gives, has changed; so may have the draw's cooldown.
inline Signal<> hallInfoChanged;
/// The money that a draw gives as the last notice of it told, which the hall's record keeps until its next arrival.
inline auto& hallDrawMoneyNotice = roleStore<std::optional<std::int32_t>>();
inline Signal<> hallDrawMoneyNoticed;
/// The scenes that asked for the draws not answered yet. A draw sent again after its wait ran out is answered too.
inline auto& hallDrawAskers = roleStore<PendingRequestQueue<Asker>>();
/// A draw was refused while its cooldown runs, as asked from that scene: there alone the clearing is offered.
inline Signal<const Asker&> hallDrawRefusedForCooldown;

/// The guests of the player's hall and the players whose guest the player is, in the server's order. Each notice
/// replaces both; a post given here stands until the next.
inline auto& Hall_visitor = roleStore<std::vector<HallRelation>>();
inline auto& Hall_master = roleStore<std::vector<HallRelation>>();
inline Signal<> hallGuestsChanged;

inline bool isMyGuest(std::int64_t roleId) {
    return std::ranges::count(Hall_visitor, roleId, &HallRelation::roleId) > 0;
}

inline bool isMyMaster(std::int64_t roleId) {
    return std::ranges::count(Hall_master, roleId, &HallRelation::roleId) > 0;
}

/// The invitations to be a guest of the player's hall that the server has not answered yet. They have no time-out:
/// each is answered whenever it comes, and an answer to none tells nothing.
inline auto& hallInvitesUnanswered = roleStore<int>();

/// Invites the player to be a guest of the player's hall.
void createVisitorRelation(std::int64_t roleId);
/// Books the answer to the oldest invitation. False, for an answer that no invitation is waiting for.
[[nodiscard]] bool takeVisitorRelationAnswer();

/// Null for one who is not a guest.
HallRelation* guestOf(std::int64_t roleId);
/// The first guest who holds the post; null when none does.
const HallRelation* guestHolding(GuestPost post);
/// Gives a free guest the post, or takes it back with `None`, and tells the server. The post stands at once.
void changeGuestPost(std::int64_t roleId, GuestPost post);
/// Sends a guest away, or leaves a master's hall, and asks for the hall again.
void removeGuest(std::int64_t roleId);
void leaveMaster(std::int64_t roleId);

/// The gold of the next paid draw, with the discount of the day. Nothing before the hall's record.
std::optional<double> paidDrawPrice();
/// The seconds left of the draw's cooldown.
int drawCooldownLeft();
/// The gold that clears the draw's cooldown now: the price shown, checked and sent.
double drawCooldownClearPrice();

/// A raise of the hall asked for: the level it was asked at, the raises granted by then, and the level-up window that
/// asked, which alone a grant closes.
struct HallRaise {
    int from{};
    int grantedBefore{};
    Asker asker;
};

/// The raises of the hall's level that wait for their answers. The price is taken by the level from which it rose.
/// A raise asked for again after its time-out is answered after the first, and rises from the level that any raise
/// granted in between gave.
struct HallLevelRequests {
    PendingRequestQueue<HallRaise> byMoney, byGold;
    /// Raises granted, in money or in gold.
    int granted = 0;

    [[nodiscard]] bool ask(PendingRequestQueue<HallRaise>& way, int from, Asker asker = {}) {
        return way.begin({from, granted, std::move(asker)});
    }
    int risenFrom(const HallRaise& asked) const { return asked.from + granted - asked.grantedBefore; }
};

inline auto& hallLevelRequests = roleStore<HallLevelRequests>();
/// A raise of the hall was refused or granted, as asked from that level-up window; the window closes on a grant.
inline Signal<EstateResult, const Asker&> hallRaised;

/// The estate's log, in the order received.
inline auto& estateEvents = roleStore<std::vector<EstateEvent>>();
inline Signal<> estateEventsChanged;

}  // namespace ink
