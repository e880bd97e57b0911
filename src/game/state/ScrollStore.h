#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "game/protocol/protocol_s2c_util.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Color.h"
#include "platform/base/List.h"
#include "platform/base/Signal.h"

namespace ink {

/// The skill scrolls that are in no hero's slot.
inline auto& g_scrollInfo = roleStore<std::vector<ScrollStack>>();
/// The wire carries it unsigned, beyond the range of an int. It starts again from 0 with each role, like the scrolls:
/// kept over a change of role, the last role's score would show, and be spent against, until the login's score answer.
inline auto& g_scrollScore = roleStore<std::int64_t>();

/// Whether the sub-skill screen lists only the stones of its skill's quality. It stays as the player left it until the
/// app closes, over closing the screen and over logging in again.
inline auto& stoneQualityFilter = runStore<bool>();

/// The held scrolls, the score or the scrolls in a slot have changed.
inline Signal<> scrollsChanged;

void addScrolls(const ScrollStack& gained);
/// Takes `count` of a model off the held scrolls; a record that falls to 0 or below goes, as one below 0 holds no
/// scroll either and would show in the grid with its count.
void takeScrolls(int modelId, int count);
/// 0 when none is held.
int heldScrollCount(int modelId);

/// Books both gains, with a tip for the score and one for each kind of scroll.
void gainScrollsAndScore(const std::vector<ScrollStack>& scrolls, std::optional<int> score);

/// The scroll in each slot of a hero's skill, 1 to 3, or 0.
List<int> slottedScrolls(int heroId, int skillId);

// Requests on scrolls, each remembered as it was sent, so that its reply is booked by it.

struct ScrollEquip {
    int heroId{}, skillId{}, modelId{};
    /// The slot that the scroll fits.
    int slot{};
    /// The last step of raising a slotted scroll at once.
    bool isUpgradeStep{};
    /// The stones' screen that asked: the scroll lights up there only, not on one opened since.
    Asker asker;
    /// The raise that sent it, and where the slot stood among the filled ones, so that the scroll returns there.
    int upgrade{};
    std::size_t place{};
    /// Set as the answer is booked: whether the player still waited for it. One that came after the wait gave up is
    /// booked, and lights up nothing on the screen the player stayed on.
    bool waitedFor{};
};

struct ScrollUnequip {
    int heroId{}, skillId{}, slot{}, modelId{};
    /// The first step of raising a slotted scroll at once.
    bool isUpgradeStep{};
    /// The raise that sent it.
    int upgrade{};
};

/// A sale or a purchase.
struct ScrollTrade {
    int modelId{}, count{};
    /// A step of raising a slotted scroll at once.
    bool isUpgradeStep{};
    /// The raise that sent it.
    int upgrade{};
    /// The stones' screen that sold it: the sale is told there only, not over a screen the player went on to. For a
    /// purchase, the exchange popup that bought it.
    Asker asker;
};

struct ScrollMerge {
    int modelId{}, count{}, nextId{};
    /// The popup that asked: only it closes on the answer, not one opened since for another stone.
    Asker asker;
};

/// Raising the scroll of a slot a level at once: taken out, sold, the next level bought and put in.
struct ScrollUpgrade {
    int heroId{}, skillId{}, slot{}, oldModel{}, newModel{};
    double deadline{};
    /// Counts the raises: each step carries the number of its own, as one raised again after its time-out sends the
    /// same steps for the same slot, and the answers to the first must not end the second.
    int serial{};
};

struct ScrollRequests {
    /// A request sent again after the busy indicator gave up on the last one is kept beside it: the server answers
    /// both, and each answer books the scrolls, slots and score of its own request.
    PendingRequestQueue<ScrollEquip> equip;
    PendingRequestQueue<ScrollUnequip> unequip;
    /// A purchase sent again after the busy indicator gave up on the last one is kept beside it: the server answers
    /// both, and each answer books the stones and the score of its own request.
    PendingRequestQueue<ScrollTrade> exchange;
    /// No busy indicator covers these, so several may wait: each reply answers the oldest.
    std::deque<ScrollTrade> sales;
    std::deque<ScrollMerge> merges;
    /// While raising a slotted scroll at once, until its last step, a refusal or the time-out.
    std::optional<ScrollUpgrade> upgrade;
    int upgradesSent = 0;
};

inline auto& scrollRequests = roleStore<ScrollRequests>();

/// A scroll went into a slot, by a reply of the server: the screens show the effect there.
inline Signal<const ScrollEquip&> scrollSlotted;
inline Signal<const ScrollMerge&> scrollsMerged;
/// Raising a slotted scroll at once has ended, done or not.
inline Signal<bool> scrollUpgradeEnded;

/// The busy indicator's wait for putting a scroll in and taking it out, and for raising one.
inline constexpr double SCROLL_SLOT_TIMEOUT = 10;
/// The floating tips of the stone screens are a paler yellow than the usual.
inline constexpr Color STONE_TIP_COLOR{255, 255, 10};
inline constexpr double SCROLL_EXCHANGE_TIMEOUT = 5;
/// Stones of one level that a merge takes for one of the next. The rule is fixed, as the server counts it; every
/// row's `levelupcount` says the same.
inline constexpr int STONES_PER_MERGE = 2;

/// Each sends at once, unless the same kind of request still waits (false).
bool requestScrollEquip(const ScrollEquip& equip);
bool requestScrollUnequip(const ScrollUnequip& unequip);
bool requestScrollExchange(int modelId, int count, Asker asker = {});
void requestScrollSale(int modelId, int count, Asker asker = {});
void requestScrollMerge(int modelId, int count, int nextId, Asker asker = {});
/// Sends the four steps of raising the scroll in a slot. False when the slot is empty or another request waits.
bool requestScrollUpgrade(int heroId, int skillId, int slot, Asker asker = {});

/// Whether a slotted scroll is being raised; the time-out ends it.
bool isUpgradingScroll();

// The replies, booked in the stores.
void bookScrollEquip(bool done);
void bookScrollUnequip(bool done);
void bookScrollExchange(bool done);
void bookScrollSale(bool done, std::int64_t total);
void bookScrollMerge(bool done);

}  // namespace ink
