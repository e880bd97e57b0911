// The treasure war's battlefield, where the veteran's gang mates who entered before him walk and fight the guards as
// the guards march from their camp; and the city war's field, where both gangs' players wait in their camps until the
// war starts and then the attackers march on the defence.
#include <fmt/format.h>

#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_citywar.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/tables/xml_citywar.h"
#include "game/tables/xml_treasure.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/GangWars.h"
#include "sandbox/Gangs.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

enum : std::int8_t { JOINED = 0, NOT_OPEN = 1 };
/// The phases of a war, as the client numbers them.
enum WarPhase : int { WAR_APPLYING = 1, WAR_READY, WAR_FIGHTING, WAR_ENDED };
constexpr int REVIVALS = 3;
/// How often the field changes while the player is on it.
constexpr double BEAT_SECONDS = 3;
constexpr int BEATS = 40;
constexpr std::int64_t FIRST_MATE_ID = 880001;
/// A city war lasts half an hour once it has started.
constexpr int FIGHT_SECONDS = 30 * 60;

struct Mate {
    std::int64_t id;
    const char* zh;
    const char* vi;
    int hurt;
};
constexpr Mate MATES[] = {
    {FIRST_MATE_ID, "铁掌刘三", "Thiết Chưởng Lưu Tam", 5400},
    {FIRST_MATE_ID + 1, "飞燕", "Phi Yến", 3100},
    {FIRST_MATE_ID + 2, "石破军", "Thạch Phá Quân", 1800},
};

constexpr Mate HIRED_SWORDS[] = {
    {890001, "赤霄客", "Xích Tiêu Khách", 0},
    {890002, "断云刀", "Đoạn Vân Đao", 0},
    {890003, "孤鸿", "Cô Hồng", 0},
};

/// Who stands on the field, and what the guards have lost.
struct FieldVisit {
    explicit FieldVisit(Role&) {}
    bool onField = false;
    int beat = 0;
    std::vector<RankInfo> ranks;
};

std::string nameOf(const Mate& mate, Session& session) {
    return session.edition == Edition::Chinese ? mate.zh : mate.vi;
}

PlayerInfo memberAt(std::int64_t id, std::string name, int heroId, std::int16_t x, std::int16_t y, int hurt, int rank) {
    return {.role_id = id,
            .name = std::move(name),
            .hero_id = heroId,
            .lvl = 40,
            .x = x,
            .y = y,
            .dst_x = x,
            .dst_y = y,
            .hpPercent = 100,
            .leave_times = REVIVALS,
            .hurt_val = hurt,
            .rank = rank};
}

const TreasureGuard* guardOf(int treasure) {
    const TreasureMapConfig* map = g_treasureConfig.find(1);
    return map ? map->guard.find(treasure) : nullptr;
}

std::vector<NpcInfo> guards(int treasure) {
    std::vector<NpcInfo> npcs;
    const TreasureGuard* guard = guardOf(treasure);
    if (!guard) return npcs;
    std::int16_t y = 480;
    for (const auto& [npcId, row] : guard->npcList) {
        npcs.push_back({.npc_id = npcId, .x = 2200, .y = y, .dst_x = 2200, .dst_y = y, .hpPercent = 100});
        y = static_cast<std::int16_t>(y + 30);
    }
    return npcs;
}

/// One beat of the field: the guards march west and back, a mate walks, and every third beat a mate lands a blow.
void beat(Session& session) {
    FieldVisit& visit = session.state<FieldVisit>();
    if (!visit.onField || ++visit.beat > BEATS || treasureWarPhase(session).state < WAR_READY) return;
    const int treasure = treasureWarPhase(session).treasure;
    std::vector<NpcInfo> marching = guards(treasure);
    const bool west = visit.beat % 2 == 1;
    for (NpcInfo& npc : marching) {
        npc.dst_x = static_cast<std::int16_t>(west ? 1900 : 2200);
        if (!west) npc.x = 1900;
        npc.state = static_cast<std::int8_t>(visit.beat % 4 == 0);
    }
    session.send(Packet_S2C_TreasureWarNpcMoveNtf{{marching}});

    const Mate& mate = MATES[visit.beat % 3];
    const std::int16_t x = static_cast<std::int16_t>(west ? 120 : 360);
    session.send(Packet_S2C_MapRoleMove{.charac_id = mate.id,
                                        .src_x = static_cast<std::int16_t>(west ? 360 : 120),
                                        .src_y = 560,
                                        .dst_x = x,
                                        .dst_y = 560});
    if (visit.beat % 3 == 0 && !marching.empty()) {
        RankInfo& row = visit.ranks.at(visit.beat % visit.ranks.size());
        row.hurt_val += 900;
        session.send(Packet_S2C_TreasureWarFightNtf{{{.result = NpcFightResult::Lost,
                                                      .role_id = mate.id,
                                                      .role_hp = 40,
                                                      .role_pk_cd = 10,
                                                      .hurt_val = row.hurt_val,
                                                      .rank = 1,
                                                      .role_x = x,
                                                      .role_y = 560,
                                                      .npc_id = marching.front().npc_id,
                                                      .npc_hp = 60}}});
    }
    session.after(BEAT_SECONDS, beat);
}

