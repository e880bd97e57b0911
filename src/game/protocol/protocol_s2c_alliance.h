#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/MapRoleInfo.h"
#include "game/protocol/protocol_c2s_alliance.h"

namespace ink {

inline constexpr MessageType S2C_ALLI_JOIN = S2C_ALLI_SEGMENT + 0;
inline constexpr MessageType S2C_ALLI_JOIN_FOLLOW = S2C_ALLI_SEGMENT + 1;
inline constexpr MessageType S2C_ALLI_JOIN_EXIT = S2C_ALLI_SEGMENT + 3;
inline constexpr MessageType S2C_ALLI_SCENE_ENTER = S2C_ALLI_SEGMENT + 4;
inline constexpr MessageType S2C_ALLI_SCENE_INFO = S2C_ALLI_SEGMENT + 6;
inline constexpr MessageType S2C_ALLI_ROB_ITEM = S2C_ALLI_SEGMENT + 7;
inline constexpr MessageType S2C_ALLI_ROB_END_ITEM = S2C_ALLI_SEGMENT + 8;
inline constexpr MessageType S2C_ALLI_PK_NPC = S2C_ALLI_SEGMENT + 10;
inline constexpr MessageType S2C_ALLI_PK_NPC_NTF = S2C_ALLI_SEGMENT + 11;
inline constexpr MessageType S2C_ALLI_PK_PLAYER = S2C_ALLI_SEGMENT + 12;
inline constexpr MessageType S2C_ALLI_PK_PLAYER_TAR = S2C_ALLI_SEGMENT + 13;
inline constexpr MessageType S2C_ALLI_PK_PLAYER_NTF = S2C_ALLI_SEGMENT + 14;
inline constexpr MessageType S2C_ALLI_GET_REWARD = S2C_ALLI_SEGMENT + 15;
inline constexpr MessageType S2C_ALLI_JOIN_NTF = S2C_ALLI_SEGMENT + 17;
inline constexpr MessageType S2C_ALLI_ROB_NTF = S2C_ALLI_SEGMENT + 18;
inline constexpr MessageType S2C_ALLI_SUBMIT_ITEM = S2C_ALLI_SEGMENT + 19;
inline constexpr MessageType S2C_ALLI_MAP_ROLE_LOGIN_NTF = S2C_ALLI_SEGMENT + 20;
inline constexpr MessageType S2C_ALLI_MAP_ROLE_POSITIONS = S2C_ALLI_SEGMENT + 21;
inline constexpr MessageType S2C_ALLI_SUBMIT_ITEM_NTF = S2C_ALLI_SEGMENT + 22;
inline constexpr MessageType S2C_ALLI_GET_TASKS = S2C_ALLI_SEGMENT + 23;
inline constexpr MessageType S2C_ALLI_GET_MATERIAL = S2C_ALLI_SEGMENT + 24;
inline constexpr MessageType S2C_ALLI_NPC_REFRESH_NTF = S2C_ALLI_SEGMENT + 25;
inline constexpr MessageType S2C_ALLI_NPC_MATERIAL_REWARD = S2C_ALLI_SEGMENT + 26;
inline constexpr MessageType S2C_ALLI_SCENE_REFRESH_NTF = S2C_ALLI_SEGMENT + 29;
inline constexpr MessageType S2C_ALLI_SUBMIT_ITEM_NTF_ALL = S2C_ALLI_SEGMENT + 30;
inline constexpr MessageType S2C_ALLI_SCENE_ITEM_COUNT_NTF = S2C_ALLI_SEGMENT + 31;
inline constexpr MessageType S2C_ALLI_SEAL_STATUS_QUERY = S2C_ALLI_SEGMENT + 33;
inline constexpr MessageType S2C_ALLI_QUERY_LEADER = S2C_ALLI_SEGMENT + 34;
inline constexpr MessageType S2C_ALLI_UPDATE_SEAL_INFO = S2C_ALLI_SEGMENT + 35;
inline constexpr MessageType S2C_ALLI_SEAL_RESIST_COUNT_UPDATE = S2C_ALLI_SEGMENT + 36;
inline constexpr MessageType S2C_ALLI_SEAL_GANG_RANK_UPDATE = S2C_ALLI_SEGMENT + 37;
inline constexpr MessageType S2C_ALLI_SEAL_ROLE_RANK_UPDATE = S2C_ALLI_SEGMENT + 38;
inline constexpr MessageType S2C_ALLI_SEAL_GANG_SEAL_UPDATE = S2C_ALLI_SEGMENT + 39;
inline constexpr MessageType S2C_ALLI_SEAL_END = S2C_ALLI_SEGMENT + 40;
inline constexpr MessageType S2C_ALLI_SEAL_SELF_GANG_UPDATE = S2C_ALLI_SEGMENT + 41;
inline constexpr MessageType S2C_ALLI_SEAL_END_ROLE_NTF = S2C_ALLI_SEGMENT + 42;
inline constexpr MessageType S2C_ALLI_SEAL_ROLE_SEAL_UPDATE = S2C_ALLI_SEGMENT + 43;
inline constexpr MessageType S2C_ALLI_SEAL_LEFTTIME_BROADCAST = S2C_ALLI_SEGMENT + 44;

inline constexpr std::size_t MAX_ALLI_GUARD_COUNT = 50;
inline constexpr std::size_t MAX_ALLI_TASK_COUNT = 5;
inline constexpr std::size_t MAX_TOP_GANG_COUNT = 20;

/// Every alliance reply counts 1 as success; any other value is a refusal with no words of its own.
enum class AlliResult : std::int8_t { Refused = 0, Ok = 1 };

/// A reply that carries nothing but its result.
template <MessageType Type>
struct AlliOutcome {
    static constexpr MessageType MESSAGE = Type;
    AlliResult result{};

