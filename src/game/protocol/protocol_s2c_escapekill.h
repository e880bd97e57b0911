#pragma once

#include <string>
#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/EstateRecords.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_ESCAPE_KILL_QUERY_RESULT = S2C_ESCAPE_KILL_SEGMENT + 0;
inline constexpr MessageType S2C_ESCAPE_KILL_READY_NTF = S2C_ESCAPE_KILL_SEGMENT + 1;
inline constexpr MessageType S2C_ESCAPE_KILL_START_NTF = S2C_ESCAPE_KILL_SEGMENT + 2;
inline constexpr MessageType S2C_ESCAPE_KILL_END_RESULT = S2C_ESCAPE_KILL_SEGMENT + 3;
inline constexpr MessageType S2C_ESCAPE_KILL_JOIN_RESULT = S2C_ESCAPE_KILL_SEGMENT + 4;
inline constexpr MessageType S2C_ESCAPE_KILL_JOIN_NTF = S2C_ESCAPE_KILL_SEGMENT + 5;
inline constexpr MessageType S2C_ESCAPE_KILL_LEAVE_NTF = S2C_ESCAPE_KILL_SEGMENT + 6;
inline constexpr MessageType S2C_ESCAPE_KILL_FIGHT_NTF = S2C_ESCAPE_KILL_SEGMENT + 7;
inline constexpr MessageType S2C_ESCAPE_KILL_FIRST_BLOOD_NTF = S2C_ESCAPE_KILL_SEGMENT + 8;
inline constexpr MessageType S2C_ESCAPE_KILL_REWARD_NTF = S2C_ESCAPE_KILL_SEGMENT + 9;
inline constexpr MessageType S2C_ESCAPE_KILL_COUNT_NTF = S2C_ESCAPE_KILL_SEGMENT + 10;
inline constexpr MessageType S2C_ESCAPE_KILL_REMIND_NTF = S2C_ESCAPE_KILL_SEGMENT + 11;

/// The most players that a join result lists.
inline constexpr std::size_t MAX_ESCAPEKILL_SCENE_COUNT = 100;

/// One player on the event's map. Positions are in the map's units.
struct EscapeKillPlayerInfo {
    std::int64_t role_id{};
    /// Every player looks the same on the map, whatever this says.
    std::int32_t hero_id{};
    std::int16_t x{}, y{}, dst_x{}, dst_y{};
    std::int8_t hp_percent{};
    /// Seconds until a player who lost may act again.
    std::int16_t recover_cd{};
    /// Seconds until the life bar is full again.
    std::int16_t reset_life_cd{};

    void fields(Wire& wire) { wire(role_id, hero_id, x, y, dst_x, dst_y, hp_percent, recover_cd, reset_life_cd); }
};

struct Packet_S2C_EscapeKillQueryResult {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_QUERY_RESULT;
    std::int8_t state{};
    std::int32_t count_down{};

    void fields(Wire& wire) { wire(state, count_down); }
};

/// Joining is open; the countdown runs to the start.
struct Packet_S2C_EscapeKillReadyNtf {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_READY_NTF;
    std::int32_t count_down{};

    void fields(Wire& wire) { wire(count_down); }
};

/// The fight has begun; the countdown runs to the end.
struct Packet_S2C_EscapeKillStartNtf {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_START_NTF;
    std::int32_t count_down{};

    void fields(Wire& wire) { wire(count_down); }
};

/// The survivor of one map, by its level band; one notice a map.
struct Packet_S2C_EscapeKillEndNtf {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_END_RESULT;
    std::int16_t scene_id{};
    std::int64_t role_id{};
    std::string name;
    std::int16_t if_lvl{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire(scene_id, role_id);
        wire.text(name);
        wire(if_lvl, innerForceRound);
    }
};

enum class EscapeJoinResult : std::int8_t {
    JOIN_OK = 0,
    JOIN_ALREADY_START = 1,
    JOIN_ALREADY_END = 2,
    JOIN_NO_FIT_SCENE = 3,
    JOIN_FULL = 4,
    JOIN_IN_SCENE = 5,
    JOIN_ERR = 6,
};

