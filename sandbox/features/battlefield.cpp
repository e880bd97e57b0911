// The battlefield of the treasure war and the wrest war, where the veteran's gang mates who entered before him walk
// and fight the guards as the guards march from their camp.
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

/// For how many beats of a phase the guards march and the mates walk.
constexpr int BEATS = 40;
/// Once the war is fought, a mate fights a guard every third beat.
constexpr int BEATS_A_FIGHT = 3;

/// The damage that the role's gang mates have dealt when he joins them on the treasure field, by their places.
constexpr std::array MATES_HURT{5400, 3100, 1800};
/// How much of a guard's life each mate's blow takes, in percent, by the same places: the later comers hit harder, so
/// that they climb the ranking as the war is fought.
constexpr std::array MATES_BLOW{20, 30, 45};
/// A blow's damage, the score that it adds, for each percent of a guard's life that it takes.
constexpr int HURT_A_PERCENT = 30;
/// A mate who loses a fight lies down for so long, and gets up if he has a revival left.
constexpr int MATE_RECOVER_SECONDS = 10, MATE_PK_COOLDOWN = 5;

/// A gang mate on the field, who walks to and fro on a stretch of his own: a row of the camp that no other figure
/// walks, so that the names over two figures never meet. Once the war is fought he takes his turn at the guards.
struct FieldMate {
    std::int64_t id{};
    std::int16_t x{}, y{};
    /// His row of the ranking.
    std::string name;
    int blow{};
    int revivals = REVIVALS;
    /// Until when he lies beaten, waiting for his revival; with none left he is out of the war and leaves the field.
    std::int64_t downUntil = 0;

    bool down() const { return revivals <= 0 || Clock::seconds() < downUntil; }
};
/// The mates' rows run across the camp in front of the panel at the top left, and the player's own at its front.
constexpr std::int16_t MATES_FIRST_ROW = 530, ROWS_APART = 45, OWN_ROW = 662;
constexpr std::int16_t STRETCH_WEST = 60, STRETCH_EAST = 360;
/// One more mate comes onto the field some beats after the player, and waits at the far end of the camp on a row behind
/// the others', clear of the panel at the top left.
constexpr int LATECOMER_BEAT = 4;
constexpr std::int16_t LATECOMER_X = 400, LATECOMER_ROW = MATES_FIRST_ROW - ROWS_APART;

/// The two wars fought on a single field against the server's guards.
enum class SingleField { Treasure, Wrest };

/// Who stands on the field, and what the guards have lost, which last the whole war however often the player leaves
/// and joins it again.
struct FieldVisit {
    explicit FieldVisit(Role&) {}
    bool onField = false;
    SingleField war = SingleField::Treasure;
    /// When the fight of the war that the standings below are of starts.
    std::int64_t warStarts = -1;
    /// Counts the joins, so that only the latest one's beats go on.
    int number = 0;
    int phase = 0, beat = 0;
    /// Row i holds rank i, as the client keeps them.
    std::vector<RankInfo> ranks;
    std::vector<FieldMate> mates;
    /// The guards' life in percent, by NPC id; a guard at 0 has fallen.
    std::map<int, int> guardLife;
    /// The fights so far, whose count picks the next mate in turn.
    int fights = 0;
    /// The mate who joined after the player, once he has come.
    std::int64_t latecomer = 0;
    /// The player's own standing: the revivals left, and until when he lies beaten and cools after a fight.
    int ownRevivals = REVIVALS;
    std::int64_t ownDownUntil = 0, ownCoolsUntil = 0;
};

FieldWarPhase phaseOf(Session& session, SingleField war) {
    return war == SingleField::Treasure ? treasureWarPhase(session) : wrestWarPhase(session);
}

/// The guards of a war's field: the treasure's guard row, or the stronghold's row; none where the row is missing.
const TableMap<BattlefieldNpc>* guardRowOf(SingleField war, int treasure) {
    if (war == SingleField::Wrest) {
        const WrestFieldConfig* stronghold = g_wrestConfig.find(WREST_STRONGHOLD_ID);
        return stronghold ? &stronghold->npcList : nullptr;
    }
    const TreasureMapConfig* map = g_treasureConfig.find(1);
    const TreasureGuard* guard = map ? map->guard.find(treasure) : nullptr;
    return guard ? &guard->npcList : nullptr;
}

