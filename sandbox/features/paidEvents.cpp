#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/protocol/protocol_c2s_activity.h"
#include "game/protocol/protocol_c2s_status_events.h"
#include "game/protocol/protocol_s2c_activity.h"
#include "game/protocol/protocol_s2c_status_events.h"
#include "game/tables/xml_discount.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/EventOffers.h"
#include "sandbox/Inventory.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Language.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

using nlohmann::json;

constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t DAY = 24 * HOUR;
/// The table's event that has ended: its steps are shown and refused.
constexpr int ENDED_EVENT = 10;

/// The events' times are written on the calendar of the machine's time zone, which is the client's: the client counts
/// down to them in its own zone, as a player's device shares its server's.
std::string eventTime(std::int64_t instant) {
    return formatLocalTime(instant, "%Y-%m-%d %H:%M:%S");
}

/// When the server's events were set: each event runs for its days from here, so that its period and the time left
/// agree from one opening of its page to the next.
struct EventCalendar {
    std::int64_t from = Clock::seconds();
};

struct Step {
    int status{};
    ResourceReward reward;
};

/// The table's events: a seven-day gift, a level gift and a recharge gift. The veteran is on the third day and has
/// steps to claim; a new role may claim the first day only.
struct TableEvents {
    explicit TableEvents(Role& role) {
        const bool veteran = role.isVeteran();
        for (int day = 1; day <= 7; ++day) {
            int status = 0;
            if (veteran) status = day < 3 ? 2 : day == 3 ? 1 : 0;
            if (!veteran && day == 1) status = 1;
            // The seven-day page shows a day's items alone, so a day gives nothing else.
            sevenDays[day] = {status, {.item = {{400241, 1, day}, {400144, 0, 1}}}};
        }
        levelGifts[1] = {veteran ? 2 : 0, {.gold = 50, .item = {{400241, 1, 2}}}};
        levelGifts[2] = {veteran ? 1 : 0, {.money = 20000, .prestige = 5, .antecedent = 20}};
        levelGifts[3] = {0, {.gold = 100, .xiuwei = 300, .item = {{400220, 2, 1}}}};
        rechargeGifts[1] = {veteran ? 1 : 0, {.gold = 88, .item = {{400322, 2, 1}}}};
    }

    std::map<int, Step>* event(int id) {
        if (takenAway.contains(id)) return nullptr;
        if (id == 1) return &sevenDays;
        if (id == 2) return &levelGifts;
        if (id == 5) return &rechargeGifts;
        if (id == ENDED_EVENT) return &endedGifts;
        return nullptr;
    }

    std::map<int, Step> sevenDays, levelGifts, rechargeGifts;
    std::map<int, Step> endedGifts{{1, {0, {.money = 1000}}}};
    /// The events that the server has taken away since.
    std::set<int> takenAway;
};

json stepJson(const std::string& desc, const Step& step) {
    json items = json::array();
    for (const ItemReward& item : step.reward.item) {
        items.push_back({{"id", item.id}, {"count", item.count}, {"quality", item.quality}});
    }
    return {{"desc", desc},
            {"status", step.status},
            {"gold", static_cast<int>(step.reward.gold)},
            {"money", static_cast<int>(step.reward.money)},
            {"xiuwei", step.reward.xiuwei},
            {"prestige", step.reward.prestige},
            {"exp", step.reward.exp},
            {"ant", step.reward.antecedent},
            {"items", items}};
}

json eventJson(const std::string& name, int type, std::int64_t begin, std::int64_t end,
               const std::map<int, Step>& steps, const std::function<std::string(int)>& descOf) {
    json content = json::object();
    for (const auto& [index, step] : steps) content[std::to_string(index)] = stepJson(descOf(index), step);
    return {{"begin", eventTime(begin)}, {"end", eventTime(end)}, {"name", name}, {"desc", name}, {"type", type},
            {"content", content}};
}

