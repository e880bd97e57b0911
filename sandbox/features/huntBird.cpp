#include <algorithm>
#include <optional>

#include "game/protocol/protocol_c2s_huntbird.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/protocol/protocol_s2c_start.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_huntBirds.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Adornments.h"
#include "sandbox/Belongings.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::int32_t EVENT_SECONDS = 2 * 60 * 60;
constexpr int HUNT_ACTIVITY = 20;
constexpr int FLOCK_SIZE = 8, FLOCKS = 3;
constexpr int KILL_ALL_PRICE = 601, CALL_PRICE = 602;
constexpr auto REFUSED = static_cast<HuntBirdResult>(1);
constexpr int KILLS_PER_DROP = 3;
/// The kind of title that the hunt's top three scores hold, the first place's title first.
constexpr std::int16_t HUNT_TITLES = 2;
constexpr int TITLED_PLACES = 3;

/// The role's bird hunt: the veteran has hunted for a while, with stones, score and arrows; the new role starts out.
struct HuntBird {
    explicit HuntBird(Role& role) : ends(Clock::seconds() + EVENT_SECONDS) {
        for (const HuntShopGood& good : g_huntBird->shop) stock.push_back({good.itemId, good.max});
        flock = newFlock();
        if (!role.isVeteran()) return;
        level = 3;
        score = 1190;
        stone1 = 120;
        stone2 = 14;
        arrows = 60;
    }

    std::vector<HuntBirdEntry> newFlock() {
        std::vector<HuntBirdEntry> birds;
        birds.reserve(FLOCK_SIZE);
        const int types = static_cast<int>(g_huntBird->birds.size());
        for (int index = 0; index < FLOCK_SIZE; ++index) {
            birds.push_back({static_cast<std::int8_t>(1 + (index + flocksSent) % std::min(types, 3)),
                             static_cast<std::int8_t>(index + 1)});
        }
        ++flocksSent;
        return birds;
    }

    /// Seconds left of the event, on the driven clock.
    int secondsLeft() const { return std::max(0, floorToInt(ends - Clock::seconds())); }

    double ends;
    int level = 1, score = 0, stone1 = 0, stone2 = 0, arrows = 20;
    int flocksLeft = FLOCKS, flocksSent = 0;
    /// The kills that the hits have earned and not yet made, and the kills made.
    double killsDue = 1;
    int kills = 0;
    /// Its titles have been handed out.
    bool settled = false;
    /// When the next flock comes by itself, while none flies.
    std::optional<double> nextFlockAt;
    std::vector<HuntBirdEntry> flock;
    std::vector<HuntBirdStock> stock;
};

/// The hunt level that the score has reached: the last whose score it holds.
void levelUp(HuntBird& hunt) {
    const auto& areas = g_huntBird->areas;
    for (int level = hunt.level + 1; level <= areas.lastPosition() && areas.at(level).areaExp <= hunt.score; ++level) {
        hunt.level = level;
    }
}

int secondsToNextFlock(const HuntBird& hunt) {
    return hunt.nextFlockAt ? std::max(0, floorToInt(*hunt.nextFlockAt - Clock::seconds())) : 0;
}

void settle(Session& session);

void status(Session& session, const Packet_c2s_HuntBirds_check_status&) {
    const HuntBird& hunt = session.state<HuntBird>();
    session.send(Packet_s2c_Activity_Status{HUNT_ACTIVITY, hunt.secondsLeft()});
    if (!hunt.settled) session.after(hunt.secondsLeft(), settle);
}

void query(Session& session, const Packet_c2s_HuntBird_Query_Infos&) {
    const HuntBird& hunt = session.state<HuntBird>();
    session.send(Packet_s2c_HuntBird_QueryInfos{.actLeftTime = hunt.secondsLeft(),
                                                .hunt_Lvl = hunt.level,
                                                .hunt_score = hunt.score,
                                                .stone1Num = hunt.stone1,
                                                .stone2Num = hunt.stone2,
                                                .birdGroupNum = static_cast<std::int8_t>(hunt.flocksLeft),
                                                .birdRefreshCD = secondsToNextFlock(hunt),
                                                .arrowCnt = hunt.arrows,
                                                .birds = hunt.flock,
                                                .items = hunt.stock});
}