    bool ok() const { return result == AlliResult::Ok; }
    void fields(Wire& wire) { wire(result); }
};

struct Packet_s2c_AlliJoin {
    static constexpr MessageType MESSAGE = S2C_ALLI_JOIN;
    AlliResult result{};
    /// The gold granted for joining; 0 for none.
    std::int32_t gold{};
    std::int32_t alliID{};

    void fields(Wire& wire) { wire(result, gold, alliID); }
};

/// The alliance a gang member waits for while the gang's owner has not chosen.
inline constexpr std::int32_t ALLIANCE_NOT_CHOSEN = -1;

struct Packet_s2c_AlliJoinFollow {
    static constexpr MessageType MESSAGE = S2C_ALLI_JOIN_FOLLOW;
    AlliResult result{};
    /// 1 to 3, or `ALLIANCE_NOT_CHOSEN`.
    std::int32_t alliID{};

    void fields(Wire& wire) { wire(result, alliID); }
};

struct Packet_s2c_AlliExit {
    static constexpr MessageType MESSAGE = S2C_ALLI_JOIN_EXIT;
    AlliResult result{};
    /// The gold left once the exit is paid.
    double gold{};

    void fields(Wire& wire) { wire(result, gold); }
};

struct Packet_s2c_AlliEnter {
    static constexpr MessageType MESSAGE = S2C_ALLI_SCENE_ENTER;
    AlliResult result{};
    std::int32_t mapID{};

    void fields(Wire& wire) { wire(result, mapID); }
};

struct AlliGuardState {
    std::int32_t id{};
    /// In percent.
    std::int8_t life{};

    void fields(Wire& wire) { wire(id, life); }
};

/// The store and the standing guards of the map the player is on; a guard that is not listed is down.
struct Packet_s2c_AlliInfo {
    static constexpr MessageType MESSAGE = S2C_ALLI_SCENE_INFO;
    std::int32_t atkCDTime{}, fhCDTime{}, robCDTime{}, recCDTime{};
    std::int32_t itemCount{};
    std::vector<AlliGuardState> guards;
    std::int32_t alliance_fight_remaining_time{};

