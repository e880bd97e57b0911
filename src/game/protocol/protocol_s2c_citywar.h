#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/protocol/BattlefieldRecords.h"
#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_CITY_WAR_APPLY_RESULT = S2C_CITY_WAR_SEGMENT + 0;
inline constexpr MessageType S2C_CITY_WAR_APPLY_NTF = S2C_CITY_WAR_SEGMENT + 1;
inline constexpr MessageType S2C_CITY_WAR_READY_NTF = S2C_CITY_WAR_SEGMENT + 2;
inline constexpr MessageType S2C_CITY_WAR_QUERY_RESULT = S2C_CITY_WAR_SEGMENT + 3;
inline constexpr MessageType S2C_CITY_WAR_JOIN_RESULT = S2C_CITY_WAR_SEGMENT + 4;
inline constexpr MessageType S2C_CITY_WAR_JOIN_NTF = S2C_CITY_WAR_SEGMENT + 5;
inline constexpr MessageType S2C_CITY_WAR_EXIT_NTF = S2C_CITY_WAR_SEGMENT + 6;
inline constexpr MessageType S2C_CITY_WAR_START_NTF = S2C_CITY_WAR_SEGMENT + 7;
inline constexpr MessageType S2C_CITY_WAR_NPC_MOVE_NTF = S2C_CITY_WAR_SEGMENT + 8;
inline constexpr MessageType S2C_CITY_WAR_FIGHT_NTF = S2C_CITY_WAR_SEGMENT + 9;
inline constexpr MessageType S2C_CITY_WAR_END_NTF = S2C_CITY_WAR_SEGMENT + 10;
inline constexpr MessageType S2C_CITY_WAR_RECOVER_NTF = S2C_CITY_WAR_SEGMENT + 11;
inline constexpr MessageType S2C_CITY_WAR_QUERY_REWARD_RESULT = S2C_CITY_WAR_SEGMENT + 12;
inline constexpr MessageType S2C_CITY_WAR_REV_REWARD_RESULT = S2C_CITY_WAR_SEGMENT + 13;
inline constexpr MessageType S2C_CITY_WAR_PVP_NTF = S2C_CITY_WAR_SEGMENT + 14;
inline constexpr MessageType S2C_CITY_WAR_APPLY_START_NTF = S2C_CITY_WAR_SEGMENT + 15;
inline constexpr MessageType S2C_CITY_WAR_APPLY_END_NTF = S2C_CITY_WAR_SEGMENT + 16;
inline constexpr MessageType S2C_CITY_WAR_PK_FORT_NTF = S2C_CITY_WAR_SEGMENT + 17;
inline constexpr MessageType S2C_CITY_QUERY_OWNER_RESULT = S2C_CITY_WAR_SEGMENT + 18;

inline constexpr std::size_t MAX_REWARD_COUNT = 3;

/// The answer to an application: 0 is success.
enum class CityWarApplyResult : std::int8_t { Applied = 0, GangLevelTooLow = 16 };

struct Packet_S2C_CityWarApplyResult {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_APPLY_RESULT;
    std::int32_t city_id{};
    CityWarApplyResult result{};

    void fields(Wire& wire) { wire(city_id, result); }
};

/// A gang has applied to attack a city.
struct Packet_S2C_CityWarApplyNtf {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_APPLY_NTF;
    std::int32_t cityID{};
    /// The server's time at which the war starts.
    std::int32_t start_time{};
    CityWarCamp gang_info;

    void fields(Wire& wire) { wire(cityID, start_time, gang_info); }
};

/// The two sides of a city's war, as it gets ready or starts.
struct CityWarPhase {
    std::int32_t city_id{};
    CityWarCamp attack, defence;
    /// Seconds left of the phase.
    std::int32_t count_down{};

    void fields(Wire& wire) { wire(city_id, attack, defence, count_down); }
};

struct Packet_S2C_CityWarReadyNtf : CityWarPhase {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_READY_NTF;
};

struct Packet_S2C_CityWarStartNtf : CityWarPhase {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_START_NTF;
};

struct Packet_S2C_CityWarQueryResult {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_QUERY_RESULT;
    /// The city that the own gang applied to attack; 0 for none.
    std::int32_t apply_cityId{};
    std::int32_t start_time{};
    std::vector<CityWarListOfCity> city_info;

