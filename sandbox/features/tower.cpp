// The tower: the role's climb and attacks, the other players on its floors, and the hang-up that sweeps passed floors.
#include "game/formulas/tower.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_tower.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/tables/WalkGrid.h"
#include "game/tables/xml_goldconfig.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Fights.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TableWords.h"
#include "sandbox/Tower.h"
#include "sandbox/Townsfolk.h"

namespace ink::sandbox {
namespace {

constexpr int ACCELERATION_PRICE = 345;
/// Where the scripted visitors stand, in map units counted from the end behind the role's start: the one who comes up
/// at the back, the one who drops in in the role's own row, below the name and the titles of the player who stands
/// between them. And when the next one comes or goes.
constexpr std::array<std::array<std::int16_t, 2>, 2> VISITOR_PLACES{{{{110, 520}}, {{260, 600}}}};
constexpr double FIRST_ARRIVAL = 4, SECOND_ARRIVAL = 9, FIRST_DEPARTURE = 14, SECOND_DEPARTURE = 19;
/// The player who stands on the floor steps aside after the first visitor has come, and back before the second.
constexpr double STROLL = 6, STROLL_BACK = 7.5;
constexpr std::array<std::int16_t, 2> STROLL_FROM{300, 560}, STROLL_TO{360, 560};
constexpr double WALK_SPEED = 280;
/// The guards rest a moment after each fight: a fight asked for sooner is refused as cooling down.
constexpr double FIGHT_COOLDOWN = 3;

FloorId floorOf(int id) {
    return FloorId{static_cast<std::int16_t>(id)};
}

/// The veteran has passed six floors and beaten the first guard of the seventh, with resets bought and attacks left;
/// a new role starts at the foot with the first day's attacks.
struct TowerClimb {
    explicit TowerClimb(Role& role) : rest(g_tower->atkInitChance) {
        if (!role.isVeteran()) return;
        passed = floorOf(5);
        for (int id = 0; id <= 5; ++id) fought[floorOf(id)] = enemyCount(floorOf(id)) - 1;
        fought[floorOf(6)] = 0;
        rest = 6;
        resets = 4;
    }

    EnemyIndex lastBeaten(FloorId floor) const {
        const auto found = fought.find(floor);
        return found == fought.end() ? NONE_BEATEN : found->second;
    }

    FloorId passed = NO_FLOOR;
    int rest{}, bought{}, resets{};
    std::map<FloorId, EnemyIndex> fought;
    std::set<FloorId> boxesClaimed;
    /// When the last fight was fought.
    std::optional<double> lastFight;
    /// The floor the role stands on while it is in the tower.
    std::optional<FloorId> standing;
    /// Ends the traffic of the floor with the visit.
    std::unique_ptr<Owner> floorVisit;

    // The hang-up
    std::unique_ptr<Owner> sweep;
    Packet_C2S_TowerHangUpStart order;
    /// The floors of a range that still had an enemy standing when it started, in order: one attack each.
    std::vector<FloorId> rangeFloors;
    int attacksLeft{}, attacksDone{};
    /// When the hang-up started, in whole seconds: its time runs out two minutes an attack after it.
    std::int64_t sweepStarted{};

