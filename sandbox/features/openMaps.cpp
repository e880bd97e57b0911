// The floors of the open maps. Monsters always lose; a boss beats a role that is far below its level, and one that
// stays on its floor with no stamina to fight. The other players on a boss's floor wear it down a little, and one of
// them beats a boss that the role has left standing for long; his chest is his alone for a while. A gang's station
// shows the boss that the gang has summoned, until one of its members beats it.
#include "game/formulas/openMaps.h"

#include <algorithm>
#include <utility>

#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_openscene.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/tables/xml_openedcopy.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Fights.h"
#include "sandbox/Gangs.h"
#include "sandbox/Inventory.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Rewards.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Story.h"
#include "sandbox/Townsfolk.h"

namespace ink::sandbox {
namespace {

constexpr int ATTACK_SECONDS = 2;
constexpr int HEALING_SECONDS = 13;
constexpr int REVIVAL_SECONDS = 10;
constexpr int LIFE_PER_FIGHT = 8;
constexpr int BOSS_LEVEL_GRACE = 10;
constexpr int BOSS_REWARDS_A_DAY = 3;
constexpr int CHEST_SECONDS = 120;
constexpr int MONSTER_MONEY = 120;
constexpr int MONSTER_EXP = 60;
constexpr std::int8_t FIGHT_LOST = 1;
/// The other players strike the boss of their floor so often, taking a part of its life, but no more than a tenth in
/// all.
constexpr double BLOW_SECONDS = 15;
constexpr int BLOW_PART = 20;
constexpr int BLOWS_AT_MOST = 2;
/// A boss that stands so long after the role came onto its floor is beaten by the first other player there, whose
/// chest the others may not open for a while.
constexpr double OTHERS_BEAT_BOSS_SECONDS = 90;
constexpr int OTHERS_CHEST_LOCK_SECONDS = 30;
/// The levels that a role with an evil value loses on a piece of its worn equipment when another player beats it.
constexpr std::int16_t EVIL_DEMOTION = 1;
/// A traveller for whom the floor's walk had no room comes onto it a while after the player, walks off the start
/// point, and leaves it again.
constexpr double LATECOMER_ARRIVES = 10, LATECOMER_WALKS = 1, LATECOMER_LEAVES = 30;
constexpr std::int16_t LATECOMER_STEP = 250;
/// The players already on the floor are told of in pages of so many.
constexpr std::size_t ROLES_PER_PAGE = 4;

/// How far from the target, in map units, the walk that the role asked for last may have ended for a fight to begin.
constexpr int FIGHT_REACH = 400;

constexpr auto TARGET_GONE = OpenSceneFightResult{1};
constexpr auto COOLING_DOWN = OpenSceneFightResult{2};
constexpr auto STILL_DOWN = OpenSceneFightResult{3};
constexpr auto NO_STAMINA = OpenSceneFightResult{4};
constexpr auto TARGET_RECOVERING = OpenSceneFightResult{6};

struct BossState {
    std::int64_t damage = 0;
    Countdown respawn;
    std::int16_t rewardsLeft = BOSS_REWARDS_A_DAY;
    std::optional<OpenSceneBossReward> chest;
    /// Until the chest goes away.
    Countdown chestTime;
    /// Until the role may open a chest that another player has won.
    Countdown chestLock;

