// The mine battle: announced at login and run on the clock. The veteran logs in while it runs, a new role while it is
// announced. On the map two camps of scripted players walk, gather boxes and fight each other while boxes are placed
// and used up; the player's gatherings and fights add to the camps' scores, and the end is told to every session.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_minebattle.h"
#include "game/protocol/protocol_c2s_scene.h"
#include "game/protocol/protocol_c2s_task.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_minebattle.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/tables/xml_mineBattle.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Recharge.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr int ANNOUNCED_FOR = 60;
constexpr int BATTLE_SECONDS = 40 * 60;
/// How long the veteran's battle has run when he logs in.
constexpr int RUN_BEFORE_LOGIN = 120;
constexpr double BEAT_SECONDS = 4;
constexpr int GATHER_PAUSE = 30;
constexpr int REVIVE_SECONDS = 8;
constexpr int RECOVER_SECONDS = 5;
constexpr int ATTACK_PAUSE = 2;

/// Where the other miners of the roster stand, and their camps, clear of the buttons at the foot of the field. The last
/// two, of the two camps, face each other at the far end of the field.
struct MinerPost {
    std::int8_t side;
    std::int16_t x, y;
};
constexpr std::array MINER_POSTS{MinerPost{1, 430, 900}, MinerPost{1, 720, 1150}, MinerPost{2, 560, 820},
                                 MinerPost{2, 1900, 880}, MinerPost{1, 2060, 980}};

/// Where boxes are placed, in turn; the first lies a few steps from the first camp.
constexpr std::array<std::array<std::int16_t, 2>, 8> BOX_SPOTS{{{{400, 760}},
                                                                {{900, 700}},
                                                                {{1280, 600}},
                                                                {{1600, 950}},
                                                                {{2000, 760}},
                                                                {{1100, 1150}},
                                                                {{1500, 1300}},
                                                                {{700, 1250}}}};

/// The course of the day's battle, which each session hears of.
struct MineSchedule {
    explicit MineSchedule(Role& role) {
        const std::int64_t now = Clock::seconds();
        startsAt = role.isVeteran() ? now - RUN_BEFORE_LOGIN : now + ANNOUNCED_FOR;
        endsAt = startsAt + BATTLE_SECONDS;
    }
    std::int64_t startsAt, endsAt;

    int state() const {
        const std::int64_t now = Clock::seconds();
        if (now < startsAt) return MINEBATTLE_STATE_READY;
        return now < endsAt ? MINEBATTLE_STATE_START : MINEBATTLE_STATE_END;
    }
};

/// One player on the map, as the server keeps it.
struct MinePlayer {
    std::int64_t id{};
    std::string name;
    int heroId{};
    std::int16_t innerForce{};
    std::int32_t innerForceRound{};
    int power{};
    std::int8_t side{};
    std::int16_t x{}, y{};
    /// The life left after the last fight, until the recovery has made it whole.
    std::int8_t hp = 100;
    bool dead = false;
    /// On the clock, so that each record tells what is left of them.
    Countdown revive, attack, recovery, gatherPause;
    std::int8_t mineCd{}, mineLeft{};
};

std::int8_t secondsLeft(const Countdown& countdown) {
    return static_cast<std::int8_t>(std::min(countdown.left(), 127));
}

/// The map as one player's visit sees it.
struct MineField {
    explicit MineField(Role&) {}
    bool visiting = false;
    int beat = 0;
    /// The player's own attacks that came to a fight, and the fights in which he was set upon.
    int playerFights = 0, ambushes = 0;
    std::int32_t scoreA = 12, scoreB = 9;
    std::map<std::int64_t, MinePlayer> players;
    std::map<std::int32_t, MineBattleMaterialInfo> boxes;
    std::int32_t nextBox = 1;
    /// The box that the player gathers, until the gathering is over.
    std::optional<std::int32_t> gathering;
    int gatheringRound = 0;
    std::int64_t retryUntil = 0;
};

