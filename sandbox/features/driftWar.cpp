#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/tables/xml_driftwar.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Fights.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TableWords.h"
#include "sandbox/Townsfolk.h"

namespace ink::sandbox {

namespace {

constexpr int MOST_REST_INCOME = 10;
constexpr auto INCOME_FULL = static_cast<DriftIncomeResult>(2);
constexpr double INCOME_PRICE = 50, ASSASSIN_PRICE = 50, GROW_PRICE = 25;
/// The assassin's price rises by its base with every fifth call of a run.
constexpr int CALLS_PER_RISE = 5;
/// Seconds that a fallen member stays down.
constexpr double DOWN_SECONDS = 10;
/// Teams per chunk of a scene's answer, so that a scene of a few teams already comes in several.
constexpr std::size_t TEAMS_PER_CHUNK = 2;
/// Seconds from the ready answer to the start: the raft's ten-second count, which starts once the raft's scene has
/// faded in, runs out first. Then the seconds between the waves, the moves and a teammate's fights.
constexpr double READY_COUNTDOWN = 11, WAVE_EVERY = 8, MOVE_EVERY = 2, TEAMMATE_FIGHTS_EVERY = 6;
/// Seconds until a scripted player joins a team that the player made.
constexpr double JOINS_AFTER = 2;
/// A while after the player joins the first river's lone rower, he leaves his team to the player.
constexpr double LEADER_LEAVES_AFTER = 20;
/// Seconds until the leader of a team that the player's joining has filled sets off with it.
constexpr double LEADER_SETS_OFF_AFTER = 3;
constexpr const char* LEAVING_LEADERS_TEAM = "lin0004";
/// The travellers who join a team of the player's, after those who stand in the scripted teams.
constexpr std::size_t FIRST_JOINER = 7, JOINERS = 14;
constexpr int SCORE_PER_BANDIT = 10, SCORE_PER_ASSASSIN = 50, SCORE_FOR_A_FALL = 2, XIUWEI_PER_SCORE = 2;
/// The part of the raft's deck where the sandbox puts figures, in map units.
constexpr std::int16_t RAFT_LEFT = 350, RAFT_RIGHT = 950, RAFT_TOP = 530, RAFT_BOTTOM = 650;
/// Where the bandits land on the deck, in map units: two columns right of where the team stands when it sets off, so
/// far apart that the widest names over two bandits of a row never meet while each wanders a few steps either way of
/// its spot, and rows just farther apart than a name is high.
using Spot = std::array<std::int16_t, 2>;
constexpr std::array<Spot, 8> BANDIT_SPOTS{
    {{{680, 540}}, {{870, 540}}, {{680, 575}}, {{870, 575}}, {{680, 610}}, {{870, 610}}, {{680, 645}}, {{870, 645}}}};
constexpr std::int16_t WANDER = 6;
/// How fast the raft's figures walk, in map units a second, as the client walks them.
constexpr double MEMBER_WALK_SPEED = 200;
/// The rows of a scene's bandits are 10000 + 100 × the scene + 1 to 3.
constexpr int BANDIT_ROWS = 10000, BANDIT_KINDS = 3;
/// From the second scene on, each has one assassin that a crew may call: the row 50000 + 1000 × (the scene − 1) +
/// 201, the fat ones on the second to the seventh scene and the golden one on the eighth.
constexpr int ASSASSIN_ROWS = 50000, ASSASSIN_ROW_STEP = 1000, ASSASSIN_ROW_END = 201;

/// What a figure on the raft is, told by its look: the plain bandit falls, the archer takes its fighter with it, and
/// the chief fells its fighter and stands; an assassin, fat or golden, falls. A fat assassin's score is its caller's;
/// the golden one's, like a bandit's, is its fighter's.
enum class Foe { PlainBandit, Archer, Chief, FatAssassin, GoldenAssassin };
constexpr int ARCHER_LOOK = 1060231, CHIEF_LOOK = 1060232, GOLDEN_ASSASSIN_LOOK = 1060275;

Foe foeOf(int row) {
    const DriftEnemy* enemy = g_drift->enemies.find(row);
    if (!enemy) return Foe::PlainBandit;
    if (enemy->isFatAssassin()) return Foe::FatAssassin;
    switch (enemy->xmlModel) {
        case ARCHER_LOOK: return Foe::Archer;
        case CHIEF_LOOK: return Foe::Chief;
        case GOLDEN_ASSASSIN_LOOK: return Foe::GoldenAssassin;
        default: return Foe::PlainBandit;
    }
}

bool isAssassin(Foe foe) {
    return foe == Foe::FatAssassin || foe == Foe::GoldenAssassin;
}

enum Refusal : std::int8_t { Refused = 1, NotInTeam = 2, TeamFull = 3 };

/// A player of the drift teams: the player's own role, or one of the townsfolk.
DriftTeamMember memberOf(const MapRoleInfo& role) {
    return {.server_id = "s1",
            .role_id = role.charac_id,
            .hero_id = role.hero_id,
            .level = findScripted(role.charac_id)->level,
            .inner_fc_value = role.neigong_lvl,
            .name = role.name,
            .pet_suit_id = role.pet_suit_id,
            .pet_id = role.pet_id,
            .pet_lvl = role.pet_lvl,
            .suit_effect = std::max<std::int16_t>(role.suit_effect, 0),
            .innerforce_round = role.innerForceRound};
}

/// The scripted players as the teams take them, the townsfolk first with their looks: each stands in one team.
MapRoleInfo driftPlayer(Edition edition, std::size_t index) {
    const std::vector<MapRoleInfo> cast = Townsfolk::cast(edition);
    return index < cast.size() ? cast[index] : mapRoleOf(scriptedPlayers().at(index), edition);
}

DriftTeamMember memberOf(Session& session) {
    const RoleRecord& record = session.state<RoleRecord>();
    return {.server_id = "s1",
            .role_id = record.roleid,
            .hero_id = record.hero_id,
            .level = record.level,
            .inner_fc_value = record.inner_force_lvl,
            .name = record.rolename,
            .pet_suit_id = record.pet_suit_id,
            .pet_id = record.pet_id,
            .pet_lvl = static_cast<std::int16_t>(record.pet_lvl),
            .suit_effect = static_cast<std::int16_t>(record.suit_effect),
            .innerforce_round = record.inner_force_round};
}

struct SandboxDriftTeam {
    std::string id;
    int scene{};
    std::vector<DriftTeamMember> members;
};

/// The teams of every scene, the same for every client.
struct DriftWorld {
    explicit DriftWorld(Sandbox&) {}
    std::vector<SandboxDriftTeam> teams;
    int madeTeams = 0;
    bool furnished = false;
    /// Whether a team has been set to form on the third river while the lobby is looked at.
    bool thirdRiverAwaited = false;

