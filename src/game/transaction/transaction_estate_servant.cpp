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
#include "platform/base/Numbers.h"

namespace ink {
namespace {

constexpr Color PALE_YELLOW{255, 255, 153};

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
void raiseServant(int level, const Asker& asker) {
    EstateInfo.servantLvl = level;
    if (level == g_XmlEstate->servant.iMaxLvl) tipServant("UpdateResult_4");
    EstateInfo.massageTimes = EstateInfo.danceTimes = EstateInfo.molestTimes = 0;
    estateChanged.emit();
    servantRaised.emit(asker);
}

void transaction_EstateServantUpdate(const Packet_s2c_EstateServantMoneyUpdate& reply) {
    const std::optional<Asker> asker = servantRequests.moneyRaise.take();
    if (!asker) return;
    if (reply.result != EstateResult::Ok) return tipServantResult(reply.result);
    const ServantLevelConfig* next = servantRow(EstateInfo.servantLvl + 1);
    tipServant("UpdateResult_1", {formatWhole(next ? next->cond_money : 0)});
    setMoney(reply.curMoney);
    raiseServant(reply.servantLvl, *asker);
}

void transaction_EstateServantGoldUpdate(const Packet_s2c_EstateServantGoldUpdate& reply) {
    const std::optional<Asker> asker = servantRequests.goldRaise.take();
    if (!asker) return;
    if (reply.result != EstateResult::Ok) return tipServantResult(reply.result);
    tipServant("UpdateResult_5", {formatWhole(servantGoldPrice(EstateInfo.servantLvl + 1))});
    setGold(reply.curGold);
    raiseServant(reply.servantLvl, *asker);
}

void transaction_EstateServantMassage(const Packet_s2c_EstateServantMassage& reply) {
    const std::optional<Asker> asker = servantRequests.massage.take();
    if (!asker) return;
    tipServantResult(reply.result);
    if (reply.result != EstateResult::Ok) return;
    // The reply's stamina holds the free stamina too, which is kept apart.
    const int gained = saturatingDifference(reply.curStamina - g_leadHero.free_stamina, g_leadHero.stamina_cur);
    ++EstateInfo.massageTimes;
    g_leadHero.stamina_cur = reply.curStamina - g_leadHero.free_stamina;
    updateStamina();
    raiseTipText(joinWords({"+ ", gained, " ", commonText("general.tip.stamina")}), PALE_YELLOW);
    Activeness::finishTask(Deed::ServantMassage);
    estateChanged.emit();
    servantServed.emit(*asker);
}

void transaction_EstateServantDance(const Packet_s2c_EstateServantDance& reply) {
    const std::optional<Asker> asker = servantRequests.dance.take();
    if (!asker) return;
    tipEstateResult(reply.result, PALE_YELLOW);
    if (reply.result != EstateResult::Ok) return;
    const auto gained = static_cast<std::int64_t>(reply.curXiuwei) - g_leadHero.xiuwei;
    ++EstateInfo.danceTimes;
    g_leadHero.xiuwei = static_cast<std::int32_t>(reply.curXiuwei);
    updateTotalXiuwei();
    raiseTipText(joinWords({"+ ", gained, " ", commonText("tip.xiuwei.text")}), {255, 255, 0});
    Activeness::finishTask(Deed::ServantMusic);
    estateChanged.emit();
    servantServed.emit(*asker);
}

/// Booked for the estate that the tease named, whatever the scene shows now.
void transaction_EstateServantMolest(const Packet_s2c_EstateServantMolest& reply) {
    const std::optional<std::int64_t> target = servantRequests.tease.take();
    if (!target) return;
    if (reply.result != EstateResult::Ok) return tipEstateResult(reply.result, PALE_YELLOW);
    if (estateVisits.visited && estateVisits.visited->owner() == *target) estateVisits.visited->record.isMolest = 1;
    ++EstateInfo.molestTimes;
    // The fight's money never lowers the purse.
    if (g_leadHero.money < reply.curMoney) setMoney(reply.curMoney);
    Activeness::finishTask(Deed::ServantTease);
    estateChanged.emit();
    servantTeased.emit(reply.reportID, *target);
}

const Handlers handlers{transaction_EstateServantUpdate, transaction_EstateServantGoldUpdate,
                        transaction_EstateServantMassage, transaction_EstateServantDance,
                        transaction_EstateServantMolest};

}  // namespace
}  // namespace ink