    void fields(Wire& wire) {
        wire(atkCDTime, fhCDTime, robCDTime, recCDTime, itemCount);
        // The server lists no more guards than the map has; were it to list more, they are read past, not taken for
        // the fields after them.
        wire.list<std::int16_t>(guards, MAX_ALLI_GUARD_COUNT);
        wire(alliance_fight_remaining_time);
    }
};

struct Packet_s2c_AlliRobItem : AlliOutcome<S2C_ALLI_ROB_ITEM> {};
struct Packet_s2c_AlliRobEndItem : AlliOutcome<S2C_ALLI_ROB_END_ITEM> {};
struct Packet_s2c_AlliPkNpc : AlliOutcome<S2C_ALLI_PK_NPC> {};
struct Packet_s2c_AlliGetReward : AlliOutcome<S2C_ALLI_GET_REWARD> {};
/// The commission.
struct Packet_s2c_AlliGetMaterialReward : AlliOutcome<S2C_ALLI_NPC_MATERIAL_REWARD> {};

enum class AlliFightOutcome : std::int8_t { Won = 2 };

struct Packet_s2c_AlliPkNpcNtf {
    static constexpr MessageType MESSAGE = S2C_ALLI_PK_NPC_NTF;
    /// `AlliFightOutcome::Won` when the role beat the guard; anything else is a defeat.
    AlliFightOutcome pkResult{};
    ReportID reportID{};
    std::int64_t roleID{};
    std::int32_t guardID{};
    /// In percent, after the fight.
    std::int8_t playerLife{}, npcLife{};

    void fields(Wire& wire) { wire(pkResult, reportID, roleID, guardID, playerLife, npcLife); }
};

/// A fight between two players: their lives, places and loads after it.
struct AlliPkPlayerNotice {
    std::int8_t pkResult{};
    std::int64_t reportID{};
    std::int64_t atkRoleID{}, defRoleID{};
    std::int8_t atkLife{}, defLife{};
    std::int16_t atkPosX{}, atkPosY{}, defPosX{}, defPosY{};
    std::int16_t atkItemCount{}, defItemCount{};
    std::int32_t sceneItemCount{};

    void fields(Wire& wire) {
        wire(pkResult, reportID, atkRoleID, defRoleID, atkLife, defLife);
        wire(atkPosX, atkPosY, defPosX, defPosY, atkItemCount, defItemCount, sceneItemCount);
    }
};

struct Packet_s2c_AlliPkPlayer {
    static constexpr MessageType MESSAGE = S2C_ALLI_PK_PLAYER;
    AlliResult result{};
    AlliPkPlayerNotice fight;

    void fields(Wire& wire) { wire(result, fight); }
};

struct Packet_s2c_AllPkPlayerTarget {
    static constexpr MessageType MESSAGE = S2C_ALLI_PK_PLAYER_TAR;
    std::int64_t reportID{};
    std::int16_t posX{}, posY{};

    void fields(Wire& wire) { wire(reportID, posX, posY); }
};

struct Packet_s2c_AllPkPlayerNtf {
    static constexpr MessageType MESSAGE = S2C_ALLI_PK_PLAYER_NTF;
    AlliPkPlayerNotice fight;

    void fields(Wire& wire) { wire(fight); }
};

struct Packet_s2c_AlliJoinNtf {
    static constexpr MessageType MESSAGE = S2C_ALLI_JOIN_NTF;
    std::int64_t characID{};
    std::string name;

    void fields(Wire& wire) {
        wire(characID);
        wire.text(name);
    }
};

struct Packet_s2c_AlliRobNtf {
    static constexpr MessageType MESSAGE = S2C_ALLI_ROB_NTF;
    std::int64_t characID{};
    /// What that role now carries.
    std::int16_t curRobCount{};
    /// What is left in the robbed map's store.
    std::int32_t sceneItemCount{};

    void fields(Wire& wire) { wire(characID, curRobCount, sceneItemCount); }
};

struct AlliSubmitted {
    /// What the player still carries, the own store after the hand-in, and the points it earned.
    std::uint16_t itemCount{};
    std::int32_t sceneItemCount{};
    std::uint16_t addScore{};

    void fields(Wire& wire) { wire(itemCount, sceneItemCount, addScore); }
};

struct Packet_s2c_AlliSubmit {
    static constexpr MessageType MESSAGE = S2C_ALLI_SUBMIT_ITEM;
    AlliResult result{};
    /// Only on success.
    std::optional<AlliSubmitted> handedIn;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result == AlliResult::Ok, handedIn);
    }
};