    void fields(Wire& wire) {
        wire(apply_cityId, start_time);
        wire.lastList<std::int32_t>(city_info, CITY_WAR_MAX_CITY_COUNT);
    }
};

/// Whether the defenders of a city are its army or the holding gang's players.
enum class CityWarPkType : std::int8_t { Pve = 1, Pvp = 2 };

/// The city's battlefield as the player joins it.
struct CityWarSnapshot {
    CityWarPkType pk_type{};
    std::int8_t state{};
    std::int32_t count_down{};
    std::vector<RankInfo> rank;
    std::int32_t atk_gang_id{};
    std::string atk_gang_flag;
    std::int32_t atk_fort_hp{};
    std::vector<PlayerInfo> player;
    std::int32_t def_gang_id{};
    std::string def_gang_flag;
    std::int32_t def_fort_hp{};
    /// The army's soldiers, with `Pve`.
    std::vector<NpcInfo> def_npc;
    /// The holding gang's players, otherwise.
    std::vector<PlayerInfo> def_player;

    void fields(Wire& wire) {
        wire(pk_type, state, count_down);
        wire.list<std::int8_t>(rank, WAR_MAX_RANK_COUNT);
        wire(atk_gang_id);
        wire.fixedText(atk_gang_flag, GANG_FLAG_FIELD);
        wire(atk_fort_hp);
        wire.list<std::int8_t>(player, WAR_MAX_PLAYER_COUNT);
        wire(def_gang_id);
        wire.fixedText(def_gang_flag, GANG_FLAG_FIELD);
        wire(def_fort_hp);
        // The defenders end the join reply, so their list is read no further than it keeps.
        if (pk_type == CityWarPkType::Pve) {
            wire.lastList<std::int8_t>(def_npc, WAR_MAX_NPC_COUNT);
        } else {
            wire.lastList<std::int8_t>(def_player, WAR_MAX_PLAYER_COUNT);
        }
    }
};

/// Any result but 0 is a refusal, and nothing follows it.
struct Packet_S2C_CityWarJoinResult {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_JOIN_RESULT;
    static constexpr Chunking CHUNKING = Chunking::Joined;
    std::int8_t result{};
    std::optional<CityWarSnapshot> snapshot;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result == 0, snapshot);
    }
};

/// A player has entered the battlefield.
struct Packet_S2C_CityWarJoinNtf {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_JOIN_NTF;
    std::int32_t gangId{};
    PlayerInfo player;

    void fields(Wire& wire) { wire(gangId, player); }
};

/// A player has left a battlefield; the same in the three wars.
template <MessageType TYPE>
struct WarExitNotice {
    static constexpr MessageType MESSAGE = TYPE;
    std::int64_t role_id{};

    void fields(Wire& wire) { wire(role_id); }
};

/// The NPCs that have set off; the same in the three wars.
template <MessageType TYPE>
struct WarNpcMoveNotice {
    static constexpr MessageType MESSAGE = TYPE;
    std::vector<NpcInfo> npc;

    void fields(Wire& wire) { wire.lastList<std::int8_t>(npc, WAR_MAX_NPC_COUNT); }
};

/// A fight against an NPC; the same in the three wars.
template <MessageType TYPE>
struct WarFightNotice : NpcFightNotice {
    static constexpr MessageType MESSAGE = TYPE;
};

/// The players who have revived; the same in the three wars.
template <MessageType TYPE>
struct WarRecoverNotice {
    static constexpr MessageType MESSAGE = TYPE;
    std::vector<std::int64_t> role_ids;

    void fields(Wire& wire) { wire.lastList<std::int8_t>(role_ids, WAR_MAX_PLAYER_COUNT); }
};

struct Packet_S2C_CityWarExitNtf : WarExitNotice<S2C_CITY_WAR_EXIT_NTF> {};
struct Packet_S2C_CityWarNpcMoveNtf : WarNpcMoveNotice<S2C_CITY_WAR_NPC_MOVE_NTF> {};
struct Packet_S2C_CityWarFightNtf : WarFightNotice<S2C_CITY_WAR_FIGHT_NTF> {};
struct Packet_S2C_CityWarRecoverNtf : WarRecoverNotice<S2C_CITY_WAR_RECOVER_NTF> {};

/// 2: the attackers took the city; 1 or 3: the defenders held it.
enum class CityWarOutcome : std::int8_t { Held = 1, Taken = 2, HeldToTheEnd = 3 };

