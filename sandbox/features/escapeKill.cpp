// The escape kill on the driven clock, in rounds: the first opens for joining at the role's first query (at login),
// its fight starts four minutes later and lasts eight, and the next round opens a minute after one ends. Six scripted
// rivals stand on the map; while the fight runs they walk and attack each other, now and then one ambushes the player
// and one leaves of his own accord, the first kill brings first blood, each kill a streak notice, and a rival beaten
// twice leaves the map. The player may attack any rival in reach and wins, but for the latecomer, who beats him:
// after a lost fight he recovers before he may attack again, and a second loss ends his round. The reward comes when
// the rivals are all gone, when he has fallen (naming his killer) or when the fight ends. Half a minute before the
// next round opens every role is reminded of it, and leaving the map is told as every player on it hears of a
// departure.
#include <algorithm>
#include <cmath>

#include "game/formulas/eventRewards.h"
#include "game/protocol/protocol_c2s_escapekill.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/tables/xml_escapeKill.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/Inventory.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

enum Phase : int { READY = 0, RUNNING = 1, ENDED = 2 };
constexpr int READY_SECONDS = 4 * 60;
constexpr int FIGHT_SECONDS = 8 * 60;
/// Between the end of one round and the opening of the next.
constexpr int BREAK_SECONDS = 60;
constexpr int ROUND_SECONDS = READY_SECONDS + FIGHT_SECONDS + BREAK_SECONDS;
constexpr double BEAT_SECONDS = 4;
/// How fast the figures of the map walk, in map units a second, as the client walks them.
constexpr double WALK_SPEED = 280;
/// The stop of a walk comes a little after its end, from the walker's client by way of the server.
constexpr double STOP_TRAVELS = 0.05;
constexpr int ATTACK_COOLDOWN = 3;
/// After a lost fight, before the loser may attack again.
constexpr int RECOVER_SECONDS = 3;
/// How long before a round opens the reminder comes.
constexpr int REMIND_BEFORE = 30;
constexpr int FIRST_BLOOD_MONEY = 5000;
constexpr int LOWEST_LEVEL = 20;
/// How far an attack reaches, in the map's units.
constexpr double REACH = 200;
/// The latecomer joins this long after the player.
constexpr double LATECOMER_SECONDS = 5;
/// Every so many beats of the fight a rival ambushes the player; an ambush that he holds off or that ends even costs
/// him a graze of his life, and one that he loses a wound.
constexpr int AMBUSH_BEATS = 6;
constexpr int AMBUSH_GRAZE = 6, AMBUSH_WOUND = 30;
/// The beat at which a rival leaves the map of his own accord.
constexpr int QUITTER_BEAT = 9;

struct Walker {
    std::int64_t id;
    std::string name;
    int heroId = 100001;
    std::int16_t x, y;
    int life = 100;
    int kills = 0;
    int iflvl = 10;
    std::int32_t innerForceRound = 0;
    bool alive = true;
};

/// The event as this role meets it.
struct EscapeRound {
    explicit EscapeRound(Role&) {}
    /// When the first round opened; nothing before the first query.
    std::optional<std::int64_t> opened;
    /// The last round whose opening was told (the first is told by the query's reply), whose fight was started, and
    /// whose end was told.
    int announced = 0, started = -1, ended = -1;
    bool onMap = false;
    /// Has been on the map this round.
    bool joined = false;
    bool firstBlood = false;
    bool rewarded = false;
    int beat = 0;
    /// The rivals' attacks on the player this round.
    int ambushes = 0;
    std::int16_t x = 900, y = 560;
    /// The player's kills this round, which his streak notices count.
    int kills = 0;
    /// The player's life this round, and when he may attack again after a lost fight.
    int life = 100;
    std::int64_t attackReady = 0, recoverUntil = 0;
    /// Who beat the player to nothing this round.
    std::optional<Walker> killer;
    std::vector<Walker> rivals;