/// Where the guards stand: in ranks of up to seven down the camp, each rank further east than the last.
constexpr int GUARD_X = 2200, GUARD_TOP = 480, GUARD_ROW_PITCH = 30, GUARD_RANK_PITCH = 60, GUARDS_A_RANK = 7;

std::vector<NpcInfo> guards(SingleField war, int treasure) {
    std::vector<NpcInfo> npcs;
    const TableMap<BattlefieldNpc>* row = guardRowOf(war, treasure);
    if (!row) return npcs;
    int place = 0;
    for (const auto& [npcId, guard] : *row) {
        const auto x = static_cast<std::int16_t>(GUARD_X + place / GUARDS_A_RANK * GUARD_RANK_PITCH);
        const auto y = static_cast<std::int16_t>(GUARD_TOP + place % GUARDS_A_RANK * GUARD_ROW_PITCH);
        npcs.push_back({.npc_id = npcId, .x = x, .y = y, .dst_x = x, .dst_y = y, .hpPercent = 100});
        ++place;
    }
    return npcs;
}

void sendMarch(Session& session, SingleField war, const std::vector<NpcInfo>& marching) {
    if (war == SingleField::Treasure) return session.send(Packet_S2C_TreasureWarNpcMoveNtf{{marching}});
    session.send(Packet_S2C_WrestWarNpcMoveNtf{{marching}});
}

void sendFight(Session& session, SingleField war, const NpcFightNotice& fight) {
    if (war == SingleField::Treasure) return session.send(Packet_S2C_TreasureWarFightNtf{{fight}});
    session.send(Packet_S2C_WrestWarFightNtf{{fight}});
}

void sendRecovery(Session& session, SingleField war, std::int64_t roleId) {
    if (war == SingleField::Treasure) return session.send(Packet_S2C_TreasureWarRecoverNtf{{{roleId}}});
    session.send(Packet_S2C_WrestWarRecoverNtf{{{roleId}}});
}

void sendJoin(Session& session, SingleField war, const PlayerInfo& player) {
    if (war == SingleField::Treasure) return session.send(Packet_S2C_TreasureWarJoinNtf{{player}});
    session.send(Packet_S2C_WrestWarJoinNtf{{player}});
}

/// The gang's next member after the mates who were there first, if it has one more.
const ScriptedPlayer* latecomerOf(Session& session) {
    const std::vector<const ScriptedPlayer*> members =
        fieldedOf(session, session.state<RoleRecord>().iGangId, MATES_HURT.size() + 1, true, 0);
    return members.size() > MATES_HURT.size() ? members.back() : nullptr;
}

PlayerInfo latecomerOnField(const ScriptedPlayer& latecomer, Edition edition) {
    return fieldPlayer(latecomer, edition, {.x = LATECOMER_X, .y = LATECOMER_ROW, .revivals = REVIVALS});
}

void sendExit(Session& session, SingleField war, std::int64_t roleId) {
    if (war == SingleField::Treasure) return session.send(Packet_S2C_TreasureWarExitNtf{{roleId}});
    session.send(Packet_S2C_WrestWarExitNtf{{roleId}});
}

/// Adds a blow's damage to a member's score and moves his row to the place that it earns: after everyone who has
/// dealt more, and after those who have dealt as much and stood above him.
RankInfo scoreBlow(std::vector<RankInfo>& ranks, const std::string& name, int hurt) {
    const auto found = std::ranges::find(ranks, name, &RankInfo::name);
    RankInfo row =
        found == ranks.end() ? RankInfo{.name = name, .rank = static_cast<std::int32_t>(ranks.size()) + 1} : *found;
    row.hurt_val += hurt;
    row.rank = 1 + static_cast<std::int32_t>(std::ranges::count_if(ranks, [&row](const RankInfo& other) {
                   return other.name != row.name &&
                          (other.hurt_val > row.hurt_val || (other.hurt_val == row.hurt_val && other.rank < row.rank));
               }));
    placeRankRow(ranks, row);
    return row;
}