MineBattlePlayerInfo recordOf(const MinePlayer& player) {
    MineBattlePlayerInfo info{.mineCD = player.mineCd,
                              .maxMineCD = player.mineLeft,
                              .mineInterval = secondsLeft(player.gatherPause),
                              .side = player.side};
    BroadcastPlayerInfo& block = info.player;
    block.charac_id = player.id;
    block.hero_id = player.heroId;
    block.innerForce = PlayerInnerForce{.innerForceLvl = player.innerForce,
                                        .innerForceRound = static_cast<std::int8_t>(player.innerForceRound)};
    block.name = player.name;
    block.src = PlayerPlace{player.x, player.y};
    block.suit_effect = -1;
    block.potential = player.power;
    const bool whole = !player.dead && !player.recovery.isRunning();
    block.health =
        PlayerHealth{.hp = whole ? std::int8_t{100} : player.hp, .dead = static_cast<std::int8_t>(player.dead)};
    block.cooldowns = PlayerCooldowns{.revive_cd = static_cast<std::uint8_t>(secondsLeft(player.revive)),
                                      .atk_cd = static_cast<std::uint8_t>(secondsLeft(player.attack)),
                                      .recover_cd = static_cast<std::uint8_t>(secondsLeft(player.recovery))};
    return info;
}

MineField& fieldOf(Session& session) {
    return session.state<MineField>();
}

MinePlayer& ownPlayer(Session& session) {
    MineField& field = fieldOf(session);
    const RoleRecord& record = session.state<RoleRecord>();
    auto [entry, added] = field.players.try_emplace(record.roleid);
    // The role comes in clear of the countdown panel at the top left.
    if (added) {
        entry->second = {.id = record.roleid,
                         .name = record.rolename,
                         .heroId = record.hero_id,
                         .innerForce = static_cast<std::int16_t>(record.inner_force_lvl),
                         .innerForceRound = record.inner_force_round,
                         .power = formationPotential(session.role()),
                         .side = 1,
                         .x = 340,
                         .y = 780};
    }
    return entry->second;
}

/// A miner of the roster at his post, fresh.
MinePlayer postedMiner(const Session& session, const ScriptedPlayer& miner, const MinerPost& post) {
    return {.id = miner.id,
            .name = miner.name.in(session.edition),
            .heroId = miner.heroId,
            .innerForce = miner.innerForce,
            .innerForceRound = miner.innerForceRound,
            .power = miner.power,
            .side = post.side,
            .x = post.x,
            .y = post.y};
}

void fillField(Session& session) {
    MineField& field = fieldOf(session);
    if (field.players.size() > 1) return;
    const std::vector<const ScriptedPlayer*> miners = scriptedIn(WorldPart::Miner);
    for (std::size_t at = 0; at < miners.size() && at < MINER_POSTS.size(); ++at) {
        field.players[miners[at]->id] = postedMiner(session, *miners[at], MINER_POSTS.at(at));
    }
    for (int box = 0; box < 5; ++box) {
        const auto [x, y] = BOX_SPOTS.at(box);
        const std::int32_t boxId = field.nextBox++;
        field.boxes[boxId] = {
            .id = boxId, .type = static_cast<std::int8_t>(1 + box % 4), .x = x, .y = y, .leftTime = 2};
    }
}

void tellScores(Session& session) {
    const MineField& field = fieldOf(session);
    const MineSchedule& schedule = session.state<MineSchedule>();
    session.send(Packet_S2C_MineBattle_GetBattleInfo{
        field.scoreA, field.scoreB,
        static_cast<std::int32_t>(std::max<std::int64_t>(schedule.endsAt - Clock::seconds(), 0))});
}

void addScore(Session& session, std::int8_t side, int points) {
    MineField& field = fieldOf(session);
    (side == 1 ? field.scoreA : field.scoreB) += points;
    tellScores(session);
}

int scoreOf(std::int8_t type) {
    const MineMaterialConfig* row = g_mineBattle->materials.find(type);
    return row ? row->score : 1;
}

/// What a gathering of a box of that type pays, as the box's tip tells it: the money and the material.
ResourceReward gatherReward(std::int8_t type) {
    const MineMaterialConfig* row = g_mineBattle->materials.find(type);
    if (!row) return {};
    ResourceReward reward{.money = row->reward.money};
    if (row->reward.item.id != 0 && row->reward.item.count > 0) reward.item.push_back(row->reward.item);
    return reward;
}

int gatherSeconds(std::int8_t type) {
    const MineMaterialConfig* row = g_mineBattle->materials.find(type);
    return row ? row->mineCd : 5;
}