void buyArrows(Session& session, const Packet_c2s_Buy_Arrow& request) {
    HuntBird& hunt = session.state<HuntBird>();
    RoleRecord& record = session.state<RoleRecord>();
    if (request.count <= 0 || !record.payMoney(request.count * g_huntBird->price)) {
        return session.send(Packet_s2c_HuntBird_BuyArrow{.result = REFUSED, .count = hunt.arrows});
    }
    hunt.arrows += request.count;
    session.send(Packet_S2C_GetReward{.money = record.money});
    session.send(Packet_s2c_HuntBird_BuyArrow{.count = hunt.arrows});
}

void shoot(Session& session, const Packet_c2s_HuntBird_Shooting&) {
    HuntBird& hunt = session.state<HuntBird>();
    hunt.arrows = std::max(0, hunt.arrows - 1);
}

/// The flock is over; while flocks are left the next comes by itself after the cooldown. One that would come after
/// the event's end comes no more: the wait is 0, and only a flock called for gold is left.
void allDead(Session& session, HuntBird& hunt) {
    hunt.flock.clear();
    if (hunt.flocksLeft <= 0) return session.send(Packet_s2c_HuntBird_AllDead{.CDtime = -1});
    const int cooldown = g_huntBird->refreshCD;
    if (hunt.secondsLeft() <= cooldown) return session.send(Packet_s2c_HuntBird_AllDead{.CDtime = 0});
    hunt.nextFlockAt = Clock::seconds() + cooldown;
    const int sent = hunt.flocksSent;
    session.send(Packet_s2c_HuntBird_AllDead{.CDtime = cooldown});
    session.after(cooldown, [sent](Session& later) {
        HuntBird& now = later.state<HuntBird>();
        // A flock called for gold in the meantime takes this one's place.
        if (now.flocksSent != sent || !now.flock.empty() || now.flocksLeft <= 0) return;
        now.flocksLeft -= 1;
        now.nextFlockAt.reset();
        now.flock = now.newFlock();
        later.send(Packet_s2c_HuntBird_RefreshNotify{.birds = now.flock});
    });
}

/// A hit kills by the odds of the bird's type, dealt out evenly rather than drawn, so that a hunt goes the same way
/// each time: each hit adds its odds to what is due, and each kill takes one. The first hits of a hunt kill. A bird
/// that lives flies on and brings nothing; a dead one gives its stones and its score, and every third kill its item.
void kill(Session& session, const Packet_c2s_HuntBird_KILL& request) {
    HuntBird& hunt = session.state<HuntBird>();
    const auto bird = std::ranges::find(hunt.flock, request.birdId, &HuntBirdEntry::bird_id);
    if (bird == hunt.flock.end()) return session.send(Packet_s2c_HuntBird_Kill{.result = REFUSED});
    const HuntBirdKind* kind = g_huntBird->findBird(bird->birdType);
    hunt.killsDue += kind && kind->killPro > 0 ? kind->killPro : 1;
    if (hunt.killsDue < 1) return session.send(Packet_s2c_HuntBird_Kill{.birdId = request.birdId, .isDead = 0});
    hunt.killsDue -= 1;

    const int stone1 = kind ? kind->stone1 : 0, stone2 = kind ? kind->stone2 : 0, score = kind ? kind->score : 0;
    hunt.stone1 += stone1;
    hunt.stone2 += stone2;
    hunt.score += score;
    levelUp(hunt);
    hunt.flock.erase(bird);
    Packet_s2c_HuntBird_Kill reply{.birdId = request.birdId,
                                   .isDead = 1,
                                   .stone1 = static_cast<std::int16_t>(stone1),
                                   .stone2 = static_cast<std::int16_t>(stone2),
                                   .score = static_cast<std::int16_t>(score)};
    if (++hunt.kills % KILLS_PER_DROP == 0 && kind && !kind->item.empty()) {
        const ItemReward& drop = kind->item.front();
        giveItem(session, drop.id, std::max(1, drop.count));
        reply.itemID = drop.id;
        reply.itemCount = static_cast<std::int8_t>(std::max(1, drop.count));
    }
    session.send(reply);
    if (hunt.flock.empty()) allDead(session, hunt);
}