void sendEventList(Session& session, const Packet_c2s_ActivityInfos&) {
    TableEvents& events = session.state<TableEvents>();
    const Edition edition = session.edition;
    const std::int64_t set = session.sandbox.state<EventCalendar>().from;
    json list = json::object();
    const auto listed = [&events](int id) { return events.event(id) != nullptr; };
    list["1"] = eventJson(
        inLanguageOf(edition, "七日登录", "Bảy ngày"), 101, set - 2 * DAY, set + 5 * DAY, events.sevenDays,
        [edition](int day) { return fmt::format("{}{}", inLanguageOf(edition, "登录第", "Đăng nhập ngày "), day); });
    list["2"] = eventJson(inLanguageOf(edition, "等级有礼", "Quà cấp độ"), 102, set - DAY, set + 3 * DAY + 5 * HOUR,
                          events.levelGifts, [edition](int tier) {
                              // Chinese writes the level against its words, Vietnamese a space apart. The veteran,
                              // at level 80, has reached the first two tiers and not the third.
                              return fmt::format("{}{}", inLanguageOf(edition, "等级达到", "Đạt cấp "), 30 * tier);
                          });
    list["5"] =
        eventJson(inLanguageOf(edition, "充值有礼", "Quà nạp"), 105, set - 3 * DAY, set + DAY, events.rechargeGifts,
                  [edition](int) { return inLanguageOf(edition, "单笔充值100元宝", "Nạp một lần 100 vàng"); });
    // An event that has ended, whose countdown reads as over.
    list["10"] =
        eventJson(inLanguageOf(edition, "江湖有礼", "Quà giang hồ"), 110, set - 5 * DAY, set - 2 * DAY,
                  events.endedGifts, [edition](int) { return inLanguageOf(edition, "闯荡江湖", "Xông pha giang hồ"); });
    for (const int id : {1, 2, 5, ENDED_EVENT}) {
        if (!listed(id)) list.erase(std::to_string(id));
    }
    session.send(Packet_s2c_ActivityInfos{.info = list.dump()});
}

void claimStep(Session& session, const Packet_c2s_ActivityGetReward& request) {
    std::map<int, Step>* steps = session.state<TableEvents>().event(request.activity_type);
    // An event that is over gives nothing more, whatever its steps say.
    if (steps && request.activity_type == ENDED_EVENT)
        return session.send(Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_OVER});
    const auto step = steps ? steps->find(request.reward_index) : std::map<int, Step>::iterator{};
    if (!steps || step == steps->end() || step->second.status != 1) {
        return session.send(Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_ERR});
    }
    step->second.status = 2;
    grantAndReport(session, step->second.reward);
    session.send(Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_OK});
}

/// The events listed by status, with their progress.
struct StatusEvents {
    explicit StatusEvents(Role& role) : veteran(role.isVeteran()) {
        consumeStates =
            veteran ? std::vector<GiftState>{{1, 1}, {2, 0}, {3, 2}} : std::vector<GiftState>{{1, 0}, {2, 0}, {3, 0}};
        rechargedBefore = veteran ? 1000 : 0;
        paidAtStart = role.state<RoleRecord>().vip_pay_sum;
        rechargeStates = veteran ? std::vector<AccumulatedGiftState>{{1, 1, 0}, {2, 0, 0}}
                                 : std::vector<AccumulatedGiftState>{{1, 0, 0}, {2, 0, 0}};
        exchangeStates =
            veteran ? std::vector<GiftState>{{1, 1}, {2, 0}, {3, 2}} : std::vector<GiftState>{{1, 0}, {2, 0}, {3, 0}};
    }

    bool claimable(int eventId) const {
        const auto any = [](const auto& states) {
            for (const auto& state : states) {
                if constexpr (requires { state.gift_state; }) {
                    if (state.gift_state == 1) return true;
                } else {
                    if (state.state == 1) return true;
                }
            }
            return false;
        };
        if (eventId == DAY_CONSUMPTION_ACTIVITY) return any(consumeStates);
        if (eventId == GRAND_TOTAL_ACTIVITY) return any(rechargeStates);
        if (eventId == CHANGE_ACTIVITY) return any(exchangeStates);
        return eventId == GODWEAPONSUPPRESS_ID && veteran;
    }

    bool veteran;
    /// A tier's state before the gold that it names has been spent today; reached, it becomes claimable.
    std::vector<GiftState> consumeStates;
    /// The day, in days of the clock, of those states.
    std::int64_t consumeDay = Clock::seconds() / DAY;
    /// What the role had recharged during the event before its sandbox began, and its recharge total then: each
    /// recharge since counts in the event too.
    int rechargedBefore, paidAtStart;
    std::vector<AccumulatedGiftState> rechargeStates;
    std::vector<GiftState> exchangeStates;
};

