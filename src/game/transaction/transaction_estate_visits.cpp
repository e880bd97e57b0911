#include <algorithm>
#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateStore.h"
#include "game/state/ItemTips.h"
#include "game/state/Notices.h"
#include "game/state/VillaTexts.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

constexpr Color VISIT_TIP{255, 255, 0};

/// A result text of the estate table, with its markup dropped, for a tip.
std::string villaResultText(std::string_view key, std::initializer_list<std::string> values = {}) {
    const std::string* text = g_XmlMountainVilla->execresult.find(std::string(key));
    return text ? villaPlainText(*text, values) : std::string();
}

/// A visit is booked only when it was asked for: an answer nobody waits for opens no estate.
void transaction_VisitResult(const Packet_S2C_VisitResult& reply) {
    const bool waitedFor = estateVisits.visit.isWaiting();
    const std::optional<EstateVisits::Visit> asked = estateVisits.visit.take();
    if (!asked) return;
    // A refusal is told while the player waits for it, and once the wait gave up only when the screen that asked has
    // closed: over that one, still open, he has gone on.
    if (reply.result != VisitResult::Granted) {
        if (!waitedFor && isStillOpen(asked->asker)) return;
        const bool closed = reply.result == VisitResult::Closed;
        return raiseTipText(commonText(closed ? "target.estate.closed" : "common.label.unknowError"), VISIT_TIP);
    }
    // Once the wait gave up, a visit that will not be shown does not take the place of the estate that the scene
    // shows, whose bag and booths follow the visit's record.
    if (!waitedFor) return;

    VisitedEstate& shown = estateVisits.visited.emplace(VisitedEstate{.record = reply});
    stampBooths(shown.record.targetBooths);
    // Asked for whatever waits still: the answer to an earlier visit's ask comes first and is booked by it. The estate
    // is shown first, so that the server hears of the entry before the visited workshop is asked for.
    std::ignore = estateVisits.workshop.begin(reply.charac_id, 0);
    estateVisited.emit();
    send(Packet_C2S_VisitWorkshopFinished{.visitor_id = reply.charac_id});
}

void transaction_VisitWorkshopFinishedResult(const Packet_S2C_VisitWorkshopFinishedResult& reply) {
    const std::optional<std::int64_t> owner = estateVisits.workshop.take();
    if (!owner || !estateVisits.visited || estateVisits.visited->owner() != *owner) return;
    estateVisits.visited->workshop = reply;
    visitedEstateChanged.emit();
}

std::string filchTip(FilchResult result) {
    switch (result) {
        case FilchResult::RET_FILCH_GUARD: return villaResultText("ESTATE_FILCH_GUARD");
        case FilchResult::RET_FILCH_RESOURCE_CANNOT: return villaResultText("item_un_Steal");
        case FilchResult::RET_FILCH_FAILED: return commonText("estate.label.flichCD");
        default: return {};
    }
}

// The counters are booked whenever the theft was asked for. Once the wait gave up, the player has gone on: no tip comes
// over the visit that asked, still open. A theft booked, or refused, is told once that visit has closed.
void transaction_FilchResourceResult(const Packet_S2C_FilchResourceResult& reply) {
    const bool waitedFor = estateVisits.filch.isWaiting();
    const std::optional<EstateVisits::Theft> asked = estateVisits.filch.take();
    if (!asked) return;
    const bool isRefused =
        reply.result == FilchResult::RET_FILCH_NO_RES || reply.result == FilchResult::RET_FILCH_FAILED;
    const bool told = waitedFor || !isStillOpen(asked->ground);
    if (const std::string tip = filchTip(reply.result); told && !tip.empty()) raiseTipText(tip, VISIT_TIP);
    if (isRefused) return;

    EstateInfo.filch_times = reply.filch_times;
    EstateInfo.filchCooldown = Countdown::startingNow(reply.filch_cd_time);
    estateChanged.emit();

    // The goods are named by the workshop of the estate that was robbed, while its visit is the one booked.
    const bool isShown = told && estateVisits.visited && estateVisits.visited->owner() == asked->owner;
    if (isShown && estateVisits.visited->workshop) {
        for (const VisitedResource& good : estateVisits.visited->workshop->resource) {
            if (good.res_id != reply.pos) continue;
            const ItemConfig* item = g_items->find(good.res_model_id);
            raiseTipText(villaResultText("Steal_success", {"1", item ? item->itemName : ""}), VISIT_TIP);
            break;
        }
    }
    // The owner's guard fought the thief: the fight plays once the counters and the tips are out, on the visit that
    // asked. The server has fought it, so one answered after the wait gave up plays there too; a player gone on to
    // another estate meanwhile, or home and back to the same one, sees it not played over that visit.
    if (reply.foughtTheGuard()) {
        estateVisits.guardFight = reply.report_id;
        estateGuardFought.emit(asked->ground);
    }
}

/// Joins a page to those of its list. The first page starts the list anew; a page that has already been joined is
/// left, so that no player is listed twice, and so is one that answers no ask, or an ask of lists closed since.
void joinPage(EstateList list, const EstateMemberPage& page) {
    EstateMemberList& members = membersOf(list);
    if (const std::int16_t* waited = members.asked.peek(); !waited || *waited != page.page_num) return;
    std::ignore = members.asked.take();
    std::optional<EstateMemberPage>& held = members.held;
    if (!held || page.page_num <= 1) {
        held = page;
    } else if (page.page_num > held->page_num) {
        held->page_num = page.page_num;
        held->total_num = page.total_num;
        held->members.insert(held->members.end(), page.members.begin(), page.members.end());
    } else {
        return;
    }
    estateMembersChanged.emit(list);
}

void transaction_EstateFriendMemberResult(const Packet_S2C_EstateFriendMemberResult& page) {
    joinPage(EstateList::Friends, page);
}

void transaction_EstateGangMemberResult(const Packet_S2C_EstateGangMemberResult& page) {
    joinPage(EstateList::Gang, page);
}

void transaction_EstateEnemyMemberResult(const Packet_S2C_EstateEnemyMemberResult& page) {
    joinPage(EstateList::Enemies, page);
}

// What a theft takes reaches the bag by the server's item notice, just before the theft's answer, whose tip names it
// already: the bag's gain tip is not given for it as well.
const bool stolenGoodsTellOnce =
    (muteItemRewardTipsWhile([](int modelId) {
         const EstateVisits::Theft* theft = estateVisits.filch.peek();
         const std::optional<VisitedEstate>& shown = estateVisits.visited;
         if (!theft || !shown || shown->owner() != theft->owner || !shown->workshop) return false;
         return std::ranges::any_of(shown->workshop->resource,
                                    [modelId](const VisitedResource& good) { return good.res_model_id == modelId; });
     }),
     true);

const Handlers handlers{transaction_VisitResult,
                        transaction_VisitWorkshopFinishedResult,
                        transaction_FilchResourceResult,
                        transaction_EstateFriendMemberResult,
                        transaction_EstateGangMemberResult,
                        transaction_EstateEnemyMemberResult};

}  // namespace
}  // namespace ink
