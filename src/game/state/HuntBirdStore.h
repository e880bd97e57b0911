#pragma once

#include <optional>
#include <random>
#include <variant>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The bird hunt's state, as its replies and the field's own counts left it.
struct HuntBirdInfo {
    /// The event's time left, from the query reply's time of receipt. Nothing else renews it.
    Countdown event;
    int hunt_Lvl = 1, hunt_score = 0, stone1Num = 0, stone2Num = 0;
    /// Flocks still to come.
    int birdGroupNum = 0;
    /// Until the next flock, from its own time of receipt; not running while a flock is on the field.
    Countdown birdRefresh;
    /// The wait for the next flock as the server gave it, with the board or at a flock's end; 0 once a flock comes. A
    /// field opened while it is above 0 asks how much of it is left, even when it has run out meanwhile.
    int birdRefreshCD = 0;
    int arrowCnt = 0;
    int leftBirdCnt = 0;
    /// The current flock in shuffled order, and which of its birds are dead.
    std::vector<HuntBirdEntry> leftBirdTable;
    std::vector<bool> birdDeadedTabel;
    /// What the shop can still exchange.
    std::vector<HuntBirdStock> itemTable;
};

/// An exchange of the shop that waits for its answer, and the shop that asked: only that one tells of it.
struct HuntBirdExchange {
    int itemId{}, count{};
    Asker shop;
};

/// Arrows asked for, and the field that asked for them.
struct HuntBirdArrowPurchase {
    int count{};
    Asker field;
};

struct HuntBirdState {
    /// Replies are booked only from an entry into the hunt until it is left.
    bool entered = false;
    /// Nothing until a query reply of this role has reported the event running.
    std::optional<HuntBirdInfo> info;
    /// The last ranking received.
    std::optional<Packet_s2c_HuntBird_ScoreRank> ranking;
    /// The seconds of the last cooldown that started the wait for a flock; a flock's end with no cooldown of its own
    /// counts them down afresh.
    int lastCooldown = 0;
    /// Seeded at each entry, for the order of the flocks.
    std::mt19937 random;

    /// A second way in, after the first one's time-out, finds the lobby opened by the first one's answer: its own
    /// answer has nothing to open.
    PendingRequest<std::monostate> query;
    // Sent again after a time-out, each of these is answered twice, and each answer is booked by its own request.
    PendingRequestQueue<std::monostate> callFlock, rank;
    /// The field that called the kill-all.
    PendingRequestQueue<Asker> killAll;
    PendingRequestQueue<HuntBirdArrowPurchase> arrows;
    PendingRequestQueue<HuntBirdExchange> exchange;
    /// The hits told to the server whose kills have not come back. The server answers each hit once, in turn, a
    /// refusal too; a kill that answers none grants nothing.
    int killsAsked = 0;
};
inline auto& huntBirdState = roleStore<HuntBirdState>();

/// What a bird-hunt reply changed, for the open screen to follow.
struct HuntBirdChange {
    enum class Kind {
        Entered,
        Over,
        Arrows,
        Hit,
        AllKilled,
        Flock,
        CallRefused,
        AllDead,
        RefreshTime,
        Ranking,
        Exchanged
    } kind{};
    /// Hit: the bird's id, and its slot, counted from 0, when it died; the levels that the score rose by.
    int birdId = 0;
    std::optional<std::size_t> deadSlot;
    int levelsRisen = 0;
    /// Hit: what it dropped.
    int stone1 = 0, stone2 = 0, itemId = 0, itemCount = 0;
    /// Flock: whether it came for the player's gold rather than by itself. AllDead: whether the field waits for the
    /// next flock, rather than staying empty.
    bool called = false, waits = false;
    /// Exchanged: what went; Exchanged and AllKilled: whether the server took it.
    std::optional<HuntBirdExchange> exchange;
    bool accepted = false;
    /// Ranking and Exchanged: whether its busy sign still held the player when it came. A ranking that comes after it
    /// gave up is kept for the top ten, and the tab that asked stays empty; such an exchange is booked and not told.
    bool waitedFor = false;
};
inline Signal<const HuntBirdChange&> huntBirdChanged;

/// A list that holds each of 1 to `count` once, drawn from one number as the event's flocks are.
std::vector<int> getRandDiffrentNums(int count, std::mt19937& random);

/// Adds score and raises the hunt level at most one step, as the next level's threshold is passed. True on a rise.
bool updateScore(HuntBirdInfo& info, int scoreAdd);

// The bird-hunt requests. Each gives false, sending nothing, while the same request waits for its reply. `wait` is as
// long as the busy sign that holds the player meanwhile: an answer after it tells nothing over the screen that asked,
// while that stays open, and is told once that screen has closed.

/// Enters the hunt, seeding the flock order; the query reply opens the lobby.
bool enterHuntBird();
/// Leaves it: later replies are dropped.
void leaveHuntBird();
bool buyArrows(int count, double wait = REPLY_TIMEOUT, Asker field = {});
/// One arrow leaves the bow: the field counts it off at once. False without an arrow.
bool shootHuntArrow(int arrowType);
/// An arrow's tip has entered a bird; the server says whether it dies.
void reportHuntHit(int arrowType, int birdId);
bool killAllHuntBirds(double wait = REPLY_TIMEOUT, Asker field = {});
/// Calls the next flock for gold.
bool callHuntFlock();
/// Asks how long until the next flock.
void askHuntFlockTime();
bool queryHuntScoreRank(double wait = REPLY_TIMEOUT);
/// Lowers nothing until the server has answered.
bool exchangeHuntGoods(int itemId, int count, Asker shop = {});

}  // namespace ink
