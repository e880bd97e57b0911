// The treasure war's battlefield: the veteran's gang mates who entered before him walk and fight the guards, the
// guards march from their camp, and the player's own first brush with a guard goes his way.
#include <fmt/format.h>

#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/tables/xml_treasure.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/GangWars.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

enum : std::int8_t { JOINED = 0, NOT_OPEN = 1 };
constexpr int READY = 2;
constexpr int REVIVALS = 3;
/// How often the field changes while the player is on it.
constexpr double BEAT_SECONDS = 3;
constexpr int BEATS = 40;
constexpr std::int64_t FIRST_MATE_ID = 880001;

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
    if (!visit.onField || ++visit.beat > BEATS || treasureWarPhase(session).state < READY) return;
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
    if (phase.state < READY || !guardOf(phase.treasure)) {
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

/// The wrest war is not fought in the sandbox: its field stays closed.
void joinWrestField(Session& session, const Packet_C2S_WrestWarJoin&) {
    session.send(Packet_S2C_WrestWarJoinResult{{NOT_OPEN}});
}

const Feature battlefield([](Sandbox& sandbox) {
    sandbox.on(joinTreasureField);
    sandbox.on(leaveTreasureField);
    sandbox.on(joinWrestField);
});

}  // namespace
}  // namespace ink::sandbox