/// A fight of the war: the next mate in turn who stands strikes the first guard still standing. His blow's damage is
/// his score; a blow that takes the guard's last life wins, and any other leaves him beaten, to get up later while
/// he has revivals left, and else to leave the field.
void mateFights(Session& session) {
    FieldVisit& visit = session.state<FieldVisit>();
    const auto standing = std::ranges::find_if(visit.guardLife, [](const auto& guard) { return guard.second > 0; });
    if (standing == visit.guardLife.end() || visit.mates.empty()) return;
    FieldMate* fighter = nullptr;
    for (std::size_t turn = 0; turn < visit.mates.size() && !fighter; ++turn) {
        FieldMate& mate = visit.mates.at((static_cast<std::size_t>(visit.fights) + turn) % visit.mates.size());
        if (!mate.down()) fighter = &mate;
    }
    if (!fighter) return;
    ++visit.fights;
    auto& [npcId, life] = *standing;
    const int taken = std::min(fighter->blow, life);
    life -= taken;
    const bool won = life == 0;
    const RankInfo row = scoreBlow(visit.ranks, fighter->name, taken * HURT_A_PERCENT);
    if (!won) {
        fighter->downUntil = Clock::seconds() + MATE_RECOVER_SECONDS;
        --fighter->revivals;
    }
    sendFight(session, visit.war,
              {.result = won ? NpcFightResult::Won : NpcFightResult::Lost,
               .role_id = fighter->id,
               .role_hp = won ? LIFE_AFTER_A_WIN : 0,
               .role_pk_cd = MATE_PK_COOLDOWN,
               .role_recover_cd = won ? 0 : MATE_RECOVER_SECONDS,
               .hurt_val = row.hurt_val,
               .rank = row.rank,
               .role_x = fighter->x,
               .role_y = fighter->y,
               .npc_id = npcId,
               .npc_hp = life});
    if (won) return;
    session.after(MATE_RECOVER_SECONDS, [starts = visit.warStarts, id = fighter->id](Session& later) {
        FieldVisit& now = later.state<FieldVisit>();
        const auto mate = std::ranges::find(now.mates, id, &FieldMate::id);
        if (!now.onField || now.warStarts != starts || mate == now.mates.end()) return;
        if (mate->revivals > 0) return sendRecovery(later, now.war, id);
        sendExit(later, now.war, id);
    });
}

/// One beat of the field: for so many beats the standing guards march west and back and a mate walks his stretch; and
/// while the war is fought, every third beat brings a fight.
void beat(Session& session, int visitNumber) {
    FieldVisit& visit = session.state<FieldVisit>();
    const FieldWarPhase phase = phaseOf(session, visit.war);
    if (!visit.onField || visit.number != visitNumber || phase.state < WAR_READY || phase.state >= WAR_ENDED) return;
    session.after(BEAT_SECONDS, [visitNumber](Session& later) { beat(later, visitNumber); });
    // The field comes alive for so many beats as the player joins it and again as the fight starts.
    if (phase.state != visit.phase) {
        visit.phase = phase.state;
        visit.beat = 0;
    }
    ++visit.beat;
    if (visit.beat == LATECOMER_BEAT && visit.latecomer == 0) {
        if (const ScriptedPlayer* latecomer = latecomerOf(session)) {
            visit.latecomer = latecomer->id;
            sendJoin(session, visit.war, latecomerOnField(*latecomer, session.edition));
        }
    }
    if (phase.state == WAR_FIGHTING && visit.beat % BEATS_A_FIGHT == 0) mateFights(session);
    if (visit.beat > BEATS) return;
    std::vector<NpcInfo> marching;
    const bool west = visit.beat % 2 == 1;
    for (NpcInfo npc : guards(visit.war, phase.treasure)) {
        if (visit.guardLife[npc.npc_id] <= 0) continue;
        // Each rank marches the same way, and keeps its distance from the others.
        const int rank = npc.x - GUARD_X;
        npc.dst_x = static_cast<std::int16_t>((west ? 1900 : GUARD_X) + rank);
        if (!west) npc.x = static_cast<std::int16_t>(1900 + rank);
        npc.state = static_cast<std::int8_t>(visit.beat % 4 == 0);
        marching.push_back(npc);
    }
    if (!marching.empty()) sendMarch(session, visit.war, marching);

    if (visit.mates.empty()) return;
    // A mate walks to the far end of his stretch, on his own row, unless he lies beaten.
    FieldMate& mate = visit.mates.at(static_cast<std::size_t>(visit.beat) % visit.mates.size());
    if (mate.down()) return;
    const std::int16_t from = mate.x;
    mate.x = from * 2 < STRETCH_WEST + STRETCH_EAST ? STRETCH_EAST : STRETCH_WEST;
    session.send(
        Packet_S2C_MapRoleMove{.charac_id = mate.id, .src_x = from, .src_y = mate.y, .dst_x = mate.x, .dst_y = mate.y});
}

