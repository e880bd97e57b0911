// Recharges: the account notices that a payment brings, the first-recharge gift, the payment event's offers and the
// scratch-card top-up. Payments themselves never reach the sandbox: a test, or an accepted card, books one.
#include "sandbox/Recharge.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/formulas/config.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_payment_activity.h"
#include "game/protocol/protocol_c2s_recharge.h"
#include "game/protocol/protocol_c2s_shakereward.h"
#include "game/protocol/protocol_s2c_recharge.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/tables/ResourceReward.h"
#include "game/tables/xml_firstRecharge.h"
#include "game/tables/xml_vip.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Language.h"
#include "sandbox/MoneyTree.h"
#include "sandbox/Rewards.h"
#include "sandbox/RoleRegistry.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int PAYMENT_ACTIVITY = 7;
constexpr int PAYMENT_EVENT_SECONDS = 3 * 24 * 60 * 60;
constexpr std::size_t CARD_DIGITS_FEWEST = 10;
constexpr int CARD_GOLD = 500;

/// How far the role has come through the first-recharge gift.
struct FirstRecharge {
    int status = FIRST_RECHARGE_FIRST_STAGE;
};

int vipLevelOf(int paid) {
    int level = 0;
    while (g_vip.contains(level + 1) && g_vip.at(level + 1).pay <= paid) ++level;
    return level;
}

void tellStatus(Session& session) {
    session.send(Packet_S2C_RechargeStatusNtf{static_cast<std::int8_t>(session.state<FirstRecharge>().status)});
}

void tellStatusAfterRoleInfo(Session& session, const Packet_C2S_GetRoleInfo&) {
    tellStatus(session);
}

void takeFirstRechargeGift(Session& session, const Packet_C2S_GetPickFirstRechargeReward&) {
    int& status = session.state<FirstRecharge>().status;
    const RoleRecord& role = session.state<RoleRecord>();
    const FirstRechargeGift* gift = g_firstRecharge->giftAfter(status);
    if (!gift || !gift->isEarnedBy(role.vip_pay_sum)) {
        return session.send(Packet_S2C_RechargePickRewardResult{FirstRechargeTakeResult::Refused});
    }
    // Each item as the gift screen shows it: of the gift's quality, and a piece of equipment with the gift's
    // attributes.
    std::vector<ItemGift> items;
    for (const FirstRechargeReward& reward : gift->rewards) {
        ItemGift& item = items.emplace_back(ItemGift{reward.itemId, reward.count, reward.quality});
        if (reward.attr.empty()) continue;
        item.attributes.emplace();
        for (const GiftAttribute& attribute : reward.attr) {
            item.attributes->push_back({static_cast<std::int16_t>(attribute.type), attribute.val});
        }
    }
    giveItems(session, items);
    const auto taken = static_cast<std::int16_t>(status++);
    session.send(Packet_S2C_RechargePickRewardResult{.times = taken});
    tellStatus(session);
    session.sandbox.push(Packet_S2C_RechargeRewardNtf{.name = role.rolename,
                                                      .if_lvl = role.inner_force_lvl,
                                                      .innerForceRound = role.inner_force_round,
                                                      .times = taken});
}

void tellPaymentEvent(Session& session, const Packet_c2s_Activity_Check_Status& request) {
    if (request.activity_id != 0 && request.activity_id != PAYMENT_ACTIVITY) return;
    session.send(Packet_s2c_Activity_Status{PAYMENT_ACTIVITY, PAYMENT_EVENT_SECONDS});
}

/// The payment event's bonus of a package, by the package's gold.
struct PackageBonus {
    int chargeGold{};
    ResourceReward bonus;
};

