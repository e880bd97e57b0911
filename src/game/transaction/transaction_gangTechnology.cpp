#include <algorithm>

#include "game/formulas/gangTechnology.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "game/state/Activeness.h"
#include "game/state/GangTechnology.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_activeness.h"
#include "game/tables/xml_gang.h"
#include "game/tables/xml_goldconfig.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

using enum GangResult;
using Kind = GangChange::Kind;

/// How often a donation counts toward the day's activeness when its table is absent.
constexpr int USUAL_DONATION_DEEDS = 5;

void changed(Kind kind) {
    gangChanged.emit({.kind = kind, .gangId = g_leadHero.iGangId});
}

void countDonations(int donations) {
    const ActivenessTask* task = g_activeness->task.find(static_cast<int>(Deed::GangContribution));
    const int most = task ? task->maxTimes : USUAL_DONATION_DEEDS;
    for (int i = 0; i < std::min(donations, most); ++i) Activeness::finishTask(Deed::GangContribution);
}

void transaction_GangSkillUpdate(const Packet_s2c_GangSkillUpdate& reply) {
    const auto asked = gangRequests.skillUpgrade.take();
    GangRecord* own = ownGang();
    if (!asked || reply.result != GANG_OK || !own) return;
    // The reply names its skill; it is the one that was asked for, whatever the tab has chosen since.
    const int skillId = reply.skill_id;
    int& level = own->kSkillsLevel[skillId];
    level = std::min(level + 1, GANG_TOP_STORED_SKILL_LEVEL);
    own->iCurContris = saturatingDifference(own->iCurContris, reply.contris);
    const GangSkillConfig* skill = g_gang->skills.kSkillsInfo.find(skillId);
    raiseTip("GANG_RESULT_120", skill ? skill->sName : std::string{}, level);
    changed(Kind::Skills);
}

/// What both kinds of donation book in the own record: the gang's new total and the points gained.
void bookGain(GangRecord& own, int total, int gained) {
    own.iContris = total;
    own.iCurContris += gained;
}

/// The donations count toward the day's deeds, and the bar and the balance redraw.
void donationsBooked(int donations) {
    countDonations(donations);
    changed(Kind::Level);
    changed(Kind::Skills);
}

// The server has taken the price and counted the deeds whether or not the own record is here, as after a reload in
// between: the purse and the day's deeds are booked all the same, the gang's figures only while its record is here.

void transaction_GangContriByMoney(const Packet_s2c_GangContriByMoney& reply) {
    const auto times = gangRequests.moneyDonation.take();
    if (!times || reply.cResult != GANG_OK) return;
    raiseTip("GANG_RESULT_100", reply.iGetContris, gangExperienceOfGain(reply.iGetContris));
    spendMoney(reply.cost);
    if (GangRecord* own = ownGang()) {
        bookGain(*own, reply.iContris, reply.iGetContris);
        own->iMoneyTimes += *times;
    }
    donationsBooked(*times);
}

void transaction_GangContriByGold(const Packet_s2c_GangContriByGold& reply) {
    const auto times = gangRequests.goldDonation.take();
    if (!times || reply.cResult != GANG_OK) return;
    raiseTip("GANG_RESULT_101", reply.iGetContris, gangExperienceOfGain(reply.iGetContris));
    // The reply tells the gain, not the gold: the donations are counted from the gain.
    const int donations = goldDonationsOfGain(reply.iGetContris, g_gang->contri_gold_value, *times);
    spendGold(donations * g_goldconfig.at(GOLD_DONATION_PRICE));
    if (GangRecord* own = ownGang()) {
        bookGain(*own, reply.iContris, reply.iGetContris);
        own->iGoldTimes += donations;
    }
    donationsBooked(donations);
}

const Handlers handlers{transaction_GangSkillUpdate, transaction_GangContriByMoney, transaction_GangContriByGold};

}  // namespace
}  // namespace ink
