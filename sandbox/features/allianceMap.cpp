// The alliance maps: the three bases and the border land, where scripted players of the three alliances walk, rob,
// hand in and fight; robbing at other alliances' piles and handing in at home; the bases' guards; and the seal event
// on the border land, which a test starts and the clock ends.
#include <algorithm>
#include <array>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/protocol/protocol_c2s_alliance.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/tables/xml_league.h"
#include "platform/base/Clock.h"
#include "sandbox/Alliances.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/Gangs.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Townsfolk.h"

namespace ink::sandbox {
namespace {

constexpr int MAPS = 4, BORDER = 4;
/// A base's arrival lies beyond the option panel at the left of the screen, so that the name over the figure shows.
constexpr std::int16_t ARRIVAL_X = 560, ARRIVAL_Y = 600, BORDER_ARRIVAL_X = 800, BORDER_ARRIVAL_Y = 800;
constexpr int CARRY_LIMIT = 100, DAILY_POINTS = 1500, ROB_GAIN = 20;
/// The guard that stands first on the way in beats whoever comes; the other two fall.
constexpr int CAPTAIN_GUARD = 1;
constexpr double GUARD_RETURNS = 300;
constexpr double BEAT_SECONDS = 3;
constexpr int BEATS = 40;
constexpr int SEAL_SECONDS = 1800, SEAL_READY = 5, SEAL_POINTS = 10;
/// A latecomer comes onto the map on the second beat; on the player's base he strikes on the third, at a player who
/// still stands where he arrived, and falls.
constexpr int LATECOMER_BEAT = 2, RAID_BEAT = 3;
constexpr std::int8_t RAIDED_LIFE = 85;
/// How long one who falls to a player lies down.
constexpr double FALLEN_SECONDS = 13;
/// What both have left after the role's attack on the latecomer.
constexpr std::int8_t EVEN_LIFE = 40;
/// Every fifth beat, players beyond the screen take a little of a base's store, which the map hears as its count.
constexpr int UNSEEN_ROB_BEATS = 5, UNSEEN_ROB = 5;
/// A store robbed empty is filled again this long after.
constexpr double REFILL_SECONDS = 20;

/// Where a scripted player stands on an alliance map, and what he carries.
struct RoverSpot {
    /// Of the travellers.
    std::size_t traveller;
    std::int16_t x, y;
    int carried;
    int map;
};

/// Two players of different alliances on each map: on a base, one of its own and an intruder who robs it.
constexpr RoverSpot ROVER_SPOTS[] = {
    {0, 1100, 620, 40, 1}, {2, 700, 560, 0, 1}, {1, 1000, 640, 20, 2}, {3, 600, 600, 0, 2},
    {4, 1100, 600, 30, 3}, {5, 700, 560, 0, 3}, {6, 900, 700, 10, 4},  {7, 1000, 950, 0, 4},
};

struct Rover {
    const ScriptedPlayer* player;
    int alliance;
    std::int16_t x, y;
    int carried;
    int map;
};

const std::vector<Rover>& allRovers() {
    static const std::vector<Rover> rovers = [] {
        constexpr std::size_t TRAVELLERS_FROM = 5;
        std::vector<Rover> made;
        for (const RoverSpot& spot : ROVER_SPOTS) {
            const ScriptedPlayer& player = scriptedPlayers().at(TRAVELLERS_FROM + spot.traveller);
            made.push_back(
                {&player, gangOfScripted(player, Edition::Chinese).alliance, spot.x, spot.y, spot.carried, spot.map});
        }
        return made;
    }();
    return rovers;
}

/// Where the role is among the alliance maps, and what it carries.
struct AllianceMapVisit {
    explicit AllianceMapVisit(Role&) {}

