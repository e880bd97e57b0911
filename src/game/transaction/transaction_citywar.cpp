#include <optional>

#include "game/formulas/gangWars.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_s2c_citywar.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/GangWarStore.h"
#include "game/state/Notices.h"
#include "game/state/RedDots.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/state/ServerState.h"
#include "game/state/WarFieldStore.h"
#include "game/state/WarRewards.h"
#include "game/tables/xml_citywar.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

// The city war's record follows the server whether or not a panel or the battlefield is open. A notice that comes
// before the first query's reply starts a record of its own: none means no war and no cities.

bool isInGang() {
    return g_leadHero.iGangId != 0;
}

CityWarInfo& cityWar() {
    if (!g_cityWarInfo) g_cityWarInfo.emplace();
    return *g_cityWarInfo;
}

void postOnGang(const Markup& line) {
    postNotice(ChatChannel::Gang, line);
}

/// When a war starts, for a city: its hour within a day, or the days before it.
Markup waitText(const char* dayKey, const char* timeKey, std::int64_t start, int cityId) {
    const std::int64_t now = serverNow();
    if (const auto days = daysBeforeWar(start, now)) return markupText(dayKey, warCityName(cityId), *days);
    return markupText(timeKey, warCityName(cityId), warStartClock(start));
}

void markWar() {
    const int state = g_cityWarInfo ? g_cityWarInfo->state : WAR_NONE;
    updateBtnAction(BTN_CITYWAR, state >= WAR_APPLYING && state <= WAR_FIGHTING);
}

void setCapture(bool held, const std::string& name) {
    g_cityCaptureInfo = {.bHasCapture = held, .sCityName = name, .discount = held ? CITY_CAPTURE_DISCOUNT : 0};
}

// Once the wait gave up the player has gone on, even on the castellans' list that asked: the application is made with
// no tip over it. Wherever else he went he is told of it, a success or a refusal; while he waits, a refusal is told
// only over the list that asked.
void transaction_CityWarApplyResult(const Packet_S2C_CityWarApplyResult& reply) {
    const bool waitedFor = cityWarApplications.isWaiting();
    const std::optional<Asker> asked = cityWarApplications.take();
    if (!asked) return;
    const bool refusalTold = isToldFor(waitedFor, *asked);
    switch (reply.result) {
        case CityWarApplyResult::Applied:
            if (waitedFor || !isStillOpen(*asked)) raiseTip("citywar.label.applySuccess", warCityName(reply.city_id));
            return send(Packet_C2S_CityWarQuery{});
        case CityWarApplyResult::GangLevelTooLow:
            if (refusalTold) raiseTip("citywar.tip.notEnoughGangLvl");
            return;
    }
    if (refusalTold) raiseTip("common.label.unknowError");
}

void transaction_CityWarApplyNtf(const Packet_S2C_CityWarApplyNtf& notice) {
    CityWarInfo& war = cityWar();
    war.apply_cityId = notice.cityID;
    war.start_time = notice.start_time;
    war.state = WAR_APPLYING;
    updateBtnAction(BTN_CITYWAR, true);
    postOnGang(
        waitText("citywar.label.applySuccessDay", "citywar.label.applySuccessTime", notice.start_time, notice.cityID));
    gangWarsChanged.emit();
}

void enterPhase(const CityWarPhase& notice, int state) {
    CityWarInfo& war = cityWar();
    war.city_id = notice.city_id;
    war.attack = notice.attack;
    war.defence = notice.defence;
    war.count_down = Countdown::startingNow(notice.count_down);
    war.state = state;
    updateBtnAction(BTN_CITYWAR, true);
}

void transaction_CityWarReadyNtf(const Packet_S2C_CityWarReadyNtf& notice) {
    enterPhase(notice, WAR_READY);
    postOnGang(markupText("citywar.label.start", warCityName(notice.city_id)));
    send(Packet_C2S_CityWarQuery{});
    gangWarsChanged.emit();
}

void transaction_CityWarStartNtf(const Packet_S2C_CityWarStartNtf& notice) {
    enterPhase(notice, WAR_FIGHTING);
    if (isInGang()) postOnGang(markupText("citywar.label.start", warCityName(notice.city_id)));
    raiseTip("citywar.label.start", warCityName(notice.city_id));
    gangWarsChanged.emit();
}

/// The own gang's war in one city, and what to tell the gang of it.
struct OwnWar {
    int state = WAR_NONE;
    Markup tip;
};

