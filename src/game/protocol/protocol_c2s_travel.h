#pragma once

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_ENTER_TRAVEL = C2S_TRAVEL_SEGMENT + 0;
inline constexpr MessageType C2S_EXIT_TRAVEL = C2S_TRAVEL_SEGMENT + 1;
inline constexpr MessageType C2S_GET_TRAVEL_INFO = C2S_TRAVEL_SEGMENT + 2;
inline constexpr MessageType C2S_GET_GRIDS_INFO = C2S_TRAVEL_SEGMENT + 3;
inline constexpr MessageType C2S_GET_GRID_PLAYERS = C2S_TRAVEL_SEGMENT + 4;
inline constexpr MessageType C2S_DICE = C2S_TRAVEL_SEGMENT + 5;
inline constexpr MessageType C2S_BEGIN_ACTION = C2S_TRAVEL_SEGMENT + 6;
inline constexpr MessageType C2S_ARRIVE_DEST = C2S_TRAVEL_SEGMENT + 7;
inline constexpr MessageType C2S_ADD_ACTION_POINT = C2S_TRAVEL_SEGMENT + 8;
inline constexpr MessageType C2S_GET_GRID_REWARD = C2S_TRAVEL_SEGMENT + 9;
inline constexpr MessageType C2S_MEDITATION = C2S_TRAVEL_SEGMENT + 10;
inline constexpr MessageType C2S_ACCEPT_GOODS = C2S_TRAVEL_SEGMENT + 11;
inline constexpr MessageType C2S_ROB_GOODS = C2S_TRAVEL_SEGMENT + 12;
inline constexpr MessageType C2S_ATK_BOSS = C2S_TRAVEL_SEGMENT + 13;
inline constexpr MessageType C2S_BUY_INN = C2S_TRAVEL_SEGMENT + 14;
inline constexpr MessageType C2S_DIG = C2S_TRAVEL_SEGMENT + 15;
inline constexpr MessageType C2S_GET_TRAVEL_EVENTS = C2S_TRAVEL_SEGMENT + 16;
inline constexpr MessageType C2S_GET_PASS_REWARDS = C2S_TRAVEL_SEGMENT + 17;
inline constexpr MessageType C2S_DOUBLE_MEDITATION = C2S_TRAVEL_SEGMENT + 18;

/// Sent with `Packet_C2S_TravelInfo` when the board is entered.
struct Packet_C2S_EnterTravel {
    static constexpr MessageType MESSAGE = C2S_ENTER_TRAVEL;
};

struct Packet_C2S_ExitTravel {
    static constexpr MessageType MESSAGE = C2S_EXIT_TRAVEL;
};

struct Packet_C2S_TravelInfo {
    static constexpr MessageType MESSAGE = C2S_GET_TRAVEL_INFO;
};

/// The cells from `start_id` to `end_id`, both included.
struct Packet_C2S_Travel_GetGridInfo {
    static constexpr MessageType MESSAGE = C2S_GET_GRIDS_INFO;
    std::int8_t start_id{}, end_id{};

    void fields(Wire& wire) { wire(start_id, end_id); }
};

struct Packet_C2S_Travel_GetGridPlayers {
    static constexpr MessageType MESSAGE = C2S_GET_GRID_PLAYERS;
    std::int8_t grid_id{};

    void fields(Wire& wire) { wire(grid_id); }
};

/// A random throw with 0; 1 to 6 is a point bought with gold.
struct Packet_C2S_Travel_Dice {
    static constexpr MessageType MESSAGE = C2S_DICE;
    std::int8_t dice_type{};

    void fields(Wire& wire) { wire(dice_type); }
};

/// Follows every accepted throw; the reply names the cell to walk to.
struct Packet_C2S_Travel_BeginAction {
    static constexpr MessageType MESSAGE = C2S_BEGIN_ACTION;
};

/// The walk to the destination has ended.
struct Packet_C2S_Travel_ArriveDest {
    static constexpr MessageType MESSAGE = C2S_ARRIVE_DEST;
};

enum class TravelActionPurchase : std::int8_t { Card = 1, Gold = 2 };

struct Packet_C2S_Travel_AddActionPoint {
    static constexpr MessageType MESSAGE = C2S_ADD_ACTION_POINT;
    TravelActionPurchase add_action_type{};

    void fields(Wire& wire) { wire(add_action_type); }
};

/// Takes the reward of the cell the player stands on; `reward_type` is that cell's type, treasure or encounter.
struct Packet_C2S_Travel_GetGridReward {
    static constexpr MessageType MESSAGE = C2S_GET_GRID_REWARD;
    std::int8_t reward_type{};

    void fields(Wire& wire) { wire(reward_type); }
};

/// Takes the meditation seat of the current cell, fighting its holder if there is one.
struct Packet_C2S_Travel_Meditation {
    static constexpr MessageType MESSAGE = C2S_MEDITATION;
};

struct Packet_C2S_Travel_AcceptGoods {
    static constexpr MessageType MESSAGE = C2S_ACCEPT_GOODS;
};

/// Robs the escort of the role `player`.
struct Packet_C2S_Travel_RobGoods {
    static constexpr MessageType MESSAGE = C2S_ROB_GOODS;
    std::int64_t player{};

    void fields(Wire& wire) { wire(player); }
};

enum class TravelBossAttack : std::int8_t { Plain = 1, Forced = 2 };

struct Packet_C2S_Travel_AtkBoss {
    static constexpr MessageType MESSAGE = C2S_ATK_BOSS;
    TravelBossAttack atk_type{};

    void fields(Wire& wire) { wire(atk_type); }
};

struct Packet_C2S_Travel_BuyInn {
    static constexpr MessageType MESSAGE = C2S_BUY_INN;
};

struct Packet_C2S_Travel_Dig {
    static constexpr MessageType MESSAGE = C2S_DIG;
};

struct Packet_C2S_Travel_Events {
    static constexpr MessageType MESSAGE = C2S_GET_TRAVEL_EVENTS;
};

/// Ends the lap at the last cell.
struct Packet_C2S_Travel_GetPassRewards {
    static constexpr MessageType MESSAGE = C2S_GET_PASS_REWARDS;
};

struct Packet_C2S_Travel_DoubleMeditation {
    static constexpr MessageType MESSAGE = C2S_DOUBLE_MEDITATION;
};

}  // namespace ink
