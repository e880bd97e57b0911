#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/EstateRecords.h"
#include "game/protocol/ItemResults.h"
#include "game/protocol/MapRoleInfo.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_DRIFT_WAR_ENTRY_RESULT = S2C_DRIFT_SEGMENT + 0;
inline constexpr MessageType S2C_DRIFT_WAR_QUERY_TEAMS_INFO_RESULT = S2C_DRIFT_SEGMENT + 1;
inline constexpr MessageType S2C_DRIFT_WAR_CREATE_TEAM_RESULT = S2C_DRIFT_SEGMENT + 2;
inline constexpr MessageType S2C_DRIFT_WAR_JOIN_TEAM_RESULT = S2C_DRIFT_SEGMENT + 3;
inline constexpr MessageType S2C_DRIFT_WAR_JOIN_TEAM_NTF = S2C_DRIFT_SEGMENT + 4;
inline constexpr MessageType S2C_DRIFT_WAR_LEAVE_TEAM_RESULT = S2C_DRIFT_SEGMENT + 5;
inline constexpr MessageType S2C_DRIFT_WAR_LEAVE_TEAM_NTF = S2C_DRIFT_SEGMENT + 6;
inline constexpr MessageType S2C_DRIFT_WAR_KICK_OUT_RESULT = S2C_DRIFT_SEGMENT + 7;
inline constexpr MessageType S2C_DRIFT_WAR_KICK_OUT_NTF = S2C_DRIFT_SEGMENT + 8;
inline constexpr MessageType S2C_DRIFT_WAR_TEAM_ADD_NTF = S2C_DRIFT_SEGMENT + 9;
inline constexpr MessageType S2C_DRIFT_WAR_TEAM_DEC_NTF = S2C_DRIFT_SEGMENT + 10;
inline constexpr MessageType S2C_DRIFT_WAR_SCENE_TEAM_COUNT_NTF = S2C_DRIFT_SEGMENT + 11;
inline constexpr MessageType S2C_DRIFT_WAR_READY_RESULT = S2C_DRIFT_SEGMENT + 12;
inline constexpr MessageType S2C_DRIFT_WAR_START_NTF = S2C_DRIFT_SEGMENT + 13;
inline constexpr MessageType S2C_DRIFT_WAR_NPC_FLUSH_NTF = S2C_DRIFT_SEGMENT + 14;
inline constexpr MessageType S2C_DRIFT_WAR_CALL_ASSASSIN_RESULT = S2C_DRIFT_SEGMENT + 15;
inline constexpr MessageType S2C_DRIFT_WAR_CALL_ASSASSIN_NTF = S2C_DRIFT_SEGMENT + 16;
inline constexpr MessageType S2C_DRIFT_WAR_FIGHT_RESULT = S2C_DRIFT_SEGMENT + 17;
inline constexpr MessageType S2C_DRIFT_WAR_FIGHT_NTF = S2C_DRIFT_SEGMENT + 18;
inline constexpr MessageType S2C_DRIFT_WAR_BUY_INCOME_RESULT = S2C_DRIFT_SEGMENT + 19;
inline constexpr MessageType S2C_DRIFT_WAR_BUY_GROW_RESULT = S2C_DRIFT_SEGMENT + 20;
inline constexpr MessageType S2C_DRIFT_WAR_END_NTF = S2C_DRIFT_SEGMENT + 21;
inline constexpr MessageType S2C_DRIFT_WAR_NPC_MOVE_NTF = S2C_DRIFT_SEGMENT + 22;
inline constexpr MessageType S2C_DRIFT_WAR_TEAM_MEMBER_CHANGE_NTF = S2C_DRIFT_SEGMENT + 23;
inline constexpr MessageType S2C_DRIFT_WAR_EXIT_NTF = S2C_DRIFT_SEGMENT + 24;
inline constexpr MessageType S2C_DRIFT_WAR_USE_TICKET = S2C_DRIFT_SEGMENT + 25;
inline constexpr MessageType S2C_DRIFT_SEGMENT_END = S2C_DRIFT_SEGMENT + 100;

/// A team is closed at this many members, although its lists may carry more.
inline constexpr int DRIFT_TEAM_FULL = 3;

/// 0 is success in every drift reply that has a result.
enum class DriftResult : std::int8_t { Done = 0, Refused = 1 };
/// The rest-income purchase: bought with gold, too little gold, or paid with a drift ticket item.
enum class DriftIncomeResult : std::int8_t { Bought = 0, TooLittleGold = 1, PaidWithTicket = 4 };
/// How a fight on the raft ended.
enum class DriftBattleResult : std::int8_t { BothFell = 1, NpcFell = 2, RoleFell = 3 };