/// The end of a role record on an alliance map: that of the other maps, with the alliance after the suit and the
/// material the role carries.
inline void alliMapRoleLooks(Wire& wire, MapRoleInfo& role, std::int32_t& carryCount) {
    wire(role.neigong_lvl);
    wire.text<std::int8_t>(role.totems);
    wire.text(role.name);
    wire(role.pet_suit_id);
    if (role.pet_suit_id == 0) wire(role.pet_id, role.pet_lvl);
    wire(role.potential, role.suit_effect, role.alliID, carryCount, role.innerForceRound);
    wire.list<std::int8_t>(role.titles);
    wire(role.fashion_id);
}

/// A role that has come onto the alliance map.
struct Packet_S2C_AlliMapRoleLoginNtf {
    static constexpr MessageType MESSAGE = S2C_ALLI_MAP_ROLE_LOGIN_NTF;
    MapRoleInfo role;
    std::int16_t x{}, y{};
    std::int32_t carryCount{};

    void fields(Wire& wire) {
        wire(role.charac_id, role.hero_id, role.role_hp, role.evil_val, role.hr_cd, role.fh_cd, x, y);
        alliMapRoleLooks(wire, role, carryCount);
    }
};

/// A role that was on the alliance map before the player came, with the walk it is on.
struct AlliMapRolePosition {
    MapRolePosition walk;
    std::int32_t carryCount{};

    void fields(Wire& wire) {
        MapRoleInfo& role = walk.role;
        wire(role.charac_id, walk.src_x, walk.src_y, walk.dst_x, walk.dst_y, walk.move_time);
        wire(role.hero_id, role.evil_val, role.role_hp, role.hr_cd, role.fh_cd);
        alliMapRoleLooks(wire, role, carryCount);
    }
};

/// Each page stands alone: the map adds the roles of every page it gets.
struct Packet_S2C_AlliMapRolePositions {
    static constexpr MessageType MESSAGE = S2C_ALLI_MAP_ROLE_POSITIONS;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<AlliMapRolePosition> pkOtherPlayers;

    void fields(Wire& wire) {
        wire(header);
        wire.restList(pkOtherPlayers);
    }
};

struct Packet_s2c_AlliSubmitNtf {
    static constexpr MessageType MESSAGE = S2C_ALLI_SUBMIT_ITEM_NTF;
    std::int64_t characID{};
    std::int32_t sceneItemCount{};

    void fields(Wire& wire) { wire(characID, sceneItemCount); }
};

/// A task's progress that says its reward has been taken.
inline constexpr std::int16_t ALLIANCE_TASK_TAKEN = -1;

struct AlliTaskProgress {
    std::int8_t taskID{};
    std::int16_t count{};

    void fields(Wire& wire) { wire(taskID, count); }
};

/// The material task first, the enemies task second.
struct Packet_s2c_AlliGetTasks {
    static constexpr MessageType MESSAGE = S2C_ALLI_GET_TASKS;
    std::vector<AlliTaskProgress> tasks;

    void fields(Wire& wire) { wire.lastList<std::int8_t>(tasks, MAX_ALLI_TASK_COUNT); }
};

struct AlliGangMaterial {
    std::int32_t gangID{};
    std::string gangName;
    /// The material the gang has brought in.
    std::int32_t robCount{};

    void fields(Wire& wire) {
        wire(gangID);
        // A gang name is never longer. A longer length refuses the message rather than cutting the name: the name's
        // rest would be read as the count and the gangs after it.
        wire.text(gangName, MAX_GANG_NAME_LENG);
        wire(robCount);
    }
};

struct Packet_s2c_AlliGetMaterial {
    static constexpr MessageType MESSAGE = S2C_ALLI_GET_MATERIAL;
    AlliResult result{};
    /// The store of the player's alliance, and the player's material points of the day.
    std::int32_t curItemCount{}, leftRobCount{};
    /// The player's share of the commission.
    double curRatio{}, rewardRatio{};
    /// 1 when the commission can be claimed now.
    std::int8_t isAllow{};
    std::vector<AlliGangMaterial> gangs;
    /// The player's earlier exits from an alliance, which price the next one.
    std::int16_t exitTimes{};

