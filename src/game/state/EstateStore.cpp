/*
 * Sends the requests for visits, visitor answers and member pages, and records each one before its
 * packet leaves, so that a reply finds what it belongs to. Visits and member pages go out only if
 * their wait can begin; visitor answers are queued every time.
 */
#include "game/state/EstateStore.h"

#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate_visits.h"

namespace ink {

void answerVisitorMessage(const VisitorMessage& message, bool agreed, Asker asker) {
    Packet_C2S_ProcessVisitorMessage answer{message.visitor_id, message.message_type, agreed};
    visitorAnswers.queue({answer, std::move(asker)});
    send(answer);
}

bool visitEstate(std::int64_t owner, Asker asker) {
    if (!estateVisits.visit.begin({owner, std::move(asker)})) return false;
    send(Packet_C2S_VisitEstate{.visitor_id = owner});
    return true;
}

EstateMemberList& membersOf(EstateList list) {
    // The enumerators start at 1 and the array at 0: Friends is element 0, Enemies element 2.
    return estateMembers.at(static_cast<std::size_t>(list) - 1);
}

bool askEstateMembers(EstateList list, std::int16_t page, double patience) {
    // Each list has its own wait, so a page of friends on its way does not hold up one of the
    // gang.
    if (!membersOf(list).asked.begin(page, patience)) return false;
    const EstateMemberQuery query{.page_num = page, .page_count = ESTATE_MEMBER_PAGE_SIZE};
    switch (list) {
        case EstateList::Friends: send(Packet_C2S_EstateFriendMember{query}); break;
        case EstateList::Gang: send(Packet_C2S_EstateGangMember{query}); break;
        case EstateList::Enemies: send(Packet_C2S_EstateEnemyMember{query}); break;
    }
    return true;
}

void forgetEstateMembers() {
    // A page still on its way belongs to the lists that close: the next lists ask from their first page again.
    for (EstateMemberList& list : estateMembers) list = {};
}

void markBoothAt(std::int64_t estateOwner, BoothStatus status) {
    const bool boothable = status != BoothStatus::Cleaned;
    for (const EstateList list : ESTATE_LISTS) {
        std::optional<EstateMemberPage>& held = membersOf(list).held;
        // A list without a page yet has no members to mark.
        if (!held) continue;
        for (EstateMember& member : held->members) {
            if (member.charac_id == estateOwner) member.is_boothable = boothable ? 1 : 0;
        }
    }
    // Emitted once, whether or not a held page contains the owner.
    estateMemberBoothMarked.emit(estateOwner, boothable);
}

}  // namespace ink
