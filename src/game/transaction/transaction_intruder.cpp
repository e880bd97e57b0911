#include <optional>
#include <utility>

#include "game/formulas/warRanks.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_intruder.h"
#include "game/protocol/protocol_s2c_intruder.h"
#include "game/protocol/protocol_s2c_task.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/IntruderStore.h"
#include "game/state/Notices.h"
#include "game/state/Progress.h"
#include "game/state/RedDots.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/state/WarRewards.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

// The intruder defence follows the server on every screen, and so do the map's own notices (players, intruders,
// fights), which the open map shows.

/// A notice that patches the record starts one of its own when none has come yet.
IntruderInfo& intruder() {
    if (!g_IntruderInfo) g_IntruderInfo.emplace();
    return *g_IntruderInfo;
}

/// The event's lines are taken as markup: they keep the text's own colour rather than the system channel's.
void post(const Markup& line) {
    chatMsgNTF({.channel_id = ChatChannel::CC_SYSTEM,
                .is_html = true,
                .sender_type = ChatSender::System,
                .message = line.str()});
}

void markEvent(bool open) {
    updateBtnAction(BTN_INTRUDER, open);
}

void transaction_IntruderQueryResult(const Packet_S2C_IntruderQueryResult& reply) {
    IntruderInfo next;
    next.result = reply.result;
    next.state = reply.step;
    g_IntruderInfo = std::move(next);
    markEvent(functionIsOpen(GameFunction::Intruder) && reply.step != INTRUDER_ENDED);
    intruderChanged.emit();
}

/// The login's query is answered before the current task, which tells whether the function is open: until then the
/// dot stays off, and the task's arrival lights it by the query's rule. It never puts out a dot that a notice lit.
void markTheEventOnceKnown() {
    if (g_IntruderInfo && g_IntruderInfo->state != INTRUDER_ENDED && functionIsOpen(GameFunction::Intruder))
        markEvent(true);
}

[[maybe_unused]] const bool functionsKnown =
    (taskPositionLoaded.connect(Owner::forever(), markTheEventOnceKnown), true);

void transaction_IntruderReadyNtf(const Packet_S2C_IntruderReadyNtf& notice) {
    IntruderInfo next;
    next.state = INTRUDER_READY;
    next.count_down = Countdown::startingNow(notice.count_down);
    g_IntruderInfo = std::move(next);
    markEvent(true);
    post(markupText("intruder.fight.ready"));
    intruderChanged.emit();
}

void transaction_IntruderStartNtf(const Packet_S2C_IntruderStartNtf& notice) {
    IntruderInfo& info = intruder();
    info.state = INTRUDER_RUNNING;
    info.count_down = Countdown::startingNow(notice.count_down);
    markEvent(true);
    post(markupText("intruder.chat.start"));
    raiseTip("intruder.fight.start");
    intruderChanged.emit();
}

void transaction_IntruderEndNtf(const Packet_S2C_IntruderEndNtf& notice) {
    IntruderInfo& info = intruder();
    // The countdown of the running phase stays: readers test the phase first.
    info.state = INTRUDER_ENDED;
    info.defense_val = notice.defense_val;
    markEvent(false);
    post(markupText(notice.result == IntruderDefence::Held ? "INTRUDER_1" : "intruder.fight.failed"));
    intruderChanged.emit();
    send(Packet_C2S_IntruderRewardQuery{});
}

void bookJoinedField(const Packet_S2C_IntruderJoinResult& reply) {
    if (reply.result != IntruderJoinResult::Joined || !reply.field) return;
    const IntruderField& field = *reply.field;
    IntruderInfo& info = intruder();
    // The phase stays as the phase notices set it.
    info.count_down = Countdown::startingNow(field.count_down);
    info.scene_id = field.scene_id;
    info.difficulty_lvl = field.difficulty_lvl;
    info.defense_val = field.defense_val;
    info.beacon_status = field.beacon_status == 1;
    info.is_self_fire_beacon = field.is_self_fire_beacon == 1;
    info.revival_count = field.revival_count;
    info.rank = field.rank;
    info.player = field.player;
    info.npc = field.npc;
    info.onField.clear();
    for (const PlayerInfo& player : field.player) info.onField.insert(player.role_id);
    info.npcsSeen.clear();
    for (const IntruderNpcInfo& npc : field.npc) info.npcsSeen.insert(npc.npc_id);
    intruderChanged.emit();
}