    void fields(Wire& wire) {
        wire(result, curItemCount, leftRobCount, curRatio, rewardRatio, isAllow);
        // As the guards of the scene state: more gangs than the ranking holds are read past, not taken for the count.
        wire.list<std::int8_t>(gangs, MAX_TOP_GANG_COUNT);
        wire(exitTimes);
    }
};

struct Packet_s2c_AlliNpcRefreshNtf {
    static constexpr MessageType MESSAGE = S2C_ALLI_NPC_REFRESH_NTF;
    /// The guard that stands again.
    std::int32_t guardID{};

    void fields(Wire& wire) { wire(guardID); }
};

/// An alliance's store is refilled.
struct Packet_s2c_AlliRefreshNtf {
    static constexpr MessageType MESSAGE = S2C_ALLI_SCENE_REFRESH_NTF;
    std::int32_t alliID{};

    void fields(Wire& wire) { wire(alliID); }
};

/// An alliance's store has been robbed empty.
struct Packet_s2c_AlliRobNtfAll {
    static constexpr MessageType MESSAGE = S2C_ALLI_SUBMIT_ITEM_NTF_ALL;
    std::int32_t alliID{};

    void fields(Wire& wire) { wire(alliID); }
};

struct Packet_s2c_AlliSceneItemCountNtf {
    static constexpr MessageType MESSAGE = S2C_ALLI_SCENE_ITEM_COUNT_NTF;
    std::int32_t alliID{}, itemCount{};

    void fields(Wire& wire) { wire(alliID, itemCount); }
};

/// 1 while a seal event runs; any other value means none.
struct Packet_s2c_AlliSealStatusQuery {
    static constexpr MessageType MESSAGE = S2C_ALLI_SEAL_STATUS_QUERY;
    std::int32_t state{};

    void fields(Wire& wire) { wire(state); }
};

/// How a role of the seal event is named.
struct AlliPlayerInfo {
    std::int32_t innerForceRound{};
    std::int16_t innerForceLevel{};
    std::string name;

    void fields(Wire& wire) {
        wire(innerForceRound, innerForceLevel);
        wire.text(name);
    }
};

/// The outcome of the last seal event: its leader, the role named second, and the alliance that won.
struct AlliSealLeader {
    std::int64_t charac_id{};
    /// The leader's figure; 0 when nobody leads.
    std::int32_t hero_id{};
    AlliPlayerInfo info;
    std::int64_t killer_charac_id{};
    std::int32_t killer_hero_id{};
    AlliPlayerInfo killer;
    /// 0 when no alliance won.
    std::int32_t alli_id{};

    void fields(Wire& wire) { wire(charac_id, hero_id, info, killer_charac_id, killer_hero_id, killer, alli_id); }
};

struct Packet_s2c_AlliUpdateQueryLeader {
    static constexpr MessageType MESSAGE = S2C_ALLI_QUERY_LEADER;
    AlliSealLeader leader;

    void fields(Wire& wire) { wire(leader); }
};

enum class AlliSealStep : std::int8_t { Begins = 1, Stopped = 3 };

struct Packet_s2c_AlliUpdateSealInfo {
    static constexpr MessageType MESSAGE = S2C_ALLI_UPDATE_SEAL_INFO;
    std::int64_t charac_id{};
    AlliSealStep state{};
    std::int32_t max_ready_time{};
    std::int32_t current_gang_seal_point{}, current_self_seal_point{};
    std::int32_t cur_role_score{};
    /// 0 while the role has no rank.
    std::int32_t cur_role_rank{};
    std::int32_t cur_gang_rank{}, cur_left_points{};

    void fields(Wire& wire) {
        wire(charac_id, state, max_ready_time, current_gang_seal_point, current_self_seal_point);
        wire(cur_role_score, cur_role_rank, cur_gang_rank, cur_left_points);
    }
};

struct Packet_s2c_AlliSealResistCountUpdate {
    static constexpr MessageType MESSAGE = S2C_ALLI_SEAL_RESIST_COUNT_UPDATE;
    std::int64_t charac_id{};
    std::int32_t resist_count{};

