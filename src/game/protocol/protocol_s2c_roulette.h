#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/protocol_c2s_roulette.h"

namespace ink {

inline constexpr MessageType S2C_ROULETTE_QUERY_INFO_RESULT = S2C_ROULETTE_SEGMENT + 0;
inline constexpr MessageType S2C_ROULETTE_AWARD_LOG_RESULT = S2C_ROULETTE_SEGMENT + 1;
inline constexpr MessageType S2C_ROULETTE_LOTTERY_RESULT = S2C_ROULETTE_SEGMENT + 2;
inline constexpr MessageType S2C_ROULETTE_QUERY_CONSUME_RESULT = S2C_ROULETTE_SEGMENT + 3;
inline constexpr MessageType S2C_ROULETTE_AWARD_LOG_NTF = S2C_ROULETTE_SEGMENT + 4;
inline constexpr MessageType S2C_ROULETTE_OP_NTF = S2C_ROULETTE_SEGMENT + 5;
inline constexpr MessageType S2C_ROULETTE_BUY_CARD_RESULT = S2C_ROULETTE_SEGMENT + 6;
inline constexpr MessageType S2C_MALL_QUERY_RESULT = S2C_MALL_SEGMENT + 0;
inline constexpr MessageType S2C_MALL_BUY_RESULT = S2C_MALL_SEGMENT + 1;
inline constexpr MessageType S2C_MALL_STATUS_NTF = S2C_MALL_SEGMENT + 2;

inline constexpr std::size_t MAX_ROULETTE_REWARD_COUNT = 12, MAX_SELF_LOG_COUNT = 10, MAX_GLOBAL_LOG_COUNT = 10;
inline constexpr std::size_t GLOBAL_LOG_DISPLAY_COUNT = 6, SELF_LOG_DISPLAY_COUNT = 4;
inline constexpr std::size_t MAX_MALL_ITEM_COUNT = 50;

enum class RouletteResult : std::int8_t {
    ROULETTE_OK = 0,
    ROULETTE_NOT_START = 1,
    ROULETTE_NO_GOLD_NO_ITEM = 2,
    ROULETTE_LOTTERY_FIALED = 3,
    ROULETTE_UNKNOWN_ERR = 4,
};

enum class RouletteRewardType : std::int8_t {
    Money = 0,
    Gold = 1,
    Xiuwei = 2,
    Antecedents = 3,
    Prestige = 4,
    Item = 5
};

/// A slot of the wheel: reward id r stands at slot r + 1.
struct RouletteReward {
    std::int8_t rwd_id{};
    RouletteRewardType rwd_type{};
    /// For an item.
    std::int32_t model_id{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(rwd_id, rwd_type, model_id, count); }
};

struct RouletteSelfLog {
    std::int32_t log_time{};
    std::int8_t reward_id{};

    void fields(Wire& wire) { wire(log_time, reward_id); }
};

struct RouletteGlobalLog {
    std::int32_t log_time{};
    std::string name;
    std::int16_t if_lvl{};
    std::int8_t rwd_id{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire(log_time);
        wire.text(name);
        wire(if_lvl, rwd_id, innerForceRound);
    }
};

/// The roulette event: its prices, its wheel and the wins of the player and of all.
struct RouletteInfo {
    RouletteResult result{};
    /// Not used.
    std::int32_t model_id{};
    std::int16_t exchange{};
    /// The gold price of a card, and of a spin paid in gold.
    std::int16_t lottery_cost{};
    /// The score of a spin paid in gold; above 0, the score mall is open.
    std::int16_t single_credits{};
    std::int32_t start_time{}, end_time{};
    std::vector<RouletteReward> rwds;
    std::vector<RouletteSelfLog> self_award_infos;
    std::vector<RouletteGlobalLog> g_log;

    bool isPlayable() const { return result == RouletteResult::ROULETTE_OK; }
    const RouletteReward* rewardOf(int rewardId) const;

    void fields(Wire& wire) {
        wire(result, model_id, exchange, lottery_cost, single_credits, start_time, end_time);
        wire.list<std::int8_t>(rwds, MAX_ROULETTE_REWARD_COUNT);
        wire.list<std::int8_t>(self_award_infos, MAX_SELF_LOG_COUNT);
        // The world's wins end the message: no more than are kept are read.
        wire.lastList<std::int8_t>(g_log, MAX_GLOBAL_LOG_COUNT);
    }
};

inline const RouletteReward* RouletteInfo::rewardOf(int rewardId) const {
    for (const RouletteReward& reward : rwds) {
        if (reward.rwd_id == rewardId) return &reward;
    }
    return nullptr;
}

struct Packet_S2C_RouletteQueryInfoResult {
    static constexpr MessageType MESSAGE = S2C_ROULETTE_QUERY_INFO_RESULT;
    RouletteInfo info;

    void fields(Wire& wire) { wire(info); }
};

struct Packet_S2C_RouletteAwardLogResult {
    static constexpr MessageType MESSAGE = S2C_ROULETTE_AWARD_LOG_RESULT;
    /// The first ten that the server sends; the list ends the message, so no more are read.
    std::vector<RouletteGlobalLog> logs;

