#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/protocol/BattleReport.h"
#include "game/protocol/BookHouseRecords.h"
#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_base.h"

/// The book house's replies, and its notices of a dive's time and of the hang-up's runs.
namespace ink {

inline constexpr MessageType S2C_BOOKSHOUSE_INFO = S2C_BOOKSHOUSE_SEGMENT + 0;
inline constexpr MessageType S2C_BOOKSHOUSE_CHECK_ENTER = S2C_BOOKSHOUSE_SEGMENT + 1;
inline constexpr MessageType S2C_BOOKSHOUSE_ENTER = S2C_BOOKSHOUSE_SEGMENT + 2;
inline constexpr MessageType S2C_BOOKSHOUSE_PK = S2C_BOOKSHOUSE_SEGMENT + 3;
inline constexpr MessageType S2C_BOOKSHOUSE_EXCHANGE_BOOK = S2C_BOOKSHOUSE_SEGMENT + 4;
inline constexpr MessageType S2C_BOOKSHOUSE_TOTAL_TIME_OVER = S2C_BOOKSHOUSE_SEGMENT + 5;
inline constexpr MessageType S2C_BOOKSHOUSE_LIFE_TIME_OVER = S2C_BOOKSHOUSE_SEGMENT + 6;
inline constexpr MessageType S2C_BOOKSHOUSE_DRAWLOTS = S2C_BOOKSHOUSE_SEGMENT + 7;
inline constexpr MessageType S2C_BOOKSHOUSE_GOT_RES = S2C_BOOKSHOUSE_SEGMENT + 8;
inline constexpr MessageType S2C_BOOKSHOUSE_HANGUP_START_RES = S2C_BOOKSHOUSE_SEGMENT + 9;
inline constexpr MessageType S2C_BOOKSHOUSE_HANGUP_STOP_RES = S2C_BOOKSHOUSE_SEGMENT + 10;
inline constexpr MessageType S2C_BOOKSHOUSE_HANGUP_ACC_RES = S2C_BOOKSHOUSE_SEGMENT + 11;
inline constexpr MessageType S2C_BOOKSHOUSE_HANGUP_REWARD_NTF = S2C_BOOKSHOUSE_SEGMENT + 12;
inline constexpr MessageType S2C_BOOKSHOUSE_HANGUP_INFO_NTF = S2C_BOOKSHOUSE_SEGMENT + 13;
inline constexpr MessageType S2C_BOOKSHOUSE_HANGUP_REWARD_RES = S2C_BOOKSHOUSE_SEGMENT + 14;
inline constexpr MessageType S2C_BOOKSHOUSE_HANGUP_CONFIG_RES = S2C_BOOKSHOUSE_SEGMENT + 15;

/// What the player holds in the book house, sent once after login.
struct Packet_s2c_BooksHouse_Info {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_INFO;
    /// Always eight, one for each kind in any order.
    std::vector<BHResInfo> reses;
    std::int32_t iFreeKeys{};
    /// 0: no dive yet, and neither list of the last dive follows.
    std::int32_t iLastHouseId{};
    /// Eight again.
    std::vector<BHResInfo> kGotResesInfo;
    std::vector<BHItemInfo> kItemsInfo;
    /// The houses cleared. It ends the message, so a longer list keeps its first houses.
    std::vector<std::int32_t> kRoomId;

    void fields(Wire& wire) {
        wire.rows(reses, BOOKSHOUSE_RES_MAX_COUNT);
        wire(iFreeKeys, iLastHouseId);
        if (iLastHouseId != 0) {
            wire.rows(kGotResesInfo, BOOKSHOUSE_RES_MAX_COUNT);
            wire.list<std::int8_t>(kItemsInfo, BOOKSHOUSE_MAX_ITEM_COUNT);
        }
        wire.lastList<std::int8_t>(kRoomId, BOOKSHOUSE_MAX_ROOM_COUNT);
    }
};

enum class EnterCheckResult : std::int8_t { Allowed = 0 };

struct Packet_s2c_BooksHouse_CheckEnter {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_CHECK_ENTER;
    EnterCheckResult result{};
    /// The key item spent, unless a free dive was.
    std::int64_t key_item_id{};

    void fields(Wire& wire) { wire(result, key_item_id); }
};

/// A guardian's area inside the house. Ids run from 1; a life of 0 or below is a guardian already beaten.
struct BookHouseAreaUnit {
    std::int32_t area_id{};
    std::int16_t pos_x{}, pos_y{};
    std::int32_t cur_life{}, total_life{};

    void fields(Wire& wire) { wire(area_id, pos_x, pos_y, cur_life, total_life); }
};

enum class DiveEnterResult : std::int8_t { Entered = 0 };

struct Packet_s2c_BooksHouse_Enter {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_ENTER;
    DiveEnterResult result{};
    /// Seconds: the dive's limit, the fight cooldown left and the life restoring left.
    std::int32_t cdtime_total{}, cdtime_fight{}, cdtime_life{};
    /// The hero's life in percent.
    std::int32_t cur_life_rate{};
    /// In map space.
    std::int16_t pos_x{}, pos_y{};
    std::vector<BookHouseAreaUnit> areas;

    void fields(Wire& wire) {
        wire(result, cdtime_total, cdtime_fight, cdtime_life, cur_life_rate, pos_x, pos_y);
        wire.list<std::int8_t>(areas);
    }
};

enum class DiveFightResult : std::int8_t { Fought = 0, CoolingDown = 7, LifeRestoring = 8 };

/// What a won fight brings.
struct DiveFightReward {
    std::int32_t reward_money{}, reward_gold{}, reward_exp{}, reward_antecedent{}, reward_prestige{};
    std::vector<BHResInfo> reses_info;
    std::vector<BHItemInfo> items_info;

