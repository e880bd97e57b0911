// The city war's field, where both gangs' players wait in their camps until the war starts and then the attackers
// march on the defence.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include <fmt/format.h>

#include "game/formulas/warRanks.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_citywar.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/tables/xml_citywar.h"
#include "game/tables/xml_treasure.h"
#include "game/tables/xml_wrest.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/FieldWars.h"
#include "sandbox/GangWars.h"
#include "sandbox/Gangs.h"
#include "sandbox/Sandbox.h"
#include "sandbox/WarFields.h"

namespace ink::sandbox {
namespace {

using namespace fieldwar;

/// A city war lasts half an hour once it has started.
constexpr int FIGHT_SECONDS = 30 * 60;

/// A city war's camp holds four players besides the player, each in a row of his own, from the back of the camp.
constexpr int CAMP_ROWS = 4;
constexpr std::int16_t CAMP_FIRST_ROW = 20, CAMP_ROWS_APART = 45;

/// The players of a gang who stand on the city's field: its scripted members, at most four, or three with hired
/// swords.
std::vector<PlayerInfo> campOf(Session& session, int gangId, const MapArea& camp, bool attacks) {
    std::vector<PlayerInfo> players;
    if (!session.sandbox.state<GangWorld>().find(gangId)) return players;
    int step = 0;
    // Each in a row of the camp of his own, which he walks along: the rows lie far enough apart that the names over two
    // figures never meet, and the front row is the player's.
    for (const ScriptedPlayer* player : fieldedOf(session, gangId, CAMP_ROWS, attacks, SWORDS_A_CAMP)) {
        players.push_back(
            fieldPlayer(*player, session.edition,
                        {.x = static_cast<std::int16_t>(camp.left + 60 + 80 * step),
                         .y = static_cast<std::int16_t>(camp.top + CAMP_FIRST_ROW + CAMP_ROWS_APART * step),
                         .revivals = REVIVALS}));
        ++step;
    }
    return players;
}

/// The front row of a camp, where the player stands when he joins.
std::int16_t ownRowOf(const MapArea& camp) {
    return static_cast<std::int16_t>(camp.top + CAMP_FIRST_ROW + CAMP_ROWS_APART * CAMP_ROWS);
}

std::string flagOf(Session& session, int gangId) {
    const SandboxGang* gang = session.sandbox.state<GangWorld>().find(gangId);
    return gang ? gang->flag.in(session.edition).substr(0, GANG_FLAG_FIELD - 1) : std::string();
}

CityWarCamp sideOf(Session& session, int gangId) {
    const SandboxGang* gang = session.sandbox.state<GangWorld>().find(gangId);
    return gang ? CityWarCamp{gangId, gang->name.in(session.edition)} : CityWarCamp{};
}

/// Who walks on the city's field, and where each side may go; who has dealt what damage, and the forts' strength.
struct CityVisit {
    explicit CityVisit(Role&) {}
    int cityId = 0;
    int beat = 0;
    /// The scripted fights so far, counted from the war's start however long the player waited in the camp.
    int fights = 0;
    /// When the war whose start and end the holder's session is told of ends.
    std::int64_t toldOfWarEnding = 0;
    std::vector<PlayerInfo> walkers;
    /// Damage dealt, by role, with the name that the ranking shows.
    std::map<std::int64_t, std::pair<std::string, int>> hurt;
    int atkFortHp = 0, defFortHp = 0;
    /// The player's own standing: where the last walk went, revivals left, and until when it is down or cools.
    std::int16_t x = 0, y = 0;
    int revivals = REVIVALS;
    std::int64_t downUntil = 0, coolsUntil = 0;
    /// The beats of this stay on the field since the war started; whether the latecomer stands in the role's camp, and
    /// whether he has come in this stay.
    int fightingBeats = 0;
    bool latecomerHere = false, latecomerCame = false;
    /// The soldiers of a city that its own army holds, as they stand and their life; one at 0 has fallen. They last
    /// the whole war, however often the player leaves and joins it again.
    std::vector<NpcInfo> soldiers;
    int soldiersOf = 0;
    /// The player's walks, the last of which alone may end at a soldier, and his fights against them.
    int walks = 0, ownSoldierFights = 0;
    /// Until when each of the others who has fallen lies, by role.
    std::map<std::int64_t, std::int64_t> fallenUntil;
};

/// The beats of the war, counted on the field, at which the latecomer joins the role's camp and leaves it again.
constexpr int CITY_LATECOMER_COMES = 2, CITY_LATECOMER_GOES = 14;

const ScriptedPlayer& cityLatecomer() {
    return *scriptedIn(WorldPart::CityLatecomer).front();
}

/// He stands in the role's row of its camp, a little further in.
PlayerInfo cityLatecomerIn(Session& session, const MapArea& ownCamp) {
    return fieldPlayer(cityLatecomer(), session.edition,
                       {.x = static_cast<std::int16_t>((ownCamp.left + ownCamp.right) / 2 + 200),
                        .y = ownRowOf(ownCamp),
                        .revivals = REVIVALS});
}

/// The latecomer comes once the war has been fought a little, walks and fights with the role's side, and leaves.
void moveCityLatecomer(Session& session, const CityFight& fight, const WarCityConfig& city) {
    CityVisit& visit = session.state<CityVisit>();
    if (fight.state != WAR_FIGHTING) return;
    ++visit.fightingBeats;
    const int ownGang = session.state<RoleRecord>().iGangId;
    const bool attacks = ownGang == fight.attacker;
    if (visit.fightingBeats == CITY_LATECOMER_COMES && !visit.latecomerCame) {
        visit.latecomerHere = visit.latecomerCame = true;
        PlayerInfo latecomer = cityLatecomerIn(session, attacks ? city.attack_origin : city.defence_origin);
        session.send(Packet_S2C_CityWarJoinNtf{ownGang, latecomer});
        latecomer.rank = attacks ? 1 : 2;
        visit.walkers.push_back(latecomer);
    } else if (visit.fightingBeats == CITY_LATECOMER_GOES && visit.latecomerHere) {
        visit.latecomerHere = false;
        const std::int64_t id = cityLatecomer().id;
        std::erase_if(visit.walkers, [id](const PlayerInfo& walker) { return walker.role_id == id; });
        session.send(Packet_S2C_CityWarExitNtf{{id}});
    }
}

/// A scripted fight every other beat once the war has started, this many in all.
constexpr int CITY_FIGHTS = 12;
constexpr int CITY_RECOVER_SECONDS = 6, CITY_FIGHT_COOLDOWN = 3, FORT_STRIKE = 40;
/// A city's soldiers stand in rows of their own down the defence camp, each row a little further in, so that the
/// names over two of them never meet; each march takes them so far, and back once they are that far into the field.
constexpr double SOLDIERS_FIRST_X = 40, SOLDIERS_APART_X = 45, SOLDIERS_FIRST_ROW = 20, SOLDIERS_APART_Y = 20;
constexpr double SOLDIERS_MARCH = 150, SOLDIERS_TURN_BACK = 600;
/// A lost fight takes this much of a soldier's life, in percent.
constexpr int SOLDIER_WOUND = 25;
/// How near a soldier the player's walk must end to fight him, and how fast the player walks, in map units.
constexpr double SOLDIER_REACH = 150, OWN_WALK_SPEED = 200;
/// How far from his target the player may stand to duel him.
constexpr double DUEL_REACH = 300;
/// The scripted fight of a stay in which an attacker duels the holder himself.
constexpr int DUEL_WITH_THE_HOLDER = 4;

/// The player's place in the ranking: players who have dealt more come first, and of equals the earlier ranked.
int rankOf(const CityVisit& visit, std::int64_t roleId) {
    const int own = visit.hurt.contains(roleId) ? visit.hurt.at(roleId).second : 0;
    int rank = 1;
    for (const auto& [id, entry] : visit.hurt)
        if (id != roleId && entry.second > own) ++rank;
    return rank;
}

DuelSide duelSide(CityVisit& visit, const PlayerInfo& player, int gangId, int dealt, int life) {
    auto& entry = visit.hurt[player.role_id];
    entry.first = player.name;
    entry.second += dealt;
    return {.gang_id = gangId,
            .role_id = player.role_id,
            .role_hp = life,
            .role_pk_cd = CITY_FIGHT_COOLDOWN,
            .role_recover_cd = life <= 0 ? CITY_RECOVER_SECONDS : 0,
            .hurt_val = entry.second,
            .rank = rankOf(visit, player.role_id),
            .role_x = player.x,
            .role_y = player.y};
}

bool isFallen(CityVisit& visit, std::int64_t roleId) {
    return Clock::seconds() < visit.fallenUntil[roleId];
}

/// A player who has fallen lies until he revives, which the field is then told.
void reviveLater(Session& session, std::int64_t roleId) {
    session.state<CityVisit>().fallenUntil[roleId] = Clock::seconds() + CITY_RECOVER_SECONDS;
    const int cityId = session.state<CityVisit>().cityId;
    session.after(CITY_RECOVER_SECONDS, [cityId, roleId](Session& later) {
        if (later.state<CityVisit>().cityId == cityId) later.send(Packet_S2C_CityWarRecoverNtf{{{roleId}}});
    });
}

/// A city's own soldiers at full life, each in a row of the defence camp of his own, which he marches along.
std::vector<NpcInfo> garrisonOf(const WarCityConfig& city) {
    std::vector<NpcInfo> soldiers;
    int place = 0;
    for (const auto& [npcId, row] : city.npcList) {
        const auto x =
            static_cast<std::int16_t>(city.defence_origin.left + SOLDIERS_FIRST_X + SOLDIERS_APART_X * place);
        const auto y =
            static_cast<std::int16_t>(city.defence_origin.top + SOLDIERS_FIRST_ROW + SOLDIERS_APART_Y * place);
        soldiers.push_back({.npc_id = npcId, .x = x, .y = y, .dst_x = x, .dst_y = y, .hpPercent = 100});
        ++place;
    }
    return soldiers;
}

std::vector<NpcInfo*> standingSoldiers(CityVisit& visit) {
    std::vector<NpcInfo*> standing;
    for (NpcInfo& soldier : visit.soldiers)
        if (soldier.hpPercent > 0) standing.push_back(&soldier);
    return standing;
}

/// One standing soldier marches along his row each beat of the war: towards the attackers' camp, half of them at a
/// run, and back once he is well into the field.
void marchSoldier(Session& session, CityVisit& visit, const WarCityConfig& city) {
    const std::vector<NpcInfo*> standing = standingSoldiers(visit);
    if (standing.empty()) return;
    NpcInfo& soldier = *standing.at(static_cast<std::size_t>(visit.beat) % standing.size());
    const bool back = soldier.x < city.battle_field.left + SOLDIERS_TURN_BACK;
    const MapSpot to =
        city.walkBounds(false, true).clamped({soldier.x + (back ? 3 : -1) * SOLDIERS_MARCH, double(soldier.y)});
    soldier.dst_x = static_cast<std::int16_t>(to.x);
    soldier.dst_y = soldier.y;
    soldier.state = static_cast<std::int8_t>(visit.beat % 4 == 0);
    session.send(Packet_S2C_CityWarNpcMoveNtf{{.npc = {soldier}}});
    soldier.x = soldier.dst_x;
}

/// A player's fight against a soldier: a win fells him, and a loss costs the soldier some life and leaves the player
/// down until he revives.
void fightSoldier(Session& session, CityVisit& visit, const PlayerInfo& player, NpcInfo& soldier, bool won, int dealt) {
    auto& entry = visit.hurt[player.role_id];
    entry.first = player.name;
    entry.second += dealt;
    soldier.hpPercent = static_cast<std::int8_t>(won ? 0 : std::max(soldier.hpPercent - SOLDIER_WOUND, 10));
    NpcFightNotice fight{.result = won ? NpcFightResult::Won : NpcFightResult::Lost,
                         .role_id = player.role_id,
                         .role_hp = won ? LIFE_AFTER_A_WIN : 0,
                         .role_pk_cd = CITY_FIGHT_COOLDOWN,
                         .role_recover_cd = won ? 0 : CITY_RECOVER_SECONDS,
                         .hurt_val = entry.second,
                         .rank = rankOf(visit, player.role_id),
                         .role_x = player.x,
                         .role_y = player.y,
                         .npc_id = soldier.npc_id,
                         .npc_hp = soldier.hpPercent,
                         .npc_x = soldier.x,
                         .npc_y = soldier.y};
    session.send(Packet_S2C_CityWarFightNtf{{fight}});
}

/// An attacker in turn fights the soldier nearest him, and beats him two times in three.
void attackerMeetsSoldier(Session& session, CityVisit& visit, int number) {
    std::vector<PlayerInfo*> attackers;
    for (PlayerInfo& walker : visit.walkers)
        if (walker.rank == 1 && !isFallen(visit, walker.role_id)) attackers.push_back(&walker);
    const std::vector<NpcInfo*> standing = standingSoldiers(visit);
    if (attackers.empty() || standing.empty()) return;
    const PlayerInfo& attacker = *attackers.at(static_cast<std::size_t>(number) % attackers.size());
    NpcInfo& soldier =
        **std::ranges::min_element(standing, {}, [&](const NpcInfo* each) { return std::abs(each->x - attacker.x); });
    const bool won = number % 3 != 0;
    fightSoldier(session, visit, attacker, soldier, won, 300 + 50 * number);
    if (!won) reviveLater(session, attacker.role_id);
}

/// The player whose walk ends at a standing soldier fights him there once the war is fought, unless he is down or
/// cools from his last fight: he wins his first fight, loses his second, and so on.
void meetSoldiersOnTheWay(Session& session, double walked) {
    CityVisit& visit = session.state<CityVisit>();
    const int walk = ++visit.walks;
    session.after(walked / OWN_WALK_SPEED, [walk](Session& later) {
        CityVisit& now = later.state<CityVisit>();
        const std::optional<CityFight> fight = cityFightOf(later, now.cityId);
        const std::int64_t clock = Clock::seconds();
        if (now.walks != walk || !fight || fight->holder != 0 || fight->state != WAR_FIGHTING) return;
        if (clock < now.downUntil || clock < now.coolsUntil || now.revivals <= 0) return;
        const std::vector<NpcInfo*> standing = standingSoldiers(now);
        const auto met = std::ranges::find_if(standing, [&](const NpcInfo* soldier) {
            return std::hypot(soldier->x - now.x, soldier->y - now.y) <= SOLDIER_REACH;
        });
        if (met == standing.end()) return;
        const RoleRecord& record = later.state<RoleRecord>();
        const bool won = ++now.ownSoldierFights % 2 == 1;
        now.coolsUntil = clock + CITY_FIGHT_COOLDOWN;
        if (!won) {
            --now.revivals;
            now.downUntil = clock + CITY_RECOVER_SECONDS;
        }
        const PlayerInfo self = fieldPlayer(record, {.x = now.x, .y = now.y, .revivals = now.revivals});
        fightSoldier(later, now, self, **met, won, won ? 800 : 200);
        // The last revival spent, he stays down.
        if (!won && now.revivals > 0) reviveLater(later, record.roleid);
    });
}

/// Both sides of a duel carry their places: the client moves the attacker first, then the defender, so each side's
/// place is taken as its own damage is booked, the attacker's against the defender's damage before the duel.
Packet_S2C_CityWarPVPNtf duelNotice(const DuelSide& atk, const DuelSide& def, bool attackerWins) {
    return {DuelRefusal::Fought,
            DuelOutcome{.result = static_cast<std::int8_t>(attackerWins ? 2 : 1), .atk = atk, .def = def}};
}

/// A scripted fight: an attacker duels a defender, or, every third time, strikes the defenders' fort and falls; on the
/// field of a city that its army holds, he fights a soldier, and on the holder's own field he once duels the holder.
void scriptedFight(Session& session, const CityFight& fight, int number) {
    CityVisit& visit = session.state<CityVisit>();
    // A city that its army holds has neither forts nor players to duel: its soldiers fight.
    if (fight.holder == 0) return attackerMeetsSoldier(session, visit, number);
    // Those who lie fallen wait for their revival.
    std::vector<PlayerInfo*> attackers, defenders;
    for (PlayerInfo& walker : visit.walkers)
        if (!isFallen(visit, walker.role_id)) (walker.rank == 1 ? attackers : defenders).push_back(&walker);
    if (attackers.empty()) return;
    PlayerInfo& attacker = *attackers.at(number % attackers.size());
    if (number % 3 == 2 || defenders.empty()) {
        visit.defFortHp = std::max(visit.defFortHp - FORT_STRIKE, 0);
        session.send(Packet_S2C_CityWarPKFortNtf{.gang_id = fight.attacker,
                                                 .role_id = attacker.role_id,
                                                 .role_recover_cd = CITY_RECOVER_SECONDS,
                                                 .role_x = attacker.x,
                                                 .role_y = attacker.y,
                                                 .dec_fort_hp = FORT_STRIKE});
        return reviveLater(session, attacker.role_id);
    }
    // One fight of each stay is an attacker's duel with the holder himself, which he loses if he stands.
    const RoleRecord& record = session.state<RoleRecord>();
    const std::int64_t now = Clock::seconds();
    if (number == DUEL_WITH_THE_HOLDER && record.iGangId == fight.holder && now >= visit.downUntil &&
        visit.revivals > 0) {
        const PlayerInfo self = fieldPlayer(record, {.x = visit.x, .y = visit.y, .revivals = visit.revivals});
        --visit.revivals;
        visit.downUntil = now + CITY_RECOVER_SECONDS;
        visit.coolsUntil = now + CITY_FIGHT_COOLDOWN;
        const DuelSide atk = duelSide(visit, attacker, fight.attacker, 600 + 150 * number, 70);
        const DuelSide def = duelSide(visit, self, fight.holder, 0, 0);
        session.send(duelNotice(atk, def, true));
        if (visit.revivals > 0) reviveLater(session, record.roleid);
        return;
    }
    PlayerInfo& defender = *defenders.at(number % defenders.size());
    const bool attackerWins = number % 2 == 0;
    const DuelSide atk = duelSide(visit, attacker, fight.attacker, 600 + 150 * number, attackerWins ? 70 : 0);
    const DuelSide def = duelSide(visit, defender, fight.holder, 400 + 100 * number, attackerWins ? 0 : 60);
    session.send(duelNotice(atk, def, attackerWins));
    reviveLater(session, attackerWins ? defender.role_id : attacker.role_id);
}

/// Every beat one scripted player walks: inside its camp until the war starts, then the attackers into the field;
/// once it has started, every other beat brings a fight.
void cityBeat(Session& session) {
    CityVisit& visit = session.state<CityVisit>();
    const std::optional<CityFight> fight = cityFightOf(session, visit.cityId);
    const WarCityConfig* city = g_citywarXml->citys.find(visit.cityId);
    if (visit.cityId == 0 || !fight || !city || fight->state >= WAR_ENDED || visit.walkers.empty()) return;
    ++visit.beat;
    moveCityLatecomer(session, *fight, *city);
    PlayerInfo& walker = visit.walkers.at(visit.beat % visit.walkers.size());
    const bool attacks = walker.rank == 1;
    const MapArea reach = city->walkBounds(attacks, fight->state == WAR_FIGHTING);
    const MapSpot to =
        reach.clamped({walker.x + (attacks ? 150.0 : -150.0) * (visit.beat % 2 == 0 ? -1 : 1), double(walker.y)});
    // One who lies fallen waits for his revival.
    if (!isFallen(visit, walker.role_id)) {
        session.send(Packet_S2C_MapRoleMove{.charac_id = walker.role_id,
                                            .src_x = walker.x,
                                            .src_y = walker.y,
                                            .dst_x = static_cast<std::int16_t>(to.x),
                                            .dst_y = static_cast<std::int16_t>(to.y)});
        walker.x = static_cast<std::int16_t>(to.x);
    }
    if (fight->state == WAR_FIGHTING && fight->holder == 0) marchSoldier(session, visit, *city);
    if (fight->state == WAR_FIGHTING && visit.beat % 2 == 0 && visit.fights <= CITY_FIGHTS + 1)
        scriptedFight(session, *fight, ++visit.fights);
    session.after(BEAT_SECONDS, cityBeat);
}

void joinCityField(Session& session, const Packet_C2S_CityWarJoin& request) {
    const std::optional<CityFight> fight = cityFightOf(session, request.cityID);
    const WarCityConfig* city = g_citywarXml->citys.find(request.cityID);
    // A field is the two sides' alone: one of neither gang learns that the war is not open to him, or once some war
    // on the city is being fought, that it is too late to come in.
    if (!fight && city && cityWarUnderWay(session, request.cityID)) {
        return session.send(Packet_S2C_CityWarJoinResult{CITY_WAR_STARTED});
    }
    if (!fight || !city || fight->state < WAR_READY || fight->state >= WAR_ENDED) {
        return session.send(Packet_S2C_CityWarJoinResult{NOT_OPEN});
    }
    const RoleRecord& record = session.state<RoleRecord>();
    const bool attacks = record.iGangId == fight->attacker;
    CityWarSnapshot field{
        .pk_type = fight->holder == 0 ? CityWarPkType::Pve : CityWarPkType::Pvp,
        .state = static_cast<std::int8_t>(fight->state),
        .count_down = static_cast<std::int32_t>(std::max<std::int64_t>(fight->phaseEnds - Clock::seconds(), 0)),
        .atk_gang_id = fight->attacker,
        .atk_gang_flag = flagOf(session, fight->attacker),
        .atk_fort_hp = city->attack_hp,
        .def_gang_id = fight->holder,
        .def_gang_flag = flagOf(session, fight->holder),
        .def_fort_hp = city->defence_hp};
    field.player = campOf(session, fight->attacker, city->attack_origin, true);
    const MapArea& ownCamp = attacks ? city->attack_origin : city->defence_origin;
    PlayerInfo self = fieldPlayer(record, {.x = static_cast<std::int16_t>((ownCamp.left + ownCamp.right) / 2),
                                           .y = ownRowOf(ownCamp),
                                           .revivals = REVIVALS});
    if (field.pk_type == CityWarPkType::Pvp)
        field.def_player = campOf(session, fight->holder, city->defence_origin, false);
    (attacks ? field.player : field.def_player).push_back(self);

    CityVisit& visit = session.state<CityVisit>();
    if (field.pk_type == CityWarPkType::Pve) {
        if (visit.soldiersOf != request.cityID) visit.soldiers = garrisonOf(*city);
        visit.soldiersOf = request.cityID;
        for (const NpcInfo* soldier : standingSoldiers(visit)) field.def_npc.push_back(*soldier);
    }
    visit.cityId = request.cityID;
    visit.beat = 0;
    // Each stay on the field has its own latecomer.
    visit.fightingBeats = 0;
    visit.latecomerHere = visit.latecomerCame = false;
    visit.fights = 0;
    visit.walkers.clear();
    visit.x = self.x;
    visit.y = self.y;
    if (visit.atkFortHp == 0 && visit.defFortHp == 0) {
        visit.atkFortHp = city->attack_hp;
        visit.defFortHp = city->defence_hp;
    }
    field.atk_fort_hp = visit.atkFortHp;
    field.def_fort_hp = visit.defFortHp;
    (attacks ? field.player : field.def_player).back().leave_times = visit.revivals;
    for (const auto& [id, entry] : visit.hurt)
        field.rank.push_back({.name = entry.first, .hurt_val = entry.second, .rank = rankOf(visit, id)});
    std::ranges::sort(field.rank, {}, &RankInfo::rank);
    if (field.rank.size() > WAR_MAX_RANK_COUNT) field.rank.resize(WAR_MAX_RANK_COUNT);
    // The scripted walkers carry their side in `rank`: 1 attacks, 2 defends.
    const auto walk = [&](const std::vector<PlayerInfo>& side, int mark) {
        for (const PlayerInfo& player : side) {
            if (player.role_id == record.roleid) continue;
            visit.walkers.push_back(player);
            visit.walkers.back().rank = mark;
        }
    };
    walk(field.player, 1);
    walk(field.def_player, 2);
    session.send(Packet_S2C_CityWarJoinResult{0, field});
    session.after(BEAT_SECONDS, cityBeat);

    // An applicant's session hears the start and the end from its application; the holder's from joining, once a
    // war, whether or not it still stands on the field: the war goes on for his gang. The attackers then have
    // failed, and the city stays his gang's.
    const std::int64_t warEnds = fight->state == WAR_READY ? fight->phaseEnds + FIGHT_SECONDS : fight->phaseEnds;
    if (attacks || visit.toldOfWarEnding == warEnds) return;
    visit.toldOfWarEnding = warEnds;
    const int cityId = request.cityID;
    if (fight->state == WAR_READY) {
        session.after(double(fight->phaseEnds - Clock::seconds()), [cityId, fight = *fight](Session& later) {
            later.send(Packet_S2C_CityWarStartNtf{{cityId, sideOf(later, fight.attacker), sideOf(later, fight.holder),
                                                   static_cast<std::int32_t>(FIGHT_SECONDS)}});
        });
    }
    session.after(double(warEnds - Clock::seconds()), [cityId, fight = *fight](Session& later) {
        later.send(Packet_S2C_CityWarEndNtf{cityId, sideOf(later, fight.attacker), sideOf(later, fight.holder),
                                            CityWarOutcome::HeldToTheEnd});
    });
}

void leaveCityField(Session& session, const Packet_C2S_CityWarExitNtf&) {
    session.state<CityVisit>().cityId = 0;
}

void noteCityWalk(Session& session, const Packet_C2S_MapRoleMove& request) {
    CityVisit& visit = session.state<CityVisit>();
    if (visit.cityId == 0) return;
    const double walked = std::hypot(request.x - visit.x, request.y - visit.y);
    visit.x = request.x;
    visit.y = request.y;
    meetSoldiersOnTheWay(session, walked);
}

/// The player's own duel: refused while the war has not started, while either is down or the player cools, against
/// the own side, and from afar; otherwise the player wins it.
void duelOnCityField(Session& session, const Packet_C2S_CityWarPVP& request) {
    CityVisit& visit = session.state<CityVisit>();
    const RoleRecord& record = session.state<RoleRecord>();
    const std::optional<CityFight> fight = cityFightOf(session, visit.cityId);
    const auto target = std::ranges::find(visit.walkers, request.role_id, &PlayerInfo::role_id);
    const auto refuse = [&](DuelRefusal why) { session.send(Packet_S2C_CityWarPVPNtf{why}); };
    if (!fight || fight->state != WAR_FIGHTING) return refuse(DuelRefusal::NotAllowedNow);
    if (Clock::seconds() < visit.coolsUntil) return refuse(DuelRefusal::CoolingDown);
    if (Clock::seconds() < visit.downUntil || visit.revivals <= 0) return refuse(DuelRefusal::OwnDead);
    if (target == visit.walkers.end() || isFallen(visit, target->role_id)) return refuse(DuelRefusal::TargetDead);
    const bool attacks = record.iGangId == fight->attacker;
    if ((target->rank == 1) == attacks) return refuse(DuelRefusal::NotAllowed);
    if (std::hypot(target->x - visit.x, target->y - visit.y) > DUEL_REACH) return refuse(DuelRefusal::TooFar);

    visit.coolsUntil = Clock::seconds() + CITY_FIGHT_COOLDOWN;
    PlayerInfo self = fieldPlayer(record, {.x = visit.x, .y = visit.y, .revivals = REVIVALS});
    const DuelSide atk = duelSide(visit, self, record.iGangId, 1500, 85);
    const DuelSide def = duelSide(visit, *target, static_cast<int>(request.gang_id), 0, 0);
    session.send(duelNotice(atk, def, true));
    reviveLater(session, target->role_id);
}

/// The player's strike at the other side's fort: it loses strength, and the player falls, as every striker does.
void strikeCityFort(Session& session, const Packet_C2S_CityWarPKFort&) {
    CityVisit& visit = session.state<CityVisit>();
    const RoleRecord& record = session.state<RoleRecord>();
    const std::optional<CityFight> fight = cityFightOf(session, visit.cityId);
    if (!fight || fight->state != WAR_FIGHTING || Clock::seconds() < visit.downUntil || visit.revivals <= 0) return;
    const bool attacks = record.iGangId == fight->attacker;
    int& fort = attacks ? visit.defFortHp : visit.atkFortHp;
    fort = std::max(fort - FORT_STRIKE, 0);
    --visit.revivals;
    visit.downUntil = Clock::seconds() + CITY_RECOVER_SECONDS;
    visit.coolsUntil = Clock::seconds() + CITY_FIGHT_COOLDOWN;
    session.send(Packet_S2C_CityWarPKFortNtf{.gang_id = record.iGangId,
                                             .role_id = record.roleid,
                                             .role_pk_cd = CITY_FIGHT_COOLDOWN,
                                             .role_recover_cd = CITY_RECOVER_SECONDS,
                                             .role_x = visit.x,
                                             .role_y = visit.y,
                                             .dec_fort_hp = FORT_STRIKE});
    if (visit.revivals > 0) reviveLater(session, record.roleid);
}

const Feature cityWarField([](Sandbox& sandbox) {
    sandbox.on(joinCityField);
    sandbox.on(leaveCityField);
    sandbox.alsoOn(noteCityWalk);
    sandbox.on(duelOnCityField);
    sandbox.on(strikeCityFort);
});

}  // namespace
}  // namespace ink::sandbox
