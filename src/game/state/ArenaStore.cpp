#include "game/state/ArenaStore.h"

#include <algorithm>
#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/state/Activeness.h"
#include "game/state/Cooldowns.h"
#include "game/state/Notices.h"
#include "game/state/RedDots.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

void changed(ArenaEvent event) {
    arenaChanged.emit(event);
}

/// A new ladder replaces the shown one; an empty one leaves it. Tells whether it was taken.
bool takeLadder(const std::vector<ArenaPKObject>& ladder) {
    if (!arenaState.info || ladder.empty()) return false;
    arenaState.info->receiver_list = ladder;
    return true;
}

void addOwnFight(ArenaPKReport line) {
    if (arenaState.info) arenaState.info->report_list.push_back(std::move(line));
}

}  // namespace

bool enterArena() {
    if (!arenaState.entry.begin({})) return false;
    send(Packet_C2S_LoginArena{});
    return true;
}

bool challengeArena(int ranking, Asker arena) {
    if (!arenaState.challenge.begin({ranking, std::move(arena)})) return false;
    send(Packet_C2S_ArenaPK{ranking});
    return true;
}

bool buyArenaChallenge(Asker arena) {
    if (!arenaState.purchase.begin({std::move(arena)})) return false;
    send(Packet_C2S_BuyChallengeCount{});
    return true;
}

bool claimArenaReward(Asker popup) {
    if (!arenaState.rewardClaim.begin({arenaState.rewardClaimsGranted, std::move(popup)})) return false;
    send(Packet_C2S_ReceiveRankingReward{});
    return true;
}

bool exchangePrestige(int modelId, int count, Asker shop) {
    const Packet_C2S_ExchangePrestige request{modelId, count};
    if (!arenaState.exchange.begin({request, std::move(shop)})) return false;
    send(request);
    return true;
}

bool askArenaTopTen(Asker asker) {
    if (!arenaState.topTen.begin({asker})) return false;
    send(Packet_C2S_MapQueryTenRank{});
    return true;
}

bool awaitsArenaChallenge() {
    return arenaState.challenge.peek() != nullptr;
}

int boughtArenaChallenges() {
    return arenaState.info ? arenaState.info->max_pk_count - FREE_CHALLENGES : 0;
}

void bookArenaOpening(const Packet_S2C_LoginArenaResult& reply) {
    arenaState.info = reply.info;
    g_leadHero.areaLvl = reply.info.ranking;
    g_leadHero.day_reward_state = reply.info.day_reward_state;
    g_leadHero.day_reward_prestige = reply.info.prestige;
    const bool asked = arenaState.entry.take().has_value();
    changed({ArenaChange::Opened});
    if (asked) arenaEntered.emit();
}

void bookArenaChallenge(const Packet_S2C_ArenaPKResult& reply) {
    const bool waitedFor = arenaState.challenge.isWaiting();
    auto asked = arenaState.challenge.take();
    if (!asked) return;
    // A challenge sent again after this one's wait gave up is the one the arena waits for now: this answer is booked
    // and drawn, but only the later one's is told and played.
    if (arenaState.challenge.peek()) asked->asker = {};
    if (reply.op_result != ArenaPKResult::Fought) {
        // A refusal that comes once the wait gave up is told no more, on the arena that the player stayed on either; a
        // fight that the server fought still plays there.
        if (!waitedFor) asked->asker = {};
        changed(
            {.change = ArenaChange::Challenged, .succeeded = false, .refusal = reply.op_result, .asker = asked->asker});
        return;
    }
    const int rankingBefore = g_leadHero.areaLvl;
    addOwnFight({.report_id = reply.report_id,
                 .target_id = reply.target_id,
                 .prestige = reply.prestige,
                 .attack_ranking = rankingBefore,
                 .target_ranking = reply.pk_position,
                 .is_attack = 1,
                 .result = reply.result,
                 .target_name = reply.target_name});
    const bool newLadder = takeLadder(reply.receiver_list);

    const bool won = reply.result == ATTACKER_WON;
    if (ArenaInfo* info = arenaState.info ? &*arenaState.info : nullptr) {
        if (won) {
            info->win_count = saturatingAdd(info->win_count, 1);
            ++info->kill_count;
            info->ranking = std::min(info->ranking, reply.pk_position);
        } else {
            info->win_count = 0;
        }
        ++info->pk_count;
    }
    if (won) g_leadHero.areaLvl = std::min(rankingBefore, reply.pk_position);
    g_leadHero.prestige = saturatingAdd(g_leadHero.prestige, reply.prestige);
    updateTotalPrestige();
    setCooldown(reply.cd_id, reply.cd_time);
    Activeness::finishTask(Deed::Arena);
    changed({.change = ArenaChange::Challenged,
             .prestige = reply.prestige,
             .report = reply.report_id,
             .newLadder = newLadder,
             .asker = asked->asker});
}

