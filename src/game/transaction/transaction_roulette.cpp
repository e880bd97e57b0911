#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_roulette.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/ItemStore.h"
#include "game/state/Notices.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/RouletteStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

// The spin, the cards and the score mall's purchases are booked here by what was asked for, whether or not their
// screens are open: a screen only shows them.

/// The state that a log or a notice changes. One that comes before the state's answer works on an empty state, in
/// which the event does not run: a win heard of first opens no roulette.
RouletteInfo& rouletteState() {
    if (!g_kRoulette) g_kRoulette = RouletteInfo{.result = RouletteResult::ROULETTE_NOT_START};
    return *g_kRoulette;
}

void transaction_RouletteQueryInfoResult(const Packet_S2C_RouletteQueryInfoResult& reply) {
    g_kRoulette = reply.info;
    if (reply.info.single_credits > 0) g_isOpenMall = true;
    updateBtnAction(BTN_ROULETTE, reply.info.isPlayable());
    rouletteChanged.emit();
}

void transaction_RouletteAwardLogResult(const Packet_S2C_RouletteAwardLogResult& reply) {
    rouletteState().g_log = reply.logs;
    rouletteChanged.emit();
}

void transaction_RouletteLotteryResult(const Packet_S2C_RouletteLotteryResult& reply) {
    // A spin sent again after the first one's time-out is answered twice, each answer by how its own spin was paid.
    const bool waitedFor = roulettePurchases.spin.isWaiting();
    const std::optional<RouletteSpinAsked> asked = roulettePurchases.spin.take();
    if (!asked || !reply.win || !g_kRoulette) return;
    if (asked->paidInGold) {
        setGold(reply.win->gold);
        if (g_isOpenMall) rouletteRun.total_credits += g_kRoulette->single_credits;
    } else {
        setCurrentItemCountByModelId(ROULETTE_CARD, -1);
    }
    auto& own = g_kRoulette->self_award_infos;
    if (own.size() == SELF_LOG_DISPLAY_COUNT) own.erase(own.begin());
    own.push_back({static_cast<std::int32_t>(Clock::seconds()), reply.win->reward_id});

    // A wheel that turns settles the reward when it stops, or when it is cut short; with none, it is settled now. A
    // reward that the wheel has yet to land on when another answer comes is settled first, so that it is not lost.
    settleRouletteSpin();
    rouletteRun.unsettled = RouletteSpin{reply.win->reward_id, asked->paidInGold};
    // Once the wait gave up, the player has gone on, even on the wheel that spun: no wheel turns for the answer, which
    // is booked at once and tells nothing over the screen he went on to.
    SpinAnswer answer{.spin = *rouletteRun.unsettled, .asker = waitedFor ? asked->asker : Asker()};
    rouletteSpun.emit(answer);
    if (!answer.wheelTurns) settleRouletteSpin(waitedFor);
    rouletteChanged.emit();
}

void transaction_RouletteQueryConsumeResult(const Packet_S2C_RouletteQueryConsumeResult& reply) {
    rouletteRun.consumeTotal = reply.total_consume;
    rouletteRun.total_credits = reply.total_credits;
    rouletteChanged.emit();
}

Markup rewardMarkup(int rewardId) {
    const RouletteRewardText text = rouletteRewardText(rewardId);
    const RouletteReward* reward = g_kRoulette ? g_kRoulette->rewardOf(rewardId) : nullptr;
    const std::string caption = fmt::format("{}*{}", text.name, text.count);
    if (reward->rwd_type == RouletteRewardType::Item) {
        return ChatItemLink({.modelId = reward->model_id, .quality = text.quality}, caption);
    }
    return colored(caption, qualityColor(0));
}

void transaction_RouletteAwardLogNtf(const Packet_S2C_RouletteAwardLogNtf& notice) {
    auto& logs = rouletteState().g_log;
    if (logs.size() == GLOBAL_LOG_DISPLAY_COUNT) logs.erase(logs.begin());
    logs.push_back(notice.log);
    rouletteChanged.emit();

    // A win of a reward that the wheel lacks, or of an item that the item table lacks, has no words to tell: it is
    // logged, and posts no empty line in the chat.
    const RouletteReward* reward = g_kRoulette->rewardOf(notice.log.rwd_id);
    if (!reward || rouletteRewardText(notice.log.rwd_id).empty()) return;
    if (reward->rwd_type == RouletteRewardType::Item && !g_items.find(reward->model_id)) return;
    const Markup line =
        markupText("ROULETTE_4", ChatNameLink(notice.log.name, notice.log.if_lvl), rewardMarkup(notice.log.rwd_id));
    chatMsgNTF({.channel_id = ChatChannel::CC_ALL_SERVER,
                .is_html = true,
                .sender_type = ChatSender::Nobody,
                .if_lvl = notice.log.if_lvl,
                .innerForceRound = notice.log.innerForceRound,
                .message = line.str()});
}

