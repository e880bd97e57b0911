/*
 * Answers the client's workshop requests: list the queue, start a production, collect a finished
 * good, finish the running one for gold, cancel one. All five handlers work on the session's
 * WorkshopQueue and call settle() first, because run-out time takes effect only when a request
 * arrives. An entry goes from Waiting to Producing to Finished and leaves by collection, or
 * earlier by cancellation. At most one entry is Producing, and the others wait in the order they
 * were added. Money and gold are paid from RoleRecord, while the workshop's level and experience
 * live in EstateRecord.
 */
#include <algorithm>

#include "game/formulas/estateShops.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_estate_workshop.h"
#include "game/protocol/protocol_s2c_estate_workshop.h"
#include "game/tables/xml_workshop.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Estate.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

namespace {

// Finished goods count towards this until they are collected, so twelve uncollected ones block a
// new production.
constexpr std::size_t QUEUE_SIZE = 12;
constexpr double GOLD_PER_MINUTE = 0.1;
/// What a cancelled production that had begun gives back.
constexpr double STARTED_REFUND = 0.5;
constexpr int QUICK_GOOD = 400122, SLOW_GOOD = 400126, LONG_GOOD = 400363;

// left is set only while the status is Producing; a waiting or finished entry holds an empty
// Countdown.
struct Production {
    std::int32_t model{}, id{};
    WorkshopStatus status{};
    Countdown left;
};

int costTime(std::int32_t model) {
    const WorkshopProduct* product = g_workshop->produce_item.find(model);
    return product ? product->costtime : 0;
}

/// The role's workshop queue. The veteran's has a good ready, one producing and one waiting.
struct WorkshopQueue {
    explicit WorkshopQueue(Role& role) {
        if (!role.isVeteran()) return;
        // Ids 1 to 3 are used up here, hence nextId 4 below. The producing good has half its time
        // left: with a costtime of 600 its countdown starts at 300.
        entries = {{QUICK_GOOD, 1, WorkshopStatus::Finished, {}},
                   {SLOW_GOOD, 2, WorkshopStatus::Producing, Countdown::startingNow(costTime(SLOW_GOOD) / 2)},
                   {LONG_GOOD, 3, WorkshopStatus::Waiting, {}}};
        nextId = 4;
    }

    // The pointer leads into entries, so it must not be kept across an insertion or erasure. Null
    // when nothing is being produced.
    Production* producing() {
        const auto found = std::ranges::find(entries, WorkshopStatus::Producing, &Production::status);
        return found == entries.end() ? nullptr : &*found;
    }

    /// The production that has run out is done, and the next one starts.
    void settle() {
        // Each pass finishes one run-out production, and finish() starts the next, whose countdown
        // begins at this call. The loop ends at a countdown that still runs, or when nothing is
        // left to start.
        while (Production* running = producing()) {
            if (running->left.isRunning()) return;
            finish(*running);
        }
    }

    void finish(Production& running) {
        // The status has to change before startNext(), which does nothing while an entry is still
        // Producing.
        running.status = WorkshopStatus::Finished;
        running.left = {};
        startNext();
    }

    void startNext() {
        // Keeps to one production at a time, and lets cancel() call this whichever entry it
        // removed: after a waiting one nothing happens, after the producing one the first waiting
        // entry takes over.
        if (producing()) return;
        const auto waiting = std::ranges::find(entries, WorkshopStatus::Waiting, &Production::status);
        if (waiting == entries.end()) return;
        waiting->status = WorkshopStatus::Producing;
        waiting->left = Countdown::startingNow(costTime(waiting->model));
    }

