#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_estate_workshop.h"
#include "game/state/Activeness.h"
#include "game/state/EstateShops.h"
#include "game/state/ItemTips.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/state/WorkshopStore.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_workshop.h"
#include "game/toolkit/Scenes.h"

namespace ink {

namespace {

std::string itemName(std::int32_t modelId) {
    const ItemConfig* model = g_items->find(modelId);
    return model ? model->itemName : std::string();
}

void transaction_GetWorkshopInfoResult(const Packet_S2C_GetWorkshopInfoResult& reply) {
    Workshop& workshop = g_kWorkShopInfo;
    workshop.queue = reply.resource;
    // The countdown starts again from the record: with nothing producing there, none runs, even where the one counted
    // here had a few seconds left of a production that the server has already finished.
    workshop.production = Countdown::startingNow(reply.produce_rest_time);
    const double done = reply.produce_rest_time > 0 && reply.produce_total_time > 0
                            ? 1 - static_cast<double>(reply.produce_rest_time) / reply.produce_total_time
                            : 0;
    workshop.startPercent = std::clamp(static_cast<int>(std::ceil(100 * done)), 0, 100);
    workshopChanged.emit();
}

void transaction_ProduceResourceResult(const Packet_S2C_ProduceResourceResult& reply) {
    const auto sent = g_kWorkShopInfo.produce.take();
    if (!sent || reply.result != WorkshopResult::ESTATE_RESULT_OK) return;
    Workshop& workshop = g_kWorkShopInfo;
    if (!workshop.queue) workshop.queue.emplace();
    workshop.queue->push_back({.res_model_id = reply.res_model_id,
                               .res_id = reply.res_id,
                               .status = reply.status,
                               .produce_count = reply.produce_count});
    // The money is the table's price of the good asked for.
    if (const WorkshopProduct* product = g_workshop->produce_item.find(*sent)) spendMoney(product->costmoney);
    if (reply.status == WorkshopStatus::Producing) {
        workshop.production = Countdown::startingNow(reply.cdTime);
        workshop.startPercent = 0;
    }
    workshopChanged.emit();
    Activeness::finishTask(Deed::MaterialProduction);
}

// From the page or from the estate's bag: either way the goods leave the queue and their experience is gained.
void transaction_GetResourceResult(const Packet_S2C_GetResourceResult& reply) {
    const bool waitedFor = g_kWorkShopInfo.collect.isWaiting();
    const auto sent = g_kWorkShopInfo.collect.take();
    if (!sent || reply.result != WorkshopResult::ESTATE_RESULT_OK) return;
    // Late, it tells nothing over the page or bag that asked, where the player stayed; once that has closed, it does.
    const bool told = waitedFor || !isStillOpen(sent->asker);
    Workshop& workshop = g_kWorkShopInfo;
    if (workshop.queue) {
        const auto found = std::ranges::find(*workshop.queue, reply.res_id, &WorkshopEntry::res_id);
        if (found != workshop.queue->end()) {
            // One text with places for the good and the count, rather than "got" joined to them: the Vietnamese
            // words need their spaces.
            if (told) raiseTip("workshop.tip.collected", itemName(found->res_model_id), reply.res_count);
            workshop.queue->erase(found);
        }
    }
    workshopShop().gainExp(reply.exp, told ? Telling::Tipped : Telling::Quiet);
    workshopChanged.emit();
}

// A finish for gold ends the production that ran when it was asked for, or, asked again, the one that the first finish
// set going. One answered after the countdown has ended that production here ends nothing more: the next one, started
// by the clock meanwhile, still runs.
void transaction_ClearProduceTimeResult(const Packet_S2C_ClearProduceTimeResult& reply) {
    const std::optional<std::int32_t> asked = g_kWorkShopInfo.clear.take();
    if (!asked || reply.result != WorkshopResult::ESTATE_RESULT_OK) return;
    spendGold(reply.gold);
    Workshop& workshop = g_kWorkShopInfo;
    const WorkshopEntry* running = workshop.producing();
    if (!running || (running->res_id != *asked && workshop.finishedForGold != *asked)) return;
    workshop.finishedForGold = running->res_id;
    workshop.production = {};
    if (!advanceWorkshopQueue()) workshopChanged.emit();
}

void transaction_ProduceCancelResult(const Packet_S2C_ProduceCancelResult& reply) {
    int& unanswered = g_kWorkShopInfo.cancelsUnanswered;
    if (unanswered == 0) return;
    --unanswered;
    if (reply.result != WorkshopResult::ESTATE_RESULT_OK) return;
    setMoney(g_leadHero.money + reply.money);
}

// The goods reach the bag by the server's own item notice, just before the collect's answer, whose tip names them
// already: the bag's gain tip is not given for them as well.
const bool collectedGoodsTellOnce = (muteItemRewardTipsWhile([](int modelId) {
                                         const Workshop& workshop = g_kWorkShopInfo;
                                         const WorkshopCollect* collecting = workshop.collect.peek();
                                         if (!collecting || !workshop.queue) return false;
                                         return std::ranges::any_of(*workshop.queue, [&](const WorkshopEntry& entry) {
                                             return entry.res_id == collecting->res_id && entry.res_model_id == modelId;
                                         });
                                     }),
                                     true);

const Handlers handlers{transaction_GetWorkshopInfoResult, transaction_ProduceResourceResult,
                        transaction_GetResourceResult, transaction_ClearProduceTimeResult,
                        transaction_ProduceCancelResult};

}  // namespace

}  // namespace ink