void joinTreasureField(Session& session, const Packet_C2S_TreasureWarJoin&) {
    const TreasureWarPhase phase = treasureWarPhase(session);
    if (phase.state < WAR_READY || !guardOf(phase.treasure)) {
        return session.send(Packet_S2C_TreasureWarJoinResult{{NOT_OPEN}});
    }
    const RoleRecord& record = session.state<RoleRecord>();
    FieldVisit& visit = session.state<FieldVisit>();
    SingleFieldSnapshot field{
        .state = static_cast<std::int8_t>(phase.state),
        .count_down = static_cast<std::int32_t>(std::max<std::int64_t>(phase.phaseEnds - Clock::seconds(), 0))};
    visit.ranks.clear();
    int rank = 1;
    for (const Mate& mate : MATES) {
        visit.ranks.push_back({.name = nameOf(mate, session), .hurt_val = mate.hurt, .rank = rank});
        field.player.push_back(memberAt(mate.id, nameOf(mate, session), 100001 + rank,
                                        static_cast<std::int16_t>(80 + rank * 90),
                                        static_cast<std::int16_t>(500 + rank * 40), mate.hurt, rank));
        ++rank;
    }
    field.rank = visit.ranks;
    field.player.push_back(memberAt(record.roleid, record.rolename, record.hero_id, 200, 600, 0, 0));
    field.npc = guards(phase.treasure);
    session.send(Packet_S2C_TreasureWarJoinResult{{JOINED, field}});
    visit.onField = true;
    visit.beat = 0;
    session.after(BEAT_SECONDS, beat);
}

void leaveTreasureField(Session& session, const Packet_C2S_TreasureWarExit&) {
    session.state<FieldVisit>().onField = false;
}

/// The players of a gang who stand on the city's field: its scripted members, at most four.
std::vector<PlayerInfo> campOf(Session& session, int gangId, const MapArea& camp) {
    std::vector<PlayerInfo> players;
    const SandboxGang* gang = session.sandbox.state<GangWorld>().find(gangId);
    if (!gang) return players;
    const std::int64_t own = session.state<RoleRecord>().roleid;
    int step = 0;
    for (const ScriptedMember& member : gang->members) {
        if (member.row.charac_id == own || players.size() >= 4) continue;
        const std::string name = session.edition == Edition::Chinese || member.vietnameseName.empty()
                                     ? member.row.name
                                     : member.vietnameseName;
        const auto x = static_cast<std::int16_t>(camp.left + 60 + 80 * (step % 4));
        const auto y = static_cast<std::int16_t>(camp.top + 40 + 45 * step);
        players.push_back(memberAt(member.row.charac_id, name, 100001 + step % 3, x, y, 0, 0));
        ++step;
    }
    // A gang of few scripted members brings hired swords, so that both camps are manned.
    for (const Mate& sword : HIRED_SWORDS) {
        if (players.size() >= 3) break;
        const auto x = static_cast<std::int16_t>(camp.left + 60 + 80 * (step % 4));
        const auto y = static_cast<std::int16_t>(camp.top + 40 + 45 * step);
        players.push_back(
            memberAt(sword.id + std::int64_t{gangId} * 10, nameOf(sword, session), 100001 + step % 3, x, y, 0, 0));
        ++step;
    }
    return players;
}

