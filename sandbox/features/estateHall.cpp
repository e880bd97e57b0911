/*
 * Answers the client's requests about the estate hall: its record and guests, reward draws,
 * invitations, posts, level rises and the event log. The handlers share state kept by type: Hall
 * holds the draws, guests and pending invitations, EstateLog the events, EstateRecord the building
 * levels. Draws and level rises are checked first, then paid for, then booked, and the reply goes
 * out last. Two things happen later through session.after: an invited player accepts, and the
 * veteran's workshop is stolen from. startHallDay adds the daily free draws and reopens the paid
 * ones.
 */
#include "game/formulas/estateHall.h"

#include <algorithm>
#include <cmath>

#include "game/formulas/estateRules.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_estate_visits.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_rulecfg.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/DailyRefresh.h"
#include "sandbox/Discounts.h"
#include "sandbox/Estate.h"
#include "sandbox/EstateHall.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int DRAW_COOLDOWN = 1800;
// Like the next constant, a key into g_goldconfig and not an amount of gold: draw looks both up
// and hands them to calcVipCostEstateReward.
constexpr int DRAW_PRICE_BEFORE_FIVE = 208;
constexpr int DRAW_PRICE_PER_FIVE = 209;
constexpr int DAILY_FREE_DRAWS = 10;
/// The free draws that can be saved up, as many as the hall shows.
constexpr int FREE_DRAWS_SAVED = 30;
constexpr int SECONDS_TO_THEFT = 20;
constexpr int STOLEN_GOOD = 400241;
constexpr int STEWARD_SHARE = 1000;
constexpr double INVITATION_ACCEPTED_AFTER = 20;

// These numbers go to the client in each event of the log, so a value must not be changed for the
// sake of order.
enum EventKind : std::int8_t {
    GetRes = 2,
    BeFilched = 4,
    BoothCreate = 28,
    SelfReward = 13,
    Found = 6,
    ManageManaged = 25
};

}  // namespace

// A new role gets one day's free draws and nothing more here. The veteran's guests and masters
// come from fixed places in otherPlayers, which must hold at least 14 entries, since index 13 is
// read without a check.
Hall::Hall(Role& role) {
    if (!role.isVeteran()) {
        leftFreeCount = DAILY_FREE_DRAWS;
        return;
    }
    reward_money = 5000;
    leftFreeCount = 12;
    const std::vector<FriendInfo> others = otherPlayers(role.edition);
    const auto relation = [&](std::size_t index, GuestPost post) {
        const FriendInfo& player = others[index];
        return HallRelation{.roleId = player.charac_id,
                            .hero_model_id = figureOf(player.charac_id),
                            .position_type = post,
                            .name = player.charac_name};
    };
    guests = {relation(7, GuestPost::Sweeper), relation(9, GuestPost::None), relation(11, GuestPost::Escort),
              relation(13, GuestPost::None)};
    masters = {relation(6, GuestPost::None), relation(5, GuestPost::None)};
}