OwnWar warIn(const CityWarListOfCity& city, const CityAttacker& camp, CityWarInfo& next) {
    OwnWar war{.state = static_cast<int>(camp.state)};
    if (camp.state == CampState::Applied) {
        war.tip = waitText("citywar.label.queryWaitDay", "citywar.label.queryWaitTime", camp.start_time, city.cityID);
    } else if (camp.state == CampState::Ready || camp.state == CampState::Fighting) {
        war.tip = markupText("citywar.label.start", warCityName(city.cityID));
        next.defence = city.camp;
        next.attack = camp.camp;
        next.city_id = city.cityID;
    }
    return war;
}

void transaction_CityWarQueryResult(const Packet_S2C_CityWarQueryResult& reply) {
    const bool hadRecord = g_cityWarInfo.has_value();
    CityWarInfo next;
    next.apply_cityId = reply.apply_cityId;
    next.start_time = reply.start_time;
    next.city_info = reply.city_info;
    if (hadRecord) {
        // The countdown comes from the last ready or start notice; the battlefield stays as joined.
        next.count_down = g_cityWarInfo->count_down;
        next.state = g_cityWarInfo->state;
        next.joined = std::move(g_cityWarInfo->joined);
        next.joinedCity = g_cityWarInfo->joinedCity;
    }
    const auto tell = [&](const Markup& tip) {
        if (isInGang() && !hadRecord && !tip.str().empty()) postOnGang(tip);
    };
    for (const CityWarListOfCity& city : reply.city_info) {
        if (isOwnGang(city.camp.gang_id)) {
            setCapture(true, warCityName(city.cityID));
            // The attacker furthest on; of equals the first.
            const CityAttacker* furthest = nullptr;
            for (const CityAttacker& camp : city.camps) {
                if (static_cast<int>(camp.state) > (furthest ? static_cast<int>(furthest->state) : 0)) furthest = &camp;
            }
            const OwnWar war = furthest ? warIn(city, *furthest, next) : OwnWar{};
            next.state = war.state;
            tell(war.tip);
            break;
        }
        const auto own =
            std::ranges::find_if(city.camps, [](const CityAttacker& camp) { return isOwnGang(camp.camp.gang_id); });
        if (own == city.camps.end()) continue;
        const OwnWar war = warIn(city, *own, next);
        next.state = war.state;
        tell(war.tip);
    }
    updateCityCaptureDiscount();
    g_cityWarInfo = std::move(next);
    markWar();
    gangWarsChanged.emit();
}

void transaction_CityWarJoinResult(const Packet_S2C_CityWarJoinResult& reply) {
    // Refused or not, the answer is its own request's: a join of another city sent since waits for the next one.
    cityWarJoinAnswered = cityWarJoins.take();
    if (!reply.snapshot) return;
    CityWarInfo& war = cityWar();
    if (cityWarJoinAnswered) war.city_id = cityWarJoinAnswered->city;
    war.state = reply.snapshot->state;
    war.count_down = Countdown::startingNow(reply.snapshot->count_down);
    war.joined = reply.snapshot;
    war.joinedCity = war.city_id;
    gangWarsChanged.emit();
}

void transaction_CityWarEndNtf(const Packet_S2C_CityWarEndNtf& notice) {
    CityWarInfo& war = cityWar();
    // The flag of a taken city is the notice's. An open field of that city then puts up its own camps' flags, and
    // names the taker in the war's list of cities.
    war.city_id = notice.city_id;
    war.state = WAR_ENDED;
    updateBtnAction(BTN_CITYWAR, false);
    const std::string name = warCityName(notice.city_id);
    Markup tip;
    Markup announcement;
    if (notice.result == CityWarOutcome::Taken) {
        const bool won = isOwnGang(notice.atk_camp.gang_id);
        tip = won ? markupText("citywar.result.atkSuccess", notice.def_camp.name, name)
                  : markupText("citywar.result.defFailed", notice.atk_camp.name, name);
        setCapture(won, name);
        // The announcement names the player's own side, won or lost: its text tells only whether the city changed
        // hands.
        announcement = markupText("GROUP_BATTLE_36", won ? notice.atk_camp.name : notice.def_camp.name, name);
        setCityOwnerFlag(notice.city_id, notice.totems);
    } else if (notice.result == CityWarOutcome::Held || notice.result == CityWarOutcome::HeldToTheEnd) {
        const bool held = isOwnGang(notice.def_camp.gang_id);
        tip = held ? markupText("citywar.result.defSuccess", notice.atk_camp.name, name)
                   : markupText("citywar.result.atkFailed", notice.def_camp.name, name);
        setCapture(held, name);
        announcement = markupText("GROUP_BATTLE_29", held ? notice.def_camp.name : notice.atk_camp.name, name);
    } else {
        tip = markupText("common.label.unknowError");
    }
    if (!announcement.str().empty()) postNotice(ChatChannel::CC_SYSTEM, announcement);
    updateCityCaptureDiscount();
    if (isInGang()) postOnGang(tip);
    gangWarsChanged.emit();
    cityWarField.end = notice;
    cityWarNews.emit(CityWarNews::Ended);
}