void transaction_IntruderJoinResult(const Packet_S2C_IntruderJoinResult& reply) {
    const bool asked = g_intruderJoin.take().has_value();
    bookJoinedField(reply);
    if (asked) intruderJoinAnswered.emit(reply.result, reply.field.has_value());
}

void transaction_IntruderBuyBeaconNtf(const Packet_S2C_IntruderBuyBeaconNtf& notice) {
    intruder().beacon_status = true;
    post(markupText("INTRUDER_24", notice.name));
    raiseTip("INTRUDER_24", notice.name);
    intruderChanged.emit();
}

void transaction_IntruderRewardNtf(const Packet_S2C_IntruderRewardNtf& notice) {
    if (notice.rewards.empty()) {
        g_intruder_reward.reset();
        updateBtnAction(BTN_INTRUDERREWARD, false);
        return;
    }
    // Only the first is offered; the next comes with the notice that follows its claim.
    const IntruderPendingReward& first = notice.rewards.front();
    RewardBundle reward{.money = static_cast<double>(first.money), .exp = first.exp};
    for (const IntruderRewardItem& item : first.items)
        reward.item.push_back({.id = item.id, .quality = item.quality, .count = item.count});
    g_intruder_reward = std::move(reward);
    updateBtnAction(BTN_INTRUDERREWARD, true);
}

void transaction_IntruderRewardRecvResult(const Packet_S2C_IntruderRewardRecvResult& reply) {
    const bool waitedFor = intruderRewardClaims.isWaiting();
    const std::optional<Asker> claim = intruderRewardClaims.take();
    // An answer to no claim grants nothing: the offered reward, its dot and the purse stay as they are.
    if (!claim) return;
    if (reply.result == IntruderClaimResult::Received) intruderRewardGranted.emit(*claim);
    g_intruder_reward.reset();
    updateBtnAction(BTN_INTRUDERREWARD, false);
    if (reply.result != IntruderClaimResult::Received) return;
    // The heroes' experience is not booked here: the server tells it again with the heroes. A claim answered once the
    // player gave up waiting is booked without a tip over the popup that claimed it, where he stayed; once that popup
    // has closed, its gain is told wherever he went.
    const double money = static_cast<double>(reply.money);
    if (waitedFor || !isStillOpen(*claim)) {
        updateTotalRewardData({.money = money});
    } else {
        setMoney(money);
    }
    send(Packet_C2S_IntruderRewardQuery{});
}

void transaction_IntruderNpcEscapeNtf(const Packet_S2C_IntruderNpcEscapeNtf& notice) {
    intruder().defense_val = notice.defense_val;
    intruderField.escaped = notice.npc_ids;
    intruderFieldChanged.emit(IntruderFieldNews::Escaped);
}

void transaction_IntruderBuyBeaconResult(const Packet_S2C_IntruderBuyBeaconResult& reply) {
    const bool waitedFor = intruderBeaconPurchases.isWaiting();
    const std::optional<Asker> asked = intruderBeaconPurchases.take();
    if (!asked) return;
    // Told over the map that asked while the player still waits there; one who left it meanwhile hears nothing. Once
    // the wait gave up, what was bought is booked all the same, and it or a refusal is told once that map has closed,
    // wherever he went, and not over the map that stayed.
    const bool told = isToldFor(waitedFor, *asked);
    if (reply.result != IntruderBeaconResult::Bought) {
        // A purchase asked again after the first one's wait gave up is refused once that one has lit the beacon.
        const bool litAlready = g_IntruderInfo && g_IntruderInfo->is_self_fire_beacon;
        if (told) raiseTip(litAlready ? "intruder.fight.fireIsFired" : "common.label.notEnoughGold");
        return;
    }
    const int gained = saturatingDifference(reply.prestige, g_leadHero.prestige);
    g_leadHero.golds = reply.gold;
    g_leadHero.prestige = reply.prestige;
    updateTotalGold();
    updateTotalPrestige();
    if (told) raiseTip("intruder.fight.fireSuccess", gained);
    intruder().is_self_fire_beacon = true;
    intruderChanged.emit();
    intruderBeaconBought.emit();
}