    void fields(Wire& wire) {
        wire(reward_money, reward_gold, reward_exp, reward_antecedent, reward_prestige);
        wire.list<std::int8_t>(reses_info);
        wire.list<std::int8_t>(items_info);
    }
};

struct DiveFight {
    BattleResult battle_result{};
    ReportID report_id{};
    /// The hero's life in percent after the fight.
    std::int32_t cur_life{};
    std::int32_t area_id{};
    /// The guardian's life left.
    std::int32_t area_life{};
    /// Only when the player won.
    std::optional<DiveFightReward> reward;

    void fields(Wire& wire) {
        wire(battle_result, report_id, cur_life, area_id, area_life);
        wire.when(battle_result == BattleResult::BATTLE_RESULT_ATTACKER_WIN, reward);
    }
};

struct Packet_s2c_BooksHouse_Fight {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_PK;
    DiveFightResult result{};
    std::optional<DiveFight> fight;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result == DiveFightResult::Fought, fight);
    }
};

enum class BookExchangeResult : std::int8_t { Exchanged = 0, NotEnoughResources = 10 };

struct Packet_s2c_BooksHouse_ExchangeBook {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_EXCHANGE_BOOK;
    BookExchangeResult result{};
    std::int32_t book_id{};

    void fields(Wire& wire) { wire(result, book_id); }
};

/// The dive's time is up.
struct Packet_s2c_BooksHouse_TotalTimeOver {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_TOTAL_TIME_OVER;
};

/// The hero's life has come back. Nothing follows from it.
struct Packet_s2c_BooksHouse_LifeTimeOver {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_LIFE_TIME_OVER;
};

enum class DrawLotResult : std::int8_t { Drawn = 0 };

struct Packet_s2c_BooksHouse_Drawlots {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_DRAWLOTS;
    DrawLotResult result{};
    /// The multiplier drawn, where the request's `lots_type` is the lot.
    double lots_type{};
    /// Which outcome was drawn: it picks the animation.
    std::int8_t draw_type{};

    void fields(Wire& wire) { wire(result, lots_type, draw_type); }
};

enum class GotResResult : std::int8_t { Counted = 0 };

/// The server's totals of the resources.
struct Packet_s2c_BooksHouse_GotRes {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_GOT_RES;
    GotResResult result{};
    /// Sent, but the eight entries follow whatever it says.
    std::int16_t res_count{};
    std::vector<BHResInfo> reses;

    void fields(Wire& wire) {
        wire(result, res_count);
        wire.rows(reses, BOOKSHOUSE_RES_MAX_COUNT);
    }
};

enum class HangupStartResult : std::int8_t { Started = 0, NotEnoughMoney = 11, NotEnoughGold = 12 };

struct Packet_s2c_BooksHouse_HangupStartRes {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_HANGUP_START_RES;
    HangupStartResult result{};
    std::int32_t house_id{};

    void fields(Wire& wire) { wire(result, house_id); }
};

enum class HangupStopResult : std::int8_t { Stopped = 0 };

struct Packet_s2c_BooksHouse_HangupStopRes {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_HANGUP_STOP_RES;
    HangupStopResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// Each part stands alone and is dropped: nothing asks for an acceleration.
struct Packet_s2c_BooksHouse_HangupAccRes {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_HANGUP_ACC_RES;
    PacketSegmentHeader header;
    std::string data;

    void fields(Wire& wire) {
        wire(header);
        wire.restText(data);
    }
};

/// One hang-up run has finished.
struct Packet_s2c_BooksHouse_HangupRewardNtf {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_HANGUP_REWARD_NTF;
    /// 1: the hang-up's last run.
    std::int8_t is_end{};
    /// The player's money and gold after the run.
    double money{}, gold{};
    BHHangupInfo info;

    void fields(Wire& wire) {
        wire(is_end, money, gold);
        info.fieldsEndingBody(wire);
    }
};

/// The player's hang-up, sent unasked; the city shows it when it is next built.
struct Packet_s2c_BooksHouse_HangupQueryNtf {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_HANGUP_INFO_NTF;
    static constexpr Chunking CHUNKING = Chunking::Joined;
    BHHangupQueryResult record;

    void fields(Wire& wire) { wire(record); }
};

enum class HangupRewardResult : std::int8_t { Collected = 0 };

struct Packet_s2c_BooksHouse_HangupRewardRes {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_HANGUP_REWARD_RES;
    HangupRewardResult result{};

    void fields(Wire& wire) { wire(result); }
};

/// The player's saved hang-up settings: six of them, in another order than the start request's.
struct Packet_s2c_BooksHouse_HangupConfigRes {
    static constexpr MessageType MESSAGE = S2C_BOOKSHOUSE_HANGUP_CONFIG_RES;
    /// `None`: no lot is set.
    BookHouseLotKind drawlot_type = BookHouseLotKind::None;
    std::int32_t drawlot_value{};
    /// `None`: no special rule.
    BookHouseLotKind special_drawlot_type = BookHouseLotKind::None;
    std::int32_t special_drawlot_value{};
    std::int32_t lot_key{}, lot_value{};

    void fields(Wire& wire) {
        wire(drawlot_type, drawlot_value, special_drawlot_type, special_drawlot_value, lot_key, lot_value);
    }
};

}  // namespace ink