    std::int64_t sinceOpened() const { return opened ? Clock::seconds() - *opened : 0; }
    /// The round under way, counted from 0.
    int round() const { return static_cast<int>(sinceOpened() / ROUND_SECONDS); }
    int phase() const {
        const std::int64_t into = sinceOpened() % ROUND_SECONDS;
        if (into < READY_SECONDS) return READY;
        return into < READY_SECONDS + FIGHT_SECONDS ? RUNNING : ENDED;
    }
    /// Seconds to the start while joining is open, to the end while the fight runs, and then to the next round.
    std::int32_t left() const {
        const std::int64_t into = sinceOpened() % ROUND_SECONDS;
        const int phaseEnds = into < READY_SECONDS                   ? READY_SECONDS
                              : into < READY_SECONDS + FIGHT_SECONDS ? READY_SECONDS + FIGHT_SECONDS
                                                                     : ROUND_SECONDS;
        return static_cast<std::int32_t>(phaseEnds - into);
    }
    Walker* find(std::int64_t id) {
        const auto found = std::ranges::find(rivals, id, &Walker::id);
        return found == rivals.end() ? nullptr : &*found;
    }
    int standing() const {
        return static_cast<int>(std::ranges::count(rivals, true, &Walker::alive)) + (onMap ? 1 : 0);
    }
};

/// A scripted player on the map, standing at a place.
Walker walkerOf(const ScriptedPlayer& player, Session& session, std::int16_t x, std::int16_t y) {
    return {.id = player.id,
            .name = player.name.in(session.edition),
            .heroId = player.heroId,
            .x = x,
            .y = y,
            .iflvl = player.innerForce,
            .innerForceRound = player.innerForceRound};
}

EscapeKillPlayerInfo recordOf(const Walker& walker) {
    return {.role_id = walker.id,
            .hero_id = walker.heroId,
            .x = walker.x,
            .y = walker.y,
            .dst_x = walker.x,
            .dst_y = walker.y,
            .hp_percent = static_cast<std::int8_t>(walker.life)};
}

EscapeFighter fighterOf(const Walker& walker) {
    return {.id = walker.id,
            .name = walker.name,
            .iflvl = static_cast<std::int16_t>(walker.iflvl),
            .x = walker.x,
            .y = walker.y,
            .life_percent = static_cast<std::int8_t>(walker.life)};
}

Walker ownWalker(Session& session) {
    const RoleRecord& record = session.state<RoleRecord>();
    EscapeRound& round = session.state<EscapeRound>();
    return {.id = record.roleid,
            .name = record.rolename,
            .heroId = record.hero_id,
            .x = round.x,
            .y = round.y,
            .life = round.life,
            .kills = round.kills,
            .iflvl = record.inner_force_lvl,
            .innerForceRound = record.inner_force_round,
            .alive = round.life > 0};
}

void reward(Session& session) {
    EscapeRound& round = session.state<EscapeRound>();
    if (!round.onMap || round.rewarded) return;
    round.rewarded = true;
    const int rank = std::max(round.standing(), 1);
    const auto money = static_cast<std::int32_t>(std::max(calcEscapeKillMoney(rank, 1), 0.0));
    grantReward(session, {.money = static_cast<double>(money)});
    const int key = g_escapeConfig->config.con_entry_key;
    giveItem(session, key);
    Packet_S2C_EscapeKillRewardNtf notice{
        .rank = static_cast<std::int16_t>(rank), .money = money, .item = {{.id = key, .count = 1}}};
    if (round.killer) {
        notice.target_name = round.killer->name;
        notice.if_lvl = static_cast<std::int16_t>(round.killer->iflvl);
        notice.innerForceRound = round.killer->innerForceRound;
    }
    session.send(notice);
}

/// A won fight: the loser falls to the life that is left, and leaves the map at none.
void tellFight(Session& session, Walker& winner, Walker& loser, bool attackerWon, ReportID report) {
    EscapeRound& round = session.state<EscapeRound>();
    Walker& attacker = attackerWon ? winner : loser;
    Walker& target = attackerWon ? loser : winner;
    loser.life = std::max(loser.life - 60, 0);
    winner.life = std::min(winner.life + 5, 100);
    session.send(Packet_S2C_EscapeKillFightNtf{
        .atker = fighterOf(attacker),
        .target = fighterOf(target),
        .pk_result = attackerWon ? EscapePkResult::AttackerWon : EscapePkResult::AttackerLost,
        .report_id = report});
    if (loser.life > 0) return;
    loser.alive = false;
    ++winner.kills;
    if (!round.firstBlood) {
        round.firstBlood = true;
        session.send(Packet_S2C_EscapeKillFirstBloodNtf{
            .role_id = winner.id, .name = winner.name, .reward_money = FIRST_BLOOD_MONEY});
        if (winner.id == session.state<RoleRecord>().roleid) grantReward(session, {.money = FIRST_BLOOD_MONEY});
    }
    session.send(Packet_S2C_EscapeKillCountNtf{.kill_count = static_cast<std::int16_t>(winner.kills),
                                               .if_lvl = static_cast<std::int16_t>(winner.iflvl),
                                               .name = winner.name});
}

