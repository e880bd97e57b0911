#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/MaskedFields.h"
#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType S2C_ENTER_TRAVEL = S2C_TRAVEL_SEGMENT + 0;
inline constexpr MessageType S2C_EXIT_TRAVEL = S2C_TRAVEL_SEGMENT + 1;
inline constexpr MessageType S2C_GET_TRAVEL_INFO = S2C_TRAVEL_SEGMENT + 2;
inline constexpr MessageType S2C_GET_GRIDS_INFO = S2C_TRAVEL_SEGMENT + 3;
inline constexpr MessageType S2C_GET_GRID_PLAYERS = S2C_TRAVEL_SEGMENT + 4;
inline constexpr MessageType S2C_DICE = S2C_TRAVEL_SEGMENT + 5;
inline constexpr MessageType S2C_BEGIN_ACTION = S2C_TRAVEL_SEGMENT + 6;
inline constexpr MessageType S2C_ARRIVE_DEST = S2C_TRAVEL_SEGMENT + 7;
inline constexpr MessageType S2C_ADD_ACTION_POINT = S2C_TRAVEL_SEGMENT + 8;
inline constexpr MessageType S2C_GET_GRID_REWARD = S2C_TRAVEL_SEGMENT + 9;
inline constexpr MessageType S2C_MEDITATION = S2C_TRAVEL_SEGMENT + 10;
inline constexpr MessageType S2C_ACCEPT_GOODS = S2C_TRAVEL_SEGMENT + 11;
inline constexpr MessageType S2C_ROB_GOODS = S2C_TRAVEL_SEGMENT + 12;
inline constexpr MessageType S2C_ATK_BOSS = S2C_TRAVEL_SEGMENT + 13;
inline constexpr MessageType S2C_BUY_INN = S2C_TRAVEL_SEGMENT + 14;
inline constexpr MessageType S2C_DIG = S2C_TRAVEL_SEGMENT + 15;
inline constexpr MessageType S2C_GET_TRAVEL_EVENTS = S2C_TRAVEL_SEGMENT + 16;
inline constexpr MessageType S2C_GET_TRAVEL_PASS_REWARD = S2C_TRAVEL_SEGMENT + 17;
inline constexpr MessageType S2C_UPDATE_GRID_INFO = S2C_TRAVEL_SEGMENT + 18;
inline constexpr MessageType S2C_MEDITATION_NTF = S2C_TRAVEL_SEGMENT + 19;
inline constexpr MessageType S2C_BOSS_DEAD_NTF = S2C_TRAVEL_SEGMENT + 20;
inline constexpr MessageType S2C_ROB_GOODS_NTF = S2C_TRAVEL_SEGMENT + 21;
inline constexpr MessageType S2C_ROLE_UPDATE_NTF = S2C_TRAVEL_SEGMENT + 22;
inline constexpr MessageType S2C_GOODS_END_NTF = S2C_TRAVEL_SEGMENT + 23;
inline constexpr MessageType S2C_DOUBLE_MEDITATION_REWARD = S2C_TRAVEL_SEGMENT + 24;

/// Every travel reply succeeds with 0. The screens tell apart only these refusals; a refused robbery shows the text
/// of its own code.
enum class TravelResult : std::int8_t {
    Ok = 0,
    NothingToDig = 9,
    SeatNotFree = 21,
    InnNotForSale = 26,
};

/// The cell types, as the rule table gives them; a cell's type never comes over the wire.
enum class TravelCell : std::int8_t {
    GRID_NULL = 0,
    GRID_RESOURCE = 1,
    GRID_TREASURE = 2,
    GRID_ENCOUNTER = 3,
    GRID_GOODS_START = 4,
    GRID_GOODS_END = 5,
    GRID_MEDITATION = 6,
    GRID_BOSS = 7,
    GRID_INN = 8,
};

/// The type of a cell by its id. The board's rule table sets it, since the length of a cell's record depends on its
/// type; it throws for an id that the table lacks, and so the rest of that message is dropped.
inline TravelCell (*travelCellTypeOf)(int gridId) = nullptr;

/// The status bits of a player on the board. Bits not named here are kept as they came.
struct TravelStatus {
    /// A seat is fought for only after the player has been asked.
    static constexpr std::int16_t ASK_BEFORE_SEAT_FIGHT = 1;
    static constexpr std::int16_t ESCORTING = 4;
    /// A robbery of such a player is refused at once, each with its own tip.
    static constexpr std::int16_t ROB_REFUSED = 8;
    static constexpr std::int16_t ROB_PROTECTED = 16;

    std::int16_t bits{};

    bool has(std::int16_t bit) const { return (bits & bit) != 0; }
    void set(std::int16_t bit, bool on) { bits = static_cast<std::int16_t>(on ? bits | bit : bits & ~bit); }
    bool operator==(const TravelStatus&) const = default;