std::string flagOf(Session& session, int gangId) {
    const SandboxGang* gang = session.sandbox.state<GangWorld>().find(gangId);
    return gang ? gang->flag.in(session.edition).substr(0, GANG_FLAG_FIELD - 1) : std::string();
}

CityWarCamp sideOf(Session& session, int gangId) {
    const SandboxGang* gang = session.sandbox.state<GangWorld>().find(gangId);
    return gang ? CityWarCamp{gangId, gang->name.in(session.edition)} : CityWarCamp{};
}

/// Who walks on the city's field, and where each side may go.
struct CityVisit {
    explicit CityVisit(Role&) {}
    int cityId = 0;
    int beat = 0;
    std::vector<PlayerInfo> walkers;
};

/// Every beat one scripted player walks: inside its camp until the war starts, then the attackers into the field.
void cityBeat(Session& session) {
    CityVisit& visit = session.state<CityVisit>();
    const std::optional<CityFight> fight = cityFightOf(session, visit.cityId);
    const WarCityConfig* city = g_citywarXml->citys.find(visit.cityId);
    if (visit.cityId == 0 || !fight || !city || fight->state >= WAR_ENDED || visit.walkers.empty()) return;
    ++visit.beat;
    PlayerInfo& walker = visit.walkers.at(visit.beat % visit.walkers.size());
    const bool attacks = walker.rank == 1;
    const MapArea reach = city->walkBounds(attacks, fight->state == WAR_FIGHTING);
    const MapSpot to =
        reach.clamped({walker.x + (attacks ? 150.0 : -150.0) * (visit.beat % 2 == 0 ? -1 : 1), double(walker.y)});
    session.send(Packet_S2C_MapRoleMove{.charac_id = walker.role_id,
                                        .src_x = walker.x,
                                        .src_y = walker.y,
                                        .dst_x = static_cast<std::int16_t>(to.x),
                                        .dst_y = static_cast<std::int16_t>(to.y)});
    walker.x = static_cast<std::int16_t>(to.x);
    session.after(BEAT_SECONDS, cityBeat);
}

void joinCityField(Session& session, const Packet_C2S_CityWarJoin& request) {
    const std::optional<CityFight> fight = cityFightOf(session, request.cityID);
    const WarCityConfig* city = g_citywarXml->citys.find(request.cityID);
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
    field.player = campOf(session, fight->attacker, city->attack_origin);
    const MapArea& ownCamp = attacks ? city->attack_origin : city->defence_origin;
    PlayerInfo self = memberAt(record.roleid, record.rolename, record.hero_id,
                               static_cast<std::int16_t>((ownCamp.left + ownCamp.right) / 2), 600, 0, 0);
    if (field.pk_type == CityWarPkType::Pvp) field.def_player = campOf(session, fight->holder, city->defence_origin);
    (attacks ? field.player : field.def_player).push_back(self);

    CityVisit& visit = session.state<CityVisit>();
    visit.cityId = request.cityID;
    visit.beat = 0;
    visit.walkers.clear();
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

    // An applicant's session hears the start from its application; the holder's from joining.
    if (fight->state == WAR_READY && !attacks) {
        const int cityId = request.cityID;
        session.after(double(fight->phaseEnds - Clock::seconds()), [cityId, fight = *fight](Session& later) {
            if (later.state<CityVisit>().cityId != cityId) return;
            later.send(Packet_S2C_CityWarStartNtf{{cityId, sideOf(later, fight.attacker), sideOf(later, fight.holder),
                                                   static_cast<std::int32_t>(FIGHT_SECONDS)}});
        });
    }
}

void leaveCityField(Session& session, const Packet_C2S_CityWarExitNtf&) {
    session.state<CityVisit>().cityId = 0;
}

/// The wrest war is not fought in the sandbox: its field stays closed.
void joinWrestField(Session& session, const Packet_C2S_WrestWarJoin&) {
    session.send(Packet_S2C_WrestWarJoinResult{{NOT_OPEN}});
}

const Feature battlefield([](Sandbox& sandbox) {
    sandbox.on(joinTreasureField);
    sandbox.on(leaveTreasureField);
    sandbox.on(joinWrestField);
    sandbox.on(joinCityField);
    sandbox.on(leaveCityField);
});

}  // namespace
}  // namespace ink::sandbox