/// The map as the player enters it; any other result is a refusal, and nothing follows it.
struct Packet_S2C_EscapeKillJoinResult {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_JOIN_RESULT;
    static constexpr Chunking CHUNKING = Chunking::Joined;
    EscapeJoinResult result{};
    std::int16_t scene_id{};
    std::int32_t count_down{};
    std::vector<EscapeKillPlayerInfo> player;

    void fields(Wire& wire) {
        wire(result);
        if (result != EscapeJoinResult::JOIN_OK) return;
        wire(scene_id, count_down);
        wire.lastList<std::int16_t>(player, MAX_ESCAPEKILL_SCENE_COUNT);
    }
};

/// Another player has come onto the map.
struct Packet_S2C_EscapeKillJoinNtf {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_JOIN_NTF;
    EscapeKillPlayerInfo player;

    void fields(Wire& wire) { wire(player); }
};

struct Packet_S2C_EscapeKillLeaveNtf {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_LEAVE_NTF;
    std::int64_t role_id{};
    /// Empty when the server leaves it out.
    std::string name;

    void fields(Wire& wire) {
        wire(role_id);
        wire.text(name);
    }
};

enum class EscapeFightResult : std::int8_t {
    FIGHT_SUC = 0,
    FIGHT_PK_CD = 1,
    FIGHT_RECOVER_CD = 2,
    FIGHT_SELF_DEAD = 3,
    FIGHT_TARGET_DEAD = 4,
    FIGHT_INVAILED_DISTANCE = 5,
};

/// How a fight went, as the attacker sees it.
enum class EscapePkResult : std::int8_t { Draw = 1, AttackerWon = 2, AttackerLost = 3 };

/// One side of a fight, where it stands afterwards.
struct EscapeFighter {
    std::int64_t id{};
    std::string name;
    std::int16_t iflvl{};
    std::int16_t x{}, y{};
    std::int8_t life_percent{};

    void fields(Wire& wire) {
        wire(id);
        wire.text(name);
        wire(iflvl, x, y, life_percent);
    }
};

/// A fight on the map, to every player there; a refusal goes to the attacker alone and carries nothing else.
struct Packet_S2C_EscapeKillFightNtf {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_FIGHT_NTF;
    EscapeFightResult result{};
    EscapeFighter atker, target;
    EscapePkResult pk_result{};
    ReportID report_id{};
    std::int32_t atkerInnerForceRound{}, targetInnerForceRound{};

    void fields(Wire& wire) {
        wire(result);
        if (result != EscapeFightResult::FIGHT_SUC) return;
        wire(atker, target, pk_result, report_id, atkerInnerForceRound, targetInnerForceRound);
    }
};

/// The first kill of the event, and the money that it brought the killer.
struct Packet_S2C_EscapeKillFirstBloodNtf {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_FIRST_BLOOD_NTF;
    std::int64_t role_id{};
    std::string name;
    std::int32_t reward_money{};

    void fields(Wire& wire) {
        wire(role_id);
        roleName(wire, name);
        wire(reward_money);
    }
};

struct EscapeRewardItem {
    std::int32_t id{};
    std::int8_t count{};

    void fields(Wire& wire) { wire(id, count); }
};

/// The player's reward, when the event ends for them: by the rank reached, and the killer's name when there is one.
struct Packet_S2C_EscapeKillRewardNtf {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_REWARD_NTF;
    static constexpr std::size_t MAX_ITEM_COUNT = 2;
    std::int16_t rank{};
    std::int32_t money{};
    std::vector<EscapeRewardItem> item;
    /// Empty when the player survived.
    std::string target_name;
    std::int16_t if_lvl{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire(rank, money);
        wire.list<std::int8_t>(item, MAX_ITEM_COUNT);
        wire.text(target_name);
        if (target_name.empty()) return;
        wire(if_lvl, innerForceRound);
    }
};

/// A player's kill streak.
struct Packet_S2C_EscapeKillCountNtf {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_COUNT_NTF;
    std::int16_t kill_count{};
    std::int16_t if_lvl{};
    std::string name;
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire(kill_count, if_lvl);
        roleName(wire, name);
        wire(innerForceRound);
    }
};

/// The event opens soon.
struct Packet_S2C_EscapeKillRemindNtf {
    static constexpr MessageType MESSAGE = S2C_ESCAPE_KILL_REMIND_NTF;
};

}  // namespace ink