/// The item that a rest-income purchase spends in place of gold.
inline constexpr int DRIFT_TICKET_MODEL = 400416;

/// A game server's id, or a team's: a Short length and the text.
inline void driftId(Wire& wire, std::string& id) {
    wire.text(id);
}

/// One player of a drift team.
struct DriftTeamMember {
    std::string server_id;
    std::int64_t role_id{};
    /// The player type, which picks the head and the figure.
    std::int32_t hero_id{};
    std::int32_t level{};
    /// Colours the name.
    std::int32_t inner_fc_value{};
    std::string name;
    /// The pet itself travels only when it wears no suit.
    std::int32_t pet_suit_id{}, pet_id{};
    std::int16_t pet_lvl{};
    std::int16_t suit_effect{};
    /// Not 0: a round badge beside the name.
    std::int32_t innerforce_round{};
    std::vector<OwnedTitle> titles;
    std::int8_t fashion_id{};

    void fields(Wire& wire) {
        driftId(wire, server_id);
        wire(role_id, hero_id, level, inner_fc_value);
        roleName(wire, name);
        wire(pet_suit_id);
        if (pet_suit_id == 0) wire(pet_id, pet_lvl);
        wire(suit_effect, innerforce_round);
        wire.list<std::int8_t>(titles);
        wire(fashion_id);
    }
};

/// A team of a drift scene, listed by its leader.
struct DriftTeamInfo {
    std::string team_id;
    std::int8_t member_count{};
    DriftTeamMember teamer;

    void fields(Wire& wire) {
        driftId(wire, team_id);
        wire(member_count, teamer);
    }
};

/// A bandit or an assassin on the raft.
struct DriftMonster {
    /// Its id within this run, which fights and later notices name.
    std::int32_t npc_id{};
    /// Its row among the drift scenes' bandits.
    std::int32_t model_id{};
    /// Where it stands and where it goes, in map units.
    std::int16_t x{}, y{}, dstX{}, dstY{};
    std::int32_t hp{};

    void fields(Wire& wire) { wire(npc_id, model_id, x, y, dstX, dstY, hp); }
};

/// A member at the start of a run, with its place on the raft.
struct DriftWarMember {
    DriftTeamMember member;
    std::int16_t x{}, y{};
    /// The gang's flag text: at most `MAX_GANG_FLAG_LENG` bytes are kept, and a longer one is read whole and cut, so
    /// that the next member is read where it lies.
    std::string toem;

    void fields(Wire& wire) {
        wire(member, x, y);
        if (!wire.reading()) return wire.text(toem, MAX_GANG_FLAG_LENG);
        wire.text(toem);
        toem = std::string(cutToBytes(toem, MAX_GANG_FLAG_LENG));
    }
};

/// The teams of one scene, within a scene's detail.
struct DriftSceneTeamCount {
    std::int32_t scene_id{};
    std::int16_t team_count{};

    void fields(Wire& wire) { wire(scene_id, team_count); }
};

/// The teams of one scene, in the notice that counts them: both numbers are Ints there.
struct DriftSceneTeamTally {
    std::int32_t scene_id{};
    std::int32_t team_count{};

    void fields(Wire& wire) { wire(scene_id, team_count); }
};

/// A drift scene as the entering player sees it.
struct DriftSceneDetail {
    std::int16_t join_count{};
    /// Rest-income times bought.
    std::int16_t buy_count{};
    std::int16_t leave_total_count{}, leave_twenty_count{};
    std::int8_t result{};
    std::int32_t scene_id{};
    /// The scene's teams, as many as `team_count` says of those the chunk carries.
    std::vector<DriftTeamInfo> teams;
    std::vector<DriftSceneTeamCount> scenes;

    void fields(Wire& wire) {
        wire(join_count, buy_count, leave_total_count, leave_twenty_count, result, scene_id);
        wire.list<std::int32_t>(teams, DRIFT_MAX_TEAM_COUNT);
        // The scene counts end the chunk: as a list that ends a body, they are read up to their limit, whatever the
        // count says.
        wire.lastList<std::int8_t>(scenes, DRIFT_MAX_SCENE_COUNT);
    }
};

/// An item that a bandit dropped.
struct DriftFightItem {
    std::int32_t model_id{};
    std::int8_t quaily{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(model_id, quaily, count); }
};

/// An item of the end of a run, in the order of a reward's item.
struct DriftEndItem {
    std::int32_t id{}, count{};
    std::int8_t quality{};

    void fields(Wire& wire) { wire(id, count, quality); }
};

struct DriftHeroExp {
    std::int32_t hero_id{}, exp{};

