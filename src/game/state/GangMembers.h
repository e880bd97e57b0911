#pragma once

#include <cstdint>
#include <string>

#include "game/state/GangStore.h"
#include "game/tables/xml_scene.h"

/// The management of the own gang's members: the requests of the members tab and its applicant panel, and the
/// rules that their replies and the expulsion broadcast book.
namespace ink {

/// The requests of the members tab that the gang store keeps no place for.
struct GangMemberRequests {
    /// Each answer to an invitation sent again after a time-out is told: a refusal names the seconds to wait.
    PendingRequestQueue<bool> invite;
};
inline auto& gangMemberRequests = roleStore<GangMemberRequests>();

/// The map of the gang station, which a player without a gang must leave, as he must the gang city's
/// (`GANG_CITY_MAP`).
inline constexpr int GANG_STATION_MAP = 910001;
/// Where a player who has lost his gang walks to.
inline constexpr int CITY_AFTER_GANG = 700001;

/// The name of a post, 1 chairman to 6 common member; empty for any other number.
std::string gangPostName(int post);

/// The member of the own gang with that role id; null when the list lacks him.
GangMemberRecord* findGangMember(std::int64_t roleId);
/// The own row, found by the role id: the server puts it first, but nothing relies on that.
GangMemberRecord* ownMemberRow();

/// Whether a gang war or the alliance seal stops a change of the gang's members or posts; raises its tip when so.
/// `sealTip` is empty for the actions that the seal does not stop.
bool gangChangeRefused(std::string_view treasureWarTip, std::string_view wrestWarTip, std::string_view sealTip);

/// Whether the own gang has no place left; raises the tip when so.
bool gangIsFull();

/// The lead role has left the gang, disbanded it or been expelled: his gang fields go, and the gang state reloads.
/// `askedBy` is the screen that asked to leave or disband, and nothing for an expulsion.
void loseLeadGang(const std::optional<Asker>& askedBy = std::nullopt);

// Each sends its request unless one of its kind waits for a reply; false when nothing was sent. Each reply acts on
// the role that its request named, whatever the tab has chosen since.
bool transferGangChair(std::int64_t memberId);
/// The screen that asks is kept with the request: its answer takes the player off the gang's maps and back to the
/// window only while that screen is open.
bool leaveGang(Asker askedBy);
bool disbandGang(Asker askedBy);
bool expelGangMember(std::int64_t memberId);
/// One post up: an elite to hall master and so on, a vice chairman to chairman.
bool raiseOwnGangPost();
bool acceptGangApplicant(std::int64_t applicantId);
bool refuseGangApplicant(std::int64_t applicantId);
/// `askedBy` is the applicant panel: only while it is open does the answer bring it back with those who are left.
bool acceptAllGangApplicants(Asker askedBy);
/// All applicants were accepted, as asked from that panel.
inline Signal<const Asker&> gangApplicantsAllAccepted;
bool inviteToGang();

}  // namespace ink