/// A rival walks up to the player and attacks him: the first time of a round the attack ends even, the second time
/// he holds it off, each at a little of his life, and the third time the rival beats him. An ambush never takes the
/// last of his life, and none comes while he is down.
void ambush(Session& session, Walker& attacker) {
    EscapeRound& round = session.state<EscapeRound>();
    if (round.life <= 0 || Clock::seconds() < round.recoverUntil) return;
    const int which = round.ambushes++ % 3;
    const EscapePkResult outcome = which == 0   ? EscapePkResult::Draw
                                   : which == 1 ? EscapePkResult::AttackerLost
                                                : EscapePkResult::AttackerWon;
    attacker.x = static_cast<std::int16_t>(std::max(round.x - 30, 50));
    attacker.y = round.y;
    if (outcome == EscapePkResult::AttackerWon) {
        round.life = std::max(round.life - AMBUSH_WOUND, 1);
        round.recoverUntil = Clock::seconds() + RECOVER_SECONDS;
        attacker.life = std::min(attacker.life + 5, 100);
    } else {
        // Holding it off counts as his win: he waits out the winner's cool-down.
        round.attackReady = Clock::seconds() + ATTACK_COOLDOWN;
        round.life = std::max(round.life - AMBUSH_GRAZE, 1);
        if (outcome == EscapePkResult::AttackerLost) attacker.life = std::max(attacker.life - AMBUSH_GRAZE, 1);
    }
    const ReportID report =
        recordFight(session.role(),
                    {.won = outcome != EscapePkResult::AttackerWon, .rival = Rival{attacker.name}, .defending = true});
    session.send(Packet_S2C_EscapeKillFightNtf{.atker = fighterOf(attacker),
                                               .target = fighterOf(ownWalker(session)),
                                               .pk_result = outcome,
                                               .report_id = report});
}

void beat(Session& session) {
    EscapeRound& round = session.state<EscapeRound>();
    if (!round.onMap || round.phase() != RUNNING) return;
    ++round.beat;
    std::vector<Walker*> alive;
    for (Walker& rival : round.rivals)
        if (rival.alive) alive.push_back(&rival);
    if (round.beat % AMBUSH_BEATS == 0 && !alive.empty()) {
        ambush(session, *alive.front());
    } else if (round.beat == QUITTER_BEAT && alive.size() >= 2) {
        // One rival has had enough and leaves the map of his own accord.
        Walker& quitter = *alive[1];
        quitter.alive = false;
        session.send(Packet_S2C_EscapeKillLeaveNtf{.role_id = quitter.id, .name = quitter.name});
    } else if (alive.size() >= 2 && round.beat % 2 == 0) {
        // Two rivals meet: the first walks up to the second and beats it.
        Walker& attacker = *alive[round.beat / 2 % alive.size()];
        Walker& target = *alive[(round.beat / 2 + 1) % alive.size()];
        attacker.x = static_cast<std::int16_t>(std::max(target.x - 30, 50));
        attacker.y = target.y;
        const ReportID report =
            recordFight(session.role(), {.rival = Rival{target.name}, .attacker = Rival{attacker.name}});
        tellFight(session, attacker, target, true, report);
    } else if (!alive.empty()) {
        Walker& walker = *alive[round.beat % alive.size()];
        const auto to = static_cast<std::int16_t>(std::clamp(walker.x + (round.beat % 4 < 2 ? 50 : -50), 50, 1880));
        session.send(Packet_S2C_MapRoleMove{
            .charac_id = walker.id, .src_x = walker.x, .src_y = walker.y, .dst_x = to, .dst_y = walker.y});
        // Its own client tells of the stop once the walk is over, and the map hears of it.
        const double seconds = std::abs(to - walker.x) / WALK_SPEED + STOP_TRAVELS;
        session.after(seconds, [stop = Packet_S2C_MapRoleMoveStop{walker.id, to, walker.y}](Session& later) {
            const EscapeRound& now = later.state<EscapeRound>();
            if (now.onMap && now.phase() == RUNNING) later.send(stop);
        });
        walker.x = to;
    }
    session.after(BEAT_SECONDS, beat);
}