    void fields(Wire& wire) { wire(hero_id, exp); }
};

/// The outcome of one fight on the raft. Only a teammate's fight names the servers.
struct DriftFight {
    DriftBattleResult battle_result{};
    ReportID report_id{};
    std::optional<std::string> server_id, main_server_id;
    std::int64_t role_id{};
    std::int32_t role_life_percent{};
    std::int16_t role_x{}, role_y{};
    /// The score that the fight gained.
    std::int32_t role_score{};
    std::int32_t npc_id{};
    std::int32_t npc_life_percent{};
    std::int16_t npc_x{}, npc_y{};
    std::vector<DriftFightItem> items;

    void fields(Wire& wire, bool withServers) {
        wire(battle_result, report_id);
        if (withServers) {
            driftId(wire, server_id ? *server_id : server_id.emplace());
            driftId(wire, main_server_id ? *main_server_id : main_server_id.emplace());
        }
        wire(role_id, role_life_percent, role_x, role_y, role_score, npc_id, npc_life_percent, npc_x, npc_y);
        wire.lastList<std::int8_t>(items, DRIFT_REWARD_ITEM_MAX);
    }
};

/// One chunk of the entry's answer: each carries a whole detail, and a later one adds its teams to the first's.
struct Packet_S2C_DriftWarEntryResult {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_ENTRY_RESULT;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    DriftSceneDetail data;

    void fields(Wire& wire) { wire(header, data); }
};

/// The members of one team, or of the own team after a join.
struct DriftTeamList {
    DriftResult result{};
    std::string team_id;
    std::vector<DriftTeamMember> members;

    void fields(Wire& wire) {
        wire(result);
        if (result != DriftResult::Done) return;
        driftId(wire, team_id);
        wire.lastList<std::int8_t>(members, DRIFT_TEAM_MEMBER_MAX);
    }
};

struct Packet_S2C_DriftWarQueryTeamsInfoResult : DriftTeamList {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_QUERY_TEAMS_INFO_RESULT;
};

struct Packet_S2C_DriftWarCreateTeamResult {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_CREATE_TEAM_RESULT;
    DriftResult result{};
    /// Sent whatever the result.
    std::string team_id;

    void fields(Wire& wire) {
        wire(result);
        driftId(wire, team_id);
    }
};

struct Packet_S2C_DriftWarJoinTeamResult : DriftTeamList {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_JOIN_TEAM_RESULT;
};

/// A player joined the own team.
struct Packet_S2C_DriftWarJoinTeamNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_JOIN_TEAM_NTF;
    DriftTeamMember member;

    void fields(Wire& wire) { wire(member); }
};

struct Packet_S2C_DriftWarLeaveTeamResult {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_LEAVE_TEAM_RESULT;
    DriftResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// A member of the own team, by its server and role.
struct DriftMemberId {
    std::string server_id;
    std::int64_t member_id{};

    void fields(Wire& wire) {
        driftId(wire, server_id);
        wire(member_id);
    }
};

/// A member left the own team.
struct Packet_S2C_DriftWarLeaveTeamNtf : DriftMemberId {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_LEAVE_TEAM_NTF;
};

struct Packet_S2C_DriftWarKickOutResult {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_KICK_OUT_RESULT;
    DriftResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// A member was kicked out of the own team.
struct Packet_S2C_DriftWarKickOutNtf : DriftMemberId {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_KICK_OUT_NTF;
};

/// A team was made in the scene.
struct Packet_S2C_DriftWarTeamAddNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_TEAM_ADD_NTF;
    std::string team_id;
    DriftTeamMember teamer;

    void fields(Wire& wire) {
        driftId(wire, team_id);
        wire(teamer);
    }
};

/// A team is gone from the scene.
struct Packet_S2C_DriftWarDecNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_TEAM_DEC_NTF;
    std::string team_id;

    void fields(Wire& wire) { driftId(wire, team_id); }
};

struct Packet_S2C_DriftWarSceneTeamCountNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_SCENE_TEAM_COUNT_NTF;
    std::vector<DriftSceneTeamTally> scenes;

    void fields(Wire& wire) { wire.lastList<std::int32_t>(scenes, DRIFT_MAX_SCENE_COUNT); }
};

/// Every member with its place on the raft.
struct Packet_S2C_DriftWarReadyResult {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_READY_RESULT;
    DriftResult result{};
    std::vector<DriftWarMember> members;

    void fields(Wire& wire) {
        wire(result);
        if (result != DriftResult::Done) return;
        wire.lastList<std::int8_t>(members, DRIFT_TEAM_MEMBER_MAX);
    }
};

