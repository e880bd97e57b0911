#include <algorithm>
#include <optional>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/state/BossStore.h"
#include "game/state/ChatBus.h"
#include "game/state/Cooldowns.h"
#include "game/state/LoginState.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/state/ServerState.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

void transaction_KeepLive(const Packet_S2C_KeepLive&) {
    g_keepLiveTimeOut = false;
}

void transaction_AttackResult(const Packet_S2C_AttackResult&) {}

void transaction_PeerStateNtf(const Packet_S2C_PeerStateNtf&) {}

void transaction_GetAllCDTimeResult(const Packet_S2C_GetAllCDTimeResult& reply) {
    allCDTime.clear();
    for (CDTimeItem cooldown : reply.items) {
        cooldown.timeStamp = Clock::seconds();
        allCDTime[cooldown.id] = cooldown;
    }
    cooldownsChanged.emit();
}

void transaction_ClearCDTimeResult(const Packet_S2C_ClearCDTimeResult& reply) {
    const bool isCleared = reply.result == ClearCDResult::Cleared;
    // The gold and the cooldown are booked whatever is open; an answer that no clearing of that cooldown waits for is
    // only booked. The tip tells the screen that asked while the player still waits there. Once the wait gave up, it
    // is told when that screen has closed, wherever the player went, and not over it still open.
    const bool waitedFor = cooldownClearsAsked.isWaiting();
    const std::optional<CooldownClearAsked> asked =
        cooldownClearsAsked.takeFirst([&](const CooldownClearAsked& sent) { return sent.cd_id == reply.cd_id; });
    const bool isTold = asked && waitedFor == isStillOpen(asked->asker);
    if (isTold) raiseTip(isCleared ? "common.label.clearCDSuccessed" : "common.label.clearCDFailed");
    spendGold(reply.gold);
    // Every cooldown paid off ends in the table, not the hall's alone, whichever screen is open: the arena and the
    // wing read theirs from it when they open, so one answered while they were closed would still run there.
    if (isCleared && allCDTime.contains(reply.cd_id)) setCooldown(reply.cd_id, 0);
    // A refused clearing leaves the boss's countdown running on the server, so the screen keeps showing it.
    if (isCleared && reply.cd_id == CD_BOSS_CHALLENGE) {
        bossInfo.cd_time = 0;
        bossInfoChanged.emit();
    }
    cooldownClearAnswered.emit(reply.cd_id, isCleared);
}

void transaction_RoleFreeStaminaNtf(const Packet_S2C_RoleFreeStaminaNtf& notice) {
    g_leadHero.free_stamina = notice.free_stamina;
    updateStamina();
    showFreeStaminaMsg();
}

Markup playTimeWarning(int wallowStat) {
    constexpr int TIRED = 3;
    constexpr int UNHEALTHY = 5;
    if (wallowStat >= UNHEALTHY) return markupText("common.label.FCM3");
    if (wallowStat >= TIRED) return markupText("common.label.FCM2");
    return wallowStat > 0 ? markupText("common.label.FCM1", wallowStat) : Markup();
}

void transaction_AvoidSystemTip(const Packet_S2C_AvoidSystemTip& notice) {
    g_leadHero.wallowStat = notice.wallowStat;
    postNotice(ChatChannel::CC_SYSTEM, playTimeWarning(notice.wallowStat));
}

void transaction_SystemNoticeNtf(const Packet_S2C_SystemNoticeNtf& list) {
    g_systemNotice = list.notices;
    for (SystemNotice& notice : g_systemNotice) notice.play_timeStamp = Clock::seconds();
    updateSystemNotice();
}

void transaction_SystemNoticeNtfEnd(const Packet_S2C_SystemNoticeNtfEnd& end) {
    const auto notice = std::ranges::find(g_systemNotice, end.id, &SystemNotice::id);
    if (notice != g_systemNotice.end()) notice->play_time = 0;
}

void transaction_RoleStatusNtf(const Packet_S2C_RoleStatusNtf& status) {
    setMoney(status.money);
    setGold(status.gold);
}

const Handlers handlers{
    transaction_KeepLive,           transaction_GetAllCDTimeResult, transaction_ClearCDTimeResult,
    transaction_RoleFreeStaminaNtf, transaction_AvoidSystemTip,     transaction_SystemNoticeNtf,
    transaction_SystemNoticeNtfEnd, transaction_RoleStatusNtf,      transaction_AttackResult,
    transaction_PeerStateNtf,
};

}  // namespace

}  // namespace ink