/// The tiers of the daily consumption event: the gold to consume and the rewards.
struct ConsumeTierRule {
    int id;
    int gold;
    ResourceReward reward;
};
const std::vector<ConsumeTierRule> CONSUME_TIERS{
    {1, 100, {.money = 10000, .item = {{400241, 1, 1}}}},
    {2, 500, {.gold = 50, .prestige = 30}},
    {3, 50, {.money = 5000}},
};

/// The rows of the accumulated recharge event: the gold for each claim, the most claims and the rewards.
struct RechargeRowRule {
    int id;
    int gold;
    int number;
    ResourceReward reward;
};
const std::vector<RechargeRowRule> RECHARGE_ROWS{
    {1, 500, 3, {.money = 20000, .item = {{400220, 2, 1}}}},
    {2, 2000, 1, {.gold = 200, .prestige = 100}},
};

json rewardsJson(const ResourceReward& reward) {
    json items = json::array();
    for (const ItemReward& item : reward.item) {
        items.push_back({{"type_id", 8}, {"item_id", item.id}, {"count", item.count}, {"quality", item.quality}});
    }
    if (reward.money > 0) items.push_back({{"type_id", 0}, {"item_id", 0}, {"count", reward.money}, {"quality", 0}});
    if (reward.gold > 0) items.push_back({{"type_id", 1}, {"item_id", 0}, {"count", reward.gold}, {"quality", 0}});
    if (reward.prestige > 0) {
        items.push_back({{"type_id", 3}, {"item_id", 0}, {"count", reward.prestige}, {"quality", 0}});
    }
    return items;
}

json contentJson(std::int64_t begin, std::int64_t end, json rows) {
    return {
        {"start_time", eventTime(begin)}, {"end_time", eventTime(end)}, {"content", {{"content", std::move(rows)}}}};
}

/// The gold spent today, as every price in gold counts it, and the tiers that it has reached. A new day starts them
/// all again.
int consumedToday(Session& session) {
    const int consumed = floorToInt(session.state<RoleRecord>().goldSpentToday());
    StatusEvents& events = session.state<StatusEvents>();
    if (const std::int64_t today = Clock::seconds() / DAY; std::exchange(events.consumeDay, today) != today) {
        for (GiftState& state : events.consumeStates) state.gift_state = 0;
    }
    for (GiftState& state : events.consumeStates) {
        const auto tier = std::ranges::find(CONSUME_TIERS, state.id, &ConsumeTierRule::id);
        if (state.gift_state == 0 && tier != CONSUME_TIERS.end() && consumed >= tier->gold) state.gift_state = 1;
    }
    return consumed;
}

/// The gold recharged during the accumulated recharge event, and the rows that it has reached.
int rechargedDuringEvent(Session& session) {
    StatusEvents& events = session.state<StatusEvents>();
    const int recharged = events.rechargedBefore + session.state<RoleRecord>().vip_pay_sum - events.paidAtStart;
    for (AccumulatedGiftState& state : events.rechargeStates) {
        const auto row = std::ranges::find(RECHARGE_ROWS, state.gift_id, &RechargeRowRule::id);
        if (state.state == 0 && row != RECHARGE_ROWS.end() && recharged >= (state.number + 1) * row->gold)
            state.state = 1;
    }
    return recharged;
}

void sendStatuses(Session& session, const Packet_c2s_All_Check_Status&) {
    consumedToday(session);
    rechargedDuringEvent(session);
    const StatusEvents& events = session.state<StatusEvents>();
    const auto end = static_cast<std::int32_t>(session.sandbox.state<EventCalendar>().from + 2 * DAY);
    Packet_s2c_All_Check_Status reply;
    for (const int id : {DAY_CONSUMPTION_ACTIVITY, GRAND_TOTAL_ACTIVITY, CHANGE_ACTIVITY, DISCOUNT_CONSUMPTION,
                         GODWEAPONSUPPRESS_ID}) {
        const bool claimable =
            id == GODWEAPONSUPPRESS_ID ? session.state<WeaponSuppression>().hasClaimable() : events.claimable(id);
        reply.infos.push_back({id, end, static_cast<std::int8_t>(claimable ? 1 : 0)});
    }
    session.send(reply);
}