/// One use of a box: the last makes it vanish, and another takes its place elsewhere.
void useBox(Session& session, std::int32_t boxId) {
    MineField& field = fieldOf(session);
    const auto found = field.boxes.find(boxId);
    if (found == field.boxes.end()) return;
    MineBattleMaterialInfo& box = found->second;
    box.leftTime = static_cast<std::int8_t>(box.leftTime - 1);
    session.send(Packet_S2C_MineBattle_MaterialUpdateNtf{{box}});
    if (box.leftTime > 0) return;
    field.boxes.erase(found);
    const auto [x, y] = BOX_SPOTS.at(static_cast<std::size_t>(field.nextBox) % BOX_SPOTS.size());
    const std::int32_t next = field.nextBox++;
    const MineBattleMaterialInfo placed{
        .id = next, .type = static_cast<std::int8_t>(1 + next % 4), .x = x, .y = y, .leftTime = 2};
    field.boxes[next] = placed;
    session.after(BEAT_SECONDS, [placed](Session& later) {
        if (fieldOf(later).visiting) later.send(Packet_S2C_MineBattle_MaterialAddNtf{{placed}});
    });
}

/// A loser lies for a while, then stands up with full life.
void reviveLater(Session& session, std::int64_t id) {
    session.after(REVIVE_SECONDS, [id](Session& later) {
        MineField& field = fieldOf(later);
        const auto found = field.players.find(id);
        if (!field.visiting || found == field.players.end() || !found->second.dead) return;
        MinePlayer& player = found->second;
        player = {.id = player.id,
                  .name = player.name,
                  .heroId = player.heroId,
                  .innerForce = player.innerForce,
                  .innerForceRound = player.innerForceRound,
                  .power = player.power,
                  .side = player.side,
                  .x = player.x,
                  .y = player.y,
                  .gatherPause = player.gatherPause};
        later.send(Packet_S2C_MineBattle_PlayerNtf{recordOf(player)});
    });
}

/// In map units, between the player as the server has him and the one he fights.
constexpr double ATTACK_REACH = 240;

/// A fight of the player's, as attacker or target, calls his gathering off and shortens his pause before the next one
/// by what the tip of its outcome tells; the fight's records say so.
void breakOffForFight(MineField& field, MinePlayer& own, bool playerWins) {
    if (field.gathering) {
        field.gathering.reset();
        own.mineLeft = 0;
    }
    const int shortened =
        playerWins ? g_mineBattle->mineIntervalReduceOneKill : g_mineBattle->mineIntervalReduceOneKillFail;
    own.gatherPause = Countdown::startingNow(std::max(0, own.gatherPause.left() - shortened));
}

void fight(Session& session, MinePlayer& attacker, MinePlayer& target, bool attackerWins) {
    MinePlayer& winner = attackerWins ? attacker : target;
    MinePlayer& loser = attackerWins ? target : attacker;
    winner.hp = 70;
    winner.recovery = Countdown::startingNow(RECOVER_SECONDS);
    attacker.attack = Countdown::startingNow(ATTACK_PAUSE);
    loser.hp = 0;
    loser.recovery = {};
    loser.dead = true;
    loser.revive = Countdown::startingNow(REVIVE_SECONDS);
    loser.mineLeft = 0;
    const std::int64_t own = session.state<RoleRecord>().roleid;
    const bool playerFights = attacker.id == own || target.id == own;
    const MinePlayer& rival = attacker.id == own ? target : attacker;
    const ReportID report =
        playerFights
            ? recordFight(session.role(),
                          {.won = winner.id == own, .rival = Rival{.name = rival.name, .heroId = rival.heroId}})
            : recordFight(session.role(), {.rival = Rival{.name = target.name, .heroId = target.heroId},
                                           .attacker = Rival{.name = attacker.name, .heroId = attacker.heroId}});
    session.send(
        Packet_S2C_MineBattle_Atk{.fightResult = static_cast<std::int8_t>(attackerWins ? MINE_FIGHT_ATTACKER_WON : 1),
                                  .report_id = report,
                                  .atker = recordOf(attacker),
                                  .target = recordOf(target)});
    reviveLater(session, loser.id);
}

