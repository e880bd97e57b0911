#include <algorithm>

#include "game/formulas/config.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_vip.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

/// A player is waiting to become the veteran's guest.
struct PendingVisitor : VisitorMessage {
    explicit PendingVisitor(Role& role) {
        if (!role.isVeteran()) return;
        message_count = 1;
        visitor_id = 7'000'000'101;
        visitor_name = "江上客";
    }
};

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
    sandbox.on(sellStamina);
    sandbox.on(tellOfVisitor);
    sandbox.on(answerVisitor);
});

}  // namespace

}  // namespace ink::sandbox
