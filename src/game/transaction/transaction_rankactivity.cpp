// The fight ranking's days, the player's claims on them and a day's whole ranking.
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_rankactivity.h"
#include "game/state/RankActivityStore.h"

namespace ink {
namespace {

void transaction_RankActivity_Query_Infos(const Packet_s2c_RankActivity_Query_Infos& reply) {
    const std::optional<Asker> asked = rankActivity.daysAsked.take();
    if (!asked) return;
    rankActivity.infos = reply;
    rankActivity.rewards.reset();
    rankActivity.claimsAsked.queue(*asked);
    send(Packet_c2s_RankActivity_CheckReward{});
}

void transaction_RankActivity_CheckReward(const Packet_s2c_RankActivity_CheckReward& reply) {
    if (!rankActivity.claimsAsked.take()) return;
    rankActivity.rewards = reply;
    rankActivityChanged.emit();
}

void transaction_RankActivity_QueryRank(const Packet_s2c_RankActivity_QueryRank& reply) {
    // A ranking that nobody asked for is nobody's to show; one that comes after the wait gave up is kept, and opens
    // nothing over the popup that the player stayed on.
    const bool waitedFor = rankActivity.rankingAsked.isWaiting();
    const std::optional<Asker> asked = rankActivity.rankingAsked.take();
    if (!asked) return;
    rankActivity.ranking = reply.info;
    rankActivityRankingCame.emit(waitedFor ? *asked : Asker{});
}

void transaction_RankActivity_GetReward(const Packet_s2c_RankActivity_GetReward& reply) {
    const int day = reply.day_id;
    if (!rankActivity.rewardsAsked.takeFirst([day](int claimed) { return claimed == day; })) return;
    if (reply.result != RankActivityClaimResult::Claimed || !rankActivity.infos) return;
    RankRewardStatus* status = rankActivity.dayStatus(reply.day_id);
    if (!status) return;
    status->status = reply.rank_type;
    rankActivityClaimed.emit(reply.day_id);
}

const Handlers handlers{transaction_RankActivity_Query_Infos, transaction_RankActivity_CheckReward,
                        transaction_RankActivity_QueryRank, transaction_RankActivity_GetReward};

}  // namespace
}  // namespace ink
