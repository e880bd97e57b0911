#include "game/formulas/WordSpacing.h"
#include "game/formulas/estateRules.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/state/Activeness.h"
#include "game/state/Cooldowns.h"
#include "game/state/EstateHallStore.h"
#include "game/state/EstateStore.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

constexpr Color PALE_YELLOW{255, 255, 153};

void transaction_GetHallInfoResult(const Packet_S2C_GetHallInfoResult& reply) {
    HallInfo = EstateHallState{.reward_money = reply.reward_money,
                               .leftFreeCount = reply.leftFreeCount,
                               .rewardGoldTimes = reply.rewardGoldTimes};
    hallInfoChanged.emit();
}

/// Booked whether or not a screen waits. Before the hall's record there is no count of draws to change: the money,
/// the gold and the cooldown are booked, and the next record brings the counts.
void transaction_GetEstateRewardResult(const Packet_S2C_GetEstateRewardResult& reply) {
    // An answer to no draw grants nothing. One that comes once the wait for the draw has given up is booked and offers
    // no clearing, which would come over what the player went on to, or spend gold unasked. It tips nothing over the
    // estate or hall that asked, where the player stayed; once that has closed, its tip tells of the draw.
    const bool waitedFor = hallDrawAskers.isWaiting();
    const std::optional<Asker> asked = hallDrawAskers.take();
    if (!asked) return;
    const bool told = waitedFor || !isStillOpen(*asked);
    const auto tip = [told](const std::string& text) {
        if (told) raiseTipText(text, PALE_YELLOW);
    };
    switch (reply.result) {
        case EstateResult::ESTATE_OK: {
            allCDTime[reply.cd_id] = {
                .id = reply.cd_id, .state = reply.state, .cd_sec = reply.cd_time, .timeStamp = Clock::seconds()};
            if (reply.cost_gold != 0) {
                if (HallInfo) ++HallInfo->rewardGoldTimes;
                spendGold(reply.cost_gold);
            }
            if (HallInfo) {
                HallInfo->leftFreeCount = reply.leftFreeCount;
                HallInfo->reward_money = reply.reward_money;
            }
            g_leadHero.money += reply.reward_money;
            updateTotalMoney();
            tip(commonText("tip.got.panchan", formatWhole(reply.reward_money)));
            Activeness::finishTask(Deed::TravelMoney);
            cooldownsChanged.emit();
            hallInfoChanged.emit();
            break;
        }
        // A refusal changes no count, and redraws nothing: the hall's line of what a draw gives keeps what the last
        // notice of it told.
        case EstateResult::ESTATE_ERR_GET_REWARD_NO_TIMES: tip(commonText("estate.draw.over")); break;
        case EstateResult::ESTATE_ERR_GET_REWARD_CDTIME:
            if (waitedFor) hallDrawRefusedForCooldown.emit(*asked);
            break;
        default: break;
    }
}

/// Only the hall's line of what a draw gives follows this: the hall's record keeps its amount until the next.
void transaction_RewardChangeNtf(const Packet_S2C_RewardChangeNtf& notice) {
    hallDrawMoneyNotice = notice.reward_money;
    hallDrawMoneyNoticed.emit();
}

void transaction_VisitorInfoNtf(const Packet_S2C_VisitorInfoNtf& notice) {
    Hall_visitor = notice.visitors;
    Hall_master = notice.masters;
    hallGuestsChanged.emit();
}

void transaction_GetEstateEventResult(const Packet_S2C_GetEstateEventResult& page) {
    mergePage(estateEvents, page.header, page.events);
    estateEventsChanged.emit();
}

/// The reply names no level: the hall rises by one from the level that the request was sent at, or that a raise
/// granted since gave.
void raiseHall(const HallRaise& asked, int from) {
    EstateInfo.hallLvl = from + 1;
    ++hallLevelRequests.granted;
    estateChanged.emit();
    hallRaised.emit(EstateResult::ESTATE_OK, asked.asker);
}

const HallConditions* conditionsAbove(int level) {
    const HallLevelConfig* next = g_XmlEstate->hallInfo.find(level + 1);
    return next && next->conditions ? &*next->conditions : nullptr;
}

/// "Needs the workshop at level 3", and the like: the building and the level go on after the need.
void tipBuildingNeeded(std::string_view building, int level) {
    raiseTipText(joinWords({commonText("common.text.need"), uncapitalized(commonText(building)),
                            uncapitalized(commonText("common.label.level")), std::to_string(level)}));
}

void transaction_EstateHallUpdateByMoney(const Packet_s2c_EstateHallUpdateByMoney& reply) {
    const std::optional<HallRaise> asked = hallLevelRequests.byMoney.take();
    if (!asked) return;
    const int from = hallLevelRequests.risenFrom(*asked);
    const HallConditions* needs = conditionsAbove(from);
    if (reply.result == EstateResult::ESTATE_OK) {
        if (needs) spendMoney(needs->money);
        return raiseHall(*asked, from);
    }
    // The raise holds the player in no wait: its refusal is told whenever it comes, also once the window that asked
    // has closed.
    switch (reply.result) {
        case EstateResult::ESTATE_ERR: raiseTip("estate.update.error"); break;
        case EstateResult::ESTATE_ERR_UPDATE_MAX: raiseTip("estate.update.max"); break;
        case EstateResult::ESTATE_ERR_UPDATE_WORKSHOP_LVL:
            if (needs) tipBuildingNeeded("common.text.workshop", needs->workshopLvl);
            break;
        case EstateResult::ESTATE_ERR_UPDATE_BLACKSMITH_LVL:
            if (needs) tipBuildingNeeded("common.text.blacksmith", needs->blacksmithLvl);
            break;
        case EstateResult::ESTATE_ERR_UPDATE_FOUNDRY_LVL:
            if (needs) tipBuildingNeeded("common.text.foundry", needs->foundryLvl);
            break;
        case EstateResult::ESTATE_ERR_MONEY: raiseTip("RESULT_TRAVEL_23"); break;
        default: break;
    }
    hallRaised.emit(reply.result, asked->asker);
}

// Asked with no busy wait, as the raise by money: its refusal tips whenever it comes.
void transaction_EstateHallUpdateByGold(const Packet_s2c_EstateHallUpdateByGold& reply) {
    const std::optional<HallRaise> asked = hallLevelRequests.byGold.take();
    if (!asked) return;
    const int from = hallLevelRequests.risenFrom(*asked);
    if (reply.result == EstateResult::ESTATE_OK) {
        spendGold(hallGoldPrice(from));
        return raiseHall(*asked, from);
    }
    // The forced raise checks no building, so of the raise by money's refusals only the plain error and the top
    // level can come back.
    switch (reply.result) {
        case EstateResult::ESTATE_ERR_GOLD: raiseTip("common.label.notEnoughGold"); break;
        case EstateResult::ESTATE_ERR: raiseTip("estate.update.error"); break;
        case EstateResult::ESTATE_ERR_UPDATE_MAX: raiseTip("estate.update.max"); break;
        default: break;
    }
    hallRaised.emit(reply.result, asked->asker);
}

const Handlers handlers{transaction_GetHallInfoResult,     transaction_GetEstateRewardResult,
                        transaction_RewardChangeNtf,       transaction_VisitorInfoNtf,
                        transaction_GetEstateEventResult,  transaction_EstateHallUpdateByMoney,
                        transaction_EstateHallUpdateByGold};

}  // namespace
}  // namespace ink