    /// The seconds that the hang-up still has to run, as the player's countdown shows them.
    std::int64_t sweepSecondsLeft() const {
        const std::int64_t whole = std::int64_t{attacksDone + attacksLeft} * SECONDS_PER_SWEPT_ATTACK;
        return std::max<std::int64_t>(whole - (Clock::seconds() - sweepStarted), 0);
    }
};

TowerClimb& climbOf(Session& session) {
    return session.state<TowerClimb>();
}

void tellProgress(Session& session, const Packet_C2S_TowerQUERY&) {
    const TowerClimb& climb = climbOf(session);
    Packet_S2C_TowerQueryResult reply{.floor_id = climb.passed,
                                      .rest_count = static_cast<std::int16_t>(climb.rest),
                                      .purchased_atk_count = static_cast<std::int16_t>(climb.bought),
                                      .purchased_reset_count = static_cast<std::int16_t>(climb.resets)};
    for (const auto& [floor, beaten] : climb.fought)
        reply.atked_floor.push_back({floor, static_cast<std::int8_t>(beaten)});
    session.send(reply);
}

/// A place across the floor in map units, counted from the end behind the role's start: the left on a floor of type 0,
/// the right on the others. The guards that the role walks up to stand at the other end.
std::int16_t behindTheStart(Session& session, int x) {
    const std::optional<FloorId> standing = climbOf(session).standing;
    const TowerFloor* floor = standing ? findTowerFloor(*standing) : nullptr;
    return static_cast<std::int16_t>(!floor || floor->floorType == 0 ? x : WEB_SIZE_W - x);
}

/// A scripted visitor of the floor, in the words of the session's edition. Visitors keep behind the role's start, so
/// that its name never meets theirs on its way to the guards.
Packet_S2C_TowerFloorLoginNtf visitor(Session& session, int which, FloorWay way) {
    const MapRoleInfo role = Townsfolk::cast(session.edition).at(static_cast<std::size_t>(which) % 5);
    return {.flag = way,
            .charac_id = role.charac_id,
            .floor_id = climbOf(session).standing.value_or(FloorId{}),
            .hero_id = role.hero_id,
            .eval_val = role.evil_val,
            .x = behindTheStart(session, VISITOR_PLACES.at(static_cast<std::size_t>(which) - 2)[0]),
            .y = VISITOR_PLACES.at(static_cast<std::size_t>(which) - 2)[1],
            .if_lvl = role.neigong_lvl,
            .totems = role.totems,
            .league_id = static_cast<std::int8_t>(role.alliID),
            .name = role.name,
            .pet_suit_id = role.pet_suit_id,
            .pet_id = role.pet_id,
            .pet_lvl = role.pet_lvl,
            .suit_effect = role.suit_effect,
            .potential = role.potential,
            .innerForceRound = role.innerForceRound};
}

/// One visitor comes up, another drops in from above, the first goes on up and the second down: each on the driven
/// clock.
void scriptFloorTraffic(Session& session) {
    TowerClimb& climb = climbOf(session);
    climb.floorVisit = std::make_unique<Owner>();
    const auto later = [&session, visit = Witness(*climb.floorVisit)](double seconds, auto notice) {
        session.after(seconds, [visit, notice](Session& now) {
            if (visit.alive()) now.send(notice);
        });
    };
    later(FIRST_ARRIVAL, visitor(session, 2, FloorWay::Up));
    later(SECOND_ARRIVAL, visitor(session, 3, FloorWay::Down));
    later(FIRST_DEPARTURE, Packet_S2C_TowerFloorLogoutNtf{FloorWay::Up, Townsfolk::cast().at(2).charac_id});
    later(SECOND_DEPARTURE, Packet_S2C_TowerFloorLogoutNtf{FloorWay::Down, Townsfolk::cast().at(3).charac_id});
}

void enterFloor(Session& session, const Packet_C2S_TowerFloorEnter& request) {
    TowerClimb& climb = climbOf(session);
    if (!findTowerFloor(request.floor_id) || request.floor_id > climb.passed + 1)
        return session.send(Packet_S2C_TowerFloorEnterResult{FloorEnterResult{1}});
    climb.standing = request.floor_id;
    // Every floor's box waits until it is claimed; the client offers it once the floor is passed.
    const bool boxWaits = !climb.boxesClaimed.contains(request.floor_id);
    session.send(Packet_S2C_TowerFloorEnterResult{
        FloorEnterResult::Entered,
        FloorEntered{static_cast<std::int16_t>(climb.lastBeaten(request.floor_id)), std::int8_t{boxWaits}}});
    scriptFloorTraffic(session);
}

/// Floors 5 and 10 were first cleared by a townsman.
void tellStatue(Session& session, const Packet_C2S_TowerFloorStatueQuery& request) {
    const int number = toInt(numberOf(request.floor_id));
    if (number % 5 != 0 || number > 10) return session.send(Packet_S2C_TowerFloorStatueQueryResult{StatueResult{1}});
    const MapRoleInfo clearer = Townsfolk::cast(session.edition).front();
    session.send(Packet_S2C_TowerFloorStatueQueryResult{
        StatueResult::HasClearer, FloorStatue{clearer.name, clearer.neigong_lvl,
                                              static_cast<std::int16_t>(findScripted(clearer.charac_id)->level),
                                              clearer.potential, clearer.hero_id, clearer.innerForceRound}});
}

/// Each walk of another player on the floor ends with its stop, told when the walk is done, while the role stays on
/// the floor.
void walkOnTheFloor(Session& session, double delay, std::int64_t roleId, std::array<std::int16_t, 2> from,
                    std::array<std::int16_t, 2> to, bool toldAlready) {
    const Owner* visit = climbOf(session).floorVisit.get();
    if (!visit) return;
    const double seconds = std::hypot(to[0] - from[0], to[1] - from[1]) / WALK_SPEED;
    session.after(delay, [witness = Witness(*visit), roleId, from, to, toldAlready, seconds](Session& now) {
        if (!witness.alive()) return;
        if (!toldAlready) now.send(Packet_S2C_MapRoleMove{roleId, from[0], from[1], to[0], to[1]});
        now.after(seconds + 0.5, [witness, roleId, to](Session& later) {
            if (witness.alive()) later.send(Packet_S2C_MapRoleMoveStop{roleId, to[0], to[1]});
        });
    });
}

/// The floor's players: the role at the floor's start, one standing visitor and one walking, behind the start. The
/// walker stops where it was going, and later the standing one steps back.
void tellFloorPlayers(Session& session, const Packet_C2S_GetScenePlayers&) {
    const TowerClimb& climb = climbOf(session);
    if (!climb.standing) return;
    const TowerFloor* floor = findTowerFloor(*climb.standing);
    if (!floor) return;
    const bool fromTheLeft = floor->floorType == 0;
    const auto at = [](int coordinate) { return static_cast<std::int16_t>(coordinate); };
    const auto across = [&](int x) { return behindTheStart(session, x); };
    Packet_S2C_MapRolePositions all;
    const std::vector<MapRoleInfo> cast = Townsfolk::cast(session.edition);
    all.pkOtherPlayers.push_back({cast.at(0), across(STROLL_FROM[0]), STROLL_FROM[1]});
    all.pkOtherPlayers.push_back({cast.at(1), across(260), at(660), across(110), at(660), 2});
    MapRoleInfo own = mapRoleOf(session.role());
    const int birthX = fromTheLeft ? 440 : 840;
    all.pkOtherPlayers.push_back({own, at(birthX), at(600)});
    session.send(all);
    walkOnTheFloor(session, 0, cast.at(1).charac_id, {across(260), at(660)}, {across(110), at(660)}, true);
    const std::array<std::int16_t, 2> standing{across(STROLL_FROM[0]), STROLL_FROM[1]},
        aside{across(STROLL_TO[0]), STROLL_TO[1]};
    walkOnTheFloor(session, STROLL, cast.at(0).charac_id, standing, aside, false);
    walkOnTheFloor(session, STROLL_BACK, cast.at(0).charac_id, aside, standing, false);
}

const TowerReward* likeliestDrop(const TowerFloor& floor) {
    const auto likeliest = std::ranges::max_element(floor.proReward, {}, [](const auto& drop) { return drop.second; });
    return likeliest == floor.proReward.end() ? nullptr : g_tower->rewardList.find(likeliest->first);
}

void attackEnemy(Session& session, const Packet_C2S_TowerAtkNpc& request) {
    TowerClimb& climb = climbOf(session);
    const TowerFloor* floor = findTowerFloor(request.floor_id);
    const EnemyIndex last = climb.lastBeaten(request.floor_id);
    const TowerEnemy* enemy = floor ? towerEnemy(*floor, request.npc_idx) : nullptr;
    if (!enemy || climb.standing != request.floor_id || request.npc_idx != last + 1)
        return session.send(Packet_S2C_TowerAtkNpcResult{TowerFightResult{1}});
    if (climb.lastFight && Clock::now() - *climb.lastFight < FIGHT_COOLDOWN)
        return session.send(Packet_S2C_TowerAtkNpcResult{TowerFightResult::CoolingDown});
    // Only the first guard of a floor takes an attack.
    if (last == NONE_BEATEN && climb.rest <= 0)
        return session.send(Packet_S2C_TowerAtkNpcResult{TowerFightResult::NoAttacksLeft});
    if (last == NONE_BEATEN) --climb.rest;

    const bool clearsFloor = request.npc_idx + 1 == static_cast<int>(floor->enemies.size());
    // The guard who ends the floor for the first time drops the floor's likeliest reward, which the fight's result
    // shows; the client books it from the totals that follow.
    const TowerReward* drop = clearsFloor && request.floor_id == climb.passed + 1 ? likeliestDrop(*floor) : nullptr;
    const ReportID report = recordWinnings(session, {.rival = Rival{tableWord(session.edition, g_tower, enemy->name)}},
                                           drop ? *drop : TowerReward{});
    if (drop) reportTotalsAfterFight(session, drop->exp);
    climb.fought[request.floor_id] = request.npc_idx;
    climb.lastFight = Clock::now();
    session.send(Packet_S2C_TowerAtkNpcResult{
        TowerFightResult::Fought, report,
        TowerFightProgress{request.floor_id, request.npc_idx, static_cast<std::int16_t>(climb.rest)}});
    if (!clearsFloor || request.floor_id != climb.passed + 1) return;
    climb.passed = request.floor_id;
    countSideTask(session, SideTaskType::Tower);
    // The first to clear a floor is told to everyone connected, wherever each is.
    const RoleRecord& record = session.state<RoleRecord>();
    session.sandbox.push(Packet_S2C_TowerFirstPassFloor{record.rolename, request.floor_id, record.inner_force_lvl,
                                                        record.inner_force_round});
}

void claimBox(Session& session, const Packet_C2S_TowerRecvBOX&) {
    TowerClimb& climb = climbOf(session);
    const TowerFloor* floor = climb.standing ? findTowerFloor(*climb.standing) : nullptr;
    const TowerReward* reward = floor ? g_tower->rewardList.find(floor->box.rewardID) : nullptr;
    if (!reward || *climb.standing > climb.passed || !climb.boxesClaimed.insert(*climb.standing).second)
        return session.send(Packet_S2C_TowerRecvBoxResult{TowerBoxResult{1}});
    grantAndReport(session, *reward);
    session.send(Packet_S2C_TowerRecvBoxResult{TowerBoxResult::Claimed});
}

void buyAttack(Session& session, const Packet_C2S_TowerBuyAtk&) {
    TowerClimb& climb = climbOf(session);
    if (climb.rest >= g_tower->atkChanceBound) return session.send(Packet_S2C_TowerBuyAtkResult{TowerBuyResult{1}});
    if (!session.state<RoleRecord>().payGold(towerAttackGold()))
        return session.send(Packet_S2C_TowerBuyAtkResult{TowerBuyResult::NotEnoughGold});
    ++climb.rest;
    ++climb.bought;
    session.send(Packet_S2C_TowerBuyAtkResult{TowerBuyResult::Bought});
}

void resetFloor(Session& session, const Packet_C2S_TowerNpcReset& request) {
    TowerClimb& climb = climbOf(session);
    const auto answer = [&](TowerResetResult result) {
        session.send(Packet_S2C_TowerNpcResetResult{result, request.floor_id});
    };
    if (!climb.fought.contains(request.floor_id)) return answer(TowerResetResult::NotFought);
    if (climb.lastBeaten(request.floor_id) == NONE_BEATEN) return answer(TowerResetResult::NothingToReset);
    if (!session.state<RoleRecord>().payGold(towerResetGold(climb.resets)))
        return answer(TowerResetResult::NotEnoughGold);
    ++climb.resets;
    climb.fought[request.floor_id] = NONE_BEATEN;
    answer(TowerResetResult::Reset);
}

void leave(Session& session, const Packet_C2S_TowerFloorExit&) {
    TowerClimb& climb = climbOf(session);
    climb.standing.reset();
    climb.floorVisit.reset();
}

void tellStrategy(Session& session, const Packet_C2S_TowerQueryStrategy& request) {
    const TowerFloor* floor = findTowerFloor(request.floor_id);
    const TowerEnemy* enemy = floor ? towerEnemy(*floor, request.npc_idx) : nullptr;
    Packet_S2C_TowerFloorQueryStrategy reply{request.floor_id, request.npc_idx};
    if (enemy) {
        for (const MapRoleInfo& player : Townsfolk::cast(session.edition)) {
            if (reply.players.size() == 2) break;
            const int level = findScripted(player.charac_id)->level;
            const Rival attacker{player.name, player.hero_id, level};
            const ReportID report =
                recordFight(session.role(),
                            {.rival = Rival{tableWord(session.edition, g_tower, enemy->name)}, .attacker = attacker});
            reply.players.push_back(
                {player.name, static_cast<std::int16_t>(level), player.neigong_lvl, player.innerForceRound, report});
        }
    }
    session.send(reply);
}

// The hang-up: the server fights one attack every two minutes of the driven clock.

/// One notice for the attacks on those floors, in order, that tells and books their gains summed up; the last floor is
/// the one that the notice names.
void reportSweptAttacks(Session& session, const std::vector<FloorId>& floors) {
    TowerClimb& climb = climbOf(session);
    Packet_S2C_TowerHangUpAccumulateReward notice{.cur_floor_id = floors.back()};
    int bossDrops = 0;
    for (const FloorId floor : floors) {
        climb.fought[floor] = enemyCount(floor) - 1;
        --climb.rest;
        notice.money += 500 + 100 * toInt(floor);
        notice.exp += 40 + 10 * toInt(floor);
        const TowerFloor* config = findTowerFloor(floor);
        // Every other sweep of a boss drops an item, the first one among them.
        const bool drops = climb.attacksDone++ % 2 == 0;
        if (config && towerEnemy(*config, TOWER_BOSS) && drops) ++bossDrops;
    }
    notice.rest_atk_count = static_cast<std::int16_t>(climb.rest);
    if (bossDrops > 0) notice.item.push_back({400241, static_cast<std::int16_t>(bossDrops), 0});
    ResourceReward swept{.money = static_cast<double>(notice.money), .exp = notice.exp};
    for (const SweepItem& item : notice.item)
        swept.item.push_back({.id = item.id, .quality = item.quality, .count = item.count});
    grantReward(session, swept);
    const RoleRecord& record = session.state<RoleRecord>();
    // The notice tells the gold alone, so the money goes before it.
    session.send(Packet_S2C_RoleStatusNtf{record.money, floorToInt(record.golds)});
    notice.total_gold = static_cast<std::int32_t>(record.golds);
    session.send(notice);
    reportPotential(session);
}

FloorId sweptFloor(const TowerClimb& climb, int attack) {
    if (climb.order.hang_type == SweepKind::RepeatFloor) return climb.order.start_floor;
    return climb.rangeFloors.at(static_cast<std::size_t>(attack));
}

/// The floor resets that the next `runs` runs of the sweep need: a repeated floor is reset before each run but a first
/// one on a floor whose enemies still stand.
int resetsAhead(const TowerClimb& climb, const Packet_C2S_TowerHangUpStart& order, int runs) {
    if (order.hang_type != SweepKind::RepeatFloor || runs <= 0) return 0;
    const FloorId floor = order.start_floor;
    return climb.lastBeaten(floor) + 1 < enemyCount(floor) ? runs - 1 : runs;
}

/// Takes the gold of those resets at the day's prices and counts them as bought; false when the purse is short.
bool payResets(Session& session, int resets, double alsoPaid = 0) {
    TowerClimb& climb = climbOf(session);
    if (!session.state<RoleRecord>().payGold(alsoPaid + towerResetsCost(climb.resets, resets))) return false;
    climb.resets += resets;
    return true;
}

void awaitSweptAttack(Session& session) {
    TowerClimb& climb = climbOf(session);
    if (climb.attacksLeft <= 0 || !climb.sweep) return;
    // Each attack is fought a moment before its two minutes are up, so that the last one's notice comes before the
    // player's countdown runs out and stops the hang-up.
    const double wait = climb.attacksDone == 0 ? SECONDS_PER_SWEPT_ATTACK - 1 : SECONDS_PER_SWEPT_ATTACK;
    session.after(wait, [sweep = Witness(*climb.sweep)](Session& later) {
        if (!sweep.alive()) return;
        TowerClimb& now = climbOf(later);
        if (!payResets(later, resetsAhead(now, now.order, 1))) {
            now.sweep.reset();
            return;
        }
        reportSweptAttacks(later, {sweptFloor(now, now.attacksDone)});
        --now.attacksLeft;
        awaitSweptAttack(later);
    });
}

void startSweep(Session& session, const Packet_C2S_TowerHangUpStart& request) {
    TowerClimb& climb = climbOf(session);
    const auto refuse = [&](std::int8_t code) {
        session.send(Packet_S2C_TowerHangUpStartResult{SweepStartResult{code}});
    };
    // One hang-up at a time: a second start while the first still has attacks to fight is refused.
    if (climb.sweep && climb.attacksLeft > 0) return refuse(3);
    if (request.end_floor > climb.passed || request.start_floor > request.end_floor) return refuse(1);
    const bool isRange = request.hang_type == SweepKind::FloorRange;
    // A range fights only the floors where an enemy still stands, cleared ones in between passed over.
    std::vector<FloorId> standing;
    for (FloorId floor = request.start_floor; isRange && floor <= request.end_floor; floor = floor + 1) {
        if (climb.lastBeaten(floor) + 1 < enemyCount(floor)) standing.push_back(floor);
    }
    const int attacks = isRange ? static_cast<int>(standing.size()) : request.hang_count;
    if (attacks <= 0 || attacks > climb.rest) return refuse(2);
    if (session.state<RoleRecord>().golds < towerResetsCost(climb.resets, resetsAhead(climb, request, attacks)))
        return refuse(4);
    climb.sweep = std::make_unique<Owner>();
    climb.order = request;
    climb.rangeFloors = std::move(standing);
    climb.attacksLeft = attacks;
    climb.attacksDone = 0;
    climb.sweepStarted = Clock::seconds();
    session.send(Packet_S2C_TowerHangUpStartResult{SweepStartResult::Started});
    awaitSweptAttack(session);
}

void stopSweep(Session& session, const Packet_C2S_TowerHangUpStop&) {
    climbOf(session).sweep.reset();
}

/// The rest at once: a summary notice, then the answer. The price is that of the minutes left, begun ones whole, as the
/// player was asked it.
void accelerateSweep(Session& session, const Packet_C2S_TowerHangUpAcc&) {
    TowerClimb& climb = climbOf(session);
    const double price =
        std::ceil(static_cast<double>(climb.sweepSecondsLeft()) / 60.0) * g_goldconfig.at(ACCELERATION_PRICE);
    if (!climb.sweep || climb.attacksLeft <= 0 ||
        !payResets(session, resetsAhead(climb, climb.order, climb.attacksLeft), price))
        return session.send(Packet_S2C_TowerHangUpAccResult{SweepAccelerateResult{1}});
    std::vector<FloorId> floors;
    for (int attack = climb.attacksDone; attack < climb.attacksDone + climb.attacksLeft; ++attack)
        floors.push_back(sweptFloor(climb, attack));
    climb.attacksLeft = 0;
    reportSweptAttacks(session, floors);
    climb.sweep.reset();
    session.send(Packet_S2C_TowerHangUpAccResult{SweepAccelerateResult::Finished});
}

const Feature tower([](Sandbox& sandbox) {
    sandbox.on(tellProgress);
    sandbox.on(enterFloor);
    sandbox.on(tellStatue);
    sandbox.on(attackEnemy);
    sandbox.on(claimBox);
    sandbox.on(buyAttack);
    sandbox.on(resetFloor);
    sandbox.on(leave);
    sandbox.on(tellStrategy);
    sandbox.on(startSweep);
    sandbox.on(stopSweep);
    sandbox.on(accelerateSweep);
    sandbox.alsoOn(tellFloorPlayers);
});

}  // namespace

int floorsPassed(Session& session) {
    return static_cast<int>(climbOf(session).passed);
}

bool isInTower(Session& session) {
    return climbOf(session).standing.has_value();
}

bool addTowerAttacks(Session& session, int count) {
    TowerClimb& climb = climbOf(session);
    // As a bought attack is, a stone is refused once the attacks are full.
    if (climb.rest >= g_tower->atkChanceBound) return false;
    climb.rest += count;
    return true;
}

}  // namespace ink::sandbox
