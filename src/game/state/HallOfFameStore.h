#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "game/protocol/protocol_c2s_pkelite.h"
#include "game/protocol/protocol_s2c_pkelite.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// What the hall of fame holds of the server's answers. Kept for the role, whatever screen is open.
struct HallOfFameState {
    /// The player's ladder, as the last ladder reply gave it and the worships and claims since changed it.
    std::optional<EliteLadderInfo> ladder;
    /// The elites of the week, in the server's order.
    std::optional<std::vector<EliteInfo>> weeklyElites;
    /// The other players' fights of the elite last asked about.
    std::optional<Packet_s2c_PkElite_QueryReport> reports;
};
inline auto& hallOfFame = roleStore<HallOfFameState>();

/// A difficulty and a place on it.
struct LadderPlace {
    int level{};
    int index{};
    bool operator==(const LadderPlace&) const = default;
};

/// A place asked about, and the ladder that asked: its answer plays or opens there only, not on a hall opened since.
/// `hall` is the hall of fame that asked, where alone a refusal is told.
struct LadderAsk {
    LadderPlace place;
    Asker asker;
    Asker hall;
};

/// A score box asked for: the number of boxes claimed before it, and the ladder that asked, where it opens.
struct FameBoxClaim {
    int claimedBefore{};
    Asker asker;
    Asker hall;
};

/// The place of the elite worshipped, and the hall that worshipped it.
struct FameWorship {
    int index{};
    Asker hall;
};

/// The hall of fame's requests that wait for their replies, which are booked by what was sent.
struct HallOfFameRequests {
    /// An entry that the server leaves unanswered closes its screen when the wait ends; the next screen's entry is
    /// booked after it, so that the late answer to the first one neither opens nor closes the second.
    PendingRequestQueue<Asker> entering;
    /// The elites of the week asked for again after a time-out are each booked. Each by the celebrities panel that
    /// asked, which alone draws its answer or tells its refusal: not one opened since, which waits for its own.
    PendingRequestQueue<Asker> weekly;
    /// A ladder asked for again after a time-out is booked as each answer comes, the later one last.
    PendingRequestQueue<Asker> ladder;
    /// A worship answered after its time-out and one sent again are both counted.
    PendingRequestQueue<FameWorship> worship;
    /// A challenge sent again after the last one's time-out is answered after it, and each answer plays its fight.
    PendingRequestQueue<LadderAsk> fight;
    /// The place whose fights were asked for: a list that comes after the player has gone on to another elite is kept
    /// but not shown, and the later ask's list is still answered.
    PendingRequestQueue<LadderAsk> reports;
    /// A claim sent again after its time-out is answered too.
    PendingRequestQueue<FameBoxClaim> box;
};
inline auto& hallOfFameRequests = roleStore<HallOfFameRequests>();

/// Which request a refusal answers.
enum class FameRequest { Enter, Ladder, Worship, Fight, Box, Reports, Weekly };

/// The hall of fame let the player in.
inline Signal<const Asker&> hallOfFameEntered;
/// The ladder that was asked for has come.
inline Signal<> fameLadderArrived;
/// The elite faced now was worshipped; whether it was one of the free worships.
inline Signal<bool> eliteWorshipped;
/// A challenge was fought: its report, and the ladder that challenged.
inline Signal<ReportID, Asker> eliteFought;
/// A score box was claimed, as that ladder asked.
inline Signal<const Asker&> fameBoxClaimed;
/// The other players' fights of the elite that the player faces now, and the ladder that asked for them.
inline Signal<Asker> eliteReportsArrived;
/// The elites of the week, and the celebrities panel that asked for them.
inline Signal<const Asker&> weeklyElitesArrived;
/// The server refused a request, with its code, and the hall that asked (for the elites of the week, the celebrities
/// panel): a refusal that comes after that one closed is told on no other. An entry's refusal names no hall: the entry
/// answered is the last one's.
inline Signal<FameRequest, int, const Asker&> hallOfFameRefused;
/// The player has left the hall, which may have spent money or gold.
inline Signal<> hallOfFameLeft;

/// The elite that the player faces now; null before the ladder has come, or at its end.
const EliteInfo* currentElite();
/// The elite after it, if any.
const EliteInfo* nextElite();

// The hall of fame's requests. Each gives false, and sends nothing, while one of its kind waits for its reply.

bool enterHallOfFame(Asker hall);
// `hall` is the hall of fame that asks, `asker` the ladder on it.
bool askFameLadder(Asker hall = {});
/// Worships the elite at the player's place.
bool worshipElite(Asker hall = {});
bool challengeElite(Asker asker = {}, Asker hall = {});
/// Claims the next score box.
bool claimFameBox(Asker asker = {}, Asker hall = {});
bool askEliteReports(Asker asker = {}, Asker hall = {});
/// Asked from the celebrities panel `panel`.
bool askWeeklyElites(Asker panel = {});

}  // namespace ink