    void fields(Wire& wire) { wire.lastList<std::int8_t>(logs, MAX_GLOBAL_LOG_COUNT); }
};

struct RouletteWin {
    std::int8_t reward_id{};
    /// The role's gold after the spin.
    double gold{};

    void fields(Wire& wire) { wire(reward_id, gold); }
};

struct Packet_S2C_RouletteLotteryResult {
    static constexpr MessageType MESSAGE = S2C_ROULETTE_LOTTERY_RESULT;
    RouletteResult result{};
    std::optional<RouletteWin> win;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result == RouletteResult::ROULETTE_OK, win);
    }
};

struct Packet_S2C_RouletteQueryConsumeResult {
    static constexpr MessageType MESSAGE = S2C_ROULETTE_QUERY_CONSUME_RESULT;
    /// The gold spent on the event, and the roulette score held.
    std::int32_t total_consume{};
    std::int16_t total_credits{};

    void fields(Wire& wire) { wire(total_consume, total_credits); }
};

struct Packet_S2C_RouletteAwardLogNtf {
    static constexpr MessageType MESSAGE = S2C_ROULETTE_AWARD_LOG_NTF;
    RouletteGlobalLog log;

    void fields(Wire& wire) { wire(log); }
};

/// 0: the event runs.
struct Packet_S2C_RouletteOpNtf {
    static constexpr MessageType MESSAGE = S2C_ROULETTE_OP_NTF;
    RouletteResult status{};

    void fields(Wire& wire) { wire(status); }
};

struct Packet_S2C_RouletteBuyCardResult {
    static constexpr MessageType MESSAGE = S2C_ROULETTE_BUY_CARD_RESULT;
    RouletteResult result{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(result, count); }
};

/// The currencies of a score-mall price, by their bit in its mask.
enum class MallCurrency { Money = 0, Gold = 1, Score = 2 };

struct MallItem {
    /// Not used.
    std::int16_t pos{};
    std::int32_t item_model_id{};
    /// One price for each bit of the mask, by bit, from 0 to 15.
    std::map<int, std::int32_t> costs;
    std::int8_t is_hot{};
    std::int8_t discounts{};
    /// -1: unlimited.
    std::int16_t limitations_count{};
    std::int16_t current_count{};
    std::int32_t end_time{};

    /// The lowest bit of the mask names the currency that is paid, whatever further bits it has.
    std::optional<std::pair<MallCurrency, std::int32_t>> price() const {
        if (costs.empty()) return std::nullopt;
        return std::pair{static_cast<MallCurrency>(costs.begin()->first), costs.begin()->second};
    }

    void fields(Wire& wire) {
        wire(pos, item_model_id);
        std::uint16_t mask = 0;
        for (const auto& [bit, cost] : costs) {
            if (bit >= 0 && bit < 16) mask = static_cast<std::uint16_t>(mask | 1U << bit);
        }
        wire(mask);
        for (int bit = 0; bit < 16; ++bit) {
            if (mask & 1U << bit) wire(costs[bit]);
        }
        wire(is_hot, discounts, limitations_count, current_count, end_time);
    }
};

enum class MallResult : std::int8_t {
    MALL_OK = 0,
    MALL_NOT_START = 1,
    MALL_NO_SUCH_COMMODITY = 2,
    MALL_CURRENCY_NOT_ENOUGH = 3,
    MALL_COMMODITY_EXPIRE = 4,
    MALL_COMMODITY_NO_COUNT = 5,
};

/// The score mall is mall type 0.
inline constexpr std::int16_t SCORE_MALL = 0;

struct Packet_S2C_MallQueryResult {
    static constexpr MessageType MESSAGE = S2C_MALL_QUERY_RESULT;
    MallResult result{};
    std::int16_t mall_type{};
    std::int32_t start_time{}, end_time{};
    std::int16_t current_page{}, total_page{};
    /// The first fifty that the server sends; the list ends the message, so no more are read.
    std::vector<MallItem> items;

    void fields(Wire& wire) {
        wire(result, mall_type, start_time, end_time, current_page, total_page);
        wire.lastList<std::int8_t>(items, MAX_MALL_ITEM_COUNT);
    }
};

struct MallPurchaseEcho {
    std::int16_t mall_type{}, commodity_idx{};

    void fields(Wire& wire) { wire(mall_type, commodity_idx); }
};

struct Packet_S2C_MallBuyResult {
    static constexpr MessageType MESSAGE = S2C_MALL_BUY_RESULT;
    MallResult result{};
    std::optional<MallPurchaseEcho> bought;

    void fields(Wire& wire) {
        wire(result);
        wire.when(result == MallResult::MALL_OK, bought);
    }
};

struct Packet_S2C_MallStatusNtf {
    static constexpr MessageType MESSAGE = S2C_MALL_STATUS_NTF;
    std::int16_t mall_type{};
    /// 1: open.
    std::int8_t status{};

    void fields(Wire& wire) { wire(mall_type, status); }
};

}  // namespace ink