    void fields(Wire& wire) { wire(bits); }
};

/// The player's own travel state.
struct TravelRoleInfo {
    std::int8_t current_action_points{};
    std::int8_t current_grid_id{};
    TravelStatus status;
    /// Action points bought with gold so far; the price steps with them.
    std::int16_t current_buy_action_times{};
    /// The thrown point not yet walked; 0 for none.
    std::int8_t current_dice_point{};
    /// Digs, boss attacks and treasure openings on the current cell since arriving.
    std::int16_t operate_num{};
    std::int16_t forceAtkBossTimes{};

    void fields(Wire& wire) {
        wire(current_action_points, current_grid_id, status, current_buy_action_times, current_dice_point, operate_num,
             forceAtkBossTimes);
    }
};

/// The seat of a meditation cell. The seconds left count from when the record arrived, which the store notes.
struct MeditationInfo {
    /// Empty while the seat is free.
    std::string name;
    /// The holder's hero, whose figure sits on the seat; 0 while the seat is free.
    std::int32_t hero{};
    std::int16_t innerForceLvl{};
    std::int32_t innerForceRound{};
    std::int32_t leftTime{};
    /// Before the seat may be fought for.
    std::int32_t atkCDLeftTime{};
    /// 1 normal, 2 doubled.
    std::int8_t rate{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(hero, innerForceLvl, innerForceRound, leftTime, atkCDLeftTime, rate);
        // A free seat has no times, whatever was sent.
        if (wire.reading() && hero == 0) leftTime = atkCDLeftTime = 0;
    }
};

struct BossInfo {
    /// The players that the boss has beaten.
    std::int32_t allDeadPlayerCnt{};
    /// Life left in percent.
    std::int8_t bloodRate{};
    /// The boss in the cell's NPC list, from 1.
    std::int8_t boss_id{};

    void fields(Wire& wire) { wire(allDeadPlayerCnt, bloodRate, boss_id); }
};

struct InnInfo {
    /// Empty while nobody holds the inn.
    std::string name;
    std::int16_t innerForceLvl{};
    std::int32_t innerForceRound{};
    std::int32_t leftTime{};
    /// Money.
    std::int32_t buyCost{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(innerForceLvl, innerForceRound, leftTime, buyCost);
    }
};

/// A cell of the board. Only meditation, boss and inn cells carry more than their id.
struct GridInfo {
    std::int8_t grid_id{};
    /// From the rule table.
    TravelCell grid_type{};
    std::optional<MeditationInfo> meditation_info;
    std::optional<BossInfo> boss_info;
    std::optional<InnInfo> inn_info;

    void fields(Wire& wire) {
        wire(grid_id);
        if (travelCellTypeOf == nullptr) throw WireError("the board's cells are not known");
        grid_type = travelCellTypeOf(grid_id);
        wire.when(grid_type == TravelCell::GRID_MEDITATION, meditation_info);
        wire.when(grid_type == TravelCell::GRID_BOSS, boss_info);
        wire.when(grid_type == TravelCell::GRID_INN, inn_info);
    }
};

/// A player standing on a cell.
struct GridPlayer {
    std::string name;
    /// What a robbery of this player sends.
    std::int64_t charac_id{};
    std::int16_t innerForceLvl{};
    std::int32_t innerForceRound{};
    TravelStatus status;

    void fields(Wire& wire) {
        wire.text(name);
        wire(charac_id, innerForceLvl, innerForceRound, status);
    }
};

struct TravelCrystalGain {
    /// A key of the crystal table.
    std::int8_t type{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(type, count); }
};

struct TravelItemGain {
    std::int32_t id{}, quality{}, count{};

    void fields(Wire& wire) { wire(id, quality, count); }
};

/// The bits of a resource's mask: bit n marks the n-th field of `TravelResource`, which `maskedFields` reads in this
/// order.
enum TravelRewardBit {
    TRAVEL_EVENT_REWARD_MONEY,
    TRAVEL_EVENT_REWARD_GOLD,
    TRAVEL_EVENT_REWARD_ANTECEDENT,
    TRAVEL_EVENT_REWARD_PRESTIGE,
    TRAVEL_EVENT_REWARD_XIUWEI,
    TRAVEL_EVENT_REWARD_EXP,
    TRAVEL_EVENT_REWARD_GANG_CONTRIS,
    TRAVEL_EVENT_REWARD_CRYSTAL,
    TRAVEL_EVENT_REWARD_ITEM,
    TRAVEL_EVENT_REWARD_SUB_SKILL_SCORE,
    TRAVEL_EVENT_REWARD_SUB_SKILL_SCROLL,
};

