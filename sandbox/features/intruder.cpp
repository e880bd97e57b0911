// The intruder defence on the driven clock. At the first query of a login it is open and ready for two more minutes,
// then twenty minutes of fighting follow. Intruders march west from their camp, and more leave it as the field thins
// out, until the end; three scripted defenders fight them and climb the damage ranking, a fourth comes late, walks up
// to the front and leaves early, the scouts that get through lower the defence value, the player wins one brush and
// loses the next, and may revive for gold or light the beacon; one who leaves the running defence may join it again
// only after a while. The end leaves a reward to claim, by the reward formulas at the role's level and place; the
// veteran has one from an earlier defence already.
#include <algorithm>
#include <cmath>

#include "game/formulas/eventRewards.h"
#include "game/protocol/protocol_c2s_intruder.h"
#include "game/protocol/protocol_s2c_intruder.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/tables/xml_intruder.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/WarFields.h"

namespace ink::sandbox {
namespace {

enum : std::int8_t { STEP_READY, STEP_RUNNING, STEP_ENDED };

constexpr int READY_FOR = 2 * 60, RUN_FOR = 20 * 60;
/// How often the field changes while the player is on it.
constexpr double BEAT_SECONDS = 3;
/// How far an intruder marches in a beat: 50 units a second.
constexpr int MARCH = 150;
constexpr int DIFFICULTY = 3;
/// While fewer are on the field, another leaves the camp each beat.
constexpr std::size_t FIELD_HOLDS = 6;
constexpr int CAMP_X = 2300, INTRUDER_TYPES = 6;
/// The defenders meet an intruder once it has marched this far, in sight of the castle.
constexpr int ENGAGED_X = 800;
constexpr int BEACON_GOLD = 200, BEACON_PRESTIGE = 50, REVIVAL_GOLD = 5;
/// What each intruder that gets through takes off the defence, and what the defence must keep to hold.
constexpr int ESCAPE_COST = 100, HOLDS_AT = 500;
constexpr int RECOVER_SECONDS = 60, PK_SECONDS = 10;
constexpr int OWN_WIN_BEAT = 1, OWN_LOSS_BEAT = 3;
/// The beats of a visit at which the latecomer comes onto the field, walks up to the front and leaves it.
constexpr int LATECOMER_COMES = 2, LATECOMER_WALKS = 4, LATECOMER_GOES = 8;
constexpr std::int16_t LATECOMER_POST[] = {560, 590}, LATECOMER_FRONT[] = {700, 560};
/// After leaving the running defence, how long before a role may join it again.
constexpr int REJOIN_SECONDS = 10;
/// A role who has left the running defence this often is kept off it for the day.
constexpr int MOST_LEAVES = 3;
/// The rewards' items by their index; the formulas give items of the first alone.
constexpr int REWARD_ITEMS[] = {400241, 400677};
/// Where the veteran finished the earlier defence whose reward waits for him.
constexpr int VETERANS_EARLIER_RANK = 6;

/// The damage that the roster's defenders have dealt when the role joins them, by their places.
constexpr int DEFENDERS_HURT[] = {4200, 2600, 1300};

std::vector<const ScriptedPlayer*> defenders() {
    std::vector<const ScriptedPlayer*> players = scriptedIn(WorldPart::Defender);
    if (players.size() > std::size(DEFENDERS_HURT)) players.resize(std::size(DEFENDERS_HURT));
    return players;
}

/// The event and the player's part in it.
struct DefenceEvent {
    explicit DefenceEvent(Role& role) {
        if (role.isVeteran()) rewardRanks.push_back(VETERANS_EARLIER_RANK);
    }
    bool scheduled = false;
    std::int64_t startsAt{}, endsAt{};
    int defence = INTRUDER_FULL_DEFENCE;
    bool beaconLit = false, ownBeacon = false;
    bool onMap = false, joined = false, ownDown = false;
    /// When a fallen player revives of himself, on the map or off it.
    std::int64_t revivesAt{};
    /// Whether the latecomer is on the field, and whether he has been there this defence.
    bool latecomerHere = false, latecomerCame = false;
    std::int16_t latecomerX = LATECOMER_POST[0], latecomerY = LATECOMER_POST[1];
    /// When the role may join again after leaving the running defence.
    std::int64_t rejoinAt{};
    int leaves = 0;
    /// Counts the visits, so that an earlier visit's beats stop.
    int visit = 0, beat = 0;
    int ownHurt = 0;
    int defenderHurt[std::size(DEFENDERS_HURT)] = {};
    std::vector<IntruderNpcInfo> alive;
    /// The id of the next intruder to leave the camp.
    int nextNpc = 1;
    std::vector<RankInfo> ranks;
    /// The places of the defences whose rewards wait, oldest first.
    std::vector<int> rewardRanks;
};

std::int8_t stepOf(const DefenceEvent& event) {
    const std::int64_t now = Clock::seconds();
    if (now < event.startsAt) return STEP_READY;
    return now < event.endsAt ? STEP_RUNNING : STEP_ENDED;
}

std::int32_t secondsLeft(const DefenceEvent& event) {
    const std::int64_t now = Clock::seconds();
    return static_cast<std::int32_t>(
        std::max<std::int64_t>((now < event.startsAt ? event.startsAt : event.endsAt) - now, 0));
}

IntruderNpcInfo intruderAt(int id, int type, int x, int y) {
    const auto px = static_cast<std::int16_t>(x), py = static_cast<std::int16_t>(y);
    return {.npc_id = id,
            .npc_type = static_cast<std::int8_t>(type),
            .x = px,
            .y = py,
            .dst_x = px,
            .dst_y = py,
            .hp_percent = 100};
}

/// Two scouts have slipped deep into the field; the rest wait in their camp.
void sendFirstWave(DefenceEvent& event) {
    event.alive = {intruderAt(1, 1, 540, 520),  intruderAt(2, 1, 560, 620),  intruderAt(3, 2, 2150, 500),
                   intruderAt(4, 3, 2250, 560), intruderAt(5, 4, 2300, 620), intruderAt(6, 5, 2400, 520),
                   intruderAt(7, 6, 2440, 600)};
    event.nextNpc = static_cast<int>(event.alive.size()) + 1;
}

/// Another intruder leaves the camp, of the next kind, on one of three paths.
void sendReinforcement(DefenceEvent& event) {
    const int id = event.nextNpc++;
    event.alive.push_back(intruderAt(id, 1 + id % INTRUDER_TYPES, CAMP_X, 500 + 60 * (id % 3)));
}

void rankDefender(DefenceEvent& event, const std::string& name, int hurt) {
    const auto listed = std::ranges::find(event.ranks, name, &RankInfo::name);
    if (listed != event.ranks.end()) {
        listed->hurt_val = hurt;
    } else {
        event.ranks.push_back({.name = name, .hurt_val = hurt});
    }
    std::ranges::stable_sort(event.ranks, std::ranges::greater{}, &RankInfo::hurt_val);
    for (std::size_t place = 0; place < event.ranks.size(); ++place) event.ranks[place].rank = int(place) + 1;
}

int rankOf(const DefenceEvent& event, const std::string& name) {
    const auto listed = std::ranges::find(event.ranks, name, &RankInfo::name);
    return listed == event.ranks.end() ? 0 : listed->rank;
}

const ScriptedPlayer& latecomer() {
    return *scriptedIn(WorldPart::DefenderLatecomer).front();
}

PlayerInfo latecomerOnField(const DefenceEvent& event, Edition edition) {
    return fieldPlayer(latecomer(), edition, {.x = event.latecomerX, .y = event.latecomerY});
}

/// The latecomer comes onto the field once in a defence, and leaves it some beats later.
void moveLatecomer(Session& session) {
    DefenceEvent& event = session.state<DefenceEvent>();
    if (event.beat == LATECOMER_COMES && !event.latecomerCame) {
        event.latecomerHere = event.latecomerCame = true;
        session.send(Packet_S2C_IntruderJoinNtf{latecomerOnField(event, session.edition)});
    } else if (event.beat == LATECOMER_WALKS && event.latecomerHere) {
        // He walks up to the front, as every player's walk is told to the others on the map.
        session.send(Packet_S2C_MapRoleMove{.charac_id = latecomer().id,
                                            .src_x = event.latecomerX,
                                            .src_y = event.latecomerY,
                                            .dst_x = LATECOMER_FRONT[0],
                                            .dst_y = LATECOMER_FRONT[1]});
        event.latecomerX = LATECOMER_FRONT[0];
        event.latecomerY = LATECOMER_FRONT[1];
    } else if (event.beat == LATECOMER_GOES && event.latecomerHere) {
        event.latecomerHere = false;
        session.send(Packet_S2C_IntruderExitNtf{latecomer().id});
    }
}

/// A fight that the server settles: the fighter against the foremost intruder.
void fight(Session& session, std::int64_t roleId, const std::string& name, int& hurt, bool wins, std::int16_t x,
           std::int16_t y) {
    DefenceEvent& event = session.state<DefenceEvent>();
    if (event.alive.empty()) return;
    const auto foremost = std::ranges::min_element(event.alive, {}, &IntruderNpcInfo::dst_x);
    const IntruderNpcInfo foe = *foremost;
    hurt += wins ? 1500 : 400;
    rankDefender(event, name, hurt);
    if (wins) event.alive.erase(foremost);
    const bool own = roleId == session.state<RoleRecord>().roleid;
    session.send(Packet_S2C_IntruderFightNtf{{.result = wins ? NpcFightResult::Won : NpcFightResult::Lost,
                                              .report_id = 0,
                                              .role_id = roleId,
                                              .role_hp = wins ? 80 : 0,
                                              .role_pk_cd = PK_SECONDS,
                                              .role_recover_cd = wins ? 0 : RECOVER_SECONDS,
                                              .hurt_val = hurt,
                                              .rank = rankOf(event, name),
                                              .role_x = x,
                                              .role_y = y,
                                              .npc_id = foe.npc_id,
                                              .npc_hp = wins ? 0 : 60,
                                              .npc_x = foe.x,
                                              .npc_y = foe.y}});
    if (!own || wins) return;
    event.ownDown = true;
    event.revivesAt = Clock::seconds() + RECOVER_SECONDS;
    const std::int64_t revivesAt = event.revivesAt;
    // He revives when his time is up, also after leaving and joining again meanwhile; the map hears of it only while
    // he is on it.
    session.after(RECOVER_SECONDS, [revivesAt](Session& later) {
        DefenceEvent& now = later.state<DefenceEvent>();
        if (!now.ownDown || now.revivesAt != revivesAt) return;
        now.ownDown = false;
        if (now.onMap) later.send(Packet_S2C_IntruderRoleRevivalNtf{{later.state<RoleRecord>().roleid}});
    });
}

/// One beat of the field: the intruders march west, those that reach the castle get through, and somebody fights.
void beat(Session& session, int visit) {
    DefenceEvent& event = session.state<DefenceEvent>();
    if (!event.onMap || event.visit != visit || stepOf(event) != STEP_RUNNING) return;
    ++event.beat;

    const double castle = g_intruderConfig->aera.battle_field.left;
    std::vector<std::int16_t> through;
    Packet_S2C_IntruderNpcMove moves;
    for (IntruderNpcInfo& npc : event.alive) {
        npc.x = npc.dst_x;
        if (npc.x <= castle) {
            through.push_back(static_cast<std::int16_t>(npc.npc_id));
            continue;
        }
        npc.dst_x = static_cast<std::int16_t>(npc.x - MARCH);
        npc.state = 1;
        moves.npc.push_back(npc);
    }
    std::erase_if(event.alive, [&through](const IntruderNpcInfo& npc) {
        return std::ranges::find(through, static_cast<std::int16_t>(npc.npc_id)) != through.end();
    });
    if (event.alive.size() < FIELD_HOLDS) {
        sendReinforcement(event);
        moves.npc.push_back(event.alive.back());
    }
    if (!moves.npc.empty()) session.send(moves);
    if (!through.empty()) {
        event.defence = std::max(0, event.defence - ESCAPE_COST * int(through.size()));
        session.send(Packet_S2C_IntruderNpcEscapeNtf{.npc_ids = through, .defense_val = event.defence});
    }

    moveLatecomer(session);
    const RoleRecord& record = session.state<RoleRecord>();
    if (event.beat == OWN_WIN_BEAT || event.beat == OWN_LOSS_BEAT) {
        fight(session, record.roleid, record.rolename, event.ownHurt, event.beat == OWN_WIN_BEAT, 380, 600);
    } else if (std::ranges::any_of(event.alive, [](const IntruderNpcInfo& npc) { return npc.dst_x <= ENGAGED_X; })) {
        const std::vector<const ScriptedPlayer*> holding = defenders();
        const std::size_t who = static_cast<std::size_t>(event.beat) % holding.size();
        int& hurt = event.defenderHurt[who];
        hurt = std::max(hurt, DEFENDERS_HURT[who]);
        fight(session, holding[who]->id, holding[who]->name.in(session.edition), hurt, true, 400,
              static_cast<std::int16_t>(500 + 40 * who));
    }
    session.after(BEAT_SECONDS, [visit](Session& later) { beat(later, visit); });
}

void start(Session& session) {
    DefenceEvent& event = session.state<DefenceEvent>();
    if (stepOf(event) != STEP_RUNNING) return;
    session.send(Packet_S2C_IntruderStartNtf{{secondsLeft(event)}});
    if (!event.onMap) return;
    const int visit = event.visit;
    session.after(BEAT_SECONDS, [visit](Session& later) { beat(later, visit); });
}

void end(Session& session) {
    DefenceEvent& event = session.state<DefenceEvent>();
    if (stepOf(event) != STEP_ENDED) return;
    if (event.joined && event.rewardRanks.size() < std::size_t{Packet_S2C_IntruderRewardNtf::MAX_REWARD_COUNT}) {
        // One who dealt no damage comes after all who did.
        const int rank = rankOf(event, session.state<RoleRecord>().rolename);
        event.rewardRanks.push_back(rank > 0 ? rank : static_cast<int>(event.ranks.size()) + 1);
    }
    session.send(
        Packet_S2C_IntruderEndNtf{.result = event.defence >= HOLDS_AT ? IntruderDefence::Held : IntruderDefence::Failed,
                                  .defense_val = event.defence});
}

/// Opens the event at the first query, and tells each login of its phases.
void query(Session& session, const Packet_C2S_IntruderQuery&) {
    DefenceEvent& event = session.state<DefenceEvent>();
    if (!event.scheduled) {
        event.scheduled = true;
        event.startsAt = Clock::seconds() + READY_FOR;
        event.endsAt = event.startsAt + RUN_FOR;
    }
    // The phase alone: its countdown comes with the join, or with the start.
    session.send(Packet_S2C_IntruderQueryResult{.result = 0, .step = stepOf(event)});
    const std::int64_t now = Clock::seconds();
    if (now < event.startsAt) session.after(double(event.startsAt - now), start);
    if (now < event.endsAt) session.after(double(event.endsAt - now), end);
}

void join(Session& session, const Packet_C2S_IntruderJoin&) {
    DefenceEvent& event = session.state<DefenceEvent>();
    const std::int8_t step = event.scheduled ? stepOf(event) : std::int8_t{STEP_ENDED};
    if (step == STEP_ENDED) return session.send(Packet_S2C_IntruderJoinResult{.result = IntruderJoinResult::NotOpen});
    if (event.leaves >= MOST_LEAVES) {
        return session.send(Packet_S2C_IntruderJoinResult{.result = IntruderJoinResult::NoMoreToday});
    }

    const RoleRecord& record = session.state<RoleRecord>();
    if (!event.joined) {
        sendFirstWave(event);
        event.ranks.clear();
        const std::vector<const ScriptedPlayer*> holding = defenders();
        for (std::size_t at = 0; at < holding.size(); ++at)
            rankDefender(event, holding[at]->name.in(session.edition), DEFENDERS_HURT[at]);
    }
    IntruderField field{.scene_id = 1,
                        .difficulty_lvl = DIFFICULTY,
                        .step = step,
                        .count_down = secondsLeft(event),
                        .defense_val = event.defence,
                        .beacon_status = static_cast<std::int8_t>(event.beaconLit),
                        .is_self_fire_beacon = static_cast<std::int8_t>(event.ownBeacon),
                        .rank = event.ranks,
                        .npc = event.alive};
    // They wait at the front of their ground, clear of the map's panels on the left.
    constexpr std::int16_t POSTS[][2] = {{400, 470}, {380, 540}, {400, 650}};
    const std::vector<const ScriptedPlayer*> holding = defenders();
    for (std::size_t place = 0; place < holding.size(); ++place) {
        const ScriptedPlayer& defender = *holding[place];
        const std::string name = defender.name.in(session.edition);
        field.player.push_back(fieldPlayer(defender, session.edition,
                                           {.x = POSTS[place][0],
                                            .y = POSTS[place][1],
                                            .hurt = std::max(event.defenderHurt[place], DEFENDERS_HURT[place]),
                                            .rank = rankOf(event, name)}));
    }
    if (event.latecomerHere) field.player.push_back(latecomerOnField(event, session.edition));
    PlayerInfo self =
        fieldPlayer(record, {.x = 160, .y = 640, .hurt = event.ownHurt, .rank = rankOf(event, record.rolename)});
    if (event.ownDown) {
        self.hpPercent = 0;
        self.fh_cd = static_cast<std::int32_t>(std::max<std::int64_t>(event.revivesAt - Clock::seconds(), 1));
    }
    field.player.push_back(self);
    // Too soon after leaving: the wait comes with the map as it stands, which the client does not open.
    if (const std::int64_t wait = event.rejoinAt - Clock::seconds(); wait > 0) {
        return session.send(Packet_S2C_IntruderJoinResult{
            .result = IntruderJoinResult::CoolingDown, .join_cd = static_cast<std::int16_t>(wait), .field = field});
    }
    session.send(Packet_S2C_IntruderJoinResult{.result = IntruderJoinResult::Joined, .field = field});

    event.joined = event.onMap = true;
    event.beat = 0;
    const int visit = ++event.visit;
    if (step == STEP_RUNNING) session.after(BEAT_SECONDS, [visit](Session& later) { beat(later, visit); });
}

/// Leaving the running defence keeps the role off it for a while, and for the day after the third time.
void leave(Session& session, const Packet_C2S_IntruderExit&) {
    DefenceEvent& event = session.state<DefenceEvent>();
    if (event.onMap && stepOf(event) == STEP_RUNNING) {
        event.rejoinAt = Clock::seconds() + REJOIN_SECONDS;
        ++event.leaves;
    }
    event.onMap = false;
}

void buyBeacon(Session& session, const Packet_C2S_IntruderBuyBeacon&) {
    DefenceEvent& event = session.state<DefenceEvent>();
    RoleRecord& record = session.state<RoleRecord>();
    if (event.ownBeacon || !record.payGold(BEACON_GOLD)) {
        return session.send(Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult{1}});
    }
    grantReward(session, {.prestige = BEACON_PRESTIGE});
    event.ownBeacon = event.beaconLit = true;
    session.send(Packet_S2C_IntruderBuyBeaconResult{.result = IntruderBeaconResult::Bought,
                                                    .gold = static_cast<std::int32_t>(record.golds),
                                                    .prestige = record.prestige});
    session.send(Packet_S2C_IntruderBuyBeaconNtf{
        .if_lvl = record.inner_force_lvl, .name = record.rolename, .innerForceRound = 0});
}

/// A player who is not down, or who cannot pay, hears nothing.
void revive(Session& session, const Packet_C2S_IntruderRevival&) {
    DefenceEvent& event = session.state<DefenceEvent>();
    RoleRecord& record = session.state<RoleRecord>();
    if (!event.ownDown || !record.payGold(REVIVAL_GOLD)) return;
    event.ownDown = false;
    session.send(Packet_S2C_IntruderRoleRevivalNtf{{record.roleid}});
}

/// The reward of a defence finished at `rank`, by the reward formulas at the role's level.
ResourceReward rewardFor(int level, int rank) {
    ResourceReward reward{.money = std::floor(calcIntruderMoney(level, rank)),
                          .exp = floorToInt(calcIntruderExp(level, rank))};
    for (std::size_t index = 0; index < std::size(REWARD_ITEMS); ++index) {
        const int count = calcIntruderItemCount(static_cast<int>(index), rank);
        if (count > 0) reward.item.push_back({.id = REWARD_ITEMS[index], .quality = 2, .count = count});
    }
    return reward;
}

void queryReward(Session& session, const Packet_C2S_IntruderRewardQuery&) {
    const int level = session.state<RoleRecord>().level;
    Packet_S2C_IntruderRewardNtf notice;
    for (const int rank : session.state<DefenceEvent>().rewardRanks) {
        const ResourceReward reward = rewardFor(level, rank);
        IntruderPendingReward pending{.money = floorToInt(reward.money), .exp = reward.exp};
        for (const ItemReward& item : reward.item) {
            pending.items.push_back({.id = item.id,
                                     .quality = static_cast<std::int8_t>(item.quality),
                                     .count = static_cast<std::int16_t>(item.count)});
        }
        notice.rewards.push_back(pending);
    }
    session.send(notice);
}

void claimReward(Session& session, const Packet_C2S_IntruderRewardRecv& request) {
    DefenceEvent& event = session.state<DefenceEvent>();
    RoleRecord& record = session.state<RoleRecord>();
    if (event.rewardRanks.empty() || request.idx != 0) {
        return session.send(Packet_S2C_IntruderRewardRecvResult{.result = IntruderClaimResult{1}, .idx = request.idx});
    }
    const int rank = event.rewardRanks.front();
    event.rewardRanks.erase(event.rewardRanks.begin());
    // The first that waits, as the list showed it: its items and experience are told as they are booked.
    grantAndReport(session, rewardFor(record.level, rank));
    session.send(Packet_S2C_IntruderRewardRecvResult{
        .result = IntruderClaimResult::Received, .idx = request.idx, .money = static_cast<std::int32_t>(record.money)});
}

const Feature intruder([](Sandbox& sandbox) {
    sandbox.on(query);
    sandbox.on(join);
    sandbox.on(leave);
    sandbox.on(buyBeacon);
    sandbox.on(revive);
    sandbox.on(queryReward);
    sandbox.on(claimReward);
});

}  // namespace
}  // namespace ink::sandbox