void sendConsumeState(Session& session, const Packet_c2s_Daily_Consume_Query_Consume&) {
    const int consumed = consumedToday(session);
    session.send(Packet_s2c_Daily_Consume_Query_Consume{.consume_gold = consumed,
                                                        .infos = session.state<StatusEvents>().consumeStates});
}

void sendConsumeContent(Session& session, const Packet_c2s_Daily_Consume_Query_Infos&) {
    json rows = json::array();
    for (const ConsumeTierRule& tier : CONSUME_TIERS) {
        // The server writes some numbers as text.
        rows.push_back({{"id", tier.id}, {"gold", std::to_string(tier.gold)}, {"items", rewardsJson(tier.reward)}});
    }
    const std::int64_t now = Clock::seconds();
    const std::int64_t midnight = now - now % DAY;
    session.send(Packet_s2c_Daily_Consume_Content{contentJson(midnight, midnight + DAY - 1, rows).dump()});
}

/// The daily consumption's refusal of a claim made once the day that the page showed is over.
constexpr auto CONSUMPTION_OVER = static_cast<DailyConsumeClaimResult>(6);

void claimConsumeTier(Session& session, const Packet_c2s_Daily_Consume_Get_Gift& request) {
    StatusEvents& events = session.state<StatusEvents>();
    // The day's event has ended: what it reached counts no more, and the next query starts the new day.
    if (events.consumeDay != Clock::seconds() / DAY) {
        return session.send(Packet_s2c_Daily_Consume_Get_Gift{CONSUMPTION_OVER, request.gift_id});
    }
    for (GiftState& state : events.consumeStates) {
        if (state.id != request.gift_id) continue;
        if (state.gift_state != 1) {
            const auto refusal = static_cast<DailyConsumeClaimResult>(state.gift_state == 2 ? 3 : 1);
            return session.send(Packet_s2c_Daily_Consume_Get_Gift{refusal, request.gift_id});
        }
        state.gift_state = 2;
        for (const ConsumeTierRule& tier : CONSUME_TIERS) {
            if (tier.id == request.gift_id) grantAndReport(session, tier.reward);
        }
        return session.send(Packet_s2c_Daily_Consume_Get_Gift{DailyConsumeClaimResult::Claimed, request.gift_id});
    }
    session.send(Packet_s2c_Daily_Consume_Get_Gift{static_cast<DailyConsumeClaimResult>(1), request.gift_id});
}

void sendRechargeState(Session& session, const Packet_c2s_AccreCharege_Query&) {
    const int recharged = rechargedDuringEvent(session);
    session.send(Packet_s2c_AccreCharege_Query{.recharge_gold = recharged,
                                               .infos = session.state<StatusEvents>().rechargeStates});
}

void sendRechargeContent(Session& session, const Packet_c2s_AccreCharege_Query_Infos&) {
    json rows = json::array();
    for (const RechargeRowRule& row : RECHARGE_ROWS) {
        rows.push_back({{"id", std::to_string(row.id)},
                        {"gold", row.gold},
                        {"number", row.number},
                        {"items", rewardsJson(row.reward)}});
    }
    const std::int64_t set = session.sandbox.state<EventCalendar>().from;
    session.send(Packet_s2c_AccreCharege_Content{contentJson(set - DAY, set + 6 * DAY, rows).dump()});
}

void claimRechargeRow(Session& session, const Packet_c2s_AccreCharege_Get_Gift& request) {
    StatusEvents& events = session.state<StatusEvents>();
    for (AccumulatedGiftState& state : events.rechargeStates) {
        if (state.gift_id != request.gift_id) continue;
        for (const RechargeRowRule& row : RECHARGE_ROWS) {
            if (row.id != request.gift_id) continue;
            if (state.state != 1) {
                const auto refusal = static_cast<AccumulatedClaimResult>(state.state == 2 ? 3 : 1);
                return session.send(Packet_s2c_AccreCharege_Get_Gift{refusal, request.gift_id});
            }
            // Each claim needs its own multiple of the row's gold. The client books a claim by its own rule, which
            // may show the next one early; that claim is refused, and the next state query puts the row right.
            ++state.number;
            if (state.number >= row.number) {
                state.state = 2;
            } else {
                state.state = rechargedDuringEvent(session) >= (state.number + 1) * row.gold ? 1 : 0;
            }
            grantAndReport(session, row.reward);
            return session.send(Packet_s2c_AccreCharege_Get_Gift{AccumulatedClaimResult::Claimed, request.gift_id});
        }
    }
    session.send(Packet_s2c_AccreCharege_Get_Gift{static_cast<AccumulatedClaimResult>(1), request.gift_id});
}

