/*
 * Sends the requests that manage the gang's members and holds the checks that come before them.
 * The requests share one helper, which queues what was asked, so that the answer can be matched to
 * it, and then sends the packet. The checks raise their own tip when they stop an action, so a
 * caller only has to give up. `loseLeadGang` clears the hero's gang fields and signals the change.
 */
#include "game/state/GangMembers.h"

#include <algorithm>
#include <array>

#include "game/protocol/Dispatch.h"
#include "game/state/GangWarStore.h"
#include "game/state/Notices.h"
#include "game/state/TimedEvents.h"
#include "game/tables/Texts.h"

namespace ink {
namespace {

// In the order of the post numbers, which `gangPostName` turns into an index; a new post must keep
// that order.
constexpr std::array<std::string_view, 6> POST_NAMES{"gang.label.owner",   "gang.label.vicehost", "gang.label.elder",
                                                     "gang.label.kingpin", "gang.label.elite",    "gang.label.masses"};

// A template, so that it takes the record of either war; one that has not arrived counts as no
// war.
template <typename War>
bool warIsOn(const std::optional<War>& war) {
    return war && (war->state == WAR_READY || war->state == WAR_FIGHTING);
}

// Queues before sending: when the queue refuses the entry, no packet goes out.
template <typename Pending, typename Request, typename Packet>
bool begin(Pending& pending, Request sent, const Packet& request) {
    if (!pending.begin(std::move(sent))) return false;
    send(request);
    return true;
}

}  // namespace

// Post 1 reads index 0 and post 6 index 5; the range check keeps any other number from reaching
// outside the array.
std::string gangPostName(int post) {
    if (post < GANG_POSITION_CHAIRMAN || post > GANG_POSITION_COMMON) return {};
    return commonText(POST_NAMES[post - 1]);
}

// The pointer leads into the stored list and must not be kept once that list is replaced or
// resized.
GangMemberRecord* findGangMember(std::int64_t roleId) {
    if (!AllGangMembers) return nullptr;
    const auto found = std::ranges::find(*AllGangMembers, roleId, &GangMemberRecord::charac_id);
    return found == AllGangMembers->end() ? nullptr : &*found;
}

GangMemberRecord* ownMemberRow() {
    return findGangMember(g_leadHero.roleid);
}

// The first obstacle found picks the tip, in the order treasure war, wrest war, seal, so only one
// tip is raised even when several apply.
bool gangChangeRefused(std::string_view treasureWarTip, std::string_view wrestWarTip, std::string_view sealTip) {
    std::string_view tip;
    if (warIsOn(g_treasureWarInfo)) {
        tip = treasureWarTip;
    } else if (warIsOn(g_wrestWarInfo)) {
        tip = wrestWarTip;
    } else if (!sealTip.empty() && g_alliSeal_state == ALLIANCE_SEAL_RUNNING) {
        tip = sealTip;
    }
    // An empty tip means that nothing stands in the way. A war that is on but was given an empty
    // tip therefore refuses nothing, and the later cases are not looked at.
    if (tip.empty()) return false;
    raiseTip(tip);
    return true;
}

// A gang whose details have not arrived counts as not full, without a tip. With 30 places, 29
// members give false and 30 give true.
bool gangIsFull() {
    const GangRecord* own = ownGang();
    if (!own || own->iMemCount < own->iTotalCount) return false;
    raiseTip("gang.label.full");
    return true;
}

// The fields must be cleared before the signal: the reload reads the hero's gang id and would ask
// for the old gang again if it still stood.
void loseLeadGang(const std::optional<Asker>& askedBy) {
    g_leadHero.iGangId = 0;
    g_leadHero.gang_position = 0;
    g_leadHero.gang_flag.clear();
    g_leadHero.gangCityID = 0;
    leadGangChanged.emit(GangTab::TAG_JIANGHU, askedBy);
}

bool transferGangChair(std::int64_t memberId) {
    return begin(gangRequests.transfer, memberId, Packet_C2S_gangTransfer{memberId});
}

bool leaveGang(Asker askedBy) {
    return begin(gangRequests.exit, std::move(askedBy), Packet_C2S_gangExit{});
}

bool disbandGang(Asker askedBy) {
    return begin(gangRequests.disband, std::move(askedBy), Packet_C2S_gangDismissGang{});
}

bool expelGangMember(std::int64_t memberId) {
    return begin(gangRequests.expel, memberId, Packet_C2S_gangDismiss{memberId});
}

// The request names no role, so the queued `true` only marks that one is waiting.
bool raiseOwnGangPost() {
    return begin(gangRequests.promote, true, Packet_c2s_GangPositionInc{});
}

bool acceptGangApplicant(std::int64_t applicantId) {
    return begin(gangRequests.accept, applicantId, Packet_C2S_applyAgree{applicantId});
}

bool refuseGangApplicant(std::int64_t applicantId) {
    return begin(gangRequests.refuse, applicantId, Packet_C2S_applyDisagree{applicantId});
}

bool acceptAllGangApplicants(Asker askedBy) {
    return begin(gangRequests.acceptAll, std::move(askedBy), Packet_C2S_gangApplyAgreeAll{});
}

bool inviteToGang() {
    return begin(gangMemberRequests.invite, true, Packet_C2S_GangInvist{});
}

}  // namespace ink