    int map = 0;
    int carried = 0;
    /// Where the role stands: where it arrived, then where its last walk ends.
    std::int16_t x = 0, y = 0;
    bool robbing = false;
    /// Counts the visits, so that a beat of an earlier one stops.
    int visit = 0;
    int beat = 0;
    std::set<int> guardsDown;
    /// Whether the role has walked since it came, and whether the latecomer has come.
    bool moved = false, latecomerHere = false;
    /// The latecomer who raided the role and fell, until he is up again.
    bool latecomerFell = false;
    /// Of the seal's beats that the role has held against the statue.
    int resists = 0;
    /// The seal event: whether the role took part, is sealing, and its points.
    bool sealed = false, sealing = false;
    int sealPoints = 0, sealScore = 0;
};

/// The scripted players, as they stand and what they carry; made anew on each visit.
struct RoverState {
    Rover rover;
    std::int16_t x, y;
    int carried;
};

/// The player of another alliance who comes onto map 1 to 4 while the role is there: a traveller the rovers do not
/// count.
const Rover& latecomer(int map) {
    static const std::array<Rover, MAPS> latecomers = [] {
        constexpr std::size_t FIRST = 5 + std::size(ROVER_SPOTS);
        std::array<Rover, MAPS> made{};
        for (int each = 1; each <= MAPS; ++each) {
            for (std::size_t i = FIRST; i < scriptedPlayers().size(); ++i) {
                const ScriptedPlayer& player = scriptedPlayers().at(i);
                const int alliance = gangOfScripted(player, Edition::Chinese).alliance;
                if (alliance < 1 || alliance > 3 || alliance == each) continue;
                const bool border = each == BORDER;
                made.at(static_cast<std::size_t>(each - 1)) = {&player,
                                                               alliance,
                                                               static_cast<std::int16_t>(border ? 1100 : 860),
                                                               static_cast<std::int16_t>(border ? 820 : 600),
                                                               0,
                                                               each};
                break;
            }
        }
        return made;
    }();
    return latecomers.at(static_cast<std::size_t>(map - 1));
}

std::vector<RoverState> roversOn(int map) {
    std::vector<RoverState> found;
    for (const Rover& rover : allRovers())
        if (rover.map == map) found.push_back({rover, rover.x, rover.y, rover.carried});
    return found;
}

MapRoleInfo roverRecord(const Rover& rover, Edition edition) {
    return mapRoleOf(*rover.player, edition);
}

/// A role whose saved map is an alliance map starts play there without asking to enter.
AllianceMapVisit& visitOf(Session& session) {
    AllianceMapVisit& visit = session.state<AllianceMapVisit>();
    const int saved = session.state<RoleRecord>().map_id - 100000;
    if (visit.map == 0 && saved >= 1 && saved <= MAPS) visit.map = saved;
    return visit;
}

int allianceOf(Session& session) {
    return session.state<RoleRecord>().alliance_id;
}

int& storeOf(Session& session, int map) {
    return session.sandbox.state<AllianceWorld>().store(map);
}

/// Takes up to `wanted` out of the map's store; what was taken.
int takeFromStore(Session& session, int map, int wanted) {
    int& store = storeOf(session, map);
    const int taken = std::clamp(wanted, 0, std::max(store, 0));
    store -= taken;
    return taken;
}

/// Once a store is robbed empty everyone hears of it, wherever he is, and of its refill later.
void tellIfRobbedEmpty(Session& session, int map) {
    Sandbox& sandbox = session.sandbox;
    AllianceWorld& world = sandbox.state<AllianceWorld>();
    bool& refilling = world.refilling.at(static_cast<std::size_t>(map - 1));
    if (world.store(map) > 0 || refilling) return;
    refilling = true;
    sandbox.push(Packet_s2c_AlliRobNtfAll{map});
    sandbox.after(REFILL_SECONDS, [&sandbox, map] {
        AllianceWorld& now = sandbox.state<AllianceWorld>();
        now.refilling.at(static_cast<std::size_t>(map - 1)) = false;
        const AllianceSceneConfig* row = g_leagueConfig->scene.find(map);
        now.store(map) = row ? row->materials_value : 0;
        sandbox.push(Packet_s2c_AlliRefreshNtf{map});
    });
}

/// The latecomer comes onto the map, with nothing carried.
void arrive(Session& session) {
    AllianceMapVisit& visit = visitOf(session);
    const Rover& comer = latecomer(visit.map);
    visit.latecomerHere = true;
    session.send(
        Packet_S2C_AlliMapRoleLoginNtf{.role = roverRecord(comer, session.edition), .x = comer.x, .y = comer.y});
}

/// On the player's own base the latecomer strikes at the player, who beats him off: the struck one hears where the
/// fight left him, and the map sees the fight.
void raid(Session& session) {
    AllianceMapVisit& visit = visitOf(session);
    const Rover& raider = latecomer(visit.map);
    if (!visit.latecomerHere || visit.moved || visit.map != allianceOf(session)) return;
    const auto report =
        recordFight(session.role(),
                    {.won = true,
                     .rival = Rival{.name = raider.player->name.in(session.edition), .heroId = raider.player->heroId},
                     .defending = true});
    session.send(Packet_s2c_AllPkPlayerTarget{.reportID = report, .posX = ARRIVAL_X, .posY = ARRIVAL_Y});
    ++session.state<AllianceRound>().enemies;
    visit.latecomerFell = true;
    session.after(FALLEN_SECONDS, [visitNumber = visit.visit](Session& later) {
        AllianceMapVisit& now = visitOf(later);
        if (now.visit == visitNumber) now.latecomerFell = false;
    });
    session.send(Packet_s2c_AllPkPlayerNtf{{.reportID = report,
                                            .atkRoleID = raider.player->id,
                                            .defRoleID = session.state<RoleRecord>().roleid,
                                            .atkLife = 0,
                                            .defLife = RAIDED_LIFE,
                                            .atkPosX = raider.x,
                                            .atkPosY = raider.y,
                                            .defPosX = ARRIVAL_X,
                                            .defPosY = ARRIVAL_Y,
                                            .atkItemCount = 0,
                                            .defItemCount = static_cast<std::int16_t>(visit.carried),
                                            .sceneItemCount = storeOf(session, visit.map)}});
}

/// The scripted players' doings while the role stays on the map: one walks each beat, the intruder robs, the home
/// player hands in, and now and then the two fight.
void beat(Session& session, int visitNumber, std::vector<RoverState> rovers) {
    AllianceMapVisit& visit = visitOf(session);
    if (visit.visit != visitNumber || ++visit.beat > BEATS || rovers.empty()) return;
    const int map = visit.map;
    RoverState& walker = rovers.at(visit.beat % rovers.size());
    const std::int16_t toX = static_cast<std::int16_t>(walker.x + (visit.beat % 4 < 2 ? 120 : -120));
    session.send(Packet_S2C_MapRoleMove{
        .charac_id = walker.rover.player->id, .src_x = walker.x, .src_y = walker.y, .dst_x = toX, .dst_y = walker.y});
    walker.x = toX;
    if (visit.beat == LATECOMER_BEAT) arrive(session);
    if (visit.beat == RAID_BEAT) raid(session);

    const auto intruder = std::ranges::find_if(rovers, [map](const RoverState& r) { return r.rover.alliance != map; });
    const auto home = std::ranges::find_if(rovers, [map](const RoverState& r) { return r.rover.alliance == map; });
    int& store = storeOf(session, map);
    // The intruder robs as a player does: never past the load that a figure may carry.
    if (visit.beat % 4 == 0 && intruder != rovers.end() && intruder->carried < CARRY_LIMIT && store > 0 &&
        map != BORDER) {
        intruder->carried += takeFromStore(session, map, std::min(10, CARRY_LIMIT - intruder->carried));
        session.send(Packet_s2c_AlliRobNtf{.characID = intruder->rover.player->id,
                                           .curRobCount = static_cast<std::int16_t>(intruder->carried),
                                           .sceneItemCount = store});
        tellIfRobbedEmpty(session, map);
    }
    if (visit.beat % UNSEEN_ROB_BEATS == 0 && store > 0 && map != BORDER) {
        takeFromStore(session, map, UNSEEN_ROB);
        session.send(Packet_s2c_AlliSceneItemCountNtf{.alliID = map, .itemCount = store});
        tellIfRobbedEmpty(session, map);
    }
    if (visit.beat % 6 == 0 && home != rovers.end()) {
        store += 15;
        session.send(Packet_s2c_AlliSubmitNtf{.characID = home->rover.player->id, .sceneItemCount = store});
    }
    if (visit.beat % 7 == 0 && rovers.size() > 1) {
        RoverState& attacker = rovers[0];
        RoverState& defender = rovers[1];
        defender.carried = 0;
        session.send(Packet_s2c_AllPkPlayerNtf{{.atkRoleID = attacker.rover.player->id,
                                                .defRoleID = defender.rover.player->id,
                                                .atkLife = 70,
                                                .defLife = 0,
                                                .atkPosX = attacker.x,
                                                .atkPosY = attacker.y,
                                                .defPosX = defender.x,
                                                .defPosY = defender.y,
                                                .atkItemCount = static_cast<std::int16_t>(attacker.carried),
                                                .defItemCount = 0,
                                                .sceneItemCount = store}});
    }
    session.after(BEAT_SECONDS,
                  [visitNumber, rovers = std::move(rovers)](Session& later) { beat(later, visitNumber, rovers); });
}

void enter(Session& session, const Packet_c2s_AlliEnter& request) {
    const int alliance = allianceOf(session);
    const bool known = request.sceneID >= 1 && request.sceneID <= MAPS;
    // From the world map only the own base is reached.
    const bool reachable = request.enterType != AlliEnterWay::FromWorldMap || request.sceneID == alliance;
    if (alliance <= 0 || !known || !reachable) {
        return session.send(Packet_s2c_AlliEnter{.result = AlliResult::Refused, .mapID = request.sceneID});
    }
    AllianceMapVisit& visit = visitOf(session);
    visit.map = request.sceneID;
    visit.robbing = false;
    visit.sealing = false;
    visit.moved = false;
    visit.latecomerHere = visit.latecomerFell = false;
    visit.beat = 0;
    ++visit.visit;
    session.state<RoleRecord>().map_id = 100000 + request.sceneID;
    session.send(Packet_s2c_AlliEnter{.result = AlliResult::Ok, .mapID = request.sceneID});
}

void tellScene(Session& session, const Packet_c2s_AlliSceneInfo&) {
    const AllianceMapVisit& visit = visitOf(session);
    Packet_s2c_AlliInfo reply{.itemCount = visit.map > 0 ? storeOf(session, visit.map) : 0};
    if (const AllianceSceneConfig* map = g_leagueConfig->scene.find(visit.map)) {
        reply.robCDTime = map->materials_rob_cd;
        for (const AllianceFigure& guard : map->guards)
            if (!visit.guardsDown.contains(guard.id)) reply.guards.push_back({.id = guard.id, .life = 100});
    }
    session.send(reply);
}

void tellRoles(Session& session, const Packet_c2s_AlliMapRolePositions&) {
    AllianceMapVisit& visit = visitOf(session);
    if (visit.map == 0) return session.send(Packet_S2C_AlliMapRolePositions{});
    Packet_S2C_AlliMapRolePositions reply;
    const bool border = visit.map == BORDER;
    MapRolePosition own{.role = mapRoleOf(session.role()),
                        .src_x = border ? BORDER_ARRIVAL_X : ARRIVAL_X,
                        .src_y = border ? BORDER_ARRIVAL_Y : ARRIVAL_Y};
    reply.pkOtherPlayers.push_back({.walk = own, .carryCount = visit.carried});
    visit.x = own.src_x;
    visit.y = own.src_y;
    std::vector<RoverState> rovers = roversOn(visit.map);
    for (const RoverState& rover : rovers) {
        MapRolePosition walk{.role = roverRecord(rover.rover, session.edition), .src_x = rover.x, .src_y = rover.y};
        reply.pkOtherPlayers.push_back({.walk = walk, .carryCount = rover.carried});
    }
    session.send(reply);
    const int visitNumber = visit.visit;
    session.after(BEAT_SECONDS,
                  [visitNumber, rovers = std::move(rovers)](Session& later) { beat(later, visitNumber, rovers); });
}

void rob(Session& session, const Packet_c2s_AlliRobItem&) {
    AllianceMapVisit& visit = visitOf(session);
    const AllianceRound& round = session.state<AllianceRound>();
    const bool elsewhere = visit.map > 0 && visit.map != allianceOf(session);
    if (!elsewhere || storeOf(session, visit.map) <= 0 || visit.carried >= CARRY_LIMIT ||
        round.points >= DAILY_POINTS) {
        return session.send(Packet_s2c_AlliRobItem{AlliResult::Refused});
    }
    visit.robbing = true;
    session.send(Packet_s2c_AlliRobItem{AlliResult::Ok});
}

void endRobbing(Session& session, const Packet_c2s_AlliRobEndItem&) {
    AllianceMapVisit& visit = visitOf(session);
    if (!visit.robbing) return session.send(Packet_s2c_AlliRobEndItem{AlliResult::Refused});
    visit.robbing = false;
    visit.carried += takeFromStore(session, visit.map, std::min(ROB_GAIN, CARRY_LIMIT - visit.carried));
    session.send(Packet_s2c_AlliRobEndItem{AlliResult::Ok});
    session.send(Packet_s2c_AlliRobNtf{.characID = session.state<RoleRecord>().roleid,
                                       .curRobCount = static_cast<std::int16_t>(visit.carried),
                                       .sceneItemCount = storeOf(session, visit.map)});
    tellIfRobbedEmpty(session, visit.map);
}

void noteWalk(Session& session, const Packet_C2S_MapRoleMove& move) {
    AllianceMapVisit& visit = visitOf(session);
    visit.moved = true;
    visit.x = move.x;
    visit.y = move.y;
}

void handIn(Session& session, const Packet_c2s_AlliSubmitItem&) {
    AllianceMapVisit& visit = visitOf(session);
    AllianceRound& round = session.state<AllianceRound>();
    if (visit.map != allianceOf(session) || visit.carried <= 0) {
        return session.send(Packet_s2c_AlliSubmit{.result = AlliResult::Refused});
    }
    int& store = storeOf(session, visit.map);
    const int amount = visit.carried;
    store += amount;
    round.material += amount;
    const int points = std::min(amount, DAILY_POINTS - round.points);
    round.points += points;
    visit.carried = 0;
    session.send(Packet_s2c_AlliSubmit{
        .result = AlliResult::Ok,
        .handedIn = AlliSubmitted{
            .itemCount = 0, .sceneItemCount = store, .addScore = static_cast<std::uint16_t>(std::max(points, 0))}});
}

void fightGuard(Session& session, const Packet_c2s_AlliPkNpc& request) {
    AllianceMapVisit& visit = visitOf(session);
    const AllianceSceneConfig* map = g_leagueConfig->scene.find(request.sceneID);
    const bool standing = map && request.sceneID == visit.map && request.sceneID != allianceOf(session) &&
                          map->guards.find(request.guardID) && !visit.guardsDown.contains(request.guardID);
    if (!standing) return session.send(Packet_s2c_AlliPkNpc{AlliResult::Refused});
    const bool won = request.guardID != CAPTAIN_GUARD;
    session.send(Packet_s2c_AlliPkNpc{AlliResult::Ok});
    session.send(Packet_s2c_AlliPkNpcNtf{.pkResult = won ? AlliFightOutcome::Won : AlliFightOutcome{},
                                         .reportID = recordFight(session.role(), {.won = won}),
                                         .roleID = session.state<RoleRecord>().roleid,
                                         .guardID = request.guardID,
                                         .playerLife = static_cast<std::int8_t>(won ? 64 : 0),
                                         .npcLife = static_cast<std::int8_t>(won ? 0 : 35)});
    if (!won) {
        visit.carried = 0;
        return;
    }
    ++session.state<AllianceRound>().enemies;
    visit.guardsDown.insert(request.guardID);
    const int guard = request.guardID, visitNumber = visit.visit;
    session.after(GUARD_RETURNS, [guard, visitNumber](Session& later) {
        AllianceMapVisit& now = visitOf(later);
        now.guardsDown.erase(guard);
        if (now.visit == visitNumber) later.send(Packet_s2c_AlliNpcRefreshNtf{guard});
    });
}

void fightPlayer(Session& session, const Packet_c2s_AlliPkPlayer& request) {
    const AllianceMapVisit& visit = visitOf(session);
    const auto isTarget = [&](const Rover& rover) {
        return rover.player->id == request.characID && rover.map == visit.map && rover.alliance != allianceOf(session);
    };
    auto target = std::ranges::find_if(allRovers(), isTarget);
    const Rover* comer = visit.map > 0 && visit.latecomerHere && !visit.latecomerFell ? &latecomer(visit.map) : nullptr;
    if (target == allRovers().end() && !(comer && isTarget(*comer))) {
        return session.send(Packet_s2c_AlliPkPlayer{.result = AlliResult::Refused});
    }
    const Rover* defender = target != allRovers().end() ? &*target : comer;
    // The latecomer came to fight and holds his own: both are left with the same life, which the defender wins, and
    // the role drops what it carried.
    const bool holdsOwn = defender == comer;
    if (holdsOwn) visitOf(session).carried = 0;
    const AlliPkPlayerNotice fight{.atkRoleID = session.state<RoleRecord>().roleid,
                                   .defRoleID = defender->player->id,
                                   .atkLife = holdsOwn ? EVEN_LIFE : std::int8_t{58},
                                   .defLife = holdsOwn ? EVEN_LIFE : std::int8_t{0},
                                   .atkPosX = visit.x,
                                   .atkPosY = visit.y,
                                   .defPosX = defender->x,
                                   .defPosY = defender->y,
                                   .atkItemCount = static_cast<std::int16_t>(visit.carried),
                                   .defItemCount = 0,
                                   .sceneItemCount = storeOf(session, visit.map)};
    if (!holdsOwn) ++session.state<AllianceRound>().enemies;
    session.send(Packet_s2c_AlliPkPlayer{.result = AlliResult::Ok, .fight = fight});
    session.send(Packet_s2c_AllPkPlayerNtf{fight});
}

// The seal event

std::string ownGangName(Session& session) {
    const SandboxGang* gang = session.sandbox.state<GangWorld>().find(session.state<RoleRecord>().iGangId);
    return gang ? gang->name.in(session.edition) : "";
}

/// The gangs that lead the seal event besides the role's own, and its winner and its most deadly.
constexpr int SEAL_LEADING_GANG = SECOND_ALLIANCE_GANG_ID, SEAL_THIRD_GANG = THIRD_ALLIANCE_GANG_ID;

/// A scripted player in the words of the edition, on the event's boards.
AlliPlayerInfo sealPlayer(const ScriptedPlayer& player, Edition edition) {
    return {.innerForceRound = player.innerForceRound,
            .innerForceLevel = player.innerForce,
            .name = player.name.in(edition)};
}

/// The seal scores of the two scripted gangs and of the six scripted sealers, the best first; the role's gang and the
/// role start below the first two of each and climb as they seal.
constexpr int SCRIPTED_GANG_SCORES[] = {420, 260};
constexpr int SCRIPTED_SEALER_SCORES[] = {200, 180, 160, 140, 120, 100};

int ownGangSealScore(const AllianceMapVisit& visit) {
    return 300 + visit.sealPoints;
}
int ownSealScore(const AllianceMapVisit& visit) {
    return 170 + visit.sealScore;
}

/// The place of a score among the scripted ones, behind each that has as many.
int placeAmong(std::span<const int> scripted, int score) {
    return 1 + static_cast<int>(std::ranges::count_if(scripted, [score](int other) { return other >= score; }));
}
/// The place of a scripted score, one further down for each own one that has more.
int scriptedPlace(std::span<const int> scripted, std::size_t index, std::span<const int> own) {
    return static_cast<int>(index) + 1 +
           static_cast<int>(std::ranges::count_if(own, [&](int score) { return score > scripted[index]; }));
}

int ownSealRank(const AllianceMapVisit& visit) {
    return placeAmong(SCRIPTED_SEALER_SCORES, ownSealScore(visit));
}

void tellSealBoard(Session& session) {
    const AllianceMapVisit& visit = visitOf(session);
    const RoleRecord& role = session.state<RoleRecord>();
    const std::string gang = ownGangName(session);
    // The ranks follow the scores as they stand, as the role's own lines read them.
    const int gangScore = ownGangSealScore(visit);
    const std::vector<int> ownGang = gang.empty() ? std::vector<int>{} : std::vector<int>{gangScore};
    const auto scriptedGang = [&](int id, std::size_t index) {
        const SandboxGang& held = *foundingGang(id);
        return AlliSealGangRank{.gang_id = id,
                                .name = held.name.in(session.edition),
                                .score = SCRIPTED_GANG_SCORES[index],
                                .rank = scriptedPlace(SCRIPTED_GANG_SCORES, index, ownGang),
                                .alli_id = held.alliance};
    };
    std::vector<AlliSealGangRank> gangs{scriptedGang(SEAL_LEADING_GANG, 0), scriptedGang(SEAL_THIRD_GANG, 1)};
    const int gangRank = placeAmong(SCRIPTED_GANG_SCORES, gangScore);
    if (!gang.empty())
        gangs.push_back(
            {.gang_id = role.iGangId, .name = gang, .score = gangScore, .rank = gangRank, .alli_id = role.alliance_id});
    session.send(Packet_s2c_AlliSealGangRankUpdate{gangs});
    if (!gang.empty()) session.send(Packet_s2c_AlliSealSelfGangRankUpdate{.score = gangScore, .rank = gangRank});
    std::vector<AlliSealRoleRank> roles;
    const std::vector<Rover>& rovers = allRovers();
    const int score = ownSealScore(visit);
    for (std::size_t i = 0; i < std::size(SCRIPTED_SEALER_SCORES); ++i) {
        const ScriptedPlayer& player = *rovers.at(i).player;
        roles.push_back({.role_id = player.id,
                         .heroId = player.heroId,
                         .role_name = sealPlayer(player, session.edition),
                         .score = SCRIPTED_SEALER_SCORES[i],
                         .rank = scriptedPlace(SCRIPTED_SEALER_SCORES, i, std::span(&score, 1))});
    }
    roles.push_back({.role_id = role.roleid,
                     .heroId = role.hero_id,
                     .role_name = {.innerForceLevel = role.inner_force_lvl, .name = role.rolename},
                     .score = score,
                     .rank = ownSealRank(visit)});
    session.send(Packet_s2c_AlliSealRoleRankUpdate{roles});
    // The role's own line under the board reads the same score.
    session.send(Packet_s2c_AlliSealRoleBroadcast{.player = {.innerForceRound = role.inner_force_round,
                                                             .innerForceLevel = role.inner_force_lvl,
                                                             .name = role.rolename},
                                                  .score = score});
}

/// The end of the event as the role's session hears it, wherever the role is: the winner and the event's status for
/// everyone, and the outcome for a role that took part.
void sendSealResult(Session& session) {
    AllianceMapVisit& visit = visitOf(session);
    const bool tookPart = std::exchange(visit.sealed, false);
    const SandboxGang& winners = *foundingGang(SEAL_LEADING_GANG);
    const Rover& winner = allRovers().at(0);
    const Rover& killer = allRovers().at(5);
    const AlliSealEndNotice outcome{.hero_id = winner.player->heroId,
                                    .winner = sealPlayer(*winner.player, session.edition),
                                    .win_alliance_id = winners.alliance,
                                    .win_gang_name = winners.name.in(session.edition),
                                    .killer = sealPlayer(*killer.player, session.edition)};
    session.send(Packet_s2c_AlliSealEnd{outcome});
    if (!tookPart) return session.send(Packet_s2c_AlliSealStatusQuery{0});
    // The same reward at every place, booked as the notice tells it; the notice names the place the role holds.
    const ResourceReward reward{.money = 250000, .prestige = 500, .item = {{.id = 400241, .quality = 1, .count = 10}}};
    grantAndReport(session, reward);
    Packet_s2c_AlliSealEndRoleNtf notice{
        .outcome = outcome, .my_rank = ownSealRank(visit), .money = reward.money, .prestige = reward.prestige};
    for (const ItemReward& item : reward.item) {
        notice.items.push_back({.item_model_id = item.id, .quality = item.quality, .count = item.count});
    }
    session.send(notice);
    session.send(Packet_s2c_AlliSealStatusQuery{0});
}

/// A rover of the border land who seals the statue for a while once the role has come: the one who carries nothing.
constexpr double RIVAL_SEALS_AFTER = 2, RIVAL_SEALS_FOR = 8;

Packet_s2c_AlliUpdateSealInfo rivalSealing(AlliSealStep step) {
    const auto rival =
        std::ranges::find_if(allRovers(), [](const Rover& r) { return r.map == BORDER && r.carried == 0; });
    return {.charac_id = rival->player->id, .state = step, .max_ready_time = SEAL_READY};
}

void queryInfo(Session& session, const Packet_c2s_alliQueryInfo&) {
    const SealEvent& event = session.sandbox.state<SealEvent>();
    if (!event.running) return;
    AllianceMapVisit& visit = visitOf(session);
    const auto left = event.endsAt - Clock::seconds();
    session.send(Packet_s2c_AlliSealLeftTimeBroadcast{static_cast<std::int32_t>(left)});
    tellSealBoard(session);
    visit.sealed = true;
    const int visitNumber = visit.visit;
    session.after(RIVAL_SEALS_AFTER, [visitNumber](Session& later) {
        if (visitOf(later).visit != visitNumber || !later.sandbox.state<SealEvent>().running) return;
        later.send(rivalSealing(AlliSealStep::Begins));
        later.after(RIVAL_SEALS_FOR, [visitNumber](Session& again) {
            if (visitOf(again).visit == visitNumber) again.send(rivalSealing(AlliSealStep::Stopped));
        });
    });
}

Packet_s2c_AlliUpdateSealInfo progressOf(Session& session, AlliSealStep step) {
    const AllianceMapVisit& visit = visitOf(session);
    // A role without a gang seals for himself alone: there are no gang's points to tell.
    const bool inGang = session.state<RoleRecord>().iGangId != 0;
    return {.charac_id = session.state<RoleRecord>().roleid,
            .state = step,
            .max_ready_time = SEAL_READY,
            .current_gang_seal_point = inGang ? ownGangSealScore(visit) : 0,
            .current_self_seal_point = visit.sealPoints,
            .cur_role_score = ownSealScore(visit),
            .cur_role_rank = ownSealRank(visit)};
}

void startSealing(Session& session, const Packet_c2s_alliStartSeal&) {
    AllianceMapVisit& visit = visitOf(session);
    if (!session.sandbox.state<SealEvent>().running || visit.map != BORDER || visit.sealing) return;
    visit.sealing = true;
    session.send(progressOf(session, AlliSealStep::Begins));
    // Once ready, the statue takes the seal's points each beat while the role keeps at it.
    const int visitNumber = visit.visit;
    session.after(SEAL_READY + 1, [visitNumber](Session& later) {
        AllianceMapVisit& now = visitOf(later);
        if (now.visit != visitNumber || !now.sealing) return;
        now.sealPoints += SEAL_POINTS;
        now.sealScore += SEAL_POINTS;
        later.send(progressOf(later, AlliSealStep{2}));
        // The statue's resistance that the role has held, and the gang's seal score for everyone to hear.
        later.send(Packet_s2c_AlliSealResistCountUpdate{.charac_id = later.state<RoleRecord>().roleid,
                                                        .resist_count = ++now.resists});
        const std::string gang = ownGangName(later);
        if (!gang.empty())
            later.sandbox.push(Packet_s2c_AlliSealGangSealBroadcast{.name = gang, .score = ownGangSealScore(now)});
        tellSealBoard(later);
    });
}

void endSealing(Session& session, const Packet_c2s_alliEndSeal&) {
    AllianceMapVisit& visit = visitOf(session);
    if (!visit.sealing) return;
    visit.sealing = false;
    session.send(progressOf(session, AlliSealStep::Stopped));
}

const Feature allianceMap([](Sandbox& sandbox) {
    sandbox.on(enter);
    sandbox.on(tellScene);
    sandbox.on(tellRoles);
    sandbox.on(rob);
    sandbox.on(endRobbing);
    sandbox.on(handIn);
    sandbox.on(fightGuard);
    sandbox.on(fightPlayer);
    sandbox.on(queryInfo);
    sandbox.alsoOn(noteWalk);
    sandbox.on(startSealing);
    sandbox.on(endSealing);
});

}  // namespace

AlliSealLeader sealLeader(Session& session) {
    const SealEvent& event = session.sandbox.state<SealEvent>();
    const bool dayIsOver = !event.running && event.endsAt != 0 && Clock::seconds() >= event.endsAt;
    // The last event was won by a townsman of the blade's gang, and a townsman of the sword's was the most deadly.
    const ScriptedPlayer& leader = dayIsOver ? *allRovers().at(0).player : scriptedPlayers().at(2);
    const ScriptedPlayer& killer = dayIsOver ? *allRovers().at(5).player : scriptedPlayers().at(0);
    return {.charac_id = leader.id,
            .hero_id = leader.heroId,
            .info = sealPlayer(leader, session.edition),
            .killer_charac_id = killer.id,
            .killer_hero_id = killer.heroId,
            .killer = sealPlayer(killer, session.edition),
            .alli_id = dayIsOver ? foundingGang(SEAL_LEADING_GANG)->alliance
                                 : gangOfScripted(leader, session.edition).alliance};
}

void startSealEvent(Sandbox& sandbox) {
    SealEvent& event = sandbox.state<SealEvent>();
    if (event.running) return;
    event.running = true;
    event.endsAt = Clock::seconds() + SEAL_SECONDS;
    sandbox.push(Packet_s2c_AlliSealStatusQuery{1});
    sandbox.after(SEAL_SECONDS, [&sandbox, &event] {
        event.running = false;
        sandbox.forEachSession(sendSealResult);
    });
}

}  // namespace ink::sandbox
