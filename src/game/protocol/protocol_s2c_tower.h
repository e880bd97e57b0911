#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/protocol/TowerFloors.h"
#include "game/protocol/protocol_base.h"

/// The server's answers about the tower, and its notices of the players on a floor and of a hang-up's rewards.
namespace ink {

inline constexpr MessageType S2C_TOWER_QUERY_RESULT = S2C_TOWER_SEGMENT + 0;
inline constexpr MessageType S2C_TOWER_FLOOR_ENTER_RESULT = S2C_TOWER_SEGMENT + 1;
inline constexpr MessageType S2C_TOWER_FLOOR_STATUE_QUARY_RESULT = S2C_TOWER_SEGMENT + 2;
inline constexpr MessageType S2C_TOWER_ATK_NPC_RESULT = S2C_TOWER_SEGMENT + 3;
inline constexpr MessageType S2C_TOWER_RECV_BOX_RESULT = S2C_TOWER_SEGMENT + 4;
inline constexpr MessageType S2C_TOWER_FIRST_PASS_FLOOR = S2C_TOWER_SEGMENT + 6;
inline constexpr MessageType S2C_TOWER_BUY_ATK_RESULT = S2C_TOWER_SEGMENT + 7;
inline constexpr MessageType S2C_TOWER_NPC_RESET_RESULT = S2C_TOWER_SEGMENT + 8;
inline constexpr MessageType S2C_TOWER_FLOOR_LOGIN_NTF = S2C_TOWER_SEGMENT + 9;
inline constexpr MessageType S2C_TOWER_FLOOR_LOGOUT_NTF = S2C_TOWER_SEGMENT + 10;
inline constexpr MessageType S2C_TOWER_QUERY_STRATEGY_RESULT = S2C_TOWER_SEGMENT + 11;
inline constexpr MessageType S2C_TOWER_HANGUP_START_RESULT = S2C_TOWER_SEGMENT + 12;
/// Nobody waits for it: the client drops it.
inline constexpr MessageType S2C_TOWER_HANGUP_STOP_RESULT = S2C_TOWER_SEGMENT + 13;
inline constexpr MessageType S2C_TOWER_HANGUP_LOGIN_NTF = S2C_TOWER_SEGMENT + 14;
inline constexpr MessageType S2C_TOWER_HANGUP_ACC_RESULT = S2C_TOWER_SEGMENT + 15;
inline constexpr MessageType S2C_TOWER_HANGUP_ACCUMULATE_REWARD = S2C_TOWER_SEGMENT + 16;

inline constexpr std::size_t MAX_ATKED_FLOOR = 200;
inline constexpr std::size_t MAX_TOWER_ACCUMULATE_REWARD_COUNT = 10;

/// The last enemy beaten on a floor that has been fought.
struct AttackedFloor {
    FloorId floor_id{};
    std::int8_t npc_idx{};

    void fields(Wire& wire) { wire(floor_id, npc_idx); }
};

struct Packet_S2C_TowerQueryResult {
    static constexpr MessageType MESSAGE = S2C_TOWER_QUERY_RESULT;
    FloorId floor_id{};
    std::int16_t rest_count{}, purchased_atk_count{}, purchased_reset_count{};
    std::vector<AttackedFloor> atked_floor;

    void fields(Wire& wire) {
        wire(floor_id, rest_count, purchased_atk_count, purchased_reset_count);
        wire.list<std::int8_t>(atked_floor, MAX_ATKED_FLOOR);
    }
};

enum class FloorEnterResult : std::int8_t { Entered = 0 };

struct FloorEntered {
    /// The last enemy beaten on the floor.
    std::int16_t npc_idx = NONE_BEATEN;
    /// 1 while the floor's box can be claimed.
    std::int8_t is_box_exist{};

    void fields(Wire& wire) { wire(npc_idx, is_box_exist); }
};

struct Packet_S2C_TowerFloorEnterResult {
    static constexpr MessageType MESSAGE = S2C_TOWER_FLOOR_ENTER_RESULT;
    FloorEnterResult result{};
    std::optional<FloorEntered> floor;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result == FloorEnterResult::Entered, floor);
    }
};