/// What an event gave or took. A gain that was not sent is absent, which is not the same as 0.
struct TravelResource {
    std::optional<std::int32_t> money, gold, ant, prestige, xiuwei, exp, gangContris;
    std::optional<CountedList<std::int16_t, TravelCrystalGain>> crystals;
    std::optional<CountedList<std::int16_t, TravelItemGain>> items;
    std::optional<std::int32_t> subSkillScore;
    /// A scroll of the sub-skill: the bit is named but carries nothing.
    UnusedBit subSkillScroll;

    void fields(Wire& wire) {
        maskedFields<std::int16_t>(wire, money, gold, ant, prestige, xiuwei, exp, gangContris, crystals, items,
                                   subSkillScore, subSkillScroll);
    }
};

struct TravelPlayer {
    std::string name;
    std::int16_t innerForceLvl{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(innerForceLvl, innerForceRound);
    }
};

/// The money of an inn event.
struct TravelInn {
    std::int32_t buyMoney{}, backMoney{}, wineMoney{}, passMoney{};

    void fields(Wire& wire) { wire(buyMoney, backMoney, wineMoney, passMoney); }
};

struct TravelFightReport {
    std::int8_t fightResult{};
    /// 0 when there is nothing to replay.
    ReportID fightReport{};

    void fields(Wire& wire) { wire(fightResult, fightReport); }
};

/// The bits of an event's mask, in the order of the parts of `TravelEventInfo` that follow its type.
enum TravelEventBit {
    TRAVEL_EVENT_RESOURCE,
    TRAVEL_EVENT_PLAYER,
    TRAVEL_EVENT_INN,
    TRAVEL_EVENT_FIGHT_RESULT,
    TRAVEL_EVENT_BOSS,
};

/// One line of the event log.
struct TravelEventInfo {
    /// Seconds since 1970.
    std::int32_t time{};
    std::int8_t grid_id{};
    /// 1 to 22.
    std::int8_t type{};
    std::optional<TravelResource> res;
    std::optional<TravelPlayer> player;
    std::optional<TravelInn> inn;
    std::optional<TravelFightReport> report;
    /// The boss in the cell's NPC list, from 1.
    std::optional<std::int8_t> boss_id;

    void fields(Wire& wire) {
        wire(time, grid_id, type);
        maskedFields<std::int16_t>(wire, res, player, inn, report, boss_id);
    }
};