    SandboxDriftTeam* find(const std::string& id) {
        const auto found = std::ranges::find(teams, id, &SandboxDriftTeam::id);
        return found == teams.end() ? nullptr : &*found;
    }
    SandboxDriftTeam* teamOf(std::int64_t roleId) {
        for (SandboxDriftTeam& team : teams) {
            if (std::ranges::any_of(team.members, [&](const auto& member) { return member.role_id == roleId; })) {
                return &team;
            }
        }
        return nullptr;
    }
    /// Scripted teams waiting in the first scenes: some with room, one full.
    void furnish(Edition edition) {
        if (furnished) return;
        furnished = true;
        const auto member = [edition](std::size_t index) { return memberOf(driftPlayer(edition, index)); };
        // The team with room comes last, in the second chunk of the first scene's answer.
        teams.push_back({"lin0002", 1, {member(2), member(3), member(4)}});
        teams.push_back({"lin0004", 1, {member(5)}});
        teams.push_back({"lin0001", 1, {member(0), member(1)}});
        teams.push_back({"lin0003", 2, {member(6)}});
    }
};

/// One role's run on the raft.
struct DriftPlay {
    explicit DriftPlay(Role&) {}
    /// Raised at each run's end, so that the timers of an earlier run do nothing.
    int run = 0;
    bool running = false;
    int scene = 1;
    std::map<std::int32_t, DriftMonster> monsters;
    std::int32_t nextNpc = 1;
    int selfScore = 0, friendScore = 0;
    int assassinCalls = 0;
    bool boosted = false;
    /// The own role is down after a fight, and fights nothing until it stands up.
    bool isDown = false;
    /// The assassins that the player called.
    std::vector<std::int32_t> called;
    /// The teammate's fights so far; every third is against an archer, who takes the mate down with it.
    int mateFights = 0;
    bool mateDown = false;
    /// Where the teammate stands, or walks to; each walk and fight counts, so that a stop only ends the last walk.
    Spot mateAt{};
    int mateMoves = 0;
    /// Where the third member, who plays on the player's own server, stands or walks to, and its walks so far.
    Spot thirdAt{};
    int thirdMoves = 0;
    std::vector<DriftEndItem> drops;
};

Packet_S2C_DriftWarEntryResult detailOf(DriftWorld& world, int scene, const RoleRecord& record) {
    Packet_S2C_DriftWarEntryResult reply;
    reply.data.scene_id = scene;
    std::map<int, int> counts;
    for (const SandboxDriftTeam& team : world.teams) {
        ++counts[team.scene];
        if (team.scene != scene) continue;
        reply.data.teams.push_back({.team_id = team.id,
                                    .member_count = static_cast<std::int8_t>(team.members.size()),
                                    .teamer = team.members.front()});
    }
    for (const auto& [id, count] : counts) {
        reply.data.scenes.push_back({id, static_cast<std::int16_t>(count)});
    }
    reply.data.buy_count = static_cast<std::int16_t>(std::max(0, MOST_REST_INCOME - record.drift_rest_income));
    return reply;
}

/// Each chunk carries a whole detail with its share of the teams.
void sendDetail(Session& session, const Packet_S2C_DriftWarEntryResult& whole) {
    const auto& all = whole.data.teams;
    for (std::size_t first = 0; first == 0 || first < all.size(); first += TEAMS_PER_CHUNK) {
        Packet_S2C_DriftWarEntryResult chunk = whole;
        const std::size_t end = std::min(first + TEAMS_PER_CHUNK, all.size());
        chunk.data.teams.assign(all.begin() + static_cast<std::ptrdiff_t>(first),
                                all.begin() + static_cast<std::ptrdiff_t>(end));
        chunk.header = {.is_end = end == all.size(), .offset = static_cast<std::int32_t>(first)};
        session.send(chunk);
    }
}

bool isScene(int scene) {
    return scene >= 1 && scene <= static_cast<int>(g_drift->courses.size());
}

/// The number of teams on each river that has any, which every lobby is told when it changes.
Packet_S2C_DriftWarSceneTeamCountNtf countsOf(const DriftWorld& world) {
    std::map<int, int> counts;
    for (const SandboxDriftTeam& team : world.teams) ++counts[team.scene];
    Packet_S2C_DriftWarSceneTeamCountNtf notice;
    for (const auto& [scene, count] : counts) notice.scenes.push_back({scene, count});
    return notice;
}

void tellCounts(Sandbox& sandbox) {
    const Packet_S2C_DriftWarSceneTeamCountNtf notice = countsOf(sandbox.state<DriftWorld>());
    sandbox.forEachSession([&notice](Session& each) { each.send(notice); });
}

/// A while after the lobby first opens, a lone player sets a team up on the third river.
constexpr double THIRD_RIVER_MANNED_AFTER = 15;
constexpr std::size_t THIRD_RIVER_LEADER = FIRST_JOINER + JOINERS;

void enter(Session& session, const Packet_C2S_DriftWarEntry& request) {
    DriftWorld& world = session.sandbox.state<DriftWorld>();
    world.furnish(session.edition);
    if (!world.thirdRiverAwaited) {
        world.thirdRiverAwaited = true;
        session.after(THIRD_RIVER_MANNED_AFTER, [](Session& later) {
            DriftWorld& now = later.sandbox.state<DriftWorld>();
            now.teams.push_back({"lin0005", 3, {memberOf(driftPlayer(later.edition, THIRD_RIVER_LEADER))}});
            tellCounts(later.sandbox);
        });
    }
    const int scene = isScene(request.scene_id) ? request.scene_id : 1;
    session.state<DriftPlay>().scene = scene;
    sendDetail(session, detailOf(world, scene, session.state<RoleRecord>()));
    // The other rivers' counts come by their own notice: the lobby reads none from the detail.
    session.send(countsOf(world));
    countSideTask(session, SideTaskType::DriftWar);
}

Packet_S2C_DriftWarQueryTeamsInfoResult listOf(const SandboxDriftTeam& team) {
    Packet_S2C_DriftWarQueryTeamsInfoResult reply;
    reply.team_id = team.id;
    reply.members = team.members;
    return reply;
}

void queryTeam(Session& session, const Packet_C2S_DriftWarQueryTeamInfo& request) {
    const SandboxDriftTeam* team = session.sandbox.state<DriftWorld>().find(request.team.id);
    if (!team) return session.send(Packet_S2C_DriftWarQueryTeamsInfoResult{{.result = DriftResult::Refused}});
    session.send(listOf(*team));
}

/// The next traveller from the `nth` on who stands in no scripted team and has the level that the team's course asks
/// for, with his place among them; none when no traveller has it.
std::optional<std::pair<DriftTeamMember, int>> nextJoiner(Edition edition, int scene, int nth) {
    const int least = isScene(scene) ? g_drift->courses.at(scene).xmlLevelDown : 0;
    for (int next = nth; next < nth + static_cast<int>(JOINERS); ++next) {
        DriftTeamMember joiner =
            memberOf(driftPlayer(edition, FIRST_JOINER + static_cast<std::size_t>(next) % JOINERS));
        if (joiner.level >= least) return std::pair{std::move(joiner), next};
    }
    return std::nullopt;
}

/// A traveller who stands in no scripted team, and may sail the team's course, joins the player's team, until it is
/// full.
void scriptedJoin(Session& session, const std::string& teamId, int nth) {
    session.after(JOINS_AFTER, [teamId, nth](Session& later) {
        SandboxDriftTeam* team = later.sandbox.state<DriftWorld>().find(teamId);
        if (!team || std::ssize(team->members) >= DRIFT_TEAM_FULL || later.state<DriftPlay>().running) return;
        auto next = nextJoiner(later.edition, team->scene, nth);
        if (!next) return;
        const auto& [joiner, place] = *next;
        team->members.push_back(joiner);
        later.send(Packet_S2C_DriftWarJoinTeamNtf{joiner});
        later.send(
            Packet_S2C_DriftWarTeamMemberChangeNtf{.scene_id = team->scene,
                                                   .team_id = team->id,
                                                   .member_count = static_cast<std::int8_t>(team->members.size())});
        if (std::ssize(team->members) < DRIFT_TEAM_FULL) scriptedJoin(later, teamId, place + 1);
    });
}

void createTeam(Session& session, const Packet_C2S_DriftWarCreateTeam&) {
    DriftWorld& world = session.sandbox.state<DriftWorld>();
    const RoleRecord& record = session.state<RoleRecord>();
    if (world.teamOf(record.roleid)) return session.send(Packet_S2C_DriftWarCreateTeamResult{DriftResult::Refused, ""});
    const int scene = session.state<DriftPlay>().scene;
    SandboxDriftTeam& team =
        world.teams.emplace_back(fmt::format("d{}x{:04}", record.roleid % 10000, ++world.madeTeams), scene);
    team.members.push_back(memberOf(session));
    session.send(Packet_S2C_DriftWarCreateTeamResult{DriftResult::Done, team.id});
    session.send(Packet_S2C_DriftWarTeamAddNtf{team.id, team.members.front()});
    tellCounts(session.sandbox);
    scriptedJoin(session, team.id, 3);
}

/// The leader of the team that the player joined leaves it while the player waits in it; the next in the team leads
/// it then, which his lobby is told.
void leaderLeavesLater(Session& session, const std::string& teamId) {
    session.after(LEADER_LEAVES_AFTER, [teamId](Session& later) {
        SandboxDriftTeam* team = later.sandbox.state<DriftWorld>().find(teamId);
        const std::int64_t self = later.state<RoleRecord>().roleid;
        const auto holdsSelf = [&](const DriftTeamMember& member) { return member.role_id == self; };
        if (!team || team->members.size() < 2 || holdsSelf(team->members.front()) ||
            std::ranges::none_of(team->members, holdsSelf) || later.state<DriftPlay>().running) {
            return;
        }
        const DriftTeamMember leader = team->members.front();
        team->members.erase(team->members.begin());
        Packet_S2C_DriftWarLeaveTeamNtf gone;
        gone.server_id = leader.server_id;
        gone.member_id = leader.role_id;
        later.send(gone);
        later.send(
            Packet_S2C_DriftWarTeamMemberChangeNtf{.scene_id = team->scene,
                                                   .team_id = team->id,
                                                   .member_count = static_cast<std::int8_t>(team->members.size()),
                                                   .teamer_ischanged = 1,
                                                   .teamer = team->members.front()});
    });
}

void leaderSetsOffLater(Session& session, const std::string& teamId);

void joinTeam(Session& session, const Packet_C2S_DriftWarJoinTeam& request) {
    DriftWorld& world = session.sandbox.state<DriftWorld>();
    const RoleRecord& record = session.state<RoleRecord>();
    SandboxDriftTeam* team = world.find(request.team.id);
    Packet_S2C_DriftWarJoinTeamResult reply;
    if (!team || world.teamOf(record.roleid) || std::ssize(team->members) >= DRIFT_TEAM_FULL) {
        reply.result = static_cast<DriftResult>(TeamFull);
        return session.send(reply);
    }
    team->members.push_back(memberOf(session));
    reply.team_id = team->id;
    reply.members = team->members;
    session.send(reply);
    if (team->id == LEAVING_LEADERS_TEAM) leaderLeavesLater(session, team->id);
    if (std::ssize(team->members) >= DRIFT_TEAM_FULL) leaderSetsOffLater(session, team->id);
}

void leaveTeam(Session& session, const Packet_C2S_DriftWarLeaveTeam&) {
    DriftWorld& world = session.sandbox.state<DriftWorld>();
    const std::int64_t roleId = session.state<RoleRecord>().roleid;
    SandboxDriftTeam* team = world.teamOf(roleId);
    if (!team) return session.send(Packet_S2C_DriftWarLeaveTeamResult{static_cast<DriftResult>(NotInTeam)});
    const bool leads = team->members.front().role_id == roleId;
    std::erase_if(team->members, [&](const DriftTeamMember& member) { return member.role_id == roleId; });
    session.send(Packet_S2C_DriftWarLeaveTeamResult{DriftResult::Done});
    if (leads || team->members.empty()) {
        const std::string gone = team->id;
        std::erase_if(world.teams, [&](const SandboxDriftTeam& each) { return each.id == gone; });
        session.send(Packet_S2C_DriftWarDecNtf{gone});
        tellCounts(session.sandbox);
    }
}

void kickOut(Session& session, const Packet_C2S_DriftWarKickOut& request) {
    SandboxDriftTeam* team = session.sandbox.state<DriftWorld>().teamOf(session.state<RoleRecord>().roleid);
    const bool leads = team && team->members.front().role_id == session.state<RoleRecord>().roleid;
    if (!leads || request.member_id == session.state<RoleRecord>().roleid ||
        !std::erase_if(team->members, [&](const auto& member) { return member.role_id == request.member_id; })) {
        return session.send(Packet_S2C_DriftWarKickOutResult{DriftResult::Refused});
    }
    session.send(Packet_S2C_DriftWarKickOutResult{DriftResult::Done});
    Packet_S2C_DriftWarKickOutNtf notice;
    notice.server_id = request.server_id;
    notice.member_id = request.member_id;
    session.send(notice);
}

DriftMonster banditAt(DriftPlay& play, int row, std::int16_t x, std::int16_t y) {
    return {.npc_id = play.nextNpc++, .model_id = row, .x = x, .y = y, .dstX = x, .dstY = y, .hp = 100};
}

/// How many of the bandits on the raft stand on that spot.
std::ptrdiff_t holdersOf(const DriftPlay& play, const Spot& spot) {
    return std::ranges::count_if(
        play.monsters, [&spot](const auto& each) { return each.second.x == spot[0] && each.second.y == spot[1]; });
}

/// The spot of the deck that the fewest bandits hold, the first of them when several do.
Spot leastHeldSpot(const DriftPlay& play) {
    return *std::ranges::min_element(BANDIT_SPOTS, {}, [&play](const Spot& spot) { return holdersOf(play, spot); });
}

/// A wave of bandits jumps onto the raft, on the side away from where the team sets off, each onto a spot of its own:
/// as many as there are spots free.
std::vector<DriftMonster> waveOf(DriftPlay& play, int count) {
    std::vector<DriftMonster> wave;
    for (int index = 0; index < count; ++index) {
        const Spot spot = leastHeldSpot(play);
        if (holdersOf(play, spot) > 0) break;
        const int row = BANDIT_ROWS + play.scene * 100 + 1 + (play.nextNpc % BANDIT_KINDS);
        const auto [x, y] = spot;
        DriftMonster bandit = banditAt(play, row, x, y);
        play.monsters[bandit.npc_id] = bandit;
        wave.push_back(bandit);
    }
    return wave;
}

double runSeconds(int scene) {
    const DriftCourse& course = g_drift->courses.at(scene);
    return static_cast<double>(course.xmlDistance) / std::max(1, course.xmlSpeed);
}

/// A run's team is over once its run is: its members are in no team when the lobby opens again.
void disbandTeamOf(Session& session) {
    DriftWorld& world = session.sandbox.state<DriftWorld>();
    if (SandboxDriftTeam* team = world.teamOf(session.state<RoleRecord>().roleid)) {
        const std::string gone = team->id;
        std::erase_if(world.teams, [&](const SandboxDriftTeam& each) { return each.id == gone; });
    }
}

void endRun(Session& session) {
    DriftPlay& play = session.state<DriftPlay>();
    if (!play.running) return;
    play.running = false;
    ++play.run;
    RoleRecord& record = session.state<RoleRecord>();
    const int xiuwei = (play.selfScore + play.friendScore) * XIUWEI_PER_SCORE;
    record.xiuwei = saturatingAdd(record.xiuwei, xiuwei);
    record.drift_rest_income = std::max(0, record.drift_rest_income - 1);
    Packet_S2C_DriftWarEndNtf end{.self_score = play.selfScore, .friend_score = play.friendScore, .xiuwei = xiuwei};
    end.items = play.drops;
    for (const DriftEndItem& item : play.drops) giveItem(session, item.id, item.count);
    session.send(end);
    disbandTeamOf(session);
}

/// The `nth` member of the own team after the player, from 0, in the team's order; null when the team has none.
const DriftTeamMember* otherMember(Session& session, std::size_t nth) {
    const std::int64_t self = session.state<RoleRecord>().roleid;
    SandboxDriftTeam* team = session.sandbox.state<DriftWorld>().teamOf(self);
    if (!team) return nullptr;
    for (const DriftTeamMember& member : team->members) {
        if (member.role_id != self && nth-- == 0) return &member;
    }
    return nullptr;
}

/// The first other member of the own team, who fights and walks on the raft; null in a team of one.
const DriftTeamMember* mateOf(Session& session) {
    return otherMember(session, 0);
}

/// A teammate fights an assassin that the player called, else a plain bandit, and now and then an archer, who takes
/// the mate down with it for a while. A fat assassin's score is the caller's, the golden one's the mate's own.
void mateFights(Session& session, DriftPlay& play) {
    const DriftTeamMember* mate = mateOf(session);
    if (!mate || play.mateDown) return;
    std::int32_t target = 0;
    for (const std::int32_t id : play.called) {
        if (play.monsters.contains(id)) target = id;
    }
    const Foe kind = ++play.mateFights % 3 == 0 ? Foe::Archer : Foe::PlainBandit;
    for (auto it = play.monsters.begin(); !target && it != play.monsters.end(); ++it) {
        if (foeOf(it->second.model_id) == kind) target = it->first;
    }
    if (!target) return;
    const DriftMonster bandit = play.monsters.at(target);
    play.monsters.erase(target);
    play.mateAt = {static_cast<std::int16_t>(bandit.dstX - 30), bandit.dstY};
    ++play.mateMoves;
    const Foe foe = foeOf(bandit.model_id);
    const bool falls = foe == Foe::Archer;
    const int score = isAssassin(foe) ? SCORE_PER_ASSASSIN : SCORE_PER_BANDIT;
    (foe == Foe::FatAssassin ? play.selfScore : play.friendScore) += score;
    if (falls) {
        play.mateDown = true;
        const int run = play.run;
        session.after(DOWN_SECONDS, [run](Session& later) {
            if (later.state<DriftPlay>().run == run) later.state<DriftPlay>().mateDown = false;
        });
    }
    Packet_S2C_DriftWarFightNtf notice;
    notice.fight = {.battle_result = falls ? DriftBattleResult::BothFell : DriftBattleResult::NpcFell,
                    .report_id = recordFight(session.role(), {.rival = Rival{mate->name}}),
                    .server_id = mate->server_id,
                    .main_server_id = mate->server_id,
                    .role_id = mate->role_id,
                    .role_life_percent = falls ? 0 : 80,
                    .role_x = play.mateAt[0],
                    .role_y = play.mateAt[1],
                    .role_score = score,
                    .npc_id = bandit.npc_id,
                    .npc_life_percent = 0,
                    .npc_x = bandit.dstX,
                    .npc_y = bandit.dstY};
    session.send(notice);
}

/// A teammate who stands strolls over the deck from where it stands, and its server tells where it stopped once it
/// is there, unless it has walked on or fought meanwhile.
void mateWalks(Session& session, DriftPlay& play) {
    const DriftTeamMember* mate = mateOf(session);
    if (!mate || play.mateDown) return;
    const auto x =
        static_cast<std::int16_t>(RAFT_LEFT + (play.nextNpc * 97 + play.selfScore) % (RAFT_RIGHT - RAFT_LEFT));
    const auto y = static_cast<std::int16_t>(RAFT_TOP + (play.nextNpc * 31) % (RAFT_BOTTOM - RAFT_TOP));
    const auto [fromX, fromY] = play.mateAt;
    session.send(Packet_S2C_MapRoleRemoteMove{mate->server_id, mate->role_id, fromX, fromY, x, y});
    play.mateAt = {x, y};
    const int run = play.run, walk = ++play.mateMoves;
    const double seconds = std::hypot(x - fromX, y - fromY) / MEMBER_WALK_SPEED;
    session.after(seconds, [run, walk, serverId = mate->server_id, roleId = mate->role_id, x, y](Session& later) {
        const DriftPlay& on = later.state<DriftPlay>();
        if (!on.running || on.run != run || on.mateMoves != walk) return;
        later.send(Packet_S2C_MapRoleRemoteMoveStop{serverId, roleId, x, y});
    });
}

/// The third member of a full team plays on the player's own server: it strolls over the deck as the map tells its
/// walks, and stops where it went once it is there.
void thirdWalks(Session& session, DriftPlay& play) {
    const DriftTeamMember* third = otherMember(session, 1);
    if (!third) return;
    const std::int64_t roleId = third->role_id;
    const auto x = static_cast<std::int16_t>(RAFT_LEFT + (play.nextNpc * 53 + 211) % (RAFT_RIGHT - RAFT_LEFT));
    const auto y = static_cast<std::int16_t>(RAFT_TOP + (play.nextNpc * 17 + 40) % (RAFT_BOTTOM - RAFT_TOP));
    const auto [fromX, fromY] = play.thirdAt;
    const double seconds = std::hypot(x - fromX, y - fromY) / MEMBER_WALK_SPEED;
    session.send(Packet_S2C_MapRoleMove{.charac_id = roleId,
                                        .src_x = fromX,
                                        .src_y = fromY,
                                        .dst_x = x,
                                        .dst_y = y,
                                        .move_time = static_cast<std::int32_t>(seconds * 1000)});
    play.thirdAt = {x, y};
    const int run = play.run, walk = ++play.thirdMoves;
    session.after(seconds, [run, walk, roleId, x, y](Session& later) {
        const DriftPlay& on = later.state<DriftPlay>();
        if (!on.running || on.run != run || on.thirdMoves != walk) return;
        later.send(Packet_S2C_MapRoleMoveStop{.role_id = roleId, .x = x, .y = y});
    });
}

/// The bandits wander, a teammate fights one now and then, and a new wave comes, until the river's end.
void scheduleRun(Session& session) {
    const int run = session.state<DriftPlay>().run;
    const auto whileOn = [run](auto step) {
        return [run, step](Session& later) {
            DriftPlay& play = later.state<DriftPlay>();
            if (play.running && play.run == run) step(later, play);
        };
    };
    const double length = runSeconds(session.state<DriftPlay>().scene);
    for (double at = READY_COUNTDOWN + MOVE_EVERY; at < READY_COUNTDOWN + length; at += MOVE_EVERY) {
        session.after(at, whileOn([](Session& later, DriftPlay& play) {
                          Packet_S2C_DriftWarNpcMoveNtf moves;
                          // Each wanders about the spot that it landed on.
                          for (auto& [id, bandit] : play.monsters) {
                              bandit.dstX = static_cast<std::int16_t>(
                                  bandit.x + ((id * 37 + play.nextNpc) % (2 * WANDER + 1)) - WANDER);
                              moves.npcs.push_back({id, bandit.dstX, bandit.dstY});
                          }
                          if (!moves.npcs.empty()) later.send(moves);
                      }));
    }
    for (double at = READY_COUNTDOWN + WAVE_EVERY; at < READY_COUNTDOWN + length; at += WAVE_EVERY) {
        session.after(at, whileOn([](Session& later, DriftPlay& play) {
                          later.send(Packet_S2C_DriftWarNpcFlushNtf{waveOf(play, 2)});
                      }));
    }
    for (double at = READY_COUNTDOWN + TEAMMATE_FIGHTS_EVERY; at < READY_COUNTDOWN + length;
         at += TEAMMATE_FIGHTS_EVERY) {
        session.after(at, whileOn([](Session& later, DriftPlay& play) { mateFights(later, play); }));
    }
    for (double at = READY_COUNTDOWN + MOVE_EVERY + 1; at < READY_COUNTDOWN + length; at += 2 * MOVE_EVERY) {
        session.after(at, whileOn([](Session& later, DriftPlay& play) { mateWalks(later, play); }));
    }
    for (double at = READY_COUNTDOWN + 2 * MOVE_EVERY; at < READY_COUNTDOWN + length; at += 2 * MOVE_EVERY) {
        session.after(at, whileOn([](Session& later, DriftPlay& play) { thirdWalks(later, play); }));
    }
    session.after(READY_COUNTDOWN + length, whileOn([](Session& later, DriftPlay&) { endRun(later); }));
}

/// The team takes the raft: every member is told where it stands on it, the player whether or not he asked.
void setOff(Session& session, const SandboxDriftTeam& team) {
    DriftPlay& play = session.state<DriftPlay>();
    const std::int64_t self = session.state<RoleRecord>().roleid;
    Packet_S2C_DriftWarReadyResult reply;
    std::int16_t place = 0;
    std::vector<Spot> others;
    for (const DriftTeamMember& member : team.members) {
        const Spot at{static_cast<std::int16_t>(RAFT_LEFT + 40 + place * 90),
                      static_cast<std::int16_t>(RAFT_BOTTOM - 10 - place * 40)};
        reply.members.push_back({.member = member, .x = at[0], .y = at[1]});
        if (member.role_id != self) others.push_back(at);
        ++place;
    }
    if (others.size() >= 1) play.mateAt = others[0];
    if (others.size() >= 2) play.thirdAt = others[1];
    play.running = true;
    play.monsters.clear();
    play.selfScore = play.friendScore = 0;
    play.assassinCalls = 0;
    play.boosted = false;
    play.isDown = false;
    play.called.clear();
    play.mateFights = 0;
    play.mateDown = false;
    play.drops.clear();
    session.send(reply);
    const int run = play.run;
    const std::string teamId = team.id;
    session.after(READY_COUNTDOWN, [run, teamId](Session& later) {
        DriftPlay& on = later.state<DriftPlay>();
        if (!on.running || on.run != run) return;
        later.send(Packet_S2C_DriftWarStartNtf{teamId, waveOf(on, 3)});
    });
    scheduleRun(session);
}

void ready(Session& session, const Packet_C2S_DriftWarReady&) {
    SandboxDriftTeam* team = session.sandbox.state<DriftWorld>().teamOf(session.state<RoleRecord>().roleid);
    // Only the leader sets off; a member's start-when-full is refused.
    if (!team || session.state<DriftPlay>().running ||
        team->members.front().role_id != session.state<RoleRecord>().roleid) {
        return session.send(Packet_S2C_DriftWarReadyResult{static_cast<DriftResult>(NotInTeam)});
    }
    setOff(session, *team);
}

/// The leader of the team that the player's joining filled sets off with it a while later, unless the player has
/// left it meanwhile.
void leaderSetsOffLater(Session& session, const std::string& teamId) {
    session.after(LEADER_SETS_OFF_AFTER, [teamId](Session& later) {
        const SandboxDriftTeam* team = later.sandbox.state<DriftWorld>().find(teamId);
        const std::int64_t self = later.state<RoleRecord>().roleid;
        if (!team || std::ssize(team->members) < DRIFT_TEAM_FULL || team->members.front().role_id == self ||
            std::ranges::none_of(team->members, [&](const auto& member) { return member.role_id == self; }) ||
            later.state<DriftPlay>().running) {
            return;
        }
        setOff(later, *team);
    });
}

/// The end of a run pays each item in one row, however many fights dropped it.
void addDrop(std::vector<DriftEndItem>& drops, const DriftEndItem& drop) {
    const auto same = std::ranges::find_if(
        drops, [&](const DriftEndItem& each) { return each.id == drop.id && each.quality == drop.quality; });
    if (same != drops.end()) {
        same->count += drop.count;
    } else {
        drops.push_back(drop);
    }
}

/// The player fights a bandit: the plain one falls, the archer takes the player down with it, the chief fells the
/// player and stands. A fallen player fights nothing until it stands up again.
void fight(Session& session, const Packet_C2S_DriftWarFight& request) {
    DriftPlay& play = session.state<DriftPlay>();
    const auto found = play.monsters.find(request.npc_id);
    if (!play.running || play.isDown || found == play.monsters.end()) {
        return session.send(Packet_S2C_DriftWarFightResult{DriftResult::Refused});
    }
    const DriftMonster bandit = found->second;
    const DriftEnemy* enemy = g_drift->enemies.find(bandit.model_id);
    const Foe foe = foeOf(bandit.model_id);
    const bool assassin = isAssassin(foe);
    const DriftBattleResult end = foe == Foe::Chief    ? DriftBattleResult::RoleFell
                                  : foe == Foe::Archer ? DriftBattleResult::BothFell
                                                       : DriftBattleResult::NpcFell;
    if (end != DriftBattleResult::RoleFell) play.monsters.erase(found);
    const int score = end == DriftBattleResult::RoleFell ? SCORE_FOR_A_FALL
                      : assassin                         ? SCORE_PER_ASSASSIN
                                                         : SCORE_PER_BANDIT;
    // A wave's fat assassin scores for nobody; the player's own calls score for the player.
    if (foe != Foe::FatAssassin || std::ranges::count(play.called, bandit.npc_id) > 0) play.selfScore += score;
    Packet_S2C_DriftWarFightResult reply{DriftResult::Done};
    reply.fight = {
        .battle_result = end,
        .report_id = recordFight(
            session.role(), {.won = end == DriftBattleResult::NpcFell,
                             .rival = Rival{enemy ? tableWord(session.edition, g_drift, enemy->xmlNPCName) : "?"}}),
        .role_id = session.state<RoleRecord>().roleid,
        .role_life_percent = end == DriftBattleResult::NpcFell ? 90 : 0,
        .role_x = static_cast<std::int16_t>(bandit.dstX - 30),
        .role_y = bandit.dstY,
        .role_score = score,
        .npc_id = bandit.npc_id,
        .npc_life_percent = end == DriftBattleResult::RoleFell ? 40 : 0,
        .npc_x = bandit.dstX,
        .npc_y = bandit.dstY};
    if (end != DriftBattleResult::NpcFell) {
        play.isDown = true;
        const int run = play.run;
        session.after(DOWN_SECONDS, [run](Session& later) {
            if (later.state<DriftPlay>().run == run) later.state<DriftPlay>().isDown = false;
        });
    }
    // Every third bandit drops a piece of the scene's reward.
    if (end != DriftBattleResult::RoleFell && (bandit.npc_id % 3 == 0 || assassin)) {
        const DriftCourse& course = g_drift->courses.at(play.scene);
        reply.fight.items.push_back({course.xmlRewardId, static_cast<std::int8_t>(course.xmlRewardQuality), 1});
        addDrop(play.drops, {course.xmlRewardId, 1, static_cast<std::int8_t>(course.xmlRewardQuality)});
    }
    session.send(reply);
}

/// The first river has no assassins; the price rises with every fifth call.
void callAssassin(Session& session, const Packet_C2S_DriftWarCallAssassin&) {
    DriftPlay& play = session.state<DriftPlay>();
    RoleRecord& record = session.state<RoleRecord>();
    const int rises = play.assassinCalls / CALLS_PER_RISE;
    const double price = ASSASSIN_PRICE * (1 + rises);
    if (!play.running || play.scene == 1 || !record.payGold(price)) {
        return session.send(Packet_S2C_DriftWarCallAssassinResult{DriftResult::Refused});
    }
    ++play.assassinCalls;
    session.send(Packet_S2C_DriftWarCallAssassinResult{DriftResult::Done, record.golds});
    // The assassin that the player paid for lands on a spot of the deck as a bandit does, on a free one if there is
    // one.
    const auto [x, y] = leastHeldSpot(play);
    DriftMonster assassin =
        banditAt(play, ASSASSIN_ROWS + (play.scene - 1) * ASSASSIN_ROW_STEP + ASSASSIN_ROW_END, x, y);
    play.monsters[assassin.npc_id] = assassin;
    play.called.push_back(assassin.npc_id);
    session.send(Packet_S2C_DriftWarCallAssassinNtf{"s1", record.roleid, assassin});
}

void buyIncome(Session& session, const Packet_C2S_DriftWarBuyIncome&) {
    RoleRecord& record = session.state<RoleRecord>();
    // A full count is refused with a code of its own, which the client shows nothing for: the gold is not short.
    if (record.drift_rest_income >= MOST_REST_INCOME) {
        return session.send(Packet_S2C_DriftWarBuyIncomeResult{INCOME_FULL, record.golds});
    }
    if (session.state<Inventory>().consumeModel(DRIFT_TICKET_MODEL, 1)) {
        ++record.drift_rest_income;
        return session.send(Packet_S2C_DriftWarBuyIncomeResult{DriftIncomeResult::PaidWithTicket, record.golds});
    }
    if (!record.payGold(INCOME_PRICE)) {
        return session.send(Packet_S2C_DriftWarBuyIncomeResult{DriftIncomeResult::TooLittleGold, record.golds});
    }
    ++record.drift_rest_income;
    session.send(Packet_S2C_DriftWarBuyIncomeResult{DriftIncomeResult::Bought, record.golds});
}

void buyGrow(Session& session, const Packet_C2S_DriftWarBuyGrow&) {
    RoleRecord& record = session.state<RoleRecord>();
    DriftPlay& play = session.state<DriftPlay>();
    // One boost a run, and only on a run that pays.
    if (!play.running || play.boosted || record.drift_rest_income == 0 || !record.payGold(GROW_PRICE)) {
        return session.send(Packet_S2C_DriftWarBuyGrowResult{DriftResult::Refused, record.golds});
    }
    play.boosted = true;
    session.send(Packet_S2C_DriftWarBuyGrowResult{DriftResult::Done, record.golds});
}

void exitRun(Session& session, const Packet_C2S_DriftWarExitNtf&) {
    DriftPlay& play = session.state<DriftPlay>();
    DriftWorld& world = session.sandbox.state<DriftWorld>();
    RoleRecord& record = session.state<RoleRecord>();
    if (!play.running) {
        // Leaving the lobby takes the player out of a team that waits there.
        if (SandboxDriftTeam* team = world.teamOf(record.roleid)) {
            std::erase_if(team->members, [&](const auto& member) { return member.role_id == record.roleid; });
        }
        std::erase_if(world.teams, [](const SandboxDriftTeam& team) { return team.members.empty(); });
        return;
    }
    play.running = false;
    ++play.run;
    const int xiuwei = play.selfScore * XIUWEI_PER_SCORE;
    record.xiuwei = saturatingAdd(record.xiuwei, xiuwei);
    record.drift_rest_income = std::max(0, record.drift_rest_income - 1);
    session.send(Packet_S2C_DriftWarExitNtf{play.selfScore, play.friendScore, xiuwei});
    disbandTeamOf(session);
}

const Feature driftWar([](Sandbox& sandbox) {
    sandbox.on(enter);
    sandbox.on(queryTeam);
    sandbox.on(createTeam);
    sandbox.on(joinTeam);
    sandbox.on(leaveTeam);
    sandbox.on(kickOut);
    sandbox.on(ready);
    sandbox.on(fight);
    sandbox.on(callAssassin);
    sandbox.on(buyIncome);
    sandbox.on(buyGrow);
    sandbox.on(exitRun);
});

}  // namespace
}  // namespace ink::sandbox