/// The first to clear a floor.
struct FloorStatue {
    std::string name;
    std::int16_t if_lvl{}, role_lvl{};
    std::int32_t fight_power{}, hero_id{}, innerForceRound{};

    void fields(Wire& wire) {
        wire.text(name, MAX_ACCOUNT_NAME_LEN);
        wire(if_lvl, role_lvl, fight_power, hero_id, innerForceRound);
    }
};

enum class StatueResult : std::int8_t { HasClearer = 0 };

struct Packet_S2C_TowerFloorStatueQueryResult {
    static constexpr MessageType MESSAGE = S2C_TOWER_FLOOR_STATUE_QUARY_RESULT;
    StatueResult result{};
    std::optional<FloorStatue> statue;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result == StatueResult::HasClearer, statue);
    }
};

enum class TowerFightResult : std::int8_t {
    NoAttacksLeft = 5,
    /// The fight took place and counts.
    Fought = 8,
    /// A fight without progress, played with the playback's auto-close.
    Replayed = 9,
    /// Cooling down: no report follows.
    CoolingDown = 10,
};

struct TowerFightProgress {
    FloorId floor_id{};
    /// The enemy fought.
    std::int16_t npc_idx{};
    std::int16_t rest_count{};

    void fields(Wire& wire) { wire(floor_id, npc_idx, rest_count); }
};

struct Packet_S2C_TowerAtkNpcResult {
    static constexpr MessageType MESSAGE = S2C_TOWER_ATK_NPC_RESULT;
    TowerFightResult result{};
    ReportID report_id{};
    std::optional<TowerFightProgress> progress;

    void fields(Wire& wire) {
        wire(result);
        if (result == TowerFightResult::CoolingDown) return;
        wire(report_id);
        wire.when(result == TowerFightResult::Fought, progress);
    }
};

enum class TowerBoxResult : std::int8_t { Claimed = 0 };

struct Packet_S2C_TowerRecvBoxResult {
    static constexpr MessageType MESSAGE = S2C_TOWER_RECV_BOX_RESULT;
    TowerBoxResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// Told to everyone: a player has cleared a floor for the first time.
struct Packet_S2C_TowerFirstPassFloor {
    static constexpr MessageType MESSAGE = S2C_TOWER_FIRST_PASS_FLOOR;
    std::string name;
    FloorId floor_id{};
    std::int16_t if_lvl{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire.text(name, MAX_ACCOUNT_NAME_LEN);
        wire(floor_id, if_lvl, innerForceRound);
    }
};

enum class TowerBuyResult : std::int8_t { Bought = 0, NotEnoughGold = 2 };

struct Packet_S2C_TowerBuyAtkResult {
    static constexpr MessageType MESSAGE = S2C_TOWER_BUY_ATK_RESULT;
    TowerBuyResult result{};

    void fields(Wire& wire) { wire(result); }
};

enum class TowerResetResult : std::int8_t {
    Reset = 0,
    NotEnoughGold = 2,
    /// All of the floor's enemies are standing.
    NothingToReset = 18,
    NotFought = 19,
};

struct Packet_S2C_TowerNpcResetResult {
    static constexpr MessageType MESSAGE = S2C_TOWER_NPC_RESET_RESULT;
    TowerResetResult result{};
    FloorId floor_id{};

    void fields(Wire& wire) { wire(result, floor_id); }
};

/// Whether a player comes onto a floor from below or from above, or leaves it upward or downward.
enum class FloorWay : std::int8_t { Down = 0, Up = 1 };

/// Another player has come onto the floor.
struct Packet_S2C_TowerFloorLoginNtf {
    static constexpr MessageType MESSAGE = S2C_TOWER_FLOOR_LOGIN_NTF;
    FloorWay flag{};
    std::int64_t charac_id{};
    FloorId floor_id{};
    std::int32_t hero_id{}, eval_val{};
    std::int16_t x{}, y{}, if_lvl{};
    /// The gang's flag text; empty with no gang.
    std::string totems;
    std::int8_t league_id{};
    std::string name;
    /// The pet itself travels only when it wears no suit.
    std::int32_t pet_suit_id{}, pet_id{};
    std::int16_t pet_lvl{};
    std::int16_t suit_effect{};
    std::int32_t potential{}, innerForceRound{};