void start(Session& session);

/// The next round opens for joining.
void open(Session& session) {
    EscapeRound& round = session.state<EscapeRound>();
    if (round.phase() != READY || round.announced >= round.round()) return;
    round.announced = round.round();
    session.send(Packet_S2C_EscapeKillReadyNtf{.count_down = round.left()});
    session.after(round.left(), start);
}

/// The end of a round is told to those who joined it, with a scripted survivor for each map; the next opens after a
/// break.
void end(Session& session, int which) {
    EscapeRound& round = session.state<EscapeRound>();
    if (round.ended >= which) return;
    round.ended = which;
    if (round.joined) {
        reward(session);
        const std::vector<const ScriptedPlayer*> rivals = scriptedIn(WorldPart::EscapeRival);
        for (const auto& [sceneId, band] : g_escapeConfig->scene) {
            const ScriptedPlayer& survivor = *rivals.at(static_cast<std::size_t>(sceneId) % rivals.size());
            session.send(Packet_S2C_EscapeKillEndNtf{.scene_id = static_cast<std::int16_t>(sceneId),
                                                     .role_id = survivor.id,
                                                     .name = survivor.name.in(session.edition),
                                                     .if_lvl = survivor.innerForce,
                                                     .innerForceRound = survivor.innerForceRound});
        }
    }
    round.onMap = round.joined = false;
    session.after(std::max(round.left() - REMIND_BEFORE, 0),
                  [](Session& later) { later.send(Packet_S2C_EscapeKillRemindNtf{}); });
    session.after(round.left(), open);
}

void start(Session& session) {
    EscapeRound& round = session.state<EscapeRound>();
    const int which = round.round();
    if (round.phase() != RUNNING || round.started >= which) return;
    round.started = which;
    session.send(Packet_S2C_EscapeKillStartNtf{.count_down = round.left()});
    session.after(BEAT_SECONDS, beat);
    session.after(round.left(), [which](Session& later) { end(later, which); });
}

void query(Session& session, const Packet_C2S_EscapeQuery&) {
    EscapeRound& round = session.state<EscapeRound>();
    if (!round.opened) round.opened = Clock::seconds();
    session.send(
        Packet_S2C_EscapeKillQueryResult{.state = static_cast<std::int8_t>(round.phase()), .count_down = round.left()});
    // A login finds the round where the clock has it, and puts its next step on the clock.
    if (round.phase() == READY) {
        session.after(round.left(), start);
    } else if (round.phase() == RUNNING && round.started < round.round()) {
        start(session);
    } else if (round.phase() == ENDED) {
        session.after(round.left(), open);
    }
}