// The map's players keep their one record each in the event's list, which the ranking of the damage follows too.
void transaction_IntruderJoinNtf(const Packet_S2C_IntruderJoinNtf& notice) {
    if (g_IntruderInfo) {
        if (PlayerInfo* listed = g_IntruderInfo->findPlayer(notice.player.role_id)) {
            *listed = notice.player;
        } else {
            g_IntruderInfo->player.push_back(notice.player);
        }
        g_IntruderInfo->onField.insert(notice.player.role_id);
    }
    intruderField.joined = notice.player;
    intruderFieldChanged.emit(IntruderFieldNews::Joined);
}

/// The player keeps the entry of the event's list.
void transaction_IntruderExitNtf(const Packet_S2C_IntruderExitNtf& notice) {
    if (g_IntruderInfo) g_IntruderInfo->onField.erase(notice.role_id);
    intruderField.left = notice.role_id;
    intruderFieldChanged.emit(IntruderFieldNews::Left);
}

void transaction_IntruderNpcMove(const Packet_S2C_IntruderNpcMove& notice) {
    if (g_IntruderInfo) {
        for (const IntruderNpcInfo& npc : notice.npc) g_IntruderInfo->npcsSeen.insert(npc.npc_id);
    }
    intruderField.moves = notice.npc;
    intruderFieldChanged.emit(IntruderFieldNews::Moved);
}

void transaction_IntruderFightNtf(const Packet_S2C_IntruderFightNtf& notice) {
    const NpcFightNotice& fight = notice.fight;
    // A fight of a player off the map, or with an intruder that it never showed, is not booked, in the ranking
    // neither.
    const bool shown = g_IntruderInfo && g_IntruderInfo->onField.contains(fight.role_id) &&
                       g_IntruderInfo->npcsSeen.contains(fight.npc_id);
    if (shown) {
        if (PlayerInfo* entry = g_IntruderInfo->findPlayer(fight.role_id)) {
            entry->hpPercent = static_cast<std::int8_t>(fight.role_hp);
            entry->hurt_val = fight.hurt_val;
            entry->rank = fight.rank;
            placeRankRow(g_IntruderInfo->rank, {.name = entry->name, .hurt_val = fight.hurt_val, .rank = fight.rank});
        }
    }
    intruderField.fight = fight;
    intruderFieldChanged.emit(IntruderFieldNews::Fought);
}

/// The first revival after a paid request takes the price, whoever it revives: the notice is the paid request's only
/// answer and names no payer, so the first one after the request is its answer, as it ends the request's wait too.
void transaction_IntruderRoleRevivalNtf(const Packet_S2C_IntruderRoleRevivalNtf& notice) {
    if (std::exchange(g_isGoldFh, false)) {
        g_leadHero.golds -= g_goldconfig.at(INTRUDER_REVIVAL_PRICE);
        updateTotalGold();
    }
    intruderField.revived = notice.player_ids;
    intruderFieldChanged.emit(IntruderFieldNews::Revived);
}
/// What a fight earned is shown nowhere.
void transaction_IntruderFightRewardNtf(const Packet_S2C_IntruderFightRewardNtf&) {}

const Handlers handlers{
    transaction_IntruderQueryResult,   transaction_IntruderReadyNtf,        transaction_IntruderStartNtf,
    transaction_IntruderEndNtf,        transaction_IntruderJoinResult,      transaction_IntruderJoinNtf,
    transaction_IntruderExitNtf,       transaction_IntruderNpcMove,         transaction_IntruderFightNtf,
    transaction_IntruderBuyBeaconNtf,  transaction_IntruderRewardNtf,       transaction_IntruderRewardRecvResult,
    transaction_IntruderNpcEscapeNtf,  transaction_IntruderBuyBeaconResult, transaction_IntruderRoleRevivalNtf,
    transaction_IntruderFightRewardNtf};

}  // namespace
}  // namespace ink
