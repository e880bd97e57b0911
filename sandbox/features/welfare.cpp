// The online, offline, login and top-VIP rewards, festivals and gift codes.
#include <set>
#include <utility>

#include "game/formulas/Formatting.h"
#include "game/formulas/OfflineReward.h"
#include "game/formulas/rewards.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_reward.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_login_reward.h"
#include "game/tables/xml_offlineReward.h"
#include "game/tables/xml_rewardpack.h"
#include "game/tables/xml_topvip.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/DailyRefresh.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Language.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

using enum RewardPackResult;

constexpr int DAY = 24 * 60 * 60;

struct Welfare {
    explicit Welfare(Role& role) {
        awaitStep(role.isVeteran() ? 4 : 1);
        if (!role.isVeteran()) return;
        onlineWait = Countdown::startingNow(60);
        daysAway = 4;
        login = {.index = 1, .day_count = 5};
        festival = {.iActiveId = 1,
                    .iEndCountDown = 2 * DAY,
                    .sActiveName = inLanguageOf(role.edition, "端午节", "Tết Đoan Ngọ"),
                    .iGold = 88,
                    .iMoney = 50'000,
                    .iPrestige = 300,
                    .kItems = {{400144, 1, 5}, {400268, 2, 1}}};
        festivalTime = Countdown::startingNow(festival->iEndCountDown);
    }

    void awaitStep(int id) {
        onlineStepId = id;
        if (onlineStep()) onlineWait = Countdown::startingNow(onlineStep()->val);
    }

    /// Null once the chain is finished.
    const RewardPackStep* onlineStep() const { return findOnlineRewardStep(onlineStepId); }

    int onlineStepId{};
    Countdown onlineWait;
    std::int16_t daysAway = 0;
    Packet_S2C_RewardSystemStatus login{.day_count = 1};
    std::optional<FestivalActivity> festival;
    /// Until the festival ends; a later login is told what is left of it.
    Countdown festivalTime;
    bool hasTakenGift = false;
};

/// The codes that are still unused, on the whole server.
struct GiftCodes {
    std::set<std::string> unused{"INKBLADE", "JIANGHU"};
    std::set<std::string> used{"USED"};
};

/// From the fifth hour of play the rules' own notice tells a player under them that he earns nothing more, and these
/// rewards wait until he has proved his age or logs in again.
bool isStoppedByPlayTime(const RoleRecord& role) {
    constexpr int NO_INCOME_STAT = 5;
    return role.fcm == 1 && role.wallowStat >= NO_INCOME_STAT;
}

/// Its start, with the time left, and at the end of that time its end.
void announceFestival(Session& session) {
    Welfare& welfare = session.state<Welfare>();
    if (!welfare.festivalTime.isRunning()) return welfare.festival.reset();
    welfare.festival->iEndCountDown = welfare.festivalTime.left();
    session.send(Packet_S2C_FestivalActiveStartNtf{*welfare.festival});
    session.after(welfare.festival->iEndCountDown, [id = welfare.festival->iActiveId](Session& later) {
        std::optional<FestivalActivity>& festival = later.state<Welfare>().festival;
        if (!festival || festival->iActiveId != id) return;
        festival.reset();
        later.send(Packet_S2C_FestivalActiveEndNtf{id});
    });
}

void reportPendingRewards(Session& session, const Packet_C2S_LoginCompleteNtf&) {
    const Welfare& welfare = session.state<Welfare>();
    if (welfare.onlineStep()) {
        const auto id = static_cast<std::int16_t>(welfare.onlineStepId);
        session.send(Packet_S2C_OnlineRewardStatus{id, welfare.onlineWait.left()});
    }
    if (welfare.daysAway > 0) {
        const auto level = static_cast<std::int16_t>(session.state<RoleRecord>().level);
        // The Vietnamese edition's servers are of the newer kind, which tells the same under its own number.
        if (session.edition == Edition::Vietnamese) {
            session.send(Packet_S2C_OfflineRewardStatus_1_2_7{{welfare.daysAway, level}});
        } else {
            session.send(Packet_S2C_OfflineRewardStatus{welfare.daysAway, level});
        }
    }
    if (welfare.festival) announceFestival(session);
    // The login's own query is answered before the client knows which functions are open.
    session.after(1, [](Session& later) { later.send(later.state<Welfare>().login); });
}