void join(Session& session, const Packet_C2S_EscapeKillJoin& request) {
    EscapeRound& round = session.state<EscapeRound>();
    const auto refuse = [&](EscapeJoinResult result) {
        session.send(Packet_S2C_EscapeKillJoinResult{.result = result});
    };
    if (round.phase() == RUNNING) return refuse(EscapeJoinResult::JOIN_ALREADY_START);
    if (round.phase() == ENDED) return refuse(EscapeJoinResult::JOIN_ALREADY_END);
    if (session.state<RoleRecord>().level < LOWEST_LEVEL) return refuse(EscapeJoinResult::JOIN_NO_FIT_SCENE);
    if (round.onMap) return refuse(EscapeJoinResult::JOIN_IN_SCENE);
    if (!session.state<Inventory>().consume(request.key_id, 1)) return refuse(EscapeJoinResult::JOIN_ERR);

    round.onMap = round.joined = true;
    round.rewarded = round.firstBlood = false;
    round.kills = 0;
    round.beat = round.ambushes = 0;
    round.life = 100;
    round.attackReady = round.recoverUntil = 0;
    round.killer.reset();
    round.rivals.clear();
    int step = 0;
    for (const ScriptedPlayer* rival : scriptedIn(WorldPart::EscapeRival)) {
        round.rivals.push_back(walkerOf(*rival, session, static_cast<std::int16_t>(300 + 260 * step),
                                        static_cast<std::int16_t>(step % 2 == 0 ? 480 : 640)));
        ++step;
    }
    // One of them is still down from an earlier fight.
    round.rivals.back().life = 40;
    Packet_S2C_EscapeKillJoinResult reply{.scene_id = 3, .count_down = round.left()};
    for (const Walker& rival : round.rivals) reply.player.push_back(recordOf(rival));
    reply.player.back().recover_cd = 3;
    reply.player.back().reset_life_cd = 30;
    reply.player.push_back(recordOf(ownWalker(session)));
    session.send(reply);

    session.after(LATECOMER_SECONDS, [](Session& later) {
        EscapeRound& joined = later.state<EscapeRound>();
        if (!joined.onMap || joined.phase() != READY) return;
        Walker& latecomer =
            joined.rivals.emplace_back(walkerOf(*scriptedIn(WorldPart::EscapeLatecomer).front(), later, 1200, 460));
        later.send(Packet_S2C_EscapeKillJoinNtf{recordOf(latecomer)});
    });
}

void leave(Session& session, const Packet_C2S_EscapeKillLeave&) {
    EscapeRound& round = session.state<EscapeRound>();
    if (round.phase() == RUNNING) reward(session);
    round.onMap = false;
    const RoleRecord& record = session.state<RoleRecord>();
    session.send(Packet_S2C_EscapeKillLeaveNtf{.role_id = record.roleid, .name = record.rolename});
}

void fight(Session& session, const Packet_C2S_EscapeKillFight& request) {
    EscapeRound& round = session.state<EscapeRound>();
    const auto refuse = [&](EscapeFightResult result) {
        session.send(Packet_S2C_EscapeKillFightNtf{.result = result});
    };
    if (!round.onMap || round.phase() != RUNNING || round.life <= 0) return refuse(EscapeFightResult::FIGHT_SELF_DEAD);
    if (Clock::seconds() < round.attackReady) return refuse(EscapeFightResult::FIGHT_PK_CD);
    if (Clock::seconds() < round.recoverUntil) return refuse(EscapeFightResult::FIGHT_RECOVER_CD);
    Walker* target = round.find(request.roleid);
    if (!target || !target->alive) return refuse(EscapeFightResult::FIGHT_TARGET_DEAD);
    if (std::hypot(target->x - round.x, target->y - round.y) > REACH)
        return refuse(EscapeFightResult::FIGHT_INVAILED_DISTANCE);

    Walker own = ownWalker(session);
    const bool wins = request.roleid != scriptedIn(WorldPart::EscapeLatecomer).front()->id;
    const ReportID report = recordFight(session.role(), {.won = wins, .rival = Rival{target->name}});
    if (wins) {
        round.attackReady = Clock::seconds() + ATTACK_COOLDOWN;
        // Beaten at once.
        target->life = std::min(target->life, 60);
        tellFight(session, own, *target, true, report);
    } else {
        round.recoverUntil = Clock::seconds() + RECOVER_SECONDS;
        tellFight(session, *target, own, false, report);
    }
    round.kills = own.kills;
    round.life = own.life;
    if (round.life <= 0) {
        round.killer = *target;
        return reward(session);
    }
    if (round.standing() <= 1) reward(session);
}

void noteWalk(Session& session, const Packet_C2S_MapRoleMove& request) {
    EscapeRound& round = session.state<EscapeRound>();
    if (!round.onMap) return;
    round.x = request.x;
    round.y = request.y;
}

const Feature escapeKill([](Sandbox& sandbox) {
    sandbox.on(query);
    sandbox.on(join);
    sandbox.on(leave);
    sandbox.on(fight);
    sandbox.alsoOn(noteWalk);
});

}  // namespace
}  // namespace ink::sandbox
