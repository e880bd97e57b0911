#pragma once

#include <vector>

#include "game/protocol/BroadcastPlayerInfo.h"
#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_c2s_minebattle.h"

namespace ink {

inline constexpr MessageType S2C_MINEBATTLE_SEGMENT_END = S2C_MINEBATTLE_SEGMENT + 100;
inline constexpr MessageType S2C_MINEBATTLE_GET_BATTLE_INFO = S2C_MINEBATTLE_SEGMENT + 0;
inline constexpr MessageType S2C_MINEBATTLE_GET_PLAYERS_INFO = S2C_MINEBATTLE_SEGMENT + 1;
inline constexpr MessageType S2C_MINEBATTLE_GET_MATERIALS_INFO = S2C_MINEBATTLE_SEGMENT + 2;
inline constexpr MessageType S2C_MINEBATTLE_START = S2C_MINEBATTLE_SEGMENT + 3;
inline constexpr MessageType S2C_MINEBATTLE_STOP = S2C_MINEBATTLE_SEGMENT + 4;
inline constexpr MessageType S2C_MINEBATTLE_ATK = S2C_MINEBATTLE_SEGMENT + 5;
inline constexpr MessageType S2C_MINEBATTLE_REVIVE_GOLD = S2C_MINEBATTLE_SEGMENT + 6;
inline constexpr MessageType S2C_MINEBATTLE_BATTLE_STATUS = S2C_MINEBATTLE_SEGMENT + 7;
inline constexpr MessageType S2C_MINEBATTLE_PLAYER_NTF = S2C_MINEBATTLE_SEGMENT + 8;
inline constexpr MessageType S2C_MINEBATTLE_PLAYER_LEAVE_NTF = S2C_MINEBATTLE_SEGMENT + 9;
inline constexpr MessageType S2C_MINEBATTLE_MATERIAL_ADD_NTF = S2C_MINEBATTLE_SEGMENT + 10;
inline constexpr MessageType S2C_MINEBATTLE_MATERIAL_UPDATE_NTF = S2C_MINEBATTLE_SEGMENT + 11;
inline constexpr MessageType S2C_MINEBATTLE_MINE_RESULT = S2C_MINEBATTLE_SEGMENT + 12;

/// The course of the event, as the state notice names it.
inline constexpr std::int8_t MINEBATTLE_STATE_READY = 1;
inline constexpr std::int8_t MINEBATTLE_STATE_START = 2;
inline constexpr std::int8_t MINEBATTLE_STATE_END = 3;

/// The mine battle's replies count 0 as success; the refusals that the player is told of have words of their own.
enum class MineBattleResult : std::int8_t {
    Ok = 0,
    /// No fight: the target has fallen, has gone or is of the attacker's camp, or the attacker has fallen. The player
    /// is told nothing of it.
    AttackRefused = 1,
    /// The box cannot be gathered now.
    GatherRefused = 6,
    /// The gathering came to nothing.
    GatherFailed = 7,
    /// The attacker does not stand where the server has it.
    OutOfPlace = 12,
};

/// The one outcome of `fightResult` in which the attacker won; any other means the target did.
inline constexpr std::int8_t MINE_FIGHT_ATTACKER_WON = 2;

/// The event's state as the last notice gave it.
struct MineBattleState {
    std::int8_t result{};
    /// Seconds before this player may enter again.
    std::int16_t retryCD{};
    /// Seconds until the start, while the event is announced.
    std::int16_t start_time{};

    void fields(Wire& wire) { wire(result, retryCD, start_time); }
};

/// One player on the mine map, with where the player's gathering stands and the camp.
struct MineBattlePlayerInfo {
    BroadcastPlayerInfo player;
    /// The length of the gathering under way, and the seconds left of it (0 when the player is not gathering).
    std::int8_t mineCD{}, maxMineCD{};
    /// Seconds until the player may start another gathering.
    std::int8_t mineInterval{};
    /// 1 or 2.
    std::int8_t side{};

    void fields(Wire& wire) { wire(player, mineCD, maxMineCD, mineInterval, side); }
};

/// One box of material on the map.
struct MineBattleMaterialInfo {
    std::int32_t id{};
    /// 1 to 4, the row of the box table.
    std::int8_t type{};
    std::int16_t x{}, y{};
    /// What is left of the box; 0 or less when it is gone.
    std::int8_t leftTime{};