/// The raft sets off with its first bandits.
struct Packet_S2C_DriftWarStartNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_START_NTF;
    std::string team_id;
    std::vector<DriftMonster> monsters;

    void fields(Wire& wire) {
        driftId(wire, team_id);
        wire.lastList<std::int8_t>(monsters, DRIFT_NPC_MEMBER_MAX);
    }
};

/// More bandits jump on.
struct Packet_S2C_DriftWarNpcFlushNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_NPC_FLUSH_NTF;
    std::vector<DriftMonster> monsters;

    void fields(Wire& wire) { wire.lastList<std::int8_t>(monsters, DRIFT_NPC_MEMBER_MAX); }
};

struct Packet_S2C_DriftWarCallAssassinResult {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_CALL_ASSASSIN_RESULT;
    DriftResult result{};
    double gold{};

    void fields(Wire& wire) {
        wire(result);
        if (result != DriftResult::Done) return;
        wire(gold);
    }
};

/// A teammate called an assassin.
struct Packet_S2C_DriftWarCallAssassinNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_CALL_ASSASSIN_NTF;
    std::string server_id;
    std::int64_t role_id{};
    DriftMonster monster;

    void fields(Wire& wire) {
        driftId(wire, server_id);
        wire(role_id, monster);
    }
};

/// The lead role's own fight.
struct Packet_S2C_DriftWarFightResult {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_FIGHT_RESULT;
    DriftResult result{};
    DriftFight fight;

    void fields(Wire& wire) {
        wire(result);
        if (result != DriftResult::Done) return;
        fight.fields(wire, false);
    }
};

/// A fight on the raft, the own or a teammate's.
struct Packet_S2C_DriftWarFightNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_FIGHT_NTF;
    DriftFight fight;

    void fields(Wire& wire) { fight.fields(wire, true); }
};

struct Packet_S2C_DriftWarBuyIncomeResult {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_BUY_INCOME_RESULT;
    DriftIncomeResult result{};
    /// Sent whatever the result; the new total only after a purchase with gold.
    double gold{};

    void fields(Wire& wire) { wire(result, gold); }
};

struct Packet_S2C_DriftWarBuyGrowResult {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_BUY_GROW_RESULT;
    DriftResult result{};
    double gold{};

    void fields(Wire& wire) { wire(result, gold); }
};

/// The run is over.
struct Packet_S2C_DriftWarEndNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_END_NTF;
    std::int8_t result{};
    std::int32_t self_score{}, friend_score{};
    /// The cultivation that the run gained.
    std::int32_t xiuwei{};
    double money{};
    std::vector<DriftHeroExp> heros;
    std::vector<DriftEndItem> items;

    void fields(Wire& wire) {
        wire(result, self_score, friend_score, xiuwei, money);
        wire.list<std::int8_t>(heros, MAX_ARRAY_MEMBER_COUNT);
        wire.lastList<std::int8_t>(items, DRIFT_REWARD_ITEM_MAX);
    }
};

struct DriftNpcMove {
    std::int32_t npcId{};
    std::int16_t dstX{}, dstY{};

    void fields(Wire& wire) { wire(npcId, dstX, dstY); }
};

struct Packet_S2C_DriftWarNpcMoveNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_NPC_MOVE_NTF;
    std::vector<DriftNpcMove> npcs;

    void fields(Wire& wire) { wire.lastList<std::int8_t>(npcs, DRIFT_NPC_TOTAL_MAX); }
};

/// A team's member count or leader changed.
struct Packet_S2C_DriftWarTeamMemberChangeNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_TEAM_MEMBER_CHANGE_NTF;
    std::int32_t scene_id{};
    std::string team_id;
    std::int8_t member_count{};
    /// 1 when the leader changed; the new leader follows only then.
    std::int8_t teamer_ischanged{};
    std::optional<DriftTeamMember> teamer;

    void fields(Wire& wire) {
        wire(scene_id);
        driftId(wire, team_id);
        wire(member_count, teamer_ischanged);
        wire.when(teamer_ischanged == 1, teamer);
    }
};

/// The player left the run before its end.
struct Packet_S2C_DriftWarExitNtf {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_EXIT_NTF;
    std::int32_t self_score{}, friend_score{}, xiuwei{};

    void fields(Wire& wire) { wire(self_score, friend_score, xiuwei); }
};

struct Packet_S2C_DriftWarUseTicket {
    static constexpr MessageType MESSAGE = S2C_DRIFT_WAR_USE_TICKET;
    ItemResult result{};
    std::int32_t use_count{}, add_times{};

    void fields(Wire& wire) { wire(result, use_count, add_times); }
};

}  // namespace ink