    /// The chest as it stands now, with what is left of its time; one whose time is out is gone.
    std::optional<OpenSceneBossReward> chestLeft() {
        if (!chestTime.isRunning()) chest.reset();
        if (!chest) return std::nullopt;
        OpenSceneBossReward left = *chest;
        left.rec_count_down = chestTime.left();
        left.lock_count_down = chestLock.left();
        return left;
    }
};

struct Hunt {
    /// Grows with each floor entered, which calls off the notices that were due on the one before.
    int stay = 0;
    /// The groups beaten, by floor and group, until they revive; the floor lists them only then.
    std::map<std::pair<int, int>, Countdown> deadGroups;
    std::map<int, int> killsByNpc;
    std::map<int, BossState> bosses;
    int life = 100;
    int evil = 0;
    Countdown healing, revival;
    /// From the role's last fight until it may fight again.
    Countdown cooling;
    /// The players whom the role has beaten, until they stand up again.
    std::map<std::int64_t, Countdown> beaten;
    /// Where the role's last walk on this floor ended, in map units; nothing before its first.
    std::optional<std::pair<int, int>> spot;
};

std::int16_t narrow(int value) {
    return static_cast<std::int16_t>(value);
}

const OpenMapConfig* mapOf(Session& session) {
    return g_openedCopyConfig->copyList.find(session.state<RoleRecord>().map_id);
}

const OpenMapFloor* floorOf(Session& session) {
    const OpenMapConfig* map = mapOf(session);
    return map ? map->floor.find(session.state<RoleRecord>().floor_id) : nullptr;
}

void whileOnFloor(Session& session, double seconds, std::function<void(Session&)> notice) {
    session.after(seconds, [stay = session.state<Hunt>().stay, notice = std::move(notice)](Session& later) {
        if (later.state<Hunt>().stay == stay && floorOf(later)) notice(later);
    });
}

/// Once its time is out, the chest leaves the floor, whatever the role's own count of it says.
void endChestLater(Session& session, int bossId) {
    const int left = session.state<Hunt>().bosses[bossId].chestTime.left();
    whileOnFloor(session, left + 1, [bossId](Session& later) {
        BossState& boss = later.state<Hunt>().bosses[bossId];
        if (!boss.chest || boss.chestTime.isRunning()) return;
        boss.chest.reset();
        later.send(Packet_S2C_MapOpenSceneRewardEndNtf{bossId});
    });
}

/// The boss that the role's gang has summoned, while the role stands on the floor of its station that holds it.
const OpenMapBoss* summonedBoss(Session& session, const OpenMapFloor& floor) {
    const RoleRecord& role = session.state<RoleRecord>();
    if (role.map_id != GANG_BOSS_MAP || role.iGangId == 0) return nullptr;
    const std::map<int, int>& summoned = session.sandbox.state<GangBosses>().summoned;
    const auto called = summoned.find(role.iGangId);
    if (called == summoned.end()) return nullptr;
    const auto found = std::ranges::find(floor.bosses, called->second, &OpenMapBoss::id);
    return found == floor.bosses.end() ? nullptr : &*found;
}

/// The veteran has done every floor's kills.
int killsToward(Session& session, const FloorCondition& condition) {
    const int kills = session.state<Hunt>().killsByNpc[condition.killed_npcid];
    return session.role().isVeteran() || kills >= condition.killed_count ? -1 : kills;
}

OpenSceneNpc describe(const MonsterFigure& monsters) {
    return {monsters.group->id, monsters.life, narrow(monsters.area->x), narrow(monsters.area->y)};
}

OpenSceneNpc describe(const OpenMapBoss& boss, const BossState& state) {
    const auto life = static_cast<std::int32_t>(bossFullLife(boss) - state.damage);
    return {boss.id, life, narrow(boss.x), narrow(boss.y), state.rewardsLeft};
}

void reviveLater(Session& session, const OpenMapBoss& boss) {
    whileOnFloor(session, session.state<Hunt>().bosses[boss.id].respawn.left(), [&boss](Session& later) {
        later.send(Packet_S2C_MapOpenSceneNpcEmerge{1, describe(boss, later.state<Hunt>().bosses[boss.id])});
    });
}

/// The role on the boss's floor with no stamina to fight is beaten as the boss walks by, and sent to the first floor.
bool beatsTheWeary(Session& session, const OpenMapBoss& boss) {
    RoleRecord& role = session.state<RoleRecord>();
    const OpenMapConfig* map = mapOf(session);
    if (role.stamina_cur + role.free_stamina >= OPEN_SCENE_FIGHT_STAMINA || !map || map->floor.empty()) return false;
    const auto& [firstId, first] = *map->floor.begin();
    role.floor_id = firstId;
    session.send(Packet_s2c_OpenSceneAttackNoStaminaPlayer{.role_id = role.roleid,
                                                           .x = first.fx,
                                                           .y = first.fy,
                                                           .boss_id = boss.id,
                                                           .map_id = role.map_id,
                                                           .floor_id = firstId});
    return true;
}

void paceLater(Session& session, const OpenMapBoss& boss, int fromX) {
    constexpr double PAUSE_SECONDS = 7;
    whileOnFloor(session, PAUSE_SECONDS, [&boss, fromX](Session& later) {
        const RoleRecord& role = later.state<RoleRecord>();
        const int toX = fromX == boss.x ? boss.x + boss.r : boss.x;
        if (later.state<Hunt>().bosses[boss.id].respawn.isRunning()) return paceLater(later, boss, toX);
        later.send(Packet_s2c_OpenSceneUpdateBossPos{role.map_id, role.floor_id, boss.id, fromX, boss.y, toX, boss.y});
        if (!beatsTheWeary(later, boss)) paceLater(later, boss, toX);
    });
}

/// While the boss stands, the other players of its floor strike it now and then, and the floor sees its life fall.
void strikeLater(Session& session, const OpenMapBoss& boss) {
    whileOnFloor(session, BLOW_SECONDS, [&boss](Session& later) {
        BossState& state = later.state<Hunt>().bosses[boss.id];
        const std::int64_t blow = bossFullLife(boss) / BLOW_PART;
        if (!state.respawn.isRunning() && state.damage + blow <= BLOWS_AT_MOST * blow) {
            state.damage += blow;
            const RoleRecord& role = later.state<RoleRecord>();
            later.send(
                Packet_s2c_OpenSceneUpdateBossLife{role.map_id, role.floor_id, boss.id, describe(boss, state).hp});
        }
        strikeLater(later, boss);
    });
}

OpenSceneBossReward chestOf(const OpenMapBoss& boss);

/// The other players stand 450 units apart from x 600 on, as far as the floor leaves room for their walk.
constexpr int FIRST_PLAYER_X = 600, PLAYER_SPACING = 450, PLAYER_WALK = 400;

/// The first of the other players whom the floor's list places, as his edition names him; none on a floor too narrow.
std::optional<MapRoleInfo> firstOtherPlayer(Session& session, const OpenMapFloor& floor);

/// Another player of the floor walks up to the boss that still stands and beats it; the floor sees his fight and his
/// chest.
void othersBeatBossLater(Session& session, const OpenMapBoss& boss) {
    constexpr double WALK_SECONDS = 10;
    constexpr int STANDS_BESIDE = 60;
    whileOnFloor(session, OTHERS_BEAT_BOSS_SECONDS - WALK_SECONDS, [&boss](Session& later) {
        const std::optional<MapRoleInfo> walker = firstOtherPlayer(later, *floorOf(later));
        if (later.state<Hunt>().bosses[boss.id].respawn.isRunning() || !walker) return;
        later.send(Packet_S2C_MapRoleMove{walker->charac_id, narrow(FIRST_PLAYER_X + PLAYER_WALK), 690,
                                          narrow(boss.x - STANDS_BESIDE), narrow(boss.y)});
    });
    whileOnFloor(session, OTHERS_BEAT_BOSS_SECONDS, [&boss](Session& later) {
        BossState& state = later.state<Hunt>().bosses[boss.id];
        const std::optional<MapRoleInfo> winner = firstOtherPlayer(later, *floorOf(later));
        if (state.respawn.isRunning() || !winner) return;
        state.damage = 0;
        state.respawn = Countdown::startingNow(boss.refresh_time);
        state.chest = chestOf(boss);
        state.chestTime = Countdown::startingNow(CHEST_SECONDS);
        state.chestLock = Countdown::startingNow(OTHERS_CHEST_LOCK_SECONDS);
        state.chest->lock_count_down = OTHERS_CHEST_LOCK_SECONDS;
        later.send(Packet_S2C_MapOpenScenePVEResult{.role_id = winner->charac_id,
                                                    .is_boss = 1,
                                                    .npc_id = boss.id,
                                                    .role_hp = 100 - LIFE_PER_FIGHT,
                                                    .pk_result = OPEN_SCENE_FIGHT_WON,
                                                    .attac_cd = ATTACK_SECONDS,
                                                    .hr_cd = HEALING_SECONDS,
                                                    .boss_recover_cd = boss.refresh_time,
                                                    .npc_reward = OpenSceneFightReward{},
                                                    .boss_reward = OpenSceneKillReward{.reward = *state.chest}});
        reviveLater(later, boss);
        endChestLater(later, boss.id);
    });
}

/// The floor sees the group come back where it was placed, once the role is on the floor when its time is out.
void reviveGroupLater(Session& session, const MonsterFigure& monsters, double seconds) {
    whileOnFloor(session, seconds, [revived = describe(monsters)](Session& later) {
        later.state<Hunt>().deadGroups.erase({later.state<RoleRecord>().floor_id, revived.id});
        later.send(Packet_S2C_MapOpenSceneNpcEmerge{.npc = revived});
    });
}

void enterFloor(Session& session, const Packet_C2S_MapEnterScene& request) {
    const OpenMapConfig* map = mapOf(session);
    const OpenMapFloor* floor = map ? map->floor.find(request.floorId) : nullptr;
    if (!floor) return;
    session.state<RoleRecord>().floor_id = floor->id;
    Hunt& hunt = session.state<Hunt>();
    ++hunt.stay;
    hunt.spot.reset();

    OpenFloorInfo info{.role_hp = hunt.life};
    if (const FloorCondition* condition = nextFloorCondition(*map, *floor))
        info.killed_npc_count = killsToward(session, *condition);
    for (const auto& [id, monsters] : monsterFigures(*floor)) {
        const Countdown dead = hunt.deadGroups[{floor->id, id}];
        if (!dead.isRunning())
            info.npcs.push_back(describe(monsters));
        else
            reviveGroupLater(session, monsters, dead.left());
    }
    const OpenMapBoss* boss = timedBoss(*floor);
    const BossState* state = boss ? &hunt.bosses[boss->id] : nullptr;
    if (state && !state->respawn.isRunning()) info.boss.push_back(describe(*boss, *state));
    if (const OpenMapBoss* called = summonedBoss(session, *floor))
        info.boss.push_back(describe(*called, hunt.bosses[called->id]));
    for (const OpenMapBoss& each : floor->bosses) {
        if (const auto chest = hunt.bosses[each.id].chestLeft()) info.boss_rewards.push_back(*chest);
    }
    session.send(Packet_S2C_MapSceneInfoNtf{.sceneId = map->id, .floorId = floor->id, .floor = info});
    for (const OpenSceneBossReward& chest : info.boss_rewards) endChestLater(session, chest.boss_id);

    if (!boss) return;
    session.send(Packet_s2c_MapOpenSceneCDBossInfo{boss->id, state->respawn.left(), state->rewardsLeft});
    if (state->respawn.isRunning()) reviveLater(session, *boss);
    paceLater(session, *boss, boss->x);
    strikeLater(session, *boss);
    othersBeatBossLater(session, *boss);
}

/// Its arrival names no place, so that it stands at the floor's start.
void latecomerLater(Session& session, const MapRoleInfo& player) {
    whileOnFloor(session, LATECOMER_ARRIVES, [player](Session& later) {
        later.send(Packet_S2C_MapRoleLoginNtf{player, 0, 0});
        whileOnFloor(later, LATECOMER_WALKS, [id = player.charac_id](Session& then) {
            const OpenMapFloor& floor = *floorOf(then);
            then.send(Packet_S2C_MapRoleMove{id, narrow(floor.fx), narrow(floor.fy), narrow(floor.fx + LATECOMER_STEP),
                                             narrow(floor.fy)});
        });
        whileOnFloor(later, LATECOMER_LEAVES,
                     [id = player.charac_id](Session& then) { then.send(Packet_S2C_MapRoleLogoutNtf{id}); });
    });
}

std::optional<MapRoleInfo> firstOtherPlayer(Session& session, const OpenMapFloor& floor) {
    const std::vector<MapRoleInfo>& townsfolk = session.sandbox.state<Townsfolk>().players;
    if (townsfolk.empty() || FIRST_PLAYER_X + PLAYER_WALK > floor.ex) return std::nullopt;
    return Townsfolk::inLanguageOf(session.edition, townsfolk.front());
}

void tellPlayers(Session& session, const Packet_C2S_GetScenePlayers&) {
    const OpenMapFloor* floor = floorOf(session);
    if (!floor) return;
    const Hunt& hunt = session.state<Hunt>();
    MapRoleInfo own = mapRoleOf(session.role());
    own.role_hp = hunt.healing.isRunning() ? hunt.life : 100;
    own.evil_val = hunt.evil;
    own.hr_cd = hunt.healing.left();
    own.fh_cd = hunt.revival.left();

    Packet_S2C_MapRolePositions all{.pkOtherPlayers = {{own, 300, 620}}};
    int x = FIRST_PLAYER_X;
    const std::vector<MapRoleInfo>& townsfolk = session.sandbox.state<Townsfolk>().players;
    std::size_t placed = 0;
    for (; placed < townsfolk.size() && x + PLAYER_WALK <= floor->ex; ++placed, x += PLAYER_SPACING) {
        const MapRoleInfo player = Townsfolk::inLanguageOf(session.edition, townsfolk[placed]);
        all.pkOtherPlayers.push_back({player, narrow(x), 700, narrow(x + PLAYER_WALK), 690});
    }
    for (const auto& page : cutIntoPages(all, &Packet_S2C_MapRolePositions::pkOtherPlayers, ROLES_PER_PAGE))
        session.send(page);
    if (placed < townsfolk.size()) latecomerLater(session, Townsfolk::inLanguageOf(session.edition, townsfolk[placed]));
}

void usePortal(Session& session, const Packet_C2S_MapEnterPortal& request) {
    RoleRecord& role = session.state<RoleRecord>();
    const OpenMapConfig* map = mapOf(session);
    const OpenMapFloor* next = map ? map->floor.find(request.floorID) : nullptr;
    const bool isBarred = next && next->id > role.floor_id && next->condition &&
                          !isFloorConditionMet(*next->condition, role.level, killsToward(session, *next->condition));
    if (!next || isBarred) return session.send(Packet_S2C_MapEnterPortalResult{EnterPortalResult{1}});
    role.floor_id = next->id;
    session.send(Packet_S2C_MapEnterPortalResult{.layout_id = next->id});
}

void wound(Hunt& hunt, bool hasWon) {
    if (!hunt.healing.isRunning()) hunt.life = 100;
    hunt.life = hasWon ? std::max(hunt.life - LIFE_PER_FIGHT, 1) : 0;
    hunt.healing = Countdown::startingNow(hasWon ? HEALING_SECONDS : 0);
    hunt.revival = Countdown::startingNow(hasWon ? 0 : REVIVAL_SECONDS);
}

/// Books a fight, and fills what the results against monsters and against bosses share.
Packet_S2C_MapOpenScenePVEResult settle(Session& session, const Packet_C2S_MapOpenScenePVE& request,
                                        const List<BattlePosition>& enemies, bool won) {
    Fight fight{.won = won, .money = won ? MONSTER_MONEY : 0, .exp = won ? MONSTER_EXP : 0};
    for (const BattlePosition& position : enemies) fight.opponents.push_back(position.npc);
    Hunt& hunt = session.state<Hunt>();
    wound(hunt, won);
    hunt.cooling = Countdown::startingNow(ATTACK_SECONDS);
    grantReward(session, {.money = static_cast<double>(fight.money)});
    const RoleRecord& role = session.state<RoleRecord>();
    return {.role_id = role.roleid,
            .is_boss = request.is_boss,
            .npc_id = request.npc_id,
            .role_hp = hunt.life,
            .pk_result = won ? OPEN_SCENE_FIGHT_WON : FIGHT_LOST,
            .report_id = recordFight(session.role(), fight),
            .attac_cd = ATTACK_SECONDS,
            .hr_cd = hunt.healing.left(),
            .fh_cd = hunt.revival.left(),
            .npc_reward = OpenSceneFightReward{role.money, grantExp(session.role(), fight.exp)}};
}

void fightMonsters(Session& session, const Packet_C2S_MapOpenScenePVE& request, const MonsterFigure& monsters) {
    session.send(settle(session, request, monsters.group->pos, true));
    reportPotential(session);
    Hunt& hunt = session.state<Hunt>();
    hunt.deadGroups[{floorOf(session)->id, request.npc_id}] = Countdown::startingNow(monsters.area->refresh_time);
    hunt.killsByNpc[monsters.npcId] += monsters.count;
    for (int kill = 0; kill < monsters.count; ++kill) countOpenMapKill(session, mapOf(session)->id, monsters.npcId);
    countDailyKill(session, mapOf(session)->id, floorOf(session)->id, monsters.group->model);
    reviveGroupLater(session, monsters, monsters.area->refresh_time);
}

OpenSceneBossReward chestOf(const OpenMapBoss& boss) {
    OpenSceneBossReward chest{.boss_id = boss.id,
                              .rec_count_down = CHEST_SECONDS,
                              .money = 20 * MONSTER_MONEY,
                              .exp = 10 * MONSTER_EXP,
                              .pos_x = narrow(boss.x),
                              .pos_y = narrow(boss.y)};
    for (const ItemReward& drop : bossDrops(boss)) chest.item.push_back({drop.id, narrow(drop.count)});
    return chest;
}

/// A summoned boss, once beaten, leaves the station: the gang may summon one again.
void fightBoss(Session& session, const Packet_C2S_MapOpenScenePVE& request, const OpenMapBoss& boss, bool summoned) {
    BossState& state = session.state<Hunt>().bosses[boss.id];
    // Each lost fight costs the boss a third of its life, so that the third attempt wins.
    state.damage += bossFullLife(boss) / 3 + 1;
    const bool won =
        session.state<RoleRecord>().level + BOSS_LEVEL_GRACE >= bossLevel(boss) || state.damage >= bossFullLife(boss);
    auto result = settle(session, request, boss.npc, won);
    if (won && summoned) {
        state.damage = 0;
        state.chest = chestOf(boss);
        state.chestTime = Countdown::startingNow(CHEST_SECONDS);
        result.boss_reward = OpenSceneKillReward{.reward = *state.chest};
        GangBosses& gangBosses = session.sandbox.state<GangBosses>();
        const int gang = session.state<RoleRecord>().iGangId;
        gangBosses.summoned.erase(gang);
        gangBosses.chests[gang] = {boss.id, state.chestTime};
        endChestLater(session, boss.id);
    } else if (won) {
        state.damage = 0;
        state.respawn = Countdown::startingNow(boss.refresh_time);
        state.chest = chestOf(boss);
        state.chestTime = Countdown::startingNow(CHEST_SECONDS);
        state.chestLock = {};
        result.boss_recover_cd = boss.refresh_time;
        result.boss_reward = OpenSceneKillReward{.reward = *state.chest};
        reviveLater(session, boss);
        endChestLater(session, boss.id);
    } else {
        result.boss_npc_hp = describe(boss, state).hp;
    }
    session.send(result);
}

void noteWalk(Session& session, const Packet_C2S_MapRoleMove& request) {
    if (floorOf(session)) session.state<Hunt>().spot = std::pair<int, int>{request.x, request.y};
}

/// Whether the role's last walk ended within reach of a target that stands or paces on the line from (x, y) to
/// (x + pace, y).
bool isWithinReach(const Hunt& hunt, int x, int y, int pace) {
    if (!hunt.spot) return true;
    const auto [spotX, spotY] = *hunt.spot;
    const double dx = spotX - std::clamp(spotX, x, x + std::max(pace, 0)), dy = spotY - y;
    return dx * dx + dy * dy <= double{FIGHT_REACH} * FIGHT_REACH;
}

void fight(Session& session, const Packet_C2S_MapOpenScenePVE& request) {
    const auto refuse = [&](OpenSceneFightResult reason) { session.send(Packet_S2C_MapOpenScenePVEResult{reason}); };
    const OpenMapFloor* floor = floorOf(session);
    if (!floor) return refuse(TARGET_GONE);
    Hunt& hunt = session.state<Hunt>();
    const OpenMapBoss* called = summonedBoss(session, *floor);
    const OpenMapBoss* boss = called && called->id == request.npc_id ? called : timedBoss(*floor);
    const auto groups = monsterFigures(*floor);
    const bool isThere =
        request.is_boss ? boss && boss->id == request.npc_id && !hunt.bosses[boss->id].respawn.isRunning()
                        : groups.contains(request.npc_id) && !hunt.deadGroups[{floor->id, request.npc_id}].isRunning();
    if (!isThere) return refuse(TARGET_GONE);
    // A role whose walk ended far from its target is held where it stands.
    const bool isNear =
        request.is_boss ? isWithinReach(hunt, boss->x, boss->y, boss->r)
                        : isWithinReach(hunt, groups.at(request.npc_id).area->x, groups.at(request.npc_id).area->y, 0);
    if (!isNear) {
        return session.send(Packet_S2C_MapOpenScenePVEResult{
            .result = OpenSceneFightResult::OutOfPlace, .x = narrow(hunt.spot->first), .y = narrow(hunt.spot->second)});
    }
    if (hunt.revival.isRunning()) return refuse(STILL_DOWN);
    if (hunt.cooling.isRunning()) return refuse(COOLING_DOWN);
    if (!session.state<RoleRecord>().payStamina(OPEN_SCENE_FIGHT_STAMINA)) return refuse(NO_STAMINA);

    if (request.is_boss) return fightBoss(session, request, *boss, boss == called);
    fightMonsters(session, request, groups.at(request.npc_id));
}

/// Beaten by another player with an evil value, a role loses levels on the first of its worn pieces that has any.
void demoteTheEvil(Session& session) {
    if (session.state<Hunt>().evil <= 0) return;
    for (ItemInstance& item : session.state<Inventory>().items) {
        if (!item.isWorn() || item.lvl <= 0) continue;
        const auto lost = static_cast<std::int16_t>(std::min<int>(EVIL_DEMOTION, item.lvl));
        item.lvl -= lost;
        return session.send(Packet_S2C_OpenSceneEquipDemoteNtf{.item_id = item.id, .demote_lvl = lost});
    }
}

/// The veteran beats the other players, and a new role loses to them. Neither side may fight while it is down.
void duel(Session& session, const Packet_C2S_MapOpenScenePVP& request) {
    const auto refuse = [&](OpenSceneFightResult reason) { session.send(Packet_S2C_MapOpenScenePVPResult{reason}); };
    Hunt& hunt = session.state<Hunt>();
    if (!floorOf(session) || request.role_id == session.state<RoleRecord>().roleid) return refuse(TARGET_GONE);
    if (hunt.revival.isRunning()) return refuse(STILL_DOWN);
    if (hunt.cooling.isRunning()) return refuse(COOLING_DOWN);
    if (hunt.beaten[request.role_id].isRunning()) return refuse(TARGET_RECOVERING);

    const bool won = session.role().isVeteran();
    wound(hunt, won);
    hunt.cooling = Countdown::startingNow(ATTACK_SECONDS);
    if (won) hunt.beaten[request.role_id] = Countdown::startingNow(REVIVAL_SECONDS);
    session.send(Packet_S2C_MapOpenScenePVPResult{.attack_id = session.state<RoleRecord>().roleid,
                                                  .attack_attack_cd = ATTACK_SECONDS,
                                                  .attack_hr_cd = hunt.healing.left(),
                                                  .attack_fh_cd = hunt.revival.left(),
                                                  .attack_evil_val = ++hunt.evil,
                                                  .attack_hr_percent = hunt.life,
                                                  .target_id = request.role_id,
                                                  .target_fh_cd = won ? REVIVAL_SECONDS : 0,
                                                  .target_hr_percent = won ? 0 : 100,
                                                  .pk_result = won ? OPEN_SCENE_FIGHT_WON : FIGHT_LOST});
    if (!won) demoteTheEvil(session);
}

void claimChest(Session& session, const Packet_C2S_MapOpenSceneRecReward& request) {
    BossState& boss = session.state<Hunt>().bosses[request.boss_id];
    Packet_S2C_MapOpenSceneRecRewardResult reply{.boss_id = request.boss_id};
    if (!boss.chestLeft() || boss.chestLock.isRunning()) {
        reply.result = BossRewardResult::Locked;
    } else if (boss.rewardsLeft == 0) {
        reply.result = BossRewardResult::LimitReached;
    } else {
        const OpenSceneBossReward chest = *std::exchange(boss.chest, {});
        auto& gangChests = session.sandbox.state<GangBosses>().chests;
        const auto gangChest = gangChests.find(session.state<RoleRecord>().iGangId);
        if (gangChest != gangChests.end() && gangChest->second.bossId == request.boss_id) gangChests.erase(gangChest);
        for (const auto& item : chest.item) giveItem(session, item.id, item.count);
        grantReward(session, {.money = static_cast<double>(chest.money)});
        reply.can_receive_boss_reward_count = --boss.rewardsLeft;
        reply.money = chest.money;
        reply.hero = grantExp(session.role(), chest.exp);
    }
    session.send(reply);
    reportPotential(session);
}

void tellBossCountdowns(Session& session, const Packet_c2s_MapGetSceneBossCD& request) {
    Packet_s2c_MapGetSceneBossCD reply;
    for (const auto& [id, floor] : g_openedCopyConfig->copyList.at(request.mapID).floor) {
        if (!timedBoss(floor)) continue;
        const BossState& boss = session.state<Hunt>().bosses[floor.cd_boss];
        reply.bossInfos.push_back({.bossID = floor.cd_boss,
                                   .cdTime = boss.respawn.left(),
                                   .can_receive_boss_reward_count = boss.rewardsLeft});
    }
    session.send(reply);
}

const Feature openMaps([](Sandbox& sandbox) {
    sandbox.alsoOn(enterFloor);
    sandbox.alsoOn(tellPlayers);
    sandbox.alsoOn(noteWalk);
    sandbox.on(usePortal);
    sandbox.on(fight);
    sandbox.on(duel);
    sandbox.on(claimChest);
    sandbox.on(tellBossCountdowns);
});

}  // namespace

void showSummonedBoss(Session& session) {
    const OpenMapFloor* floor = floorOf(session);
    const OpenMapBoss* called = floor ? summonedBoss(session, *floor) : nullptr;
    if (!called) return;
    session.send(Packet_S2C_MapOpenSceneNpcEmerge{1, describe(*called, session.state<Hunt>().bosses[called->id])});
}

}  // namespace ink::sandbox