void grantOnlineReward(Session& session, const Packet_C2S_GetOnlineReward&) {
    Welfare& welfare = session.state<Welfare>();
    if (isStoppedByPlayTime(session.state<RoleRecord>())) {
        return session.send(Packet_S2C_GetOnlineRewardResult{.result = RET_FCM});
    }
    if (!welfare.onlineStep() || welfare.onlineWait.isRunning()) {
        return session.send(Packet_S2C_GetOnlineRewardResult{.result = RET_ERR});
    }

    const ResourceReward& reward = welfare.onlineStep()->reward;
    Packet_S2C_GetOnlineRewardResult reply{.money = floorToInt(reward.money), .gold = floorToInt(reward.gold)};
    grantReward(session, {.money = reward.money, .gold = reward.gold});
    for (const ItemReward& item : reward.item) session.state<Inventory>().give(item.id, item.count, reply.changes);
    welfare.awaitStep(welfare.onlineStepId + 1);
    session.send(reply);
}

/// All that the screen showed for the option: the money and the experience of the days away, which the notice of the
/// new totals tells, and the items.
RewardPackResult payOfflineReward(Session& session, int option) {
    constexpr int PRICES = 499;
    Welfare& welfare = session.state<Welfare>();
    RoleRecord& role = session.state<RoleRecord>();
    const OfflineRewardChoice* choice = g_offlineReward->offlineReward.find(option);
    if (isStoppedByPlayTime(role)) return RET_FCM;
    if (welfare.daysAway == 0 || !choice || role.vip_level < choice->vipLvl) return RET_ERR;
    if (choice->vipLvl != 0 && !role.payGold(g_goldconfig.at(PRICES + option))) return RET_GOLD_NOT_ENOUGH;

    const int days = std::exchange(welfare.daysAway, 0);
    const OfflineGain gain = calOfflineRewardExpAndMoney(days, role.level);
    grantAndReport(session, {.money = gain.money * choice->multiple,
                             .exp = floorToInt(gain.exp * choice->multiple),
                             .item = offlineRewardItems(*choice, days)});
    return RET_OK;
}

void grantOfflineReward(Session& session, const Packet_C2S_GetOfflineReward& request) {
    session.send(Packet_S2C_GetOfflineRewardResult{payOfflineReward(session, request.id)});
}

void answerStatus(Session& session, const Packet_C2S_GetRewardSystemStatus&) {
    session.send(session.state<Welfare>().login);
}

void grantLoginReward(Session& session, const Packet_C2S_GetLoginReward&) {
    auto& status = session.state<Welfare>().login;
    const LoginDayReward* next = g_login_reward->login_reward.find(status.index + 1);
    if (isStoppedByPlayTime(session.state<RoleRecord>())) {
        return session.send(Packet_S2C_GetLoginRewardResult{RET_FCM, status.index});
    }
    if (!next || next->day > status.day_count) {
        return session.send(Packet_S2C_GetLoginRewardResult{RET_ERR, status.index});
    }
    grantReward(session, *next);
    session.send(Packet_S2C_GetLoginRewardResult{RET_OK, ++status.index});
}

void grantDailyReward(Session& session, const Packet_C2S_GetDailyReward&) {
    auto& status = session.state<Welfare>().login;
    RoleRecord& role = session.state<RoleRecord>();
    if (isStoppedByPlayTime(role)) return session.send(Packet_S2C_GetDailyRewardResult{RET_FCM});
    role.countDownTopVip();
    if (role.top_vip_expire <= 0 || status.daily_reward_status != 0) {
        return session.send(Packet_S2C_GetDailyRewardResult{RET_ERR});
    }
    ResourceReward tier = g_login_reward->daily_rewards.at(role.vip_level);
    std::erase_if(tier.item, [](const ItemReward& item) { return item.count == 0; });
    grantReward(session, tier);
    // The tier's gang contribution goes to the gang as well. The client books only the purse from the tier and tells
    // none of it, so no totals follow.
    contributeToGang(session, tier.gangcontris);
    status.daily_reward_status = 1;
    session.send(Packet_S2C_GetDailyRewardResult{RET_OK});
}

