// The recharge notices, the first-recharge gift and the payment event's offers.
#include "game/formulas/Colors.h"
#include "game/formulas/config.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_recharge.h"
#include "game/state/ChatBus.h"
#include "game/state/RechargeStore.h"
#include "game/state/RedDots.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_firstRecharge.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

void transaction_RechargeStatusNtf(const Packet_S2C_RechargeStatusNtf& notice) {
    g_leadHero.recharge_status = notice.status;
    rechargeStatusChanged.emit();
}

void transaction_RechargePickRewardResult(const Packet_S2C_RechargePickRewardResult& reply) {
    const bool waitedFor = rechargeRequests.firstRechargeTake.isWaiting();
    auto take = rechargeRequests.firstRechargeTake.take();
    if (!take) return;
    // Once the wait gave up, the player has gone on, even on the gift's screen that asked: the answer is booked with no
    // tip over it, and that screen stays, built for the stage that follows. One closed since is told, as ever.
    const bool told = waitedFor || !isStillOpen(take->asker);
    if (!waitedFor) take->asker = Asker();
    switch (reply.result) {
        case FirstRechargeTakeResult::Taken: break;
        case FirstRechargeTakeResult::Refused:
            if (told) showTip("common.label.getFailed");
            return;
        default:
            if (told) showTip("common.label.unknowError");
            return;
    }
    if (told) showTip("common.label.getSuccessed");
    // By the stage that was taken, not by one more than now: the server's notice of the next stage may have come first.
    g_leadHero.recharge_status = take->stage + 1;
    updateBtnAction(BTN_FIRSTRECHARGE, false);
    firstRechargeTaken.emit(take->asker);
}

void transaction_RechargeAccountInfoNtf(const Packet_S2C_RechargeAccountInfoNtf& notice) {
    updateTotalRewardData({.gold = notice.gold, .money = notice.money});
    // The notice tells no stamina cap, which the role record brought at login with the old level's extra in it: the
    // server raises the cap by the table as the level changes, and so does the client.
    g_leadHero.stamina_max =
        saturatingAdd(g_leadHero.stamina_max, staminaCapChange(g_leadHero.vip_level, notice.vip_lvl));
    g_leadHero.vip_level = notice.vip_lvl;
    g_leadHero.vip_pay_sum = notice.cash;
    updateVipLvl();
    updateStamina();
    rechargeAccountChanged.emit();
}

void transaction_RechargeRewardNtf(const Packet_S2C_RechargeRewardNtf& notice) {
    const FirstRechargeGift* gift = g_firstRecharge->giftAfter(notice.times);
    if (!gift) return;
    // The name is the player's own choice: it goes in as plain text, in the colour of the inner-force tier.
    const Markup name = colored(Markup(notice.name), colorByInnerLevel(notice.if_lvl));
    const Markup line = Markup::trusted(fillPlaceholders(gift->notificatioan, {name.str()}));
    postPlayerNotice(line, notice.if_lvl, notice.innerForceRound);
}

void transaction_QueryPaymentActivityINfo(const Packet_S2C_QueryPaymentActivityINfo& reply) {
    // Each complete reply replaces the offers whole: one that cannot be read leaves none, rather than the last ones,
    // which may belong to an event that is over and would promise a bonus on the packages.
    std::optional<PaymentActivityInfo> offers = parsePaymentActivity(reply.json);
    if (!offers) logWarning("The payment event's offers are no JSON object; no package shows a bonus");
    g_paymentActivityInfo = offers ? std::move(*offers) : PaymentActivityInfo{};
}

const Handlers handlers{
    transaction_RechargeStatusNtf, transaction_RechargePickRewardResult, transaction_RechargeAccountInfoNtf,
    transaction_RechargeRewardNtf, transaction_QueryPaymentActivityINfo,
};

}  // namespace
}  // namespace ink