void killAll(Session& session, const Packet_c2s_Kill_All_Birds&) {
    HuntBird& hunt = session.state<HuntBird>();
    RoleRecord& record = session.state<RoleRecord>();
    Packet_s2c_HuntBird_KillAll reply;
    if (hunt.flock.empty() || !record.payGold(g_goldconfig.at(KILL_ALL_PRICE))) {
        reply.result = 1;
        return session.send(reply);
    }
    session.send(Packet_S2C_GetReward{.gold = floorToInt(record.golds)});
    // Each bird of the flock counts as a kill, with its item on every third as a shot one brings it.
    for (const HuntBirdEntry& bird : hunt.flock) {
        const HuntBirdKind* kind = g_huntBird->findBird(bird.birdType);
        if (!kind) continue;
        reply.score += kind->score;
        reply.stone1Cnt += kind->stone1;
        reply.stone2Cnt += kind->stone2;
        if (++hunt.kills % KILLS_PER_DROP != 0 || kind->item.empty()) continue;
        const ItemReward& drop = kind->item.front();
        const int count = std::max(1, drop.count);
        giveItem(session, drop.id, count);
        const auto listed = std::ranges::find(reply.items, drop.id, &HuntBirdItem::itemID);
        if (listed == reply.items.end()) {
            reply.items.push_back({.itemID = drop.id, .count = count});
        } else {
            listed->count += count;
        }
    }
    hunt.score += reply.score;
    levelUp(hunt);
    hunt.stone1 += reply.stone1Cnt;
    hunt.stone2 += reply.stone2Cnt;
    session.send(reply);
    allDead(session, hunt);
}

void callFlock(Session& session, const Packet_c2s_Call_Bery&) {
    HuntBird& hunt = session.state<HuntBird>();
    RoleRecord& record = session.state<RoleRecord>();
    if (hunt.flocksLeft <= 0 || !hunt.flock.empty() || !record.payGold(g_goldconfig.at(CALL_PRICE))) {
        return session.send(Packet_s2c_HuntBird_RefreshBirds{.result = 1});
    }
    session.send(Packet_S2C_GetReward{.gold = floorToInt(record.golds)});
    // A flock bought with gold comes on top of the day's groups: the one that waited comes after this one's end, and
    // the groups left stay as the field shows them.
    hunt.nextFlockAt.reset();
    hunt.flock = hunt.newFlock();
    session.send(Packet_s2c_HuntBird_RefreshBirds{.birds = hunt.flock});
}

void refreshTime(Session& session, const Packet_c2s_Req_Reflesh&) {
    const HuntBird& hunt = session.state<HuntBird>();
    session.send(Packet_s2c_HuntBird_RefreshTime{.refleshLeftTime = secondsToNextFlock(hunt)});
}

/// The hunters are the world's first players, the townsfolk and the first travellers: each with his score when the
/// event opens and what it gains a minute.
struct HuntersScore {
    int score, perMinute;
};
constexpr HuntersScore HUNTERS[] = {{5200, 9}, {4100, 7}, {2600, 6}, {1500, 5}, {1300, 4}, {1100, 4},
                                    {900, 3},  {800, 3},  {600, 2},  {500, 2},  {300, 1}};