    void fields(Wire& wire) { wire(id, type, x, y, leftTime); }
};

struct Packet_S2C_MineBattle_GetBattleInfo {
    static constexpr MessageType MESSAGE = S2C_MINEBATTLE_GET_BATTLE_INFO;
    std::int32_t sideAScore{}, sideBScore{};
    /// Seconds left of the battle when the reply was sent.
    std::int32_t battleLeftTime{};

    void fields(Wire& wire) { wire(sideAScore, sideBScore, battleLeftTime); }
};

/// Everyone on the map, in chunks joined by their bytes: a record may straddle two of them.
struct Packet_S2C_MineBattle_GetPlayersInfo {
    static constexpr MessageType MESSAGE = S2C_MINEBATTLE_GET_PLAYERS_INFO;
    static constexpr Chunking CHUNKING = Chunking::Joined;
    /// Not read: the records run to the end of the body.
    std::int16_t player_num{};
    std::vector<MineBattlePlayerInfo> players;

    void fields(Wire& wire) {
        wire(player_num);
        wire.restList(players);
    }
};

inline constexpr std::size_t MAX_MINE_BOXES = 127;

struct Packet_S2C_MineBattle_GetMaterialsInfo {
    static constexpr MessageType MESSAGE = S2C_MINEBATTLE_GET_MATERIALS_INFO;
    std::vector<MineBattleMaterialInfo> materials;

    void fields(Wire& wire) { wire.list<std::int8_t>(materials, MAX_MINE_BOXES); }
};

template <MessageType Type>
struct MineBattleOutcome {
    static constexpr MessageType MESSAGE = Type;
    MineBattleResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_MineBattle_Start : MineBattleOutcome<S2C_MINEBATTLE_START> {};
struct Packet_S2C_MineBattle_Stop : MineBattleOutcome<S2C_MINEBATTLE_STOP> {};
struct Packet_S2C_MineBattle_GoldRevive : MineBattleOutcome<S2C_MINEBATTLE_REVIVE_GOLD> {};

/// A fight between two players, with both as they are after it.
struct Packet_S2C_MineBattle_Atk {
    static constexpr MessageType MESSAGE = S2C_MINEBATTLE_ATK;
    MineBattleResult result{};
    std::int8_t fightResult{};
    ReportID report_id{};
    MineBattlePlayerInfo atker, target;

    bool attackerWon() const { return fightResult == MINE_FIGHT_ATTACKER_WON; }

    void fields(Wire& wire) { wire(result, fightResult, report_id, atker, target); }
};

struct Packet_S2C_MineBattle_StateNtf {
    static constexpr MessageType MESSAGE = S2C_MINEBATTLE_BATTLE_STATUS;
    MineBattleState state;

    void fields(Wire& wire) { wire(state); }
};

/// What has changed of one player; a new id brings a newcomer.
struct Packet_S2C_MineBattle_PlayerNtf {
    static constexpr MessageType MESSAGE = S2C_MINEBATTLE_PLAYER_NTF;
    MineBattlePlayerInfo info;

    void fields(Wire& wire) { wire(info); }
};

struct Packet_S2C_MineBattle_PlayerLeaveNtf {
    static constexpr MessageType MESSAGE = S2C_MINEBATTLE_PLAYER_LEAVE_NTF;
    std::int64_t charac_id{};

    void fields(Wire& wire) { wire(charac_id); }
};

template <MessageType Type>
struct MineBoxNotice {
    static constexpr MessageType MESSAGE = Type;
    MineBattleMaterialInfo material;

    void fields(Wire& wire) { wire(material); }
};

struct Packet_S2C_MineBattle_MaterialAddNtf : MineBoxNotice<S2C_MINEBATTLE_MATERIAL_ADD_NTF> {};
struct Packet_S2C_MineBattle_MaterialUpdateNtf : MineBoxNotice<S2C_MINEBATTLE_MATERIAL_UPDATE_NTF> {};

/// The end of a gathering.
struct Packet_S2C_MineBattle_MineResult {
    static constexpr MessageType MESSAGE = S2C_MINEBATTLE_MINE_RESULT;
    MineBattleResult result{};
    /// The points that the gathering earned.
    std::int8_t score{};
    std::int8_t material_id{};

    void fields(Wire& wire) { wire(result, score, material_id); }
};

}  // namespace ink
