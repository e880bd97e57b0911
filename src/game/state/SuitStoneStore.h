#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "game/protocol/protocol_s2c_suitstone.h"
#include "game/state/Asker.h"
#include "game/state/RequestQueue.h"
#include "game/state/Store.h"
#include "game/tables/xml_suitStone.h"
#include "platform/base/Signal.h"

namespace ink {

/// The stones that no equipment holds, an entry per id with a count of at least 1. An inlaid stone is only the
/// `stone_id` of its equipment. Empty until the list arrives, which counts as none.
struct SuitStoneStore {
    std::vector<StoneStack> stones;

    int count() const { return static_cast<int>(stones.size()); }
    /// 0 for an id without an entry.
    int held(SuitStoneId stone) const;
    /// One fewer; the entry goes with its last stone. An id without an entry changes nothing.
    void take(SuitStoneId stone);
    /// More, in a new entry at the end when there was none. A count below 1 adds nothing.
    void add(SuitStoneId stone, int count = 1);
    /// Highest id first, so higher models first and within a model the higher level.
    void sortHighestFirst();
};
inline auto& g_stones = roleStore<SuitStoneStore>();

// The requests that wait for their replies, as they were sent, each with the tab that sent it. A reply names neither
// the stone nor the equipment, and the server answers in order, so each reply answers the oldest of its kind.

struct StoneInlay {
    SuitStoneId stone;
    std::int64_t item{};
    double money{};
    Asker asker;
};

struct StoneRemoval {
    std::int64_t item{};
    /// The stone that the equipment held when the request went.
    SuitStoneId stone;
    double money{};
    Asker asker;
};

struct StoneUpgrade {
    SuitStoneId stone;
    /// 0 for a loose stone.
    std::int64_t item{};
    CrystalAmount crystals;
    double money{};
    Asker asker;
};

struct StoneResolve {
    SuitStoneId stone;
    CrystalAmount crystals;
    Asker asker;
    /// The wait that the tab holds the player in; an answer that comes once it has given up tips nothing there.
    WaitingAsker waiting;
};

/// A degrade or an advance.
struct StoneChangeSent {
    SuitStoneId stone;
    Asker asker;
    /// The wait that the tab holds the player in: an answer that comes once it has given up tips nothing there.
    WaitingAsker waiting;
};

struct SuitStoneRequests {
    std::deque<StoneInlay> inlays;
    std::deque<StoneRemoval> removals;
    std::deque<StoneUpgrade> upgrades;
    std::deque<StoneResolve> resolves;
    std::deque<StoneChangeSent> degrades, advances;
};
inline auto& suitStoneRequests = roleStore<SuitStoneRequests>();

/// What a booked reply has changed, for the screens to show.
struct SuitStoneChange {
    enum class Kind { Listed, Crystals, Inlaid, Removed, Upgraded, Resolved, Degraded, Advanced } kind{};
    /// The stone as it is now: the new one after an upgrade, a degrade or an advance.
    SuitStoneId stone;
    /// The equipment that held or holds it; 0 for a loose stone.
    std::int64_t item{};
    /// The stone that the request was sent for, as it was then.
    SuitStoneId sent;
    /// The tab that sent it; nobody for the lists.
    Asker asker;
};
inline Signal<const SuitStoneChange&> suitStonesChanged;

/// The count of a crystal kind; 0 for a kind without an entry.
int heldCrystals(int kind);
/// Takes crystals that a stone's upgrade has cost; the kind's entry goes when none is left.
void spendCrystals(const CrystalAmount& spent);

// The money of an inlay or a removal, by the stone's model; 0 for a model that the table lacks.
double inlayMoney(SuitStoneId stone);
double removalMoney(SuitStoneId stone);
/// What the next level costs; nothing at the top level or for a stone that the table lacks.
std::optional<StoneUpgradeCost> upgradeCost(SuitStoneId stone);
/// What resolving the stone gives; nothing for a stone that the table lacks.
std::optional<CrystalAmount> resolveGain(SuitStoneId stone);

// Each sends its request and keeps it for the reply, with the costs that the table gives now and the tab that asks:
// the answer's tip shows over that tab alone, and the player who has closed it since hears nothing of it.
void inlaySuitStone(SuitStoneId stone, std::int64_t itemId, Asker asker = {});
/// Nothing for an item that holds no stone.
void removeSuitStone(std::int64_t itemId, Asker asker = {});
void upgradeSuitStone(SuitStoneId stone, std::int64_t itemId, Asker asker = {});
// The tab waits for these three behind the busy indicator: their tips show only while it still waits.
void degradeSuitStone(SuitStoneId stone, Asker asker = {}, WaitingAsker waiting = {});
void resolveSuitStone(SuitStoneId stone, Asker asker = {}, WaitingAsker waiting = {});
void advanceSuitStone(SuitStoneId stone, Asker asker = {}, WaitingAsker waiting = {});

}  // namespace ink