void bookArenaDefence(const Packet_S2C_ArenaPKResultNtf& reply) {
    const int rankingBefore = g_leadHero.areaLvl;
    addOwnFight({.report_id = reply.report_id,
                 .target_id = reply.target_id,
                 .attack_ranking = reply.pk_position,
                 .target_ranking = rankingBefore,
                 .is_attack = 0,
                 .result = reply.result,
                 .target_name = reply.target_name});
    const bool newLadder = takeLadder(reply.receiver_list);
    // Beaten by someone ranked below, the player takes the attacker's former place. The role's ranking follows it too:
    // the next fight's line reads it as the ranking before that fight, and the hero page shows it.
    if (reply.result == ATTACKER_WON && reply.pk_position > rankingBefore) {
        g_leadHero.areaLvl = reply.pk_position;
        if (arenaState.info) arenaState.info->ranking = reply.pk_position;
    }
    changed({.change = ArenaChange::Defended, .report = reply.report_id, .newLadder = newLadder});
}

void bookArenaRewardClaim(const Packet_S2C_ReceiveRankingRewardResult& reply) {
    const bool waitedFor = arenaState.rewardClaim.isWaiting();
    const auto asked = arenaState.rewardClaim.take();
    if (!asked) return;
    // A claim answered after the wait gave up is booked, but closes nothing and tells nothing on the popup that the
    // player stayed on; once that popup has closed it is told where he is, granted or refused, as any claim is.
    const Asker popup = waitedFor ? asked->asker : Asker{};
    const bool told = waitedFor || !asked->asker.open<Owner>();
    if (reply.result != ArenaRewardResult::Claimed) {
        // A claim sent again after its wait gave up, refused because the first one was granted meanwhile: the reward
        // is the player's, and nothing failed.
        if (asked->grantedBefore < arenaState.rewardClaimsGranted) return;
        if (told) raiseTip("common.label.getRewardFailed");
        changed({.change = ArenaChange::RewardClaimed, .succeeded = false, .told = told, .asker = popup});
        return;
    }
    ++arenaState.rewardClaimsGranted;
    // The gain's own tip is told with the claim's, and not over the popup that the player stayed on.
    if (told) {
        updateRewardData({.prestige = reply.prestige});
    } else {
        bookRewardData({.prestige = reply.prestige});
    }
    g_leadHero.day_reward_state = 0;
    if (arenaState.info) arenaState.info->day_reward_state = 0;
    updateBtnAction(BTN_ARENAREWARD, false);
    changed({.change = ArenaChange::RewardClaimed, .prestige = reply.prestige, .told = told, .asker = popup});
}

void bookArenaRewardNotice(const Packet_S2C_ArenaRankRewardRevNtf& notice) {
    g_leadHero.day_reward_state = 1;
    g_leadHero.day_reward_prestige = notice.prestige;
    updateBtnAction(BTN_ARENAREWARD, true);
    changed({.change = ArenaChange::RewardAnnounced, .prestige = notice.prestige});
}

void bookArenaRewardGranted(const Packet_S2C_ArenaRankRewardForceRevNtf& notice) {
    const int gain = saturatingAdd(notice.prestige, -std::int64_t{g_leadHero.prestige});
    g_leadHero.day_reward_state = 0;
    g_leadHero.prestige = notice.prestige;
    updateTotalPrestige();
    updateBtnAction(BTN_ARENAREWARD, false);
    changed({.change = ArenaChange::RewardGranted, .prestige = gain});
}

void bookArenaPurchase(const Packet_S2C_BuyChallengeCountResult& reply) {
    const auto asked = arenaState.purchase.take();
    if (!asked) return;
    if (reply.result != ArenaBuyResult::Bought) {
        changed({.change = ArenaChange::Bought, .succeeded = false, .asker = asked->asker});
        return;
    }
    if (arenaState.info) ++arenaState.info->max_pk_count;
    setGold(reply.gold);
    changed({.change = ArenaChange::Bought, .asker = asked->asker});
}

void bookExchangesLeft(const Packet_S2C_Query_EPNumber& reply) {
    arenaState.exchangesLeft.clear();
    for (const ExchangesLeft& left : reply.left) arenaState.exchangesLeft[left.model_id] = left.number;
    changed({ArenaChange::CountsLeft});
}

void bookPrestigeExchange(const Packet_S2C_ExchangePrestige& reply) {
    const bool waitedFor = arenaState.exchange.isWaiting();
    const auto asked = arenaState.exchange.take();
    if (!asked) return;
    // One answered after the wait gave up is booked, and told on no shop, not even the one that the player stayed on.
    const Asker shop = waitedFor ? asked->asker : Asker{};
    if (reply.result != PrestigeExchangeResult::Exchanged) {
        changed({.change = ArenaChange::Exchanged, .succeeded = false, .modelId = reply.model_id, .asker = shop});
        return;
    }
    g_leadHero.prestige = reply.prestige;
    updateTotalPrestige();
    arenaState.exchangesLeft[reply.model_id] = reply.number;
    changed({.change = ArenaChange::Exchanged, .modelId = reply.model_id, .asker = shop});
}

}  // namespace ink