/// The exchange rows: two items given for the items received.
struct ExchangeRule {
    int id;
    ItemReward given1, given2;
    ResourceReward received;
};
const std::vector<ExchangeRule> EXCHANGES{
    {1, {400241, 1, 5}, {400144, 1, 2}, {.item = {{400322, 2, 1}}}},
    {2, {400220, 2, 3}, {400243, 1, 3}, {.item = {{400244, 3, 1}, {400245, 1, 2}}}},
    {3, {400268, 1, 10}, {400416, 1, 1}, {.item = {{400450, 2, 1}}}},
};

json itemJson(const ItemReward& item) {
    return {{"item_id", item.id}, {"count", item.count}, {"quality", item.quality}};
}

void sendExchangeState(Session& session, const Packet_c2s_ExchangeActivity_Query_Reharge&) {
    session.send(Packet_s2c_ExchangeActivity_Query_Reharge{.infos = session.state<StatusEvents>().exchangeStates});
}

void sendExchangeContent(Session& session, const Packet_c2s_ExChangeActivity_Query_Infos&) {
    json rows = json::array();
    for (const ExchangeRule& rule : EXCHANGES) {
        json received = json::array();
        for (const ItemReward& item : rule.received.item) received.push_back(itemJson(item));
        rows.push_back(
            {{"id", rule.id}, {"item1", itemJson(rule.given1)}, {"item2", itemJson(rule.given2)}, {"items", received}});
    }
    const std::int64_t set = session.sandbox.state<EventCalendar>().from;
    session.send(Packet_s2c_ExChangeActivity_Content{contentJson(set - DAY, set + 2 * DAY, rows).dump()});
}

/// Takes the two items that an exchange asks for, and tells the bag; nothing is taken unless both are held.
bool takeGiven(Session& session, const ExchangeRule& rule) {
    Inventory& bag = session.state<Inventory>();
    const auto needed = [&rule](int model) {
        return (rule.given1.id == model ? rule.given1.count : 0) + (rule.given2.id == model ? rule.given2.count : 0);
    };
    if (bag.countOf(rule.given1.id) < needed(rule.given1.id) || bag.countOf(rule.given2.id) < needed(rule.given2.id)) {
        return false;
    }
    ItemChangeList changes;
    const bool taken =
        bag.take(rule.given1.id, rule.given1.count, changes) && bag.take(rule.given2.id, rule.given2.count, changes);
    reportQuietly(session, changes);
    return taken;
}

void exchangeRow(Session& session, const Packet_c2s_ExChangeActivity_Exchange& request) {
    for (GiftState& state : session.state<StatusEvents>().exchangeStates) {
        if (state.id != request.gift_id) continue;
        if (state.gift_state != 1) {
            const auto refusal = static_cast<ExchangeResult>(state.gift_state == 2 ? 3 : 1);
            return session.send(Packet_s2c_ExChangeActivity_Get_Gift{refusal, request.gift_id});
        }
        const auto rule = std::ranges::find(EXCHANGES, request.gift_id, &ExchangeRule::id);
        if (rule == EXCHANGES.end() || !takeGiven(session, *rule)) {
            return session.send(Packet_s2c_ExChangeActivity_Get_Gift{static_cast<ExchangeResult>(1), request.gift_id});
        }
        state.gift_state = 2;
        grantAndReport(session, rule->received);
        return session.send(Packet_s2c_ExChangeActivity_Get_Gift{ExchangeResult::Exchanged, request.gift_id});
    }
    session.send(Packet_s2c_ExChangeActivity_Get_Gift{static_cast<ExchangeResult>(1), request.gift_id});
}