    std::vector<Production> entries;
    std::int32_t nextId = 1;
};

void tellWorkshop(Session& session, const Packet_C2S_GetWorkshopInfo&) {
    auto& queue = session.state<WorkshopQueue>();
    queue.settle();
    Packet_S2C_GetWorkshopInfoResult reply;
    if (const Production* running = queue.producing()) {
        reply.produce_rest_time = running->left.left();
        reply.produce_total_time = costTime(running->model);
    }
    for (const Production& each : queue.entries) {
        reply.resource.push_back({.res_model_id = each.model,
                                  .res_id = each.id,
                                  .status = each.status,
                                  .produce_count = 1,
                                  .rest_count = 1});
    }
    session.send(reply);
}

void produce(Session& session, const Packet_C2S_ProduceResource& request) {
    auto& queue = session.state<WorkshopQueue>();
    queue.settle();
    const WorkshopProduct* product = g_workshop->produce_item.find(request.res_model_id);
    const auto& estate = session.state<EstateRecord>();
    // payMoney comes last, so a request refused for an unknown product, a full queue or a low
    // workshop level costs nothing.
    if (!product || queue.entries.size() >= QUEUE_SIZE || product->needlvl > estate.workshop_lvl ||
        !session.state<RoleRecord>().payMoney(product->costmoney)) {
        return session.send(Packet_S2C_ProduceResourceResult{.result = WorkshopResult::ESTATE_RESULT_FAILED});
    }
    // Read before the entry is added. After settle(), nothing producing also means nothing
    // waiting, so the new one cannot overtake an older one.
    const bool startsNow = queue.producing() == nullptr;
    Production& added = queue.entries.emplace_back(Production{
        request.res_model_id, queue.nextId++, startsNow ? WorkshopStatus::Producing : WorkshopStatus::Waiting,
        startsNow ? Countdown::startingNow(product->costtime) : Countdown{}});
    session.send(Packet_S2C_ProduceResourceResult{.res_model_id = added.model,
                                                  .res_id = added.id,
                                                  .status = added.status,
                                                  .produce_count = 1,
                                                  .cdTime = startsNow ? product->costtime : 0});
    countCityTask(session, CityTaskType::Produce);
    countSideTaskOf(session, PRODUCE_SIDE_TASK);
}

void collect(Session& session, const Packet_C2S_GetResource& request) {
    auto& queue = session.state<WorkshopQueue>();
    queue.settle();
    const auto found = std::ranges::find(queue.entries, request.res_id, &Production::id);
    if (found == queue.entries.end() || found->status != WorkshopStatus::Finished) {
        return session.send(Packet_S2C_GetResourceResult{.result = WorkshopResult::ESTATE_RESULT_FAILED});
    }
    // Copied because the erasure below invalidates found.
    const std::int32_t model = found->model;
    queue.entries.erase(found);

    ItemChangeList changes;
    session.state<Inventory>().give(model, 1, changes);
    reportQuietly(session, changes);
    // The experience is sent as what the goods give; the estate's record keeps the sum.
    const int gained = g_workshop->produce_item.at(model).exp;
    auto& estate = session.state<EstateRecord>();
    const EstateShopProgress reached = afterGainingExp({estate.workshop_lvl, estate.workshop_exp}, gained,
                                                       g_workshop->upgrade_level, WORKSHOP_TOP_LEVEL);
    estate.workshop_lvl = reached.level;
    estate.workshop_exp = reached.exp;
    session.send(Packet_S2C_GetResourceResult{.res_id = request.res_id, .res_count = 1, .exp = gained});
}

void finishForGold(Session& session, const Packet_C2S_ClearProduceTime&) {
    auto& queue = session.state<WorkshopQueue>();
    queue.settle();
    Production* running = queue.producing();
    // The price follows from the time left. It is charged with its fraction, while the reply
    // carries it rounded down: 2.7 is told as 2.
    const double price = running ? calcProduceCDTimeToGold(running->left.left(), GOLD_PER_MINUTE) : 0;
    if (!running || !session.state<RoleRecord>().payGold(price)) {
        return session.send(Packet_S2C_ClearProduceTimeResult{.result = WorkshopResult::ESTATE_RESULT_FAILED});
    }
    queue.finish(*running);
    session.send(Packet_S2C_ClearProduceTimeResult{.gold = floorToInt(price)});
}

void cancel(Session& session, const Packet_C2S_ProduceCancel& request) {
    auto& queue = session.state<WorkshopQueue>();
    queue.settle();
    const auto found = std::ranges::find(queue.entries, request.res_id, &Production::id);
    if (found == queue.entries.end() || found->status == WorkshopStatus::Finished) {
        return session.send(
            Packet_S2C_ProduceCancelResult{.result = WorkshopResult::ESTATE_RESULT_FAILED, .pos = request.pos});
    }
    const WorkshopProduct& product = g_workshop->produce_item.at(found->model);
    // Has to be worked out before the erasure, as it depends on the entry's status. At a costmoney
    // of 1000 a producing entry returns 500, a waiting one the full 1000.
    const double refund = product.costmoney * (found->status == WorkshopStatus::Producing ? STARTED_REFUND : 1);
    queue.entries.erase(found);
    queue.startNext();
    session.state<RoleRecord>().money += refund;
    session.send(Packet_S2C_ProduceCancelResult{.pos = request.pos, .money = floorToInt(refund)});
}

const Feature estateWorkshop([](Sandbox& sandbox) {
    sandbox.on(tellWorkshop);
    sandbox.on(produce);
    sandbox.on(collect);
    sandbox.on(finishForGold);
    sandbox.on(cancel);
});

}  // namespace

}  // namespace ink::sandbox
