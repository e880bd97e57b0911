#pragma once

#include <optional>

#include "game/protocol/protocol_s2c_friends.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

using RelationList = std::vector<FriendInfo>;

// Each is fetched afresh when a screen shows it; the friends screen keeps the first three in step with the add and
// delete results while it is open, and lets them go when it closes.
inline auto& AllFriends = roleStore<RelationList>();
inline auto& AllEnemies = roleStore<RelationList>();
inline auto& AllBlackLists = roleStore<RelationList>();
/// Those who have asked to become the role's friends.
inline auto& AllApplyeds = roleStore<RelationList>();
/// A list of friends, enemies or blacklisted players has changed: the enemies or the blacklist alone when it names one,
/// any of them when it names none.
inline Signal<std::optional<Relation>> relationsChanged;
/// Who asked for each list of friends not yet whole, oldest first: the server answers them in the order they were
/// asked, and one asked again after its wait ran out is answered twice.
inline auto& friendListAskers = roleStore<PendingRequestQueue<Asker>>();
/// The whole list of friends has come, in answer to that asker.
inline Signal<const Asker&> friendsArrived;
/// The list of applicants has changed.
inline Signal<> applicantsChanged;

/// True while the friends screen is open: only then do add and delete results change its lists.
inline auto& relationsShown = roleStore<bool>(false);
/// The friends screen has closed: its lists are fetched afresh when it opens again.
void dropRelations();

struct ApplicantAnswer {
    std::int64_t applicant{};
    /// The list of applicants that answered: only it closes when its answer leaves nobody.
    Asker asker;
};
/// The applicants whose answer the server has yet to confirm, oldest first: its result does not name them. Agreeing
/// and refusing share it, as the server answers both alike and in the order they were sent.
inline auto& answeredApplicants = roleStore<PendingRequestQueue<ApplicantAnswer>>();
/// The server has taken an applicant off the list, in answer to that asker.
inline Signal<Asker> applicantAnswered;
/// The applicants listed when each answer to all of them was sent, oldest first: its result names nobody, and one who
/// applied after it still waits for an answer.
inline auto& applicantsAnsweredAtOnce = roleStore<PendingRequestQueue<std::vector<std::int64_t>>>();

/// Who asked for each relation by name not yet answered, oldest first: the server answers every such request, a
/// refusal too, in the order they were sent, and one sent again after its wait ran out is answered twice.
inline auto& relationRequests = roleStore<PendingRequestQueue<Asker>>();
/// The server has put a player on a list, or passed on an application, in answer to that asker.
inline Signal<const Asker&> relationGranted;

/// The friends screens whose deletions the server has yet to answer, oldest first: a failure names no one.
inline auto& relationDeletions = roleStore<PendingRequestQueue<Asker>>();
/// The server has taken a player off a list, in answer to that asker.
inline Signal<const Asker&> relationDeleted;

RelationList& relationList(Relation relation);
bool isFriend(std::string_view name);
void sortOnlineFirst(RelationList& list);

/// Takes the player off the lists that the new relation rules out, and onto its own.
void addRelation(Relation relation, const FriendInfo& player);
void removeRelation(RelationList& list, std::int64_t roleId);

/// The friends who may enter an instance: those online first, and the higher levels first among them.
RelationList friendsToInvite(int minimumLevel);

}  // namespace ink