void sendRebateState(Session& session, const Packet_c2s_Rebate_Query_SellNum&) {
    Packet_s2c_Rebate_Query_SellNum reply;
    for (const auto& [model, sold] : session.state<RebateSales>().sold) reply.infos.push_back({model, sold});
    session.send(reply);
}

void sendRebateContent(Session& session, const Packet_c2s_Rebate_Query_Infos&) {
    const DiscountTable& table = *g_discount;
    json rows = json::array();
    int special = 0;
    if (!table.treasure.empty() && !(*table.treasure.begin()).discount.empty()) {
        special = (*table.treasure.begin()).discount.begin()->item;
    }
    if (!table.discounts.empty()) {
        for (const DiscountGood& good : (*table.discounts.begin()).discount) rows.push_back({{"id", good.item}});
    }
    const std::int64_t set = session.sandbox.state<EventCalendar>().from;
    json content = contentJson(set - DAY, set + 4 * DAY, rows);
    content["content"]["super"] = std::to_string(special);
    session.send(Packet_s2c_Rebate_Content{content.dump()});
}

void sendSuppressState(Session& session, const Packet_c2s_GodWeaponSuppress_Query&) {
    session.send(Packet_s2c_GodWeaponSuppress_Query{session.state<WeaponSuppression>().weapons});
}

void sendSuppressContent(Session& session, const Packet_c2s_GodWeaponSuppress_Query_Infos&) {
    json rows = json::array();
    for (const WeaponSuppressState& weapon : session.state<WeaponSuppression>().weapons) {
        json rewards = json::array();
        for (const GiftState& gift : weapon.gifts) {
            rewards.push_back({{"id", gift.id},
                               {"count", 3 * gift.id},
                               {"items", rewardsJson(suppressGift(weapon.weapon_id, gift.id))}});
        }
        rows.push_back({{"weapon_id", weapon.weapon_id}, {"rewards", rewards}});
    }
    const std::int64_t set = session.sandbox.state<EventCalendar>().from;
    session.send(Packet_s2c_GodWeaponSuppress_Content{contentJson(set - DAY, set + 3 * DAY, rows).dump()});
}

/// Whether the role has a step of a table event or a tier of an event listed by status to claim: what the events button
/// rings for at login, as the events window would judge it once open.
bool hasSomethingToClaim(Session& session) {
    TableEvents& table = session.state<TableEvents>();
    for (const int id : {1, 2, 5, ENDED_EVENT}) {
        const std::map<int, Step>* steps = table.event(id);
        if (steps && std::ranges::any_of(*steps, [](const auto& step) { return step.second.status == 1; })) return true;
    }
    consumedToday(session);
    rechargedDuringEvent(session);
    const StatusEvents& events = session.state<StatusEvents>();
    return session.state<WeaponSuppression>().hasClaimable() ||
           std::ranges::any_of(std::array{DAY_CONSUMPTION_ACTIVITY, GRAND_TOTAL_ACTIVITY, CHANGE_ACTIVITY},
                               [&events](int id) { return events.claimable(id); });
}

void sendCheck(Session& session, const Packet_c2s_ActivityCheck&) {
    const bool claimable = hasSomethingToClaim(session);
    session.send(Packet_s2c_ActivityCheck{.status_rt = 1, .update_rt = static_cast<std::int8_t>(claimable ? 1 : 0)});
}

}  // namespace

void takeEventAway(Session& session, int eventId) {
    session.state<TableEvents>().takenAway.insert(eventId);
    session.send(Packet_s2c_ActivityDelete{eventId});
}

namespace {

const Feature paidEvents([](Sandbox& sandbox) {
    sandbox.on(sendCheck);
    sandbox.on(sendEventList);
    sandbox.on(claimStep);
    sandbox.on(sendStatuses);
    sandbox.on(sendConsumeState);
    sandbox.on(sendConsumeContent);
    sandbox.on(claimConsumeTier);
    sandbox.on(sendRechargeState);
    sandbox.on(sendRechargeContent);
    sandbox.on(claimRechargeRow);
    sandbox.on(sendExchangeState);
    sandbox.on(sendExchangeContent);
    sandbox.on(exchangeRow);
    sandbox.on(sendRebateState);
    sandbox.on(sendRebateContent);
    sandbox.on(sendSuppressState);
    sandbox.on(sendSuppressContent);
});

}  // namespace
}  // namespace ink::sandbox