/// The gang's mates who entered before the player, with the damage that they have dealt, and the guards at full life:
/// the field as a war finds it when the player first joins.
void beginStandings(Session& session, FieldVisit& visit, SingleField war, const FieldWarPhase& phase) {
    visit.war = war;
    visit.warStarts = phase.startsAt;
    visit.ranks.clear();
    visit.mates.clear();
    visit.fights = 0;
    visit.latecomer = 0;
    visit.ownRevivals = REVIVALS;
    visit.ownDownUntil = visit.ownCoolsUntil = 0;
    int rank = 1;
    for (const ScriptedPlayer* mate :
         fieldedOf(session, session.state<RoleRecord>().iGangId, MATES_HURT.size(), true, MATES_HURT.size())) {
        const auto place = static_cast<std::size_t>(rank) - 1;
        const std::string name = mate->name.in(session.edition);
        visit.ranks.push_back({.name = name, .hurt_val = MATES_HURT.at(place), .rank = rank});
        // Each stands somewhere on his stretch, the first at its west end.
        visit.mates.push_back({.id = mate->id,
                               .x = static_cast<std::int16_t>(STRETCH_WEST + (rank - 1) * 130),
                               .y = static_cast<std::int16_t>(MATES_FIRST_ROW + (rank - 1) * ROWS_APART),
                               .name = name,
                               .blow = MATES_BLOW.at(place)});
        ++rank;
    }
    visit.guardLife.clear();
    for (const NpcInfo& guard : guards(war, phase.treasure)) visit.guardLife[guard.npc_id] = guard.hpPercent;
}

/// Joins a war's field once it is ready: the mates still in the war where they stand, lying while they wait to revive,
/// with their scores; the player at the front of the camp; and the guards still standing, in their camp.
template <typename JoinResult>
void joinField(Session& session, SingleField war) {
    const FieldWarPhase phase = phaseOf(session, war);
    if (phase.state < WAR_READY || !guardRowOf(war, phase.treasure)) return session.send(JoinResult{{NOT_OPEN}});
    if (phase.state >= WAR_ENDED) return session.send(JoinResult{{NO_MORE_TODAY}});
    const RoleRecord& record = session.state<RoleRecord>();
    FieldVisit& visit = session.state<FieldVisit>();
    if (visit.war != war || visit.warStarts != phase.startsAt) beginStandings(session, visit, war, phase);
    SingleFieldSnapshot field{
        .state = static_cast<std::int8_t>(phase.state),
        .count_down = static_cast<std::int32_t>(std::max<std::int64_t>(phase.phaseEnds - Clock::seconds(), 0))};
    field.rank = visit.ranks;
    for (const FieldMate& mate : visit.mates) {
        const ScriptedPlayer* scripted = findScripted(mate.id);
        const auto row = std::ranges::find(visit.ranks, mate.name, &RankInfo::name);
        if (!scripted || row == visit.ranks.end() || mate.revivals <= 0) continue;
        PlayerInfo player = fieldPlayer(
            *scripted, session.edition,
            {.x = mate.x, .y = mate.y, .hurt = row->hurt_val, .rank = row->rank, .revivals = mate.revivals});
        if (mate.down()) {
            player.hpPercent = 0;
            player.fh_cd = static_cast<std::int32_t>(mate.downUntil - Clock::seconds());
        }
        field.player.push_back(player);
    }
    if (const ScriptedPlayer* latecomer = visit.latecomer ? findScripted(visit.latecomer) : nullptr) {
        field.player.push_back(latecomerOnField(*latecomer, session.edition));
    }
    // The player as he stands in this war: with his score once he has fought, and lying while he waits to revive.
    const auto ownRow = std::ranges::find(visit.ranks, record.rolename, &RankInfo::name);
    PlayerInfo own = fieldPlayer(record, {.x = 200,
                                          .y = OWN_ROW,
                                          .hurt = ownRow == visit.ranks.end() ? 0 : ownRow->hurt_val,
                                          .rank = ownRow == visit.ranks.end() ? 0 : ownRow->rank,
                                          .revivals = visit.ownRevivals});
    if (visit.ownRevivals <= 0 || Clock::seconds() < visit.ownDownUntil) {
        own.hpPercent = 0;
        own.fh_cd = static_cast<std::int32_t>(std::max<std::int64_t>(visit.ownDownUntil - Clock::seconds(), 0));
    }
    field.player.push_back(own);
    for (NpcInfo guard : guards(war, phase.treasure)) {
        guard.hpPercent = static_cast<std::int8_t>(visit.guardLife[guard.npc_id]);
        if (guard.hpPercent > 0) field.npc.push_back(guard);
    }
    session.send(JoinResult{{JOINED, field}});
    visit.onField = true;
    visit.phase = phase.state;
    visit.beat = 0;
    const int number = ++visit.number;
    session.after(BEAT_SECONDS, [number](Session& later) { beat(later, number); });
}