struct Packet_S2C_Travel_Enter {
    static constexpr MessageType MESSAGE = S2C_ENTER_TRAVEL;
    TravelResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_Travel_Leave {
    static constexpr MessageType MESSAGE = S2C_EXIT_TRAVEL;
    TravelResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_Travel_GetTravelInfo {
    static constexpr MessageType MESSAGE = S2C_GET_TRAVEL_INFO;
    TravelRoleInfo info;

    void fields(Wire& wire) { wire(info); }
};

/// A page of the board, from cell 1 on and without the last cell, which the rule table alone describes.
struct Packet_S2C_Travel_GetGridsInfo {
    static constexpr MessageType MESSAGE = S2C_GET_GRIDS_INFO;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<GridInfo> info;

    void fields(Wire& wire) {
        wire(header);
        wire.restList(info);
    }
};

/// A page of the players on the cell that was asked for.
struct Packet_S2C_Travel_GetGridPlayers {
    static constexpr MessageType MESSAGE = S2C_GET_GRID_PLAYERS;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<GridPlayer> info;

    void fields(Wire& wire) {
        wire(header);
        wire.restList(info);
    }
};

struct Packet_S2C_Travel_Dice {
    static constexpr MessageType MESSAGE = S2C_DICE;
    TravelResult result{};
    /// 1 to 6.
    std::int8_t dice_point{};

    void fields(Wire& wire) { wire(result, dice_point); }
};

struct Packet_S2C_Travel_BeginAction {
    static constexpr MessageType MESSAGE = S2C_BEGIN_ACTION;
    TravelResult result{};
    /// The cell to walk to.
    std::int8_t dst_id{};

    void fields(Wire& wire) { wire(result, dst_id); }
};

struct Packet_S2C_Travel_ArriveDst {
    static constexpr MessageType MESSAGE = S2C_ARRIVE_DEST;
    TravelResult result{};
    std::int8_t current_action_points{};

    void fields(Wire& wire) { wire(result, current_action_points); }
};

struct Packet_S2C_Travel_AddActionPoint {
    static constexpr MessageType MESSAGE = S2C_ADD_ACTION_POINT;
    TravelResult result{};
    /// After the purchase.
    std::int8_t current_action{};

    void fields(Wire& wire) { wire(result, current_action); }
};

struct Packet_S2C_Travel_GetGridReward {
    static constexpr MessageType MESSAGE = S2C_GET_GRID_REWARD;
    TravelResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// -1 as the fight's result: the seat was free and nobody fought.
inline constexpr std::int8_t TRAVEL_NO_FIGHT = -1;

struct Packet_S2C_Travel_Meditation {
    static constexpr MessageType MESSAGE = S2C_MEDITATION;
    TravelResult result{};
    std::int8_t fight_result{};
    std::optional<ReportID> fight_report;

    void fields(Wire& wire) {
        wire(result, fight_result);
        wire.when(fight_result != TRAVEL_NO_FIGHT, fight_report);
    }
};

struct Packet_S2C_Travel_AcceptGoods {
    static constexpr MessageType MESSAGE = S2C_ACCEPT_GOODS;
    TravelResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// Any refusal shows the text of its own code.
struct Packet_S2C_Travel_RobGoods {
    static constexpr MessageType MESSAGE = S2C_ROB_GOODS;
    TravelResult result{};
    /// Not read by the client: only the report is played.
    std::int8_t fight_result{};
    ReportID fight_report{};

    void fields(Wire& wire) { wire(result, fight_result, fight_report); }
};

struct Packet_S2C_Travel_AtkBoss {
    static constexpr MessageType MESSAGE = S2C_ATK_BOSS;
    TravelResult result{};
    std::int8_t fight_result{};
    ReportID fight_report{};

    void fields(Wire& wire) { wire(result, fight_result, fight_report); }
};

struct Packet_S2C_Travel_BuyInn {
    static constexpr MessageType MESSAGE = S2C_BUY_INN;
    TravelResult result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_Travel_Dig {
    static constexpr MessageType MESSAGE = S2C_DIG;
    TravelResult result{};
    /// Not 0 when the dig found something.
    std::int8_t has_reward{};

    void fields(Wire& wire) { wire(result, has_reward); }
};

/// A page of the event log.
struct Packet_S2C_Travel_GetTravelEvents {
    static constexpr MessageType MESSAGE = S2C_GET_TRAVEL_EVENTS;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<TravelEventInfo> info;

    void fields(Wire& wire) {
        wire(header);
        wire.restList(info);
    }
};

struct Packet_S2C_Travel_GetPassReward {
    static constexpr MessageType MESSAGE = S2C_GET_TRAVEL_PASS_REWARD;
    TravelResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// One cell has changed.
struct Packet_S2C_Travel_UpdateGridsInfo {
    static constexpr MessageType MESSAGE = S2C_UPDATE_GRID_INFO;
    GridInfo grid_info;

    void fields(Wire& wire) { wire(grid_info); }
};

/// Someone has taken a meditation seat.
struct Packet_S2C_Travel_MeditationNtf {
    static constexpr MessageType MESSAGE = S2C_MEDITATION_NTF;
    std::string name;
    std::int16_t innerForceLvl{};
    std::int32_t innerForceRound{};
    /// Not shown.
    std::int32_t meditation_time{};
    ReportID meditation_report{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(innerForceLvl, innerForceRound, meditation_time, meditation_report);
    }
};

/// Someone has killed the boss `boss_id` of cell `grid_id`.
struct Packet_S2C_Travel_BossDeadNtf {
    static constexpr MessageType MESSAGE = S2C_BOSS_DEAD_NTF;
    std::string name;
    std::int16_t innerForceLvl{};
    std::int32_t innerForceRound{};
    std::int8_t grid_id{};
    ReportID fight_report{};
    std::int8_t boss_id{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(innerForceLvl, innerForceRound, grid_id, fight_report, boss_id);
    }
};

/// Someone has robbed an escort.
struct Packet_S2C_Travel_RobGoodsNtf {
    static constexpr MessageType MESSAGE = S2C_ROB_GOODS_NTF;
    std::string name;
    std::int16_t innerForceLvl{};
    std::int32_t innerForceRound{};
    ReportID fight_report{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(innerForceLvl, innerForceRound, fight_report);
    }
};

struct Packet_S2C_Travel_RoleUpdateNtf {
    static constexpr MessageType MESSAGE = S2C_ROLE_UPDATE_NTF;
    std::int8_t current_action_points{};

    void fields(Wire& wire) { wire(current_action_points); }
};

/// The escort has ended.
struct Packet_S2C_Travel_GoodsEndNtf {
    static constexpr MessageType MESSAGE = S2C_GOODS_END_NTF;
};

/// Answers the doubling of a meditation; its result is not shown.
struct Packet_S2C_Travel_DoubleMeditationReward {
    static constexpr MessageType MESSAGE = S2C_DOUBLE_MEDITATION_REWARD;
    TravelResult result{};

    void fields(Wire& wire) { wire(result); }
};

}  // namespace ink