namespace {

/// The estate's log, newest last. The veteran's has a few days behind it.
struct EstateLog {
    explicit EstateLog(Role& role) {
        if (!role.isVeteran()) return;
        const std::int32_t now = static_cast<std::int32_t>(Clock::seconds());
        const std::string thief = otherPlayers(role.edition)[2].charac_name;
        const FriendInfo manager = otherPlayers(role.edition)[8];
        // The entries run from a day ago (86,400 seconds) to half an hour ago (1,800), oldest
        // first, so that note can append and the newest stays last. Each text is a row of fields
        // parted by "|", and what they hold depends on the kind.
        events = {{now - 86'400, GetRes, "1|" + std::to_string(STOLEN_GOOD) + "|0|3"},
                  {now - 7200, BeFilched, "0|" + thief + "|1|" + std::to_string(STOLEN_GOOD)},
                  {now - 3600, BoothCreate, "0|" + otherPlayers(role.edition)[9].charac_name + "|4|3"},
                  {now - 3600, Found, "1|" + std::to_string(STOLEN_GOOD) + "|0|3"},
                  // A player is named with his id after a "*".
                  {now - 1800, ManageManaged, "3|" + manager.charac_name + "*" + std::to_string(manager.charac_id)}};
    }

    // Sends nothing: the entry reaches the client when sendLog next runs. That is why planTheft
    // calls sendLog itself, while a draw's entry waits until the log is opened.
    void note(EventKind kind, std::string params) {
        events.push_back({static_cast<std::int32_t>(Clock::seconds()), kind, std::move(params)});
    }

    std::vector<EstateEvent> events;
    bool theftPlanned = false;
};

constexpr std::size_t EVENTS_PER_PAGE = 3;

void sendLog(Session& session) {
    for (const auto& page : cutIntoPages(Packet_S2C_GetEstateEventResult{.events = session.state<EstateLog>().events},
                                         &Packet_S2C_GetEstateEventResult::events, EVENTS_PER_PAGE)) {
        session.send(page);
    }
}

void tellGuests(Session& session) {
    const Hall& hall = session.state<Hall>();
    session.send(Packet_S2C_VisitorInfoNtf{.visitors = hall.guests, .masters = hall.masters});
}

/// The record comes with the guests, as each ask for the hall does.
void tellHall(Session& session, const Packet_C2S_GetHallInfo&) {
    const Hall& hall = session.state<Hall>();
    session.send(Packet_S2C_GetHallInfoResult{.reward_money = hall.reward_money,
                                              .leftFreeCount = static_cast<std::int16_t>(hall.leftFreeCount),
                                              .rewardGoldTimes = static_cast<std::int16_t>(hall.rewardGoldTimes)});
    tellGuests(session);
}

/// Free draws wait for their cooldown; paid ones do not.
void draw(Session& session, const Packet_C2S_GetEstateReward&) {
    Hall& hall = session.state<Hall>();
    Countdown& cooldown = session.state<Cooldowns>().byId[CD_ESTATE_HALL];
    auto& role = session.state<RoleRecord>();
    // The reply starts with the state before the draw, so a refusal can send it with only the
    // result set. After a draw the count and the cooldown have changed and are written again
    // below.
    Packet_S2C_GetEstateRewardResult reply{.reward_money = hall.reward_money,
                                           .leftFreeCount = static_cast<std::int16_t>(hall.leftFreeCount),
                                           .cd_id = CD_ESTATE_HALL,
                                           .state = drawCooldownState(cooldown),
                                           .cd_time = cooldown.left()};
    // While a free draw is left, a running cooldown refuses the request and does not turn it into
    // a paid draw. Once the count is 0 the cooldown is not looked at, so paid draws can follow one
    // another.
    if (hall.leftFreeCount > 0) {
        if (cooldown.isRunning())
            return session.send((reply.result = EstateResult::ESTATE_ERR_GET_REWARD_CDTIME, reply));
        --hall.leftFreeCount;
        cooldown = Countdown::startingNow(DRAW_COOLDOWN);
    } else {
        if (hall.paidToday >= PAID_DRAWS_A_DAY) {
            return session.send((reply.result = EstateResult::ESTATE_ERR_GET_REWARD_NO_TIMES, reply));
        }
        // The price is for the draw about to be made, hence rewardGoldTimes + 1: after 4 paid
        // draws it is worked out for the 5th. The count goes up only after payGold succeeds, so a
        // failed payment does not raise the next price.
        const double price = calcVipCostEstateReward(hall.rewardGoldTimes + 1, g_goldconfig.at(DRAW_PRICE_BEFORE_FIVE),
                                                     g_goldconfig.at(DRAW_PRICE_PER_FIVE)) *
                             discountFactorOf(session.role(), DiscountType::EstateHallDraw);
        if (!role.payGold(price)) return session.send((reply.result = EstateResult::ESTATE_ERR_GOLD, reply));
        // Two counts are kept because rewardGoldTimes sets the price and paidToday the daily
        // limit; startHallDay clears only paidToday.
        ++hall.rewardGoldTimes;
        ++hall.paidToday;
        reply.cost_gold = static_cast<std::int32_t>(price);
    }
    grantReward(session, {.money = static_cast<double>(hall.reward_money)});
    session.state<EstateLog>().note(SelfReward, "0|" + std::to_string(hall.reward_money));
    reply.result = EstateResult::ESTATE_OK;
    reply.leftFreeCount = static_cast<std::int16_t>(hall.leftFreeCount);
    reply.state = drawCooldownState(cooldown);
    reply.cd_time = cooldown.left();
    session.send(reply);
}

/// Only the others of the world keep estates, as a visit finds them; anyone else has not opened his.
bool keepsAnEstate(Session& session, std::int64_t roleId) {
    return std::ranges::count(otherPlayers(session.edition), roleId, &FriendInfo::charac_id) > 0;
}

/// An invitation to be a guest is answered at once. A player invited accepts a while later, if the hall still has room.
void invite(Session& session, const Packet_C2S_CreateVisitorRelation& request) {
    Hall& hall = session.state<Hall>();
    const auto answer = [&](VisitorRelationResult how) {
        session.send(Packet_S2C_CreateVisitorRelationResult{.result = how});
    };
    // The first check that fails gives the answer. Pending invitations are not counted against the
    // limit, so two may wait for one free place, and the room is checked again when each is
    // accepted.
    if (std::ranges::count(hall.guests, request.visitor_id, &HallRelation::roleId) > 0) {
        return answer(VisitorRelationResult::ESTATE_IS_MY_VISITOR);
    }
    if (std::ranges::count(hall.invited, request.visitor_id) > 0) {
        return answer(VisitorRelationResult::ESTATE_VISITOR_REQ_WAIT);
    }
    if (!keepsAnEstate(session, request.visitor_id)) return answer(VisitorRelationResult::ESTATE_TARGET_ESTATE_CLOSED);
    if (otherPlayers(session.edition)[SERVES_MOST_MASTERS].charac_id == request.visitor_id) {
        return answer(VisitorRelationResult::ESTATE_TARGET_MASTER_FULL);
    }
    const auto limit = static_cast<std::size_t>(g_rulecfg->module.estate.visitor_limit_num);
    if (hall.guests.size() >= limit) return answer(VisitorRelationResult::ESTATE_MY_VISITOR_FULL);
    hall.invited.push_back(request.visitor_id);
    answer(VisitorRelationResult::ESTATE_RESULT_OK);
    // The callback runs after this request is gone, so it captures only the id, by value, and
    // fetches the hall again from the session it is handed.
    session.after(INVITATION_ACCEPTED_AFTER, [invitee = request.visitor_id](Session& later) {
        Hall& hall = later.state<Hall>();
        // Erasing comes first so that the pending mark is cleared in each outcome: a player who
        // finds no room by then can be invited again. If the mark is already gone, nothing
        // happens.
        if (std::erase(hall.invited, invitee) == 0) return;
        const std::vector<FriendInfo> others = otherPlayers(later.edition);
        const auto player = std::ranges::find(others, invitee, &FriendInfo::charac_id);
        const auto limit = static_cast<std::size_t>(g_rulecfg->module.estate.visitor_limit_num);
        if (player == others.end() || hall.guests.size() >= limit) return;
        hall.guests.push_back({.roleId = invitee, .hero_model_id = figureOf(invitee), .name = player->charac_name});
        tellVisitorMessage(later, {1, VisitorMessageType::GuestMade, invitee, player->charac_name});
        tellGuests(later);
    });
}

void dismissGuest(Session& session, const Packet_C2S_RemoveVisitorRelation& request) {
    std::erase_if(session.state<Hall>().guests, [&](const HallRelation& g) { return g.roleId == request.visitor_id; });
}

void leaveMaster(Session& session, const Packet_C2S_RemoveMasterRelation& request) {
    std::erase_if(session.state<Hall>().masters, [&](const HallRelation& m) { return m.roleId == request.master_id; });
}

bool hasSteward(const Hall& hall) {
    return std::ranges::count(hall.guests, GuestPost::Steward, &HallRelation::position_type) > 0;
}

/// A steward takes a share more with each draw; the hall is told of the new amount at once.
void changePost(Session& session, const Packet_C2S_ChangeVisitorPosition& request) {
    Hall& hall = session.state<Hall>();
    // Comparing before and after moves the share only when the hall goes from no steward to one or
    // back: 5000 becomes 6000, then 5000 again. A second steward adds nothing.
    const bool hadSteward = hasSteward(hall);
    // A post goes only to a free guest: one who holds another keeps it, as the client keeps it.
    for (HallRelation& guest : hall.guests) {
        // Asking for None frees a guest whatever he holds. A Sweeper asked to be Escort stays
        // Sweeper until he has been set to None.
        const bool free = guest.position_type == GuestPost::None || request.position_type == GuestPost::None;
        if (guest.roleId == request.visitor_id && free) guest.position_type = request.position_type;
    }
    if (hasSteward(hall) == hadSteward) return;
    hall.reward_money += hadSteward ? -STEWARD_SHARE : STEWARD_SHARE;
    session.send(Packet_S2C_RewardChangeNtf{.reward_money = hall.reward_money});
}

/// The hall rises for money once the three buildings have reached the next level's.
void raiseByMoney(Session& session, const Packet_C2S_EstateHallUpdateByMoney&) {
    auto& record = session.state<EstateRecord>();
    // Sends whatever result it is given; the success at the end goes through it too.
    const auto refuse = [&](EstateResult why) { session.send(Packet_s2c_EstateHallUpdateByMoney{why}); };
    // The conditions stand in the row of the level aimed at: a hall at level 4 reads row 5. No
    // such row, or one without conditions, counts as the top.
    const HallLevelConfig* next = g_XmlEstate->hallInfo.find(record.hallLvl + 1);
    if (!next || !next->conditions) return refuse(EstateResult::ESTATE_ERR_UPDATE_MAX);
    const HallConditions& needs = *next->conditions;
    if (record.workshop_lvl < needs.workshopLvl) return refuse(EstateResult::ESTATE_ERR_UPDATE_WORKSHOP_LVL);
    if (record.blacksmithShop_lvl < needs.blacksmithLvl) return refuse(EstateResult::ESTATE_ERR_UPDATE_BLACKSMITH_LVL);
    if (record.foundryShop_lvl < needs.foundryLvl) return refuse(EstateResult::ESTATE_ERR_UPDATE_FOUNDRY_LVL);
    // Payment is the last condition because it takes the money at once; placed earlier, it would
    // charge for a rise that a low building then refuses.
    if (!session.state<RoleRecord>().payMoney(needs.money)) return refuse(EstateResult::ESTATE_ERR_MONEY);
    ++record.hallLvl;
    refuse(EstateResult::ESTATE_OK);
}

void raiseByGold(Session& session, const Packet_C2S_EstateHallUpdateByGold&) {
    auto& record = session.state<EstateRecord>();
    // The gold way asks only that a next level exists and does not look at the three buildings.
    // The price comes from the present level, so it must be worked out before the increment.
    if (!g_XmlEstate->hallInfo.find(record.hallLvl + 1)) {
        return session.send(Packet_s2c_EstateHallUpdateByGold{EstateResult::ESTATE_ERR_UPDATE_MAX});
    }
    if (!session.state<RoleRecord>().payGold(hallGoldPrice(record.hallLvl))) {
        return session.send(Packet_s2c_EstateHallUpdateByGold{EstateResult::ESTATE_ERR_GOLD});
    }
    ++record.hallLvl;
    session.send(Packet_s2c_EstateHallUpdateByGold{EstateResult::ESTATE_OK});
}

/// Opening the log asks for the estate's record: the log follows it.
void followEstateRecord(Session& session, const Packet_C2S_GetEstateInfo&) {
    // tellEstate answers the same packet with the record itself, so this handler is registered
    // with alsoOn, beside it.
    sendLog(session);
}

/// A while after the player comes home, a neighbour steals from the workshop, and the log tells of it.
void planTheft(Session& session, const Packet_C2S_EnterEstateNtf&) {
    EstateLog& log = session.state<EstateLog>();
    if (log.theftPlanned || !session.role().isVeteran()) return;
    // Set when the theft is planned, not when it happens, so coming home twice within the 20
    // seconds still gives one theft.
    log.theftPlanned = true;
    session.after(SECONDS_TO_THEFT, [](Session& later) {
        const std::string thief = otherPlayers(later.role().edition)[3].charac_name;
        later.state<EstateLog>().note(BeFilched, "0|" + thief + "|1|" + std::to_string(STOLEN_GOOD));
        sendLog(later);
    });
}

const Feature estateHall([](Sandbox& sandbox) {
    sandbox.on(tellHall);
    sandbox.on(draw);
    sandbox.on(invite);
    sandbox.on(dismissGuest);
    sandbox.on(leaveMaster);
    sandbox.on(changePost);
    sandbox.on(raiseByMoney);
    sandbox.on(raiseByGold);
    sandbox.alsoOn(followEstateRecord);
    sandbox.alsoOn(planTheft);
});

}  // namespace

int startHallDay(Role& role) {
    Hall& hall = role.state<Hall>();
    // Unused draws carry over up to the cap: 12 left become 22, while 25 would make 35 and are
    // held at 30.
    hall.leftFreeCount = std::min(hall.leftFreeCount + DAILY_FREE_DRAWS, FREE_DRAWS_SAVED);
    hall.paidToday = 0;
    return hall.leftFreeCount;
}

}  // namespace ink::sandbox
