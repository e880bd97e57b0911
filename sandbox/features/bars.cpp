#include <algorithm>
#include <deque>
#include <map>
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
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_rulecfg.h"
#include "game/tables/xml_vip.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/EstateHall.h"
#include "sandbox/Fights.h"
#include "sandbox/Language.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

/// The veteran's estate visitor messages, told one at a time: a stranger asks for the tie and becomes the third master
/// of the hall; a friend who asks next is refused, since the veteran serves as many masters as the hall shows; later a
/// guest and a master end their ties, and three more ask: two who are already bound to the hall, as a guest and as a
/// master, and one whose own hall has all the guests it takes.
struct VisitorMessages {
    explicit VisitorMessages(Role& role) {
        if (!role.isVeteran()) return;
        const std::vector<FriendInfo> others = otherPlayers(role.edition);
        const auto from = [&](std::size_t index, VisitorMessageType type) {
            return VisitorMessage{1, type, others[index].charac_id, others[index].charac_name};
        };
        shown = {1, VisitorMessageType::Request, STRANGER_ID,
                 inLanguageOf(role.edition, "江上客", "Giang Thượng Khách")};
        later = {from(0, VisitorMessageType::Request),     from(13, VisitorMessageType::GuestEnded),
                 from(5, VisitorMessageType::MasterEnded), from(7, VisitorMessageType::Request),
                 from(6, VisitorMessageType::Request),     from(KEEPS_A_FULL_HALL, VisitorMessageType::Request)};
    }

    static constexpr std::int64_t STRANGER_ID = 7'000'000'101;
    /// The place among the world's others of the one whose hall has all the guests it takes.
    static constexpr std::size_t KEEPS_A_FULL_HALL = 4;
    /// The one that the notice button stands for; a count of 0 for none.
    VisitorMessage shown;
    std::deque<VisitorMessage> later;
};

/// How the server answers an accepted request, which makes the role a guest of the one who asked: it is refused while
/// the two are bound already, either way, while the asker's hall has all the guests it takes, and while the role
/// serves as many masters as a hall shows.
VisitorMessageResult becomeGuestOf(Session& session, const VisitorMessage& request) {
    Hall& hall = session.state<Hall>();
    const auto isAmong = [&](const std::vector<HallRelation>& relations) {
        return std::ranges::count(relations, request.visitor_id, &HallRelation::roleId) > 0;
    };
    if (isAmong(hall.guests)) return VisitorMessageResult::ESTATE_IS_MY_VISITOR;
    if (isAmong(hall.masters)) return VisitorMessageResult::ESTATE_IS_MY_MASTER;
    if (request.visitor_id == otherPlayers(session.edition)[VisitorMessages::KEEPS_A_FULL_HALL].charac_id) {
        return VisitorMessageResult::ESTATE_TARGET_VISITOR_FULL;
    }
    if (hall.masters.size() >= static_cast<std::size_t>(g_rulecfg->module.estate.visitor_limit_num)) {
        return VisitorMessageResult::ESTATE_MY_MASTER_FULL;
    }
    hall.masters.push_back(
        {.roleId = request.visitor_id, .hero_model_id = FIRST_ROLE_HERO_ID + 1, .name = request.visitor_name});
    return VisitorMessageResult::ESTATE_RESULT_OK;
}

/// The other side has ended the tie already: the hall no longer has it.
void endTie(Hall& hall, const VisitorMessage& message) {
    const auto other = [&](const HallRelation& relation) { return relation.roleId == message.visitor_id; };
    if (message.message_type == VisitorMessageType::GuestEnded) std::erase_if(hall.guests, other);
    if (message.message_type == VisitorMessageType::MasterEnded) std::erase_if(hall.masters, other);
}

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

constexpr std::string_view WEEKEND_PAGE = "/notice/weekend.html";