/// The role among the scripted hunters, the best first, each with his place; a few more than the ten places are listed.
std::vector<HuntBirdRankEntry> standings(Session& session) {
    const HuntBird& hunt = session.state<HuntBird>();
    const RoleRecord& record = session.state<RoleRecord>();
    const int minutes = std::max(0, floorToInt((Clock::seconds() - (hunt.ends - EVENT_SECONDS)) / 60));
    std::vector<HuntBirdRankEntry> rows;
    const std::vector<ScriptedPlayer>& players = scriptedPlayers();
    for (std::size_t index = 0; index < std::size(HUNTERS); ++index) {
        const ScriptedPlayer& hunter = players.at(index);
        const HuntersScore& hunted = HUNTERS[index];
        rows.push_back({0, hunter.name.in(session.edition), hunter.heroId,
                        hunted.score + hunted.perMinute * std::min(minutes, 120), hunter.innerForceRound,
                        hunter.innerForce});
    }
    rows.push_back({0, record.rolename, record.hero_id, hunt.score, 0, record.inner_force_lvl});
    std::ranges::stable_sort(rows, std::ranges::greater{}, &HuntBirdRankEntry::score);
    for (std::size_t index = 0; index < rows.size(); ++index) rows[index].rank = static_cast<std::int16_t>(index + 1);
    return rows;
}

/// The role's place, from 1.
int placeOf(Session& session, const std::vector<HuntBirdRankEntry>& rows) {
    const auto own = std::ranges::find(rows, session.state<RoleRecord>().rolename, &HuntBirdRankEntry::name);
    return own == rows.end() ? 0 : own->rank;
}

void ranking(Session& session, const Packet_c2s_HuntBird_QueryScoreRank&) {
    const std::vector<HuntBirdRankEntry> rows = standings(session);
    session.send(Packet_s2c_HuntBird_ScoreRank{
        .role_score = session.state<HuntBird>().score, .role_rank = placeOf(session, rows), .rankPlayersInfo = rows});
}

/// Once the hunt is over, the role is told so, which takes the hunt from its daily events; the title that the role
/// held from the hunt before goes, and one of this hunt's places comes if the role took it: the role is told its
/// titles anew.
void settle(Session& session) {
    HuntBird& hunt = session.state<HuntBird>();
    if (hunt.settled || hunt.secondsLeft() > 0) return;
    hunt.settled = true;
    session.send(Packet_s2c_Activity_Status{HUNT_ACTIVITY, 0});
    const int place = placeOf(session, standings(session));
    std::vector<RoleTitle>& titles = session.state<TitleShelf>().titles;
    std::erase_if(titles, [](const RoleTitle& title) { return title.type_id == HUNT_TITLES; });
    if (place >= 1 && place <= TITLED_PLACES)
        titles.push_back({.title_id = static_cast<std::int16_t>(place), .type_id = HUNT_TITLES});
    session.send(Packet_S2C_TitlesChanged{titles});
}

void exchange(Session& session, const Packet_c2s_BuyItem& request) {
    HuntBird& hunt = session.state<HuntBird>();
    const auto good = std::ranges::find(g_huntBird->shop, request.itemID, &HuntShopGood::itemId);
    const auto left = std::ranges::find(hunt.stock, request.itemID, &HuntBirdStock::id);
    const auto refuse = [&] {
        session.send(
            Packet_s2c_HuntBird_BuyItem{.result = REFUSED, .stone1Cnt = hunt.stone1, .stone2Cnt = hunt.stone2});
    };
    if (good == g_huntBird->shop.end() || left == hunt.stock.end() || request.count <= 0) return refuse();
    const int cost1 = good->stone1 * request.count, cost2 = good->stone2 * request.count;
    if (left->leftCnt < request.count || hunt.stone1 < cost1 || hunt.stone2 < cost2) return refuse();
    hunt.stone1 -= cost1;
    hunt.stone2 -= cost2;
    left->leftCnt -= request.count;
    session.send(Packet_s2c_HuntBird_BuyItem{.stone1Cnt = hunt.stone1, .stone2Cnt = hunt.stone2});
    giveItem(session, request.itemID, request.count);
}

const Feature huntBird([](Sandbox& sandbox) {
    sandbox.on(status);
    sandbox.on(query);
    sandbox.on(buyArrows);
    sandbox.on(shoot);
    sandbox.on(kill);
    sandbox.on(killAll);
    sandbox.on(callFlock);
    sandbox.on(refreshTime);
    sandbox.on(ranking);
    sandbox.on(exchange);
});

}  // namespace
}  // namespace ink::sandbox