    void fields(Wire& wire) {
        wire(flag, charac_id, floor_id, hero_id, eval_val, x, y, if_lvl);
        wire.text(totems, MAX_GANG_FLAG_LENG);
        wire(league_id);
        wire.text(name, MAX_ACCOUNT_NAME_LEN);
        wire(pet_suit_id);
        if (pet_suit_id == 0) wire(pet_id, pet_lvl);
        wire(suit_effect, potential, innerForceRound);
    }
};

struct Packet_S2C_TowerFloorLogoutNtf {
    static constexpr MessageType MESSAGE = S2C_TOWER_FLOOR_LOGOUT_NTF;
    FloorWay flag{};
    std::int64_t charac_id{};

    void fields(Wire& wire) { wire(flag, charac_id); }
};

struct TowerStrategyPlayer {
    std::string name;
    std::int16_t role_lvl{}, if_lvl{};
    std::int32_t innerForceRound{};
    ReportID report_id{};

    void fields(Wire& wire) {
        // All that is announced is read, or the surplus would be taken for the level.
        wire.text(name);
        wire(role_lvl, if_lvl, innerForceRound, report_id);
    }
};

struct Packet_S2C_TowerFloorQueryStrategy {
    static constexpr MessageType MESSAGE = S2C_TOWER_QUERY_STRATEGY_RESULT;
    FloorId floor_id{};
    std::int16_t npc_idx{};
    std::vector<TowerStrategyPlayer> players;

    void fields(Wire& wire) {
        wire(floor_id, npc_idx);
        wire.list<std::uint8_t>(players);
    }
};

enum class SweepStartResult : std::int8_t { Started = 0 };

struct Packet_S2C_TowerHangUpStartResult {
    static constexpr MessageType MESSAGE = S2C_TOWER_HANGUP_START_RESULT;
    SweepStartResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// A hang-up still runs at login. The client leaves it to the server.
struct Packet_S2C_TowerHangUpLoginNtf {
    static constexpr MessageType MESSAGE = S2C_TOWER_HANGUP_LOGIN_NTF;
    std::int8_t hang_type{};
    FloorId start_floor{}, end_floor{};
    std::int32_t rest_time{};
    std::int16_t rest_hang_count{}, hang_count{};

    void fields(Wire& wire) { wire(hang_type, start_floor, end_floor, rest_time, rest_hang_count, hang_count); }
};

enum class SweepAccelerateResult : std::int8_t { Finished = 0 };

struct Packet_S2C_TowerHangUpAccResult {
    static constexpr MessageType MESSAGE = S2C_TOWER_HANGUP_ACC_RESULT;
    SweepAccelerateResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct SweepItem {
    std::int32_t id{};
    std::int16_t count{}, quality{};

    void fields(Wire& wire) { wire(id, count, quality); }
};

/// What one attack of a hang-up brought, or the rest of an accelerated one.
struct Packet_S2C_TowerHangUpAccumulateReward {
    static constexpr MessageType MESSAGE = S2C_TOWER_HANGUP_ACCUMULATE_REWARD;
    std::int16_t rest_atk_count{};
    FloorId cur_floor_id{};
    /// The player's gold after it.
    std::int32_t total_gold{};
    std::int32_t money{}, exp{};
    std::vector<SweepItem> item;

    void fields(Wire& wire) {
        wire(rest_atk_count, cur_floor_id, total_gold, money, exp);
        wire.lastList<std::int8_t>(item, MAX_TOWER_ACCUMULATE_REWARD_COUNT);
    }
};

}  // namespace ink