/// The guards hold the east end of the field: a walk of the player's that ends there meets them.
constexpr std::int16_t GUARDS_CAMP_WEST = 1850;
/// How much of a guard's life the player's blow takes, in percent.
constexpr int OWN_BLOW = 35;

/// Once the war is fought, a walk of the player's into the guards' camp meets the first guard standing, unless the
/// player lies beaten or cools after his last fight: his blow wins where it takes the guard's last life, and else
/// the guard beats him, and he lies until he revives while he has revivals left, and for good without.
void noteFieldWalk(Session& session, const Packet_C2S_MapRoleMove& request) {
    FieldVisit& visit = session.state<FieldVisit>();
    if (!visit.onField || request.x < GUARDS_CAMP_WEST) return;
    const std::int64_t now = Clock::seconds();
    if (phaseOf(session, visit.war).state != WAR_FIGHTING || visit.ownRevivals <= 0 || now < visit.ownDownUntil ||
        now < visit.ownCoolsUntil)
        return;
    const auto standing = std::ranges::find_if(visit.guardLife, [](const auto& guard) { return guard.second > 0; });
    if (standing == visit.guardLife.end()) return;
    const RoleRecord& record = session.state<RoleRecord>();
    auto& [npcId, life] = *standing;
    const int taken = std::min(OWN_BLOW, life);
    life -= taken;
    const bool won = life == 0;
    const RankInfo row = scoreBlow(visit.ranks, record.rolename, taken * HURT_A_PERCENT);
    visit.ownCoolsUntil = now + MATE_PK_COOLDOWN;
    if (!won) {
        --visit.ownRevivals;
        visit.ownDownUntil = now + MATE_RECOVER_SECONDS;
    }
    sendFight(session, visit.war,
              {.result = won ? NpcFightResult::Won : NpcFightResult::Lost,
               .role_id = record.roleid,
               .role_hp = won ? LIFE_AFTER_A_WIN : 0,
               .role_pk_cd = MATE_PK_COOLDOWN,
               .role_recover_cd = won ? 0 : MATE_RECOVER_SECONDS,
               .hurt_val = row.hurt_val,
               .rank = row.rank,
               .role_x = request.x,
               .role_y = request.y,
               .npc_id = npcId,
               .npc_hp = life});
    if (won || visit.ownRevivals <= 0) return;
    session.after(MATE_RECOVER_SECONDS, [starts = visit.warStarts](Session& later) {
        const FieldVisit& after = later.state<FieldVisit>();
        if (after.onField && after.warStarts == starts)
            sendRecovery(later, after.war, later.state<RoleRecord>().roleid);
    });
}

void joinTreasureField(Session& session, const Packet_C2S_TreasureWarJoin&) {
    joinField<Packet_S2C_TreasureWarJoinResult>(session, SingleField::Treasure);
}

void joinWrestField(Session& session, const Packet_C2S_WrestWarJoin&) {
    joinField<Packet_S2C_WrestWarJoinResult>(session, SingleField::Wrest);
}

void leaveField(Session& session) {
    session.state<FieldVisit>().onField = false;
}

void leaveTreasureField(Session& session, const Packet_C2S_TreasureWarExit&) {
    leaveField(session);
}

void leaveWrestField(Session& session, const Packet_C2S_WrestWarExit&) {
    leaveField(session);
}

const Feature battlefield([](Sandbox& sandbox) {
    sandbox.on(joinTreasureField);
    sandbox.on(leaveTreasureField);
    sandbox.on(joinWrestField);
    sandbox.on(leaveWrestField);
    sandbox.alsoOn(noteFieldWalk);
});

}  // namespace
}  // namespace ink::sandbox
