#include <fmt/format.h>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_openserverreward.h"
#include "game/state/ActivityStatus.h"
#include "game/state/Constants.h"
#include "game/state/OpenServerLottery.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

// A won reward is marked and its currency booked here, whether or not the lottery is still open.

void transaction_OpenServerReward_Infos(const Packet_s2c_OpenServerReward_Infos& reply) {
    openServerLottery.infos = reply.infos;
    lotteryListed.emit();
}

void applyGain(const OpenServerReward& reward) {
    switch (reward.type) {
        case LotteryPrize::Money: return setMoney(g_leadHero.money + reward.count);
        case LotteryPrize::Gold: return setGold(g_leadHero.golds + reward.count);
        case LotteryPrize::Prestige:
            g_leadHero.prestige += reward.count;
            return roleValueChanged.emit(RoleValue::Prestige);
        case LotteryPrize::Xiuwei: g_leadHero.xiuwei += reward.count; return;
        // Antecedents, experience and items come by their own notices.
        default: return;
    }
}

void transaction_OpenServerReward_Start(const Packet_s2c_OpenServerReward_Start& reply) {
    // A draw sent again after the first one's time-out is answered twice: each answer is booked. One that answers no
    // draw books nothing. A refusal that comes once the player gave up waiting is told only once the lottery that drew
    // has closed; over that one, still open, it is told to nobody.
    const bool waitedFor = openServerLottery.draw.isWaiting();
    const std::optional<Asker> drawer = openServerLottery.draw.take();
    if (!drawer || !openServerLottery.infos) return;
    if (reply.result != OpenServerDrawResult::Won) {
        // A refusal that has no words of its own is told as an unknown error.
        if (waitedFor || !isStillOpen(*drawer)) showTip(refusalKey("RESULT_7813_", static_cast<int>(reply.result)));
        return lotteryDrawn.emit(std::nullopt, *drawer);
    }
    auto& rewards = openServerLottery.infos->reward;
    const auto won = std::ranges::find(rewards, reply.reward_id, &OpenServerReward::reward_id);
    // The server names the reward: one that the list lacks, or that was won before, changes nothing.
    if (won == rewards.end() || won->isWon()) return lotteryDrawn.emit(std::nullopt, *drawer);
    won->status = 1;
    applyGain(*won);
    if (lotteryPool().empty()) {
        if (auto status = g_shake_status.find(ACTIVITY_OPENSERVERRWD); status != g_shake_status.end()) {
            status->second.left_time = 0;
        }
    }
    lotteryDrawn.emit(static_cast<int>(won - rewards.begin()) + 1, *drawer);
}

const Handlers handlers{transaction_OpenServerReward_Infos, transaction_OpenServerReward_Start};

}  // namespace
}  // namespace ink
