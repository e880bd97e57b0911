/*
 * Books the server's general replies into shared state and tells the player of rewards. A time
 * reply replaces the clock sample, and a reward reply is spread over the lead hero, his gang, the
 * crystals and the scrolls. The notice and the two broadcasts change nothing here themselves and
 * only pass their contents on to be announced.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/state/CrystalStore.h"
#include "game/state/GangStore.h"
#include "game/state/Notices.h"
#include "game/state/RewardData.h"
#include "game/state/RewardNotices.h"
#include "game/state/ScrollStore.h"
#include "game/state/ServerState.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

void transaction_ServerTimeResult(const Packet_S2C_ServerTimeResult& reply) {
    // The local clock is read on arrival to pair with the server's time: 1000 stored beside a
    // local 50 stands for 1030 once the local clock reads 80.
    g_server_time = ServerTimeSample{reply.server_time, Clock::seconds()};
}

void transaction_GetReward(const Packet_S2C_GetReward& reward) {
    updateTotalRewardData({.gold = reward.gold,
                           .money = reward.money,
                           .antecedents = reward.antecedents,
                           .prestige = reward.prestige,
                           .xiuwei = reward.xiuwei});
    // The test is for presence, not value: a score sent as 0 still reaches the tip, one left out
    // does not.
    if (reward.championScore) raiseGainTip(commonText("ASSET_CHAMPION_SCORE"), *reward.championScore);
    if (reward.promotionScore) raiseGainTip(commonText("ASSET_CHAMPION_SUPREME_SCORE"), *reward.promotionScore);
    // The value sent replaces the held one, unlike the gang contribution below, which is a gain
    // added to it.
    if (reward.foob) g_leadHero.foob = *reward.foob;
    if (reward.exp) updateHeroExp(g_leadHero.hero_id, *reward.exp);
    // Without a gang of his own the player has no record to credit, so the contribution is
    // dropped.
    if (GangRecord* gang = ownGang(); gang && reward.gangContris) {
        // 200 held and 50 sent give 250; a sum too large stops at the limit instead of
        // overflowing.
        gang->iContris = saturatingAdd(gang->iContris, *reward.gangContris);
    }
    for (const CrystalGain& crystal : reward.crystalList) updateCrystalByID(crystal.type, crystal.count);
    gainScrollsAndScore(reward.info, reward.scrollscore);
}

void transaction_GetRewardNtf(const Packet_s2c_GetRewardNtf& notice) {
    // The line tells what came out of an opened item: a notice that names no item has nothing to tell.
    if (notice.reward_type == RewardSource::OpenedItem && notice.opened) {
        announceOpenedItem(notice.opened->item, notice.reward);
    }
}

void transaction_GetRewardBroadcast(const Packet_s2c_GetRewardBroadcast& broadcast) {
    announceLotteryWin(broadcast.winner, broadcast.items);
}

void transaction_GetRewardBroadcast2(const Packet_s2c_GetRewardBroadcast2& broadcast) {
    // A reward of another type is dropped without a line, whereas the lottery broadcast above is
    // passed on unconditionally.
    if (broadcast.reward_type == RewardSource::GoldEgg) announceGoldEggWin(broadcast.winner, broadcast.reward);
}

// The handlers are local to this unit and reachable only through this list, so a new one must be
// added here too.
const Handlers handlers{
    transaction_ServerTimeResult,   transaction_GetReward,           transaction_GetRewardNtf,
    transaction_GetRewardBroadcast, transaction_GetRewardBroadcast2,
};

}  // namespace

}  // namespace ink