/// Four of the seven packages carry a bonus. The event runs as long as the sandbox does, so every recharge of a
/// package's gold earns its bonus.
const std::vector<PackageBonus>& packageBonuses() {
    static const std::vector<PackageBonus> bonuses{
        {6480, {.money = 200'000, .gold = 648, .prestige = 500, .item = {{400144, 4, 2}, {400241, 1, 20}}}},
        {3280, {.money = 80'000, .gold = 328, .item = {{400220, 1, 10}}}},
        {1080, {.gold = 108}},
        {300, {.money = 10'000, .prestige = 50, .item = {{400241, 1, 5}}}},
    };
    return bonuses;
}

void tellOffers(Session& session) {
    constexpr int RATIO = 10;
    nlohmann::json rewards = nlohmann::json::array();
    for (const auto& [chargeGold, bonus] : packageBonuses()) {
        nlohmann::json offer{{"charge_golden", chargeGold}, {"ratio", RATIO}, {"items", nlohmann::json::array()}};
        if (bonus.gold > 0) offer["gold"] = floorToInt(bonus.gold);
        if (bonus.money > 0) offer["money"] = floorToInt(bonus.money);
        if (bonus.prestige > 0) offer["prestige"] = bonus.prestige;
        for (const ItemReward& item : bonus.item) {
            offer["items"].push_back({{"id", item.id}, {"count", item.count}, {"quality", item.quality}});
        }
        rewards.push_back(std::move(offer));
    }
    const nlohmann::json offers{
        {"begin_time", "2026-12-01 00:00:00"}, {"end_time", "2027-01-31 23:59:59"}, {"rewards", std::move(rewards)}};
    session.send(Packet_S2C_QueryPaymentActivityINfo{offers.dump()});
}

/// Both queries carry the channel's kind and get the same offers: the one at login, and the one that the activity's
/// status sends while it has time left.
void tellOffersAtLogin(Session& session, const Packet_C2S_QueryPaymentActivityStatus&) {
    tellOffers(session);
}
void tellOffersWhileOn(Session& session, const Packet_C2S_QueryPaymentActivityInfo&) {
    tellOffers(session);
}

bool isCardNumber(const std::string& text) {
    return text.size() >= CARD_DIGITS_FEWEST && text.find_first_not_of("0123456789") == std::string::npos;
}

/// The card service: a card of digits alone is good for its gold, once; anything else is refused in words.
std::string topUpByCard(Sandbox& sandbox, const WebRequest& request) {
    const Edition edition = sandbox.hasClients() ? sandbox.session().edition : Edition::Vietnamese;
    const auto answer = [&](int code, const char* chinese, const char* vietnamese) {
        return nlohmann::json{{"code", code}, {"desc", inLanguageOf(edition, chinese, vietnamese)}}.dump();
    };
    const std::string serial = request.param("cardSerial"), pin = request.param("pinCard");
    if (!isCardNumber(serial) || !isCardNumber(pin) || request.param("operation").empty()) {
        return answer(1, "卡号或密码错误", "Mã thẻ hoặc số serial không đúng");
    }
    // The gold goes to the account that the card names, and only while its role plays.
    const std::vector<Role*> roles = sandbox.state<RoleRegistry>().rolesOf(request.param("target"));
    if (!sandbox.hasClients() || std::ranges::find(roles, &sandbox.session().role()) == roles.end()) {
        return answer(3, "充值账号不存在", "Tài khoản nạp không tồn tại");
    }
    auto& used = sandbox.state<std::set<std::string>>();
    if (!used.insert(serial).second) return answer(2, "此卡已使用", "Thẻ đã được sử dụng");
    creditRecharge(sandbox.session(), CARD_GOLD);
    return answer(0, "充值成功", "Nạp thẻ thành công");
}

/// What the payment service would tell the server once a purchase went through, for someone trying the game: the
/// desktop bridge itself only logs a purchase.
WebReply bookPayment(Sandbox& sandbox, const WebRequest& request) {
    constexpr int MOST_GOLD = 1'000'000;
    int gold = 0;
    const std::string text = request.param("gold");
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), gold);
    if (error != std::errc{} || end != text.data() + text.size() || gold <= 0 || gold > MOST_GOLD) {
        return {"gold must be a whole number from 1 to 1000000", WebReply::FORBIDDEN};
    }
    if (!sandbox.hasClients()) return {"no player is connected", WebReply::NOT_FOUND};
    creditRecharge(sandbox.session(), gold);
    return "booked";
}

const Feature recharge([](Sandbox& sandbox) {
    sandbox.alsoOn(tellStatusAfterRoleInfo);
    sandbox.on(takeFirstRechargeGift);
    sandbox.alsoOn(tellPaymentEvent);
    sandbox.on(tellOffersAtLogin);
    sandbox.on(tellOffersWhileOn);
    sandbox.web.route("/addpay/index.php",
                      [&sandbox](const WebRequest& request) { return topUpByCard(sandbox, request); });
    sandbox.web.route("/sandbox/pay", [&sandbox](const WebRequest& request) { return bookPayment(sandbox, request); });
    // Plain HTTP on the loopback interface, where every request for a game server's host arrives; a deployment names
    // its own scheme.
    sandbox.settings["topUpScheme"] = "http";
});

}  // namespace

void creditRecharge(Session& session, int gold) {
    RoleRecord& role = session.state<RoleRecord>();
    role.golds += gold;
    role.vip_pay_sum = saturatingAdd(role.vip_pay_sum, gold);
    // Any recharge earns today's reward of the daily recharge.
    if (gold > 0) {
        MoneyTree& tree = session.state<MoneyTree>();
        tree.renewDay();
        tree.recharged = true;
    }
    const int before = std::exchange(role.vip_level, vipLevelOf(role.vip_pay_sum));
    // The new level's extra stamina comes at once; the client raises its cap by the same table.
    role.stamina_max += staminaCapChange(before, role.vip_level);
    session.send(Packet_S2C_RechargeAccountInfoNtf{.gold = floorToInt(role.golds),
                                                   .cash = role.vip_pay_sum,
                                                   .money = role.money,
                                                   .vip_lvl = static_cast<std::int16_t>(role.vip_level)});
    // The stage stays, and the open gift screen shows what the new sum earns.
    tellStatus(session);
    // The event's bonus comes on top and counts in no sum paid.
    const auto offer = std::ranges::find(packageBonuses(), gold, &PackageBonus::chargeGold);
    if (offer != packageBonuses().end()) grantAndReport(session, offer->bonus);
}

}  // namespace ink::sandbox