/// A while after the login, the board greets the player and warns of a maintenance tonight, and the chat links to the
/// weekend's event now and then; a few minutes later the maintenance is called off, and its warning ends before its
/// time.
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
        const std::string weekendWords = inLanguageOf(later.edition, "【活动】本周末经验翻倍，点击查看详情",
                                                      "[Sự kiện] Cuối tuần này kinh nghiệm nhân đôi, chạm để xem");
        const SystemNotice weekend{
            .type = SystemNoticeType::ChatLink,
            .id = 3,
            .play_interval = 300,
            .play_time = 1800,
            .content = fmt::format("<a href='{}{}'>{}</a>", later.sandbox.web.address(), WEEKEND_PAGE, weekendWords)};
        later.send(Packet_S2C_SystemNoticeNtf{.notices = {welcome, maintenance, weekend}});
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
    session.send(Packet_S2C_VisitorMessageInfoNtf{session.state<VisitorMessages>().shown});
}

/// The next message comes a while after the last one was answered.
void tellNextVisitorLater(Session& session) {
    constexpr double SECONDS_BETWEEN = 20;
    session.after(SECONDS_BETWEEN, [](Session& later) {
        VisitorMessages& messages = later.state<VisitorMessages>();
        if (messages.shown.message_count != 0 || messages.later.empty()) return;
        messages.shown = messages.later.front();
        messages.later.pop_front();
        endTie(later.state<Hall>(), messages.shown);
        tellOfVisitor(later, {});
    });
}

}  // namespace

void tellVisitorMessage(Session& session, VisitorMessage message) {
    VisitorMessages& messages = session.state<VisitorMessages>();
    if (messages.shown.message_count != 0) return messages.later.push_back(std::move(message));
    messages.shown = std::move(message);
    tellOfVisitor(session, {});
}

namespace {

void answerVisitor(Session& session, const Packet_C2S_ProcessVisitorMessage& answer) {
    VisitorMessages& messages = session.state<VisitorMessages>();
    const VisitorMessage answered =
        answer.visitor_id == messages.shown.visitor_id && answer.message_type == messages.shown.message_type
            ? std::exchange(messages.shown, {})
            : VisitorMessage{1, answer.message_type, answer.visitor_id, ""};
    if (answer.result == 1) {
        // The end of a tie is only acknowledged.
        if (answered.message_type == VisitorMessageType::Request) {
            session.send(Packet_S2C_ProcessVisitorMessageResult{becomeGuestOf(session, answered)});
        } else if (answered.message_type == VisitorMessageType::GuestMade) {
            session.send(Packet_S2C_ProcessVisitorMessageResult{});
        }
    }
    tellOfVisitor(session, {});
    tellNextVisitorLater(session);
}

/// The server's stamina clock: each of its beats gives every role below its greatest stamina a little back, and each
/// session that plays the role is told its new stamina. A role plays on one clock, however many clients play it.
void recoverStamina(Sandbox& sandbox) {
    sandbox.after(config.stamina_recover_time, [&sandbox] {
        std::map<Role*, bool> recovered;
        sandbox.forEachSession([&](Session& session) {
            RoleRecord& role = session.state<RoleRecord>();
            if (!recovered.contains(&session.role())) {
                recovered[&session.role()] = role.stamina_cur < role.stamina_max;
                if (role.stamina_cur < role.stamina_max)
                    role.stamina_cur = std::min(role.stamina_cur + config.stamina_recover_value, role.stamina_max);
            }
            if (recovered.at(&session.role())) session.send(Packet_S2C_UpdateStaminaNtf{role.stamina_cur});
        });
        recoverStamina(sandbox);
    });
}

const Feature bars([](Sandbox& sandbox) {
    recoverStamina(sandbox);
    sandbox.on(tellOfUnclaimedBoxes);
    sandbox.alsoOn(scheduleNotice);
    sandbox.web.route(std::string(WEEKEND_PAGE), [](const WebRequest&) {
        return "<html><body><p>Double experience this weekend.</p></body></html>";
    });
    sandbox.on(sellStamina);
    sandbox.on(tellOfVisitor);
    sandbox.on(answerVisitor);
});

}  // namespace

}  // namespace ink::sandbox