MinePlayer* minerAt(MineField& field, std::size_t place) {
    const std::vector<const ScriptedPlayer*> miners = scriptedIn(WorldPart::Miner);
    if (miners.empty()) return nullptr;
    auto found = field.players.find(miners.at(place % miners.size())->id);
    return found == field.players.end() ? nullptr : &found->second;
}

/// The beats at which the first miner, who neither walks nor gathers, leaves the battle, and comes back to his post:
/// the notice of a player whom the map does not hold brings a newcomer.
constexpr int FIRST_MINER_LEAVES = 12, FIRST_MINER_RETURNS = 20;

void firstMinerLeaves(Session& session) {
    MineField& field = fieldOf(session);
    const std::vector<const ScriptedPlayer*> miners = scriptedIn(WorldPart::Miner);
    if (miners.empty() || field.players.erase(miners.front()->id) == 0) return;
    session.send(Packet_S2C_MineBattle_PlayerLeaveNtf{miners.front()->id});
}

void firstMinerReturns(Session& session) {
    MineField& field = fieldOf(session);
    const std::vector<const ScriptedPlayer*> miners = scriptedIn(WorldPart::Miner);
    if (miners.empty() || field.players.contains(miners.front()->id)) return;
    const MinePlayer& back = field.players[miners.front()->id] =
        postedMiner(session, *miners.front(), MINER_POSTS.front());
    session.send(Packet_S2C_MineBattle_PlayerNtf{recordOf(back)});
}

/// The miner of the second camp at the far end of the field sets upon the player when he comes within reach, and wins
/// every other time.
void ambush(Session& session) {
    MineField& field = fieldOf(session);
    MinePlayer* watcher = minerAt(field, 3);
    MinePlayer& own = ownPlayer(session);
    if (!watcher || watcher->dead || watcher->mineLeft > 0 || own.dead || own.side == watcher->side) return;
    if (std::hypot(double(own.x - watcher->x), double(own.y - watcher->y)) > ATTACK_REACH) return;
    const bool watcherWins = field.ambushes++ % 2 == 0;
    breakOffForFight(field, own, !watcherWins);
    fight(session, *watcher, own, watcherWins);
}

/// One beat of the map: in turn a miner walks, a miner gathers, the two miners of the two camps at the far end fight,
/// and the one of the second camp there sets upon the player if he is near; once, the first miner leaves, and later
/// he comes back.
void beat(Session& session) {
    MineField& field = fieldOf(session);
    if (!field.visiting || session.state<MineSchedule>().state() != MINEBATTLE_STATE_START) return;
    const int step = field.beat++;
    if (step == FIRST_MINER_LEAVES) firstMinerLeaves(session);
    if (step == FIRST_MINER_RETURNS) firstMinerReturns(session);
    MinePlayer* miner = minerAt(field, 1 + step % 4);
    if (miner && !miner->dead) {
        switch (step % 4) {
            case 0: {
                const auto toX = static_cast<std::int16_t>(miner->x + (step % 8 == 0 ? 160 : -160));
                session.send(Packet_S2C_MapRoleMove{
                    .charac_id = miner->id, .src_x = miner->x, .src_y = miner->y, .dst_x = toX, .dst_y = miner->y});
                miner->x = toX;
                break;
            }
            case 1: {
                if (field.boxes.empty()) break;
                const auto& [boxId, box] = *field.boxes.rbegin();
                miner->mineCd = miner->mineLeft = static_cast<std::int8_t>(gatherSeconds(box.type));
                session.send(Packet_S2C_MineBattle_PlayerNtf{recordOf(*miner)});
                const std::int64_t minerId = miner->id;
                const std::int32_t used = boxId;
                session.after(miner->mineCd, [minerId, used](Session& later) {
                    MineField& now = fieldOf(later);
                    const auto found = now.players.find(minerId);
                    if (!now.visiting || found == now.players.end() || found->second.mineLeft == 0) return;
                    MinePlayer& done = found->second;
                    done.mineLeft = 0;
                    later.send(Packet_S2C_MineBattle_PlayerNtf{recordOf(done)});
                    const auto box = now.boxes.find(used);
                    if (box != now.boxes.end()) addScore(later, done.side, scoreOf(box->second.type));
                    useBox(later, used);
                });
                break;
            }
            case 2: {
                MinePlayer* rival = minerAt(field, 4);
                if (rival && !rival->dead && rival->side != miner->side) fight(session, *miner, *rival, step % 3 != 0);
                break;
            }
            default: break;
        }
    }
    if (step % 4 == 3) ambush(session);
    session.after(BEAT_SECONDS, beat);
}