void sellTopVipCard(Session& session, const Packet_C2S_BuyTopVip& request) {
    RoleRecord& role = session.state<RoleRecord>();
    const TopVipCard* card = g_topvip->cards.find(request.id);
    // A card that the price table lacks costs nothing, as the shop offers it.
    const double* price = g_goldconfig.find(TOP_VIP_CARD_PRICES + request.id);
    if (!card || !role.payGold(price ? *price : 0)) {
        return session.send(Packet_S2C_BuyTopVipResult{BuyTopVipResult::Failed});
    }
    role.countDownTopVip();
    role.top_vip_expire = saturatingAdd(role.top_vip_expire, std::int64_t{card->duration} * DAY);
    session.send(Packet_S2C_BuyTopVipResult{.gold = role.golds, .end_time = role.top_vip_expire});
}

void grantFestivalReward(Session& session, const Packet_C2S_RevFestivalActiveReward& request) {
    auto& festival = session.state<Welfare>().festival;
    if (!festival || festival->iActiveId != request.iActiveId || festival->cIsPicked != 0) {
        return session.send(Packet_S2C_RevFestivalActiveRewardResult{FestivalClaimResult::Failed});
    }
    festival->cIsPicked = 1;
    ResourceReward reward{.money = static_cast<double>(festival->iMoney),
                          .gold = static_cast<double>(festival->iGold),
                          .prestige = festival->iPrestige,
                          .xiuwei = festival->iXiuwei};
    for (const FestivalItem& item : festival->kItems) reward.item.push_back({.id = item.iItemId, .count = item.iCount});
    grantReward(session, reward);
    const RoleRecord& role = session.state<RoleRecord>();
    session.send(Packet_S2C_RevFestivalActiveRewardResult{.iActiveId = festival->iActiveId,
                                                          .dGold = role.golds,
                                                          .dMoney = role.money,
                                                          .iPrestige = role.prestige,
                                                          .iXiuwei = role.xiuwei,
                                                          .kItems = festival->kItems});
}

GiftCodeResult useCode(Session& session, const std::string& code) {
    GiftCodes& codes = session.sandbox.state<GiftCodes>();
    if (codes.used.contains(code)) return GiftCodeResult::Used;
    if (!codes.unused.contains(code)) return GiftCodeResult::Illegal;
    if (std::exchange(session.state<Welfare>().hasTakenGift, true)) return GiftCodeResult::SameGiftTaken;
    codes.used.insert(codes.unused.extract(code));
    return GiftCodeResult::Redeemed;
}

void redeemGiftCode(Session& session, const Packet_C2S_ExternalAccountGiftPay& request) {
    const GiftCodeResult result = useCode(session, request.gift_ticket);
    if (result != GiftCodeResult::Redeemed) return session.send(Packet_S2C_ExternalAccountGiftPayResult{result});

    const Packet_S2C_ExternalAccountGiftPayResult gift{.gold = 100, .money = 20'000, .items = {{400144, 1, 3}}};
    grantReward(session, {.money = static_cast<double>(gift.money), .gold = static_cast<double>(gift.gold)});
    // The reply only announces the items, so the bag learns of them here. A stack that grows raises its own gain tip
    // before the reply's: a player who already holds the item sees it named twice, as the client's rules make it.
    ItemChangeList changes;
    for (const GrantedItem& item : gift.items) session.state<Inventory>().give(item.id, item.count, changes);
    reportQuietly(session, changes);
    session.send(gift);
}

const Feature welfare([](Sandbox& sandbox) {
    sandbox.alsoOn(reportPendingRewards);
    sandbox.on(grantOnlineReward);
    sandbox.on(grantOfflineReward);
    sandbox.on(answerStatus);
    sandbox.on(grantLoginReward);
    sandbox.on(grantDailyReward);
    sandbox.on(sellTopVipCard);
    sandbox.on(grantFestivalReward);
    sandbox.on(redeemGiftCode);
});

}  // namespace

void startWelfareDay(Role& role) {
    auto& login = role.state<Welfare>().login;
    login.day_count = static_cast<std::int8_t>(std::min(login.day_count + 1, 127));
    login.daily_reward_status = 0;
    if (role.sandbox.tellsFirstLogins) role.state<RoleRecord>().is_first_login = 1;
}

}  // namespace ink::sandbox
