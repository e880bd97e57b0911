#include <algorithm>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_servant.h"
#include "game/state/Activeness.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateServant.h"
#include "game/state/EstateStore.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr Color PALE_YELLOW{255, 255, 153};

const Asker& askingScreen(const Asker& servantScreen) {
    return servantScreen;
}
const Asker& askingScreen(const ServantRequests::Tease& tease) {
    return tease.screen;
}
const Asker& askingScreen(const ServantRequests::Raise& raise) {
    return raise.screen;
}

/// A request that the player still waits for, or one answered after the wait gave up: he has gone on then, and its
/// answer shows no star, no raise and closes nothing. Its tips are told while he waits, and once the servant screen
/// that asked has closed, as for any answer that comes after the screen; over that screen still open, where he went on,
/// none.
template <typename Request>
struct Answered {
    Request request;
    bool waitedFor;
    bool told;
};

template <typename Request>
std::optional<Answered<Request>> answerTo(PendingRequestQueue<Request>& requests) {
    const bool waitedFor = requests.isWaiting();
    std::optional<Request> request = requests.take();
    if (!request) return std::nullopt;
    const bool told = waitedFor || !isStillOpen(askingScreen(*request));
    return Answered<Request>{std::move(*request), waitedFor, told};
}

void tipServant(std::string_view key, std::initializer_list<std::string> values = {}) {
    if (const std::string text = servantText(key, values); !text.empty()) raiseTipText(text, PALE_YELLOW);
}

/// The servant's refusals, and a massage's every answer, tip the text of their code; a code that the table lacks
/// tips a blank.
void tipServantResult(EstateResult result) {
    const std::string* text = g_XmlMountainVilla->Result.find(static_cast<int>(result));
    raiseTipText(text ? *text : " ", PALE_YELLOW);
}

/// A new level: the day's services start again at the new level's allowance.
void raiseServant(int level, const Answered<ServantRequests::Raise>& raise) {
    EstateInfo.servantLvl = level;
    if (level == g_XmlEstate->servant.iMaxLvl && raise.told) tipServant("UpdateResult_4");
    EstateInfo.massageTimes = EstateInfo.danceTimes = EstateInfo.molestTimes = 0;
    estateChanged.emit();
    servantRaised.emit(raise.waitedFor ? raise.request.estate : Asker{});
}

void transaction_EstateServantUpdate(const Packet_s2c_EstateServantMoneyUpdate& reply) {
    const auto raise = answerTo(servantRequests.moneyRaise);
    if (!raise) return;
    if (reply.result != EstateResult::ESTATE_OK) {
        if (raise->told) tipServantResult(reply.result);
        return;
    }
    const ServantLevelConfig* next = servantRow(EstateInfo.servantLvl + 1);
    if (raise->told) tipServant("UpdateResult_1", {formatWhole(next ? next->cond_money : 0)});
    setMoney(reply.curMoney);
    raiseServant(reply.servantLvl, *raise);
}

void transaction_EstateServantGoldUpdate(const Packet_s2c_EstateServantGoldUpdate& reply) {
    const auto raise = answerTo(servantRequests.goldRaise);
    if (!raise) return;
    if (reply.result != EstateResult::ESTATE_OK) {
        if (raise->told) tipServantResult(reply.result);
        return;
    }
    if (raise->told) tipServant("UpdateResult_5", {formatWhole(servantGoldPrice(EstateInfo.servantLvl + 1))});
    setGold(reply.curGold);
    raiseServant(reply.servantLvl, *raise);
}

void transaction_EstateServantMassage(const Packet_s2c_EstateServantMassage& reply) {
    const auto asked = answerTo(servantRequests.massage);
    if (!asked) return;
    if (asked->told) tipServantResult(reply.result);
    if (reply.result != EstateResult::ESTATE_OK) return;
    // The reply's stamina holds the free stamina too, which is kept apart.
    const int gained = saturatingDifference(reply.curStamina - g_leadHero.free_stamina, g_leadHero.stamina_cur);
    ++EstateInfo.massageTimes;
    g_leadHero.stamina_cur = reply.curStamina - g_leadHero.free_stamina;
    updateStamina();
    if (asked->told) raiseTipText(joinWords({"+ ", gained, " ", commonText("general.tip.stamina")}), PALE_YELLOW);
    Activeness::finishTask(Deed::ServantMassage);
    estateChanged.emit();
    servantServed.emit(asked->waitedFor ? asked->request : Asker{});
}

void transaction_EstateServantDance(const Packet_s2c_EstateServantDance& reply) {
    const auto asked = answerTo(servantRequests.dance);
    if (!asked) return;
    // Unlike a massage, a refused dance tells nothing: the dance popup has already checked what the player can see.
    if (reply.result != EstateResult::ESTATE_OK) return;
    if (asked->told) tipEstateResult(reply.result, PALE_YELLOW);
    const auto gained = static_cast<std::int64_t>(reply.curXiuwei) - g_leadHero.xiuwei;
    ++EstateInfo.danceTimes;
    g_leadHero.xiuwei = static_cast<std::int32_t>(reply.curXiuwei);
    updateTotalXiuwei();
    if (asked->told) raiseTipText(joinWords({"+ ", gained, " ", commonText("tip.xiuwei.text")}), {255, 255, 0});
    Activeness::finishTask(Deed::ServantMusic);
    estateChanged.emit();
    servantServed.emit(asked->waitedFor ? asked->request : Asker{});
}

/// Booked for the estate that the tease named, whatever the scene shows now.
void transaction_EstateServantMolest(const Packet_s2c_EstateServantMolest& reply) {
    const auto asked = answerTo(servantRequests.tease);
    if (!asked) return;
    const std::int64_t target = asked->request.target;
    // A refused tease tells nothing, as a refused dance does; the tease popup has checked the estate and the count.
    if (reply.result != EstateResult::ESTATE_OK) return;
    if (estateVisits.visited && estateVisits.visited->owner() == target) estateVisits.visited->record.isMolest = 1;
    ++EstateInfo.molestTimes;
    // The fight's money never lowers the purse.
    if (g_leadHero.money < reply.curMoney) setMoney(reply.curMoney);
    Activeness::finishTask(Deed::ServantTease);
    estateChanged.emit();
    // The server has fought it: late or not, the fight plays over the estate teased if that is still open.
    servantTeased.emit(reply.reportID, target);
}

const Handlers handlers{transaction_EstateServantUpdate, transaction_EstateServantGoldUpdate,
                        transaction_EstateServantMassage, transaction_EstateServantDance,
                        transaction_EstateServantMolest};

}  // namespace
}  // namespace ink