void announce(Session& session) {
    const MineSchedule& schedule = session.state<MineSchedule>();
    const std::int64_t now = Clock::seconds();
    const int state = schedule.state();
    const auto retry = static_cast<std::int16_t>(std::max<std::int64_t>(fieldOf(session).retryUntil - now, 0));
    session.send(Packet_S2C_MineBattle_StateNtf{
        {static_cast<std::int8_t>(state), retry,
         static_cast<std::int16_t>(std::max<std::int64_t>(schedule.startsAt - now, 0))}});
    if (state == MINEBATTLE_STATE_END) {
        fieldOf(session).visiting = false;
        return;
    }
    const std::int64_t next = state == MINEBATTLE_STATE_READY ? schedule.startsAt : schedule.endsAt;
    session.after(static_cast<double>(next - now), announce);
}

/// Right after the current task, which opens the first scene: the activity bar lights the battle only for a player
/// whose progress has opened it, and that is known only with the task.
void announceAtLogin(Session& session, const Packet_C2S_TaskCurrentInfo&) {
    announce(session);
}

void tellBattle(Session& session, const Packet_C2S_MineBattle_GetBattleInfo&) {
    tellScores(session);
}

void tellPlayers(Session& session, const Packet_C2S_MineBattle_GetPlayersInfo&) {
    fillField(session);
    ownPlayer(session);
    MineField& field = fieldOf(session);
    Packet_S2C_MineBattle_GetPlayersInfo reply{.player_num = static_cast<std::int16_t>(field.players.size())};
    for (const auto& [id, player] : field.players) reply.players.push_back(recordOf(player));
    session.send(reply);
    if (!field.visiting) {
        field.visiting = true;
        field.playerFights = field.ambushes = 0;
        session.after(BEAT_SECONDS, beat);
    }
}

void tellBoxes(Session& session, const Packet_C2S_MineBattle_GetMaterialsInfo&) {
    fillField(session);
    Packet_S2C_MineBattle_GetMaterialsInfo reply;
    for (const auto& [id, box] : fieldOf(session).boxes) reply.materials.push_back(box);
    session.send(reply);
}

void startGathering(Session& session, const Packet_C2S_MineBattle_Start& request) {
    MineField& field = fieldOf(session);
    MinePlayer& own = ownPlayer(session);
    const auto box = field.boxes.find(request.source_id);
    if (box == field.boxes.end() || own.dead || own.gatherPause.isRunning() || field.gathering) {
        return session.send(Packet_S2C_MineBattle_Start{{MineBattleResult::GatherRefused}});
    }
    const int seconds = gatherSeconds(box->second.type);
    own.mineCd = own.mineLeft = static_cast<std::int8_t>(seconds);
    field.gathering = request.source_id;
    const int round = ++field.gatheringRound;
    session.send(Packet_S2C_MineBattle_Start{{MineBattleResult::Ok}});
    session.send(Packet_S2C_MineBattle_PlayerNtf{recordOf(own)});
    // The server ends the gathering a little before the bar would, as the bar counts faster than the clock.
    session.after(seconds / 1.2 - 0.1, [round](Session& later) {
        MineField& now = fieldOf(later);
        if (now.gatheringRound != round || !now.gathering) return;
        const std::int32_t boxId = *std::exchange(now.gathering, std::nullopt);
        MinePlayer& player = ownPlayer(later);
        player.mineLeft = 0;
        player.gatherPause = Countdown::startingNow(GATHER_PAUSE);
        const auto used = now.boxes.find(boxId);
        if (used == now.boxes.end()) {
            later.send(Packet_S2C_MineBattle_MineResult{MineBattleResult::GatherFailed});
        } else {
            const int points = scoreOf(used->second.type);
            later.send(Packet_S2C_MineBattle_MineResult{MineBattleResult::Ok, static_cast<std::int8_t>(points),
                                                        static_cast<std::int8_t>(boxId)});
            addScore(later, player.side, points);
            grantAndReport(later, gatherReward(used->second.type));
            useBox(later, boxId);
        }
        later.send(Packet_S2C_MineBattle_PlayerNtf{recordOf(player)});
    });
}