    void fields(Wire& wire) { wire(charac_id, resist_count); }
};

struct AlliSealGangRank {
    std::int32_t gang_id{};
    std::string name;
    std::int32_t score{}, rank{}, alli_id{};

    void fields(Wire& wire) {
        wire(gang_id);
        wire.text(name);
        wire(score, rank, alli_id);
    }
};

struct Packet_s2c_AlliSealGangRankUpdate {
    static constexpr MessageType MESSAGE = S2C_ALLI_SEAL_GANG_RANK_UPDATE;
    std::vector<AlliSealGangRank> gang_rank_info;

    void fields(Wire& wire) { wire.list<std::int16_t>(gang_rank_info); }
};

struct AlliSealRoleRank {
    std::int64_t role_id{};
    std::int32_t heroId{};
    AlliPlayerInfo role_name;
    std::int32_t score{}, rank{};

    void fields(Wire& wire) { wire(role_id, heroId, role_name, score, rank); }
};

struct Packet_s2c_AlliSealRoleRankUpdate {
    static constexpr MessageType MESSAGE = S2C_ALLI_SEAL_ROLE_RANK_UPDATE;
    std::vector<AlliSealRoleRank> role_rank_info;

    void fields(Wire& wire) { wire.list<std::int16_t>(role_rank_info); }
};

struct Packet_s2c_AlliSealGangSealBroadcast {
    static constexpr MessageType MESSAGE = S2C_ALLI_SEAL_GANG_SEAL_UPDATE;
    std::string name;
    std::int32_t score{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(score);
    }
};

/// Who won the seal event.
struct AlliSealEndNotice {
    /// The figure of the role named first; 0 for none.
    std::int32_t hero_id{};
    AlliPlayerInfo winner;
    /// 0 for none.
    std::int32_t win_alliance_id{};
    std::string win_gang_name;
    AlliPlayerInfo killer;

    void fields(Wire& wire) {
        wire(hero_id, winner, win_alliance_id);
        wire.text(win_gang_name);
        wire(killer);
    }
};

struct Packet_s2c_AlliSealEnd {
    static constexpr MessageType MESSAGE = S2C_ALLI_SEAL_END;
    AlliSealEndNotice outcome;

    void fields(Wire& wire) { wire(outcome); }
};

struct Packet_s2c_AlliSealSelfGangRankUpdate {
    static constexpr MessageType MESSAGE = S2C_ALLI_SEAL_SELF_GANG_UPDATE;
    /// 0 while the gang has no rank.
    std::int32_t score{}, rank{};

    void fields(Wire& wire) { wire(score, rank); }
};

struct AlliSealRewardItem {
    std::int32_t item_model_id{}, quality{}, count{};

    void fields(Wire& wire) { wire(item_model_id, quality, count); }
};

/// The seal event's outcome for the player: who won, and the player's rank and rewards.
struct Packet_s2c_AlliSealEndRoleNtf {
    static constexpr MessageType MESSAGE = S2C_ALLI_SEAL_END_ROLE_NTF;
    AlliSealEndNotice outcome;
    std::int32_t my_rank{};
    /// Shown when above 0.
    double money{};
    std::int32_t prestige{};
    std::vector<AlliSealRewardItem> items;

    void fields(Wire& wire) {
        wire(outcome, my_rank, money, prestige);
        wire.list<std::int16_t>(items);
    }
};

struct Packet_s2c_AlliSealRoleBroadcast {
    static constexpr MessageType MESSAGE = S2C_ALLI_SEAL_ROLE_SEAL_UPDATE;
    AlliPlayerInfo player;
    std::int32_t score{};

    void fields(Wire& wire) { wire(player, score); }
};

struct Packet_s2c_AlliSealLeftTimeBroadcast {
    static constexpr MessageType MESSAGE = S2C_ALLI_SEAL_LEFTTIME_BROADCAST;
    /// Seconds left in the seal event.
    std::int32_t left_time{};

    void fields(Wire& wire) { wire(left_time); }
};

}  // namespace ink
