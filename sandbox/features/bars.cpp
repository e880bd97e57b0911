#include <algorithm>
#include <utility>

#include "game/formulas/config.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_vip.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/Language.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

/// A player is waiting to become the veteran's guest.
struct PendingVisitor : VisitorMessage {
    explicit PendingVisitor(Role& role) {
        if (!role.isVeteran()) return;
        message_count = 1;
        visitor_id = 7'000'000'101;
        visitor_name = inLanguageOf(role.edition, "江上客", "Giang Thượng Khách");
    }
};

/// The veteran left an instance before opening its boxes. They are offered at the first login only.
struct UnclaimedBoxes {
    explicit UnclaimedBoxes(Role& role) {
        if (!role.isVeteran()) return;
        const PassGateReward offer =
            offerBoxes(role, {.item = {{{400231, 0, 2}, {402001, 0, 1}, {400232, 0, 1}, {402100, 0, 3}}}});
        UnreceivedReward& reward = rewards.emplace_back(UnreceivedReward{offer.id, REWARD_TYPE_INSTANCE, 800001});
        std::ranges::transform(offer.item, reward.items.begin(),
                               [](const WonItem& box) { return GrantedItem{.id = box.id, .count = box.count}; });
    }

    std::vector<UnreceivedReward> rewards;
};

void tellOfUnclaimedBoxes(Session& session, const Packet_C2S_GetUnreceivedReward&) {
    session.send(Packet_S2C_GetUnreceivedRewardResult{std::exchange(session.state<UnclaimedBoxes>().rewards, {})});
}

/// A while after the login, the board greets the player and warns of a maintenance tonight; a few minutes later the
/// maintenance is called off, and its warning ends before its time.
void scheduleNotice(Session& session, const Packet_C2S_LoginCompleteNtf&) {
    constexpr double QUIET_SECONDS = 90;
    constexpr double CALLED_OFF_AFTER = 180;
    constexpr int MAINTENANCE = 2;
    session.after(QUIET_SECONDS, [](Session& later) {
        const SystemNotice welcome{
            .id = 1,
            .play_interval = 120,
            .play_time = 600,
            .content = inLanguageOf(later.edition, "<font color='#ffff00'>欢迎来到江湖！</font>祝您游戏愉快。",
                                    "<font color='#ffff00'>Chào mừng đến với giang hồ!</font> Chúc bạn chơi vui vẻ.")};
        const SystemNotice maintenance{
            .id = MAINTENANCE,
            .play_interval = 60,
            .play_time = 3600,
            .content = inLanguageOf(later.edition, "今晚23:00停服维护，请提前下线。",
                                    "Máy chủ bảo trì lúc 23:00 tối nay, xin hãy thoát trước.")};
        later.send(Packet_S2C_SystemNoticeNtf{.notices = {welcome, maintenance}});
        later.after(CALLED_OFF_AFTER,
                    [](Session& last) { last.send(Packet_S2C_SystemNoticeNtfEnd{.id = MAINTENANCE}); });
    });
}

void sellStamina(Session& session, const Packet_C2S_BuyStamina&) {
    RoleRecord& role = session.state<RoleRecord>();
    const int leftToday = vipPrivilegeAt(role.vip_level, VipPrivilege::StaminaBuys) - role.stamina_purchased;
    const int amount = std::min({config.stamina_buy_max_value, role.stamina_max - role.stamina_cur, leftToday});
    const double price =
        calcBuyStaminaPrice(amount, role.stamina_purchased, role.golds, g_goldconfig.at(STAMINA_BASE_PRICE));
    if (amount <= 0 || price <= 0 || !role.payGold(price)) return session.send(Packet_S2C_BuyStaminaResult{.res = 1});

    role.stamina_cur += amount;
    role.stamina_purchased += amount;
    session.send(Packet_S2C_BuyStaminaResult{.stamina = static_cast<std::int16_t>(amount),
                                             .gold = static_cast<std::int16_t>(floorToInt(price))});
}

void tellOfVisitor(Session& session, const Packet_C2S_VisitorMessage&) {
    session.send(Packet_S2C_VisitorMessageInfoNtf{session.state<PendingVisitor>()});
}

void answerVisitor(Session& session, const Packet_C2S_ProcessVisitorMessage& answer) {
    session.state<PendingVisitor>().message_count = 0;
    if (answer.result == 1) session.send(Packet_S2C_ProcessVisitorMessageResult{});
    tellOfVisitor(session, {});
}

const Feature bars([](Sandbox& sandbox) {
    sandbox.on(tellOfUnclaimedBoxes);
    sandbox.alsoOn(scheduleNotice);
    sandbox.on(sellStamina);
    sandbox.on(tellOfVisitor);
    sandbox.on(answerVisitor);
});

}  // namespace

}  // namespace ink::sandbox