void stopGathering(Session& session, const Packet_C2S_MineBattle_Stop&) {
    MineField& field = fieldOf(session);
    if (!field.gathering) return session.send(Packet_S2C_MineBattle_Stop{{MineBattleResult::GatherRefused}});
    field.gathering.reset();
    ownPlayer(session).mineLeft = 0;
    session.send(Packet_S2C_MineBattle_Stop{{MineBattleResult::Ok}});
}

void attack(Session& session, const Packet_C2S_MineBattle_Atk& request) {
    MineField& field = fieldOf(session);
    MinePlayer& own = ownPlayer(session);
    const auto target = field.players.find(request.target_id);
    if (target == field.players.end() || target->second.side == own.side || target->second.dead || own.dead) {
        return session.send(Packet_S2C_MineBattle_Atk{
            .result = MineBattleResult::AttackRefused, .atker = recordOf(own), .target = recordOf(own)});
    }
    // The server holds the player where his last walk took him: an attack from elsewhere starts no fight, and the
    // refusal gives him back his place. The reach allows for a target on a walk that the map still shows.
    if (std::hypot(double(target->second.x - own.x), double(target->second.y - own.y)) > ATTACK_REACH) {
        return session.send(Packet_S2C_MineBattle_Atk{
            .result = MineBattleResult::OutOfPlace, .atker = recordOf(own), .target = recordOf(target->second)});
    }
    // The player wins the first fights of a visit and then loses one, so that both outcomes are seen.
    const bool wins = field.playerFights++ % 5 != 4;
    breakOffForFight(field, own, wins);
    fight(session, own, target->second, wins);
}

void reviveForGold(Session& session, const Packet_C2S_MineBattle_ReviveGold&) {
    MinePlayer& own = ownPlayer(session);
    if (!own.dead || !session.state<RoleRecord>().payGold(g_mineBattle->clearReviveCdCost)) {
        return session.send(Packet_S2C_MineBattle_GoldRevive{{MineBattleResult::GatherRefused}});
    }
    creditRecharge(session, 0);
    own.dead = false;
    own.hp = 100;
    own.revive = {};
    session.send(Packet_S2C_MineBattle_GoldRevive{{MineBattleResult::Ok}});
    session.send(Packet_S2C_MineBattle_PlayerNtf{recordOf(own)});
}

void noteWalk(Session& session, const Packet_C2S_MapRoleMove& request) {
    MineField& field = fieldOf(session);
    if (!field.visiting) return;
    MinePlayer& own = ownPlayer(session);
    own.x = request.x;
    own.y = request.y;
}

/// The scene service lets the player onto the map while the battle runs, and tells of leaving it.
void enterMap(Session& session, const Packet_C2S_Subscene_Enter& request) {
    if (request.scene_id != SCENE_MINE_BATTLE) return;
    const bool open = session.state<MineSchedule>().state() == MINEBATTLE_STATE_START &&
                      fieldOf(session).retryUntil <= Clock::seconds();
    session.send(Packet_S2C_Subscene_Enter{
        {open ? SceneResult::RET_SCENE_OK : SceneResult::RET_SCENE_ERROR, SCENE_MINE_BATTLE}});
}

void leaveMap(Session& session, const Packet_C2S_Scene_Leave& request) {
    if (request.scene_id != SCENE_MINE_BATTLE) return;
    MineField& field = fieldOf(session);
    field.visiting = false;
    field.gathering.reset();
    field.retryUntil = Clock::seconds() + g_mineBattle->reEntryCd;
    session.send(Packet_S2C_Scene_Leave{{SceneResult::RET_SCENE_OK, SCENE_MINE_BATTLE}});
}

const Feature mineBattle([](Sandbox& sandbox) {
    // The scene service answers for other scenes too.
    sandbox.alsoOn(enterMap);
    sandbox.alsoOn(leaveMap);
    sandbox.alsoOn(announceAtLogin);
    sandbox.on(tellBattle);
    sandbox.on(tellPlayers);
    sandbox.on(tellBoxes);
    sandbox.on(startGathering);
    sandbox.on(stopGathering);
    sandbox.on(attack);
    sandbox.on(reviveForGold);
    sandbox.alsoOn(noteWalk);
});

}  // namespace
}  // namespace ink::sandbox