struct Packet_S2C_CityWarEndNtf {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_END_NTF;
    std::int32_t city_id{};
    CityWarCamp atk_camp, def_camp;
    CityWarOutcome result{};
    /// The new holder's flag text, when the city was taken.
    std::string totems;

    void fields(Wire& wire) {
        wire(city_id, atk_camp, def_camp, result);
        if (result == CityWarOutcome::Taken) wire.text<std::int8_t>(totems);
    }
};

/// A reward of a war that the gang fought.
struct CityReward {
    std::int32_t money{}, prestige{};

    void fields(Wire& wire) { wire(money, prestige); }
};

struct Packet_S2C_CityWarQueryRewardResult {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_QUERY_REWARD_RESULT;
    std::vector<CityReward> rewards;

    void fields(Wire& wire) { wire.lastList<std::int8_t>(rewards, MAX_REWARD_COUNT); }
};

/// The answer to a reward's claim in the three wars: 0 is success.
enum class WarClaimResult : std::int8_t { Claimed = 0, Failed = 1 };

struct Packet_S2C_CityWarRevRewardResult {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_REV_REWARD_RESULT;
    WarClaimResult result{};
    /// The role's new totals.
    double money{};
    std::int32_t prestige{};

    void fields(Wire& wire) { wire(result, money, prestige); }
};

/// One side of a duel between two players, afterwards.
struct DuelSide {
    std::int32_t gang_id{};
    std::int64_t role_id{};
    std::int32_t role_hp{}, role_pk_cd{}, role_recover_cd{};
    std::int32_t hurt_val{}, rank{};
    std::int16_t role_x{}, role_y{};

    void fields(Wire& wire) {
        wire(gang_id, role_id, role_hp, role_pk_cd, role_recover_cd, hurt_val, rank, role_x, role_y);
    }
};

/// Why a duel did not take place; 0 is a duel fought.
enum class DuelRefusal : std::int8_t {
    Fought = 0,
    CoolingDown = 1,
    OwnDead = 2,
    TargetDead = 3,
    NotAllowed = 4,
    TooFar = 5,
    NotAllowedNow = 6
};

struct DuelOutcome {
    /// 2: the attacker won.
    std::int8_t result{};
    ReportID report_id{};
    /// The one who sent the attack, and its target.
    DuelSide atk, def;

    void fields(Wire& wire) { wire(result, report_id, atk, def); }
};

struct Packet_S2C_CityWarPVPNtf {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_PVP_NTF;
    DuelRefusal op_result{};
    std::optional<DuelOutcome> duel;

    void fields(Wire& wire) {
        wire(op_result);
        wire.when(op_result == DuelRefusal::Fought, duel);
    }
};

/// The sign-up for city wars opens, and closes: read and ignored.
struct Packet_S2C_CityWarApplyStartNtf {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_APPLY_START_NTF;
};

struct Packet_S2C_CityWarApplyEndNtf {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_APPLY_END_NTF;
};

/// A player has struck a fort.
struct Packet_S2C_CityWarPKFortNtf {
    static constexpr MessageType MESSAGE = S2C_CITY_WAR_PK_FORT_NTF;
    std::int32_t gang_id{};
    std::int64_t role_id{};
    std::int32_t role_hp{}, role_pk_cd{}, role_recover_cd{};
    std::int32_t hurt_val{}, rank{};
    std::int16_t role_x{}, role_y{};
    /// The strength that the fort lost.
    std::int32_t dec_fort_hp{};

    void fields(Wire& wire) {
        wire(gang_id, role_id, role_hp, role_pk_cd, role_recover_cd, hurt_val, rank, role_x, role_y, dec_fort_hp);
    }
};

/// A city that a gang holds, with the gang's flag text.
struct HeldCity {
    std::int32_t city_id{};
    std::string totems;

    void fields(Wire& wire) {
        wire(city_id);
        wire.text<std::int8_t>(totems);
    }
};

struct Packet_S2C_CityQueryOwnerResult {
    static constexpr MessageType MESSAGE = S2C_CITY_QUERY_OWNER_RESULT;
    std::vector<HeldCity> citys;

    void fields(Wire& wire) { wire.lastList<std::int8_t>(citys, CITY_WAR_MAX_CITY_COUNT); }
};

}  // namespace ink