void transaction_CityWarQueryRewardResult(const Packet_S2C_CityWarQueryRewardResult& reply) {
    g_citywar_reward.clear();
    for (const CityReward& reward : reply.rewards) {
        g_citywar_reward.push_back({.money = static_cast<double>(reward.money), .prestige = reward.prestige});
    }
    updateBtnAction(BTN_CITYWARREWARD, !g_citywar_reward.empty());
}

void transaction_CityWarRevRewardResult(const Packet_S2C_CityWarRevRewardResult& reply) {
    const bool waitedFor = cityWarRewardClaims.isWaiting();
    const std::optional<Asker> claim = cityWarRewardClaims.take();
    // An answer to no claim grants nothing: the rewards on offer and the purse stay as they are.
    if (!claim) return;
    if (reply.result == WarClaimResult::Claimed) {
        cityWarRewardGranted.emit(*claim);
        // A claim answered once the player gave up waiting is booked without a tip over the popup that claimed it,
        // where he stayed; once that popup has closed, its gains are told wherever he went.
        const RewardData totals{.money = reply.money, .prestige = reply.prestige};
        if (waitedFor || !isStillOpen(*claim)) {
            updateTotalRewardData(totals);
        } else {
            bookTotalRewardData(totals);
        }
    }
    // The next reward waiting, or none, whatever became of this claim.
    send(Packet_C2S_CityWarQueryReward{});
}

void transaction_CityQueryOwnerResult(const Packet_S2C_CityQueryOwnerResult& reply) {
    g_citysOwner.clear();
    for (const HeldCity& city : reply.citys) g_citysOwner.push_back({city.city_id, city.totems});
    gangWarsChanged.emit();
}

// The battlefield's own notices are booked for its scene to show.
void transaction_CityWarJoinNtf(const Packet_S2C_CityWarJoinNtf& notice) {
    cityWarField.joined = notice.player;
    cityWarField.joinedGang = notice.gangId;
    cityWarFieldChanged.emit(WarFieldNews::Joined);
}

void transaction_CityWarExitNtf(const Packet_S2C_CityWarExitNtf& notice) {
    bookWarFieldNotice(cityWarField, cityWarFieldChanged, notice);
}

void transaction_CityWarNpcMoveNtf(const Packet_S2C_CityWarNpcMoveNtf& notice) {
    bookWarFieldNotice(cityWarField, cityWarFieldChanged, notice);
}

void transaction_CityWarFightNtf(const Packet_S2C_CityWarFightNtf& notice) {
    bookWarFieldNotice(cityWarField, cityWarFieldChanged, notice);
}

void transaction_CityWarRecoverNtf(const Packet_S2C_CityWarRecoverNtf& notice) {
    bookWarFieldNotice(cityWarField, cityWarFieldChanged, notice);
}

void transaction_CityWarPVPNtf(const Packet_S2C_CityWarPVPNtf& notice) {
    const bool isOwn =
        notice.op_result != DuelRefusal::Fought || (notice.duel && notice.duel->atk.role_id == g_leadHero.roleid);
    cityWarField.duelAsker = isOwn ? cityWarField.duelsAsked.take() : std::nullopt;
    cityWarField.duel = notice;
    cityWarNews.emit(CityWarNews::Duel);
}

void transaction_CityWarPKFortNtf(const Packet_S2C_CityWarPKFortNtf& notice) {
    cityWarField.fortStrike = notice;
    cityWarNews.emit(CityWarNews::FortStruck);
}
// The sign-up's opening and closing are read and ignored.
void transaction_CityWarApplyStartNtf(const Packet_S2C_CityWarApplyStartNtf&) {}
void transaction_CityWarApplyEndNtf(const Packet_S2C_CityWarApplyEndNtf&) {}

const Handlers handlers{
    transaction_CityWarApplyResult,   transaction_CityWarApplyNtf,          transaction_CityWarReadyNtf,
    transaction_CityWarStartNtf,      transaction_CityWarQueryResult,       transaction_CityWarJoinResult,
    transaction_CityWarEndNtf,        transaction_CityWarQueryRewardResult, transaction_CityWarRevRewardResult,
    transaction_CityQueryOwnerResult, transaction_CityWarJoinNtf,           transaction_CityWarExitNtf,
    transaction_CityWarNpcMoveNtf,    transaction_CityWarFightNtf,          transaction_CityWarRecoverNtf,
    transaction_CityWarPVPNtf,        transaction_CityWarPKFortNtf,         transaction_CityWarApplyStartNtf,
    transaction_CityWarApplyEndNtf};

}  // namespace
}  // namespace ink