void transaction_RouletteOpNtf(const Packet_S2C_RouletteOpNtf& notice) {
    rouletteState().result = notice.status;
    if (notice.status == RouletteResult::ROULETTE_OK) {
        send(Packet_C2S_RouletteQueryInfo{});
        return updateBtnAction(BTN_ROULETTE, true);
    }
    updateBtnAction(BTN_ROULETTE, false);
    rouletteEnded.emit();
}

void transaction_RouletteBuyCardResult(const Packet_S2C_RouletteBuyCardResult& reply) {
    // A purchase sent again after a time-out is answered twice, and each answer is booked by its own count.
    if (!roulettePurchases.cards.take() || reply.result != RouletteResult::ROULETTE_OK || !g_kRoulette) return;
    // The cards come by their own notice; the gold is the client's to take off.
    const int cost = g_kRoulette->lottery_cost * reply.count;
    spendGold(cost);
    rouletteRun.consumeTotal += cost;
    rouletteChanged.emit();
}

void transaction_MallQueryResult(const Packet_S2C_MallQueryResult& reply) {
    // Whatever it says, the answer is kept for the login: a refusal draws no goods and is not asked again.
    g_mallItemInfo = reply;
    scoreMallChanged.emit();
}

void takePrice(const MallItem& item) {
    const auto price = item.price();
    if (!price) return;
    switch (price->first) {
        case MallCurrency::Money: return spendMoney(price->second);
        case MallCurrency::Gold: return spendGold(price->second);
        case MallCurrency::Score: rouletteRun.total_credits -= price->second; return;
        default: return;
    }
}

void transaction_MallBuyResult(const Packet_S2C_MallBuyResult& reply) {
    // A purchase sent again after a time-out is answered twice, and each answer is booked by its own place.
    const bool waitedFor = roulettePurchases.commodity.isWaiting();
    const auto sent = roulettePurchases.commodity.take();
    if (!sent) return;
    // Told while the player waits, and once the mall that bought has closed, as ever; once he gave up waiting over
    // that mall still open, he has gone on there, and the purchase is booked with no tip.
    const bool told = waitedFor || !isStillOpen(sent->asker);
    if (reply.result != MallResult::MALL_OK) {
        const int code = static_cast<int>(reply.result);
        if (told && code >= 1 && code <= 5) raiseTip(fmt::format("RESULT_6663_{}", code));
        return;
    }
    if (!reply.bought || reply.bought->mall_type != SCORE_MALL) return;
    if (told) raiseTip("RESULT_6663_0");
    // The place the reply names: the server tells which good it sold. The stock and the price are booked also when the
    // mall has closed since: the server has sold the good, and a later opening draws the list kept for the login.
    const int index = reply.bought->commodity_idx;
    if (!g_mallItemInfo || index < 0 || index >= static_cast<int>(g_mallItemInfo->items.size())) return;
    MallItem& item = g_mallItemInfo->items[index];
    if (item.limitations_count != -1 && item.current_count > 0) item.current_count -= 1;
    takePrice(item);
    scoreMallChanged.emit();
    rouletteChanged.emit();
}

void transaction_MallStatusNtf(const Packet_S2C_MallStatusNtf& notice) {
    if (notice.mall_type == SCORE_MALL) g_isOpenMall = notice.status == 1;
    scoreMallChanged.emit();
}

const Handlers handlers{transaction_RouletteQueryInfoResult, transaction_RouletteAwardLogResult,
                        transaction_RouletteLotteryResult,   transaction_RouletteQueryConsumeResult,
                        transaction_RouletteAwardLogNtf,     transaction_RouletteOpNtf,
                        transaction_RouletteBuyCardResult,   transaction_MallQueryResult,
                        transaction_MallBuyResult,           transaction_MallStatusNtf};

}  // namespace
}  // namespace ink
