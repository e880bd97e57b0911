#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/boss.h"
#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_boss.h"
#include "game/state/Activeness.h"
#include "game/state/BossStore.h"
#include "game/state/ChatBus.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_boss.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"

namespace ink {
namespace {

// Each reply is booked by the request that the store keeps, whether or not the ladder is open. What the ladder shows
// after a fight (the kill mark, the boss unlocked, the re-fight's gold) is booked here too, by the boss that was sent.

constexpr double ATTEMPT_PRICE = 50;

void startCooldown(int seconds) {
    bossInfo.cd_time = seconds;
    bossInfo.stamp_time = Clock::seconds();
}

void markKilled(int bossId) {
    if (isBossKilledToday(bossId)) return;
    if (!bossInfo.serial_boss.empty()) bossInfo.serial_boss += '|';
    bossInfo.serial_boss += std::to_string(bossId);
}

void transaction_BossFightResult(const Packet_S2C_BossFightResult& reply) {
    const auto sent = bossRequests.fight.take();
    if (!sent || reply.result != BossResult::Done) return;
    const bool won = reply.fight_result == BossFightOutcome::Won;
    bossInfo.atk_type = sent->atk_type;
    bossInfo.report_id = reply.report_id;
    if (sent->atk_type == BossAttack::BOSS_NO_REACTIVE_FIGHT) {
        startCooldown(reply.rest_time);
        if (won) {
            bossInfo.cur_times += 1;
            setMoney(g_leadHero.money + reply.money);
            markKilled(sent->boss_id);
            if (sent->boss_id == bossInfo.currentMaxBossId) bossInfo.currentMaxBossId += 1;
        }
    } else if (won) {
        // The gold of a re-fight is taken once it is won, at the price of the re-fights before it.
        spendGold(bossReactivePrice(bossInfo.vip_used));
        bossInfo.vip_used += 1;
    }
    if (won) Activeness::finishTask(Deed::BossChallenge);
    bossInfoChanged.emit();
    bossFightOver.emit({*sent, won});
}

void transaction_BossInfoResult(const Packet_S2C_BossInfoResult& reply) {
    bossInfo.currentMaxBossId = std::max(reply.cur_boss_id, 1);
    bossInfo.cur_times = reply.cur_times;
    bossInfo.max_fight_times = reply.max_fight_times;
    startCooldown(reply.cd_time);
    bossInfo.vip_used = reply.vip_used;
    bossInfo.vip_total = reply.vip_total;
    bossInfo.serial_boss = reply.serial_boss;
    bossInfoChanged.emit();
    // An answer that comes once the wait has run out finds the player gone on: it opens nothing over what runs now,
    // and the server, which has him on the ladder since the entry, hears that he left it.
    const bool isAwaited = bossRequests.entering.isWaiting();
    if (!bossRequests.entering.take()) return;
    if (isAwaited) return bossLadderArrived.emit();
    send(Packet_C2S_ExitBossNtf{});
}

void transaction_BossCDTimeCost(const Packet_S2C_BossCDTimeCost&) {
    bossInfo.cd_time = 0;
    bossInfoChanged.emit();
}

// A refusal is told over the ladder that asked while the player still waits there. One that comes once the wait gave
// up tells nothing over that ladder, still open, where he has gone on; once it has closed, it is told wherever he went.
void transaction_BossAddAttackCost(const Packet_S2C_BossAddAttackCost& reply) {
    const bool waitedFor = bossRequests.purchase.isWaiting();
    const std::optional<Asker> asked = bossRequests.purchase.take();
    if (!asked) return;
    const bool told = isToldFor(waitedFor, *asked);
    switch (reply.result) {
        case BossBuyResult::Bought:
            bossInfo.max_fight_times += 1;
            spendGold(ATTEMPT_PRICE);
            bossInfoChanged.emit();
            return;
        case BossBuyResult::NotEnoughGold:
            if (told) raiseTip("common.label.notEnoughGold");
            return;
    }
    if (told) raiseTip("common.label.buyMax");
}

/// With leave given, the re-fight itself goes out, from the ladder that asked for it. Leave that comes once the player
/// has left that ladder, or opened it again, sends no fight: it would be paid for and played nowhere.
void transaction_BossVipReactive(const Packet_S2C_BossVipReactive& reply) {
    const auto sent = bossRequests.reactivation.take();
    if (!sent || reply.result != BossResult::Done || !sent->asker.open<Owner>()) return;
    if (!bossRequests.fight.begin(*sent)) return;
    bossInfo.atk_type = BossAttack::BOSS_REACTIVE_FIGHT;
    send(Packet_C2S_BossInstance{sent->boss_id, BossAttack::BOSS_REACTIVE_FIGHT});
    send(Packet_C2S_QueryBossInfo{sent->boss_id});
}

/// Posts the first kill of a boss, with the killer's name in the colour of the inner-force level.
void firstBlood(const Packet_Update_ShowNewBoss& notice) {
    const BossConfig* boss = g_bossConfig->bossMsg.find(notice.boss_id);
    if (!boss) return;
    const Markup name = colored(notice.name, colorByInnerLevel(notice.if_lvl));
    const char* key = notice.report_id == 0 ? "boss.label.chat" : "boss.label.chat2";
    const Markup line = markupText(key, "", name, inBrackets(boss->name));
    postPlayerNotice(line, notice.if_lvl, notice.innerForceRound);
}

void transaction_Update_ShowNewBoss(const Packet_Update_ShowNewBoss& notice) {
    firstBlood(notice);
}

void broadcast_ShowNewBoss(const Packet_Update_ShowNewBoss& notice, ChatChannel) {
    firstBlood(notice);
}

/// A boss's drop shown off: read, and nothing more.
void transaction_Update_Boss_Show_Equip(const Update_S2C_Boss_Show_Equip&) {}

void transaction_FirstBloodInfo(const Packet_S2C_FirstBloodInfo& reply) {
    bossFirstKills[reply.boss_id] = reply;
    bossFirstKillArrived.emit(reply.boss_id);
}

void transaction_NtfGetSpecialReward(const Packet_S2C_NtfGetSpecialReward& notice) {
    const BossConfig* boss = g_bossConfig->bossMsg.find(notice.boss_id);
    const ItemConfig* item = g_items.find(notice.item_id);
    if (!boss || !item) return;
    const LinkedItem linked{
        .modelId = notice.item_id, .quality = notice.quality, .level = 0, .stoneId = NO_STONE, .attrs = notice.attrs};
    const Markup line = joinMarkup({ChatNameLink(notice.role_name, notice.innerForceLevel),
                                    markupText("CHALLENGE_19", "", boss->name), ChatItemLink(linked, item->itemName)});
    chatMsgNTF({.channel_id = ChatChannel::CC_ALL_SERVER,
                .is_html = true,
                .innerForceRound = notice.innerForceRound,
                .message = line.str()});
}

void transaction_QueryBossPointInfo(const Packet_S2C_QueryBossPointInfo& reply) {
    bossBlessings[reply.boss_id] = {reply.has_got, reply.point};
    bossBlessingArrived.emit(reply.boss_id);
}

const Handlers handlers{transaction_BossFightResult,        transaction_BossInfoResult,
                        transaction_BossCDTimeCost,         transaction_BossAddAttackCost,
                        transaction_BossVipReactive,        transaction_Update_ShowNewBoss,
                        transaction_Update_Boss_Show_Equip, transaction_FirstBloodInfo,
                        transaction_NtfGetSpecialReward,    transaction_QueryBossPointInfo};
const BroadcastHandlers broadcasts{broadcast_ShowNewBoss};

}  // namespace
}  // namespace ink
