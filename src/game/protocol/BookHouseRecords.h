#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/net/Wire.h"

/// Records that several of the book house's messages carry.
namespace ink {

/// Resource kinds, and the resource entries of the house's state, of the totals and of one hang-up run.
inline constexpr std::size_t BOOKSHOUSE_RES_MAX_COUNT = 8;
/// Items of the last dive in the house's state.
inline constexpr std::size_t BOOKSHOUSE_MAX_ITEM_COUNT = 200;
/// Houses cleared.
inline constexpr std::size_t BOOKSHOUSE_MAX_ROOM_COUNT = 50;
/// Finished runs of a hang-up.
inline constexpr std::size_t BOOKSHOUSE_MAX_HANGUP_COUNT = 500;

/// Which lot a request draws, and which a hang-up draws after each run. 0 in the saved settings: none.
enum class BookHouseLotKind : std::int32_t { None = 0, Money = 1, Gold = 2 };

/// One resource amount. `id` is a kind from 1 to 8 when the server is right.
struct BHResInfo {
    std::int8_t id{};
    std::int32_t count{};

    void fields(Wire& wire) { wire(id, count); }
};

/// One item amount, by item model.
struct BHItemInfo {
    std::int32_t id{};
    std::int16_t count{};

    void fields(Wire& wire) { wire(id, count); }
};

/// How a hang-up draws its lots, as the start request and the hang-up's state carry them. The server applies them.
struct HangupSettings {
    /// 1: a lot after every run.
    std::int8_t has_drawlot{};
    BookHouseLotKind drawlot_type = BookHouseLotKind::None;
    /// 1 to 4.
    std::int32_t drawlot_value{};
    /// 1: the special rule is on. It looks at the resource `lot_key` reaching `lot_value`.
    std::int8_t has_special_drawlot{};
    std::int32_t lot_key{};
    std::int32_t lot_value{};
    BookHouseLotKind special_drawlot_type = BookHouseLotKind::None;
    std::int32_t special_drawlot_value{};

    void fields(Wire& wire) {
        wire(has_drawlot, drawlot_type, drawlot_value, has_special_drawlot, lot_key, lot_value, special_drawlot_type,
             special_drawlot_value);
    }

    bool operator==(const HangupSettings&) const = default;
};

/// One finished run of a hang-up.
struct BHHangupInfo {
    /// From 1 within its hang-up.
    std::int32_t reward_idx{};
    /// 1: a lot paid with money; otherwise with gold.
    std::int8_t drawlot_type{};
    std::int8_t drawlot_value{};
    /// What the lot multiplied by; shown as at least 1.
    double drawlot_multi{};
    /// Money or gold, by the lot's type.
    std::int32_t consume_money_gold{};
    std::vector<BHResInfo> reses_info;

    void fields(Wire& wire) {
        wire(reward_idx, drawlot_type, drawlot_value, drawlot_multi, consume_money_gold);
        wire.list<std::int8_t>(reses_info, BOOKSHOUSE_RES_MAX_COUNT);
    }

    /// The same, where the run ends its message: a longer list of resources keeps its first ones.
    void fieldsEndingBody(Wire& wire) {
        wire(reward_idx, drawlot_type, drawlot_value, drawlot_multi, consume_money_gold);
        wire.lastList<std::int8_t>(reses_info, BOOKSHOUSE_RES_MAX_COUNT);
    }
};

/// A hang-up that runs or has finished.
struct BHHangupQueryResult {
    std::int32_t house_id{};
    /// Runs ordered.
    std::int16_t count{};
    HangupSettings settings;
    /// Seconds left when it was sent.
    std::int32_t count_down{};
    /// Runs finished, as sent: a hang-up of more runs than the record lists is still counted whole.
    std::int16_t run_count{};
    /// The runs finished, in order. It ends the record, so a longer list keeps its first runs.
    std::vector<BHHangupInfo> item;
    /// Not sent: the local clock in seconds when the record was read, for what is left of `count_down`.
    std::int64_t timeStamp{};

    void fields(Wire& wire) {
        wire(house_id, count, settings, count_down);
        // A writer that names no count of its own counts the runs that it lists.
        if (!wire.reading() && run_count < static_cast<int>(item.size())) {
            run_count = static_cast<std::int16_t>(std::min<std::size_t>(item.size(), BOOKSHOUSE_MAX_HANGUP_COUNT));
        }
        wire(run_count);
        const std::size_t listed = wire.reading() ? static_cast<std::size_t>(std::max<int>(run_count, 0)) : item.size();
        wire.rows(item, std::min<std::size_t>(listed, BOOKSHOUSE_MAX_HANGUP_COUNT));
    }
};

}  // namespace ink
